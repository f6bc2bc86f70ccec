#pragma once

// The cultivation window `UI_WJPeiYang` (no arguments; `OPEN_WJPY_DATA` gives it the hero): a draw of a
// change of the hero's four cultivated attributes with cultivation pills, kept pending on the hero until
// the player accepts it, or draws again while it holds a loss.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/wujiangchengzhang/WJPeiYangEvents.h"

#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>

class WJPeiYangUI : public GameUI {
  public:
    static constexpr const char* kLayout = "HeroLiLian_Main.csb";
    static constexpr std::int64_t ITEM_ID_PYD = 40004;
    static constexpr std::int64_t kFewPills = 3;

    struct Mode {
        std::int64_t pills;
        std::int64_t soulCoins;
        std::int64_t coupons;
    };
    // Modes 1 to 3, each amount per cultivation.
    static constexpr std::array<Mode, 3> kModes{{{5, 0, 0}, {4, 3000, 0}, {3, 0, 5}}};

    // Health, attack, physical defence, magic defence.
    using Four = std::array<std::int64_t, 4>;
    enum class Buttons { CultivateOnly, CultivateAndReplace, ReplaceOnly };
    static Buttons buttonsFor(const Four& pending);
    // (display cap, clamp on accepting) of each attribute for a hero kind, level and colour.
    static std::array<std::pair<double, double>, 4> caps(std::int64_t kind, std::int64_t level,
                                                         std::int64_t color);
    // The accepted values after accepting: each clamped to its cap on accepting, then to 0.
    static std::array<double, 4> accept(const std::array<double, 4>& accepted, const Four& pending,
                                        const std::array<std::pair<double, double>, 4>& caps);

    void onShow(const UIArgs& args) override;

    int mode() const { return mode_; }
    int times() const { return times_; }
    const Four& pending() const { return pending_; }

  private:
    struct Row {
        WidgetRef<engine::ui::Text> value;
        WidgetRef<engine::ui::Text> offset;
        WidgetRef<engine::Node> arrow;
    };
    struct Widgets {
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::ui::Text> tplevel;
        std::array<Row, 4> rows;
        std::array<WidgetRef<engine::ui::CheckBox>, 3> modeBoxes;
        std::array<WidgetRef<engine::ui::Text>, 3> modePills;
        std::array<WidgetRef<engine::ui::Text>, 3> modeMoney;
        WidgetRef<engine::ui::Text> pillCount;
        WidgetRef<engine::ui::Text> timesText;
        WidgetRef<engine::Node> timesButton;
        WidgetRef<engine::Node> chooseButton;
        WidgetRef<engine::ui::Button> cultivate;
        WidgetRef<engine::ui::Button> replace;
        WidgetRef<engine::ui::Button> replaceTop;
    };

    void build() override;
    void redraw();
    void drawCosts();
    void drawPills();
    void onCultivate();
    void onAccepted();
    // The accepted change: rising copies of the offsets, the attribute tips, the gain effect on gaining rows.
    void playAccepted(const Four& change);
    static constexpr double kRiseSeconds = 0.5;
    static constexpr float kRise = 100;
    static constexpr const char* kReplaceEffect = "effect_peiyang_replace";
    std::array<double, 4> accepted() const;

    std::optional<Widgets> widgets_;
    bag::HeroPtr hero_;
    Four pending_{};
    int mode_ = 1;
    int times_ = 1;
};

// The choice of 1, 5 or 10 cultivations per press `UI_PeiYangSelect`, by VIP level.
class PeiYangSelectUI : public GameUI {
  public:
    static constexpr const char* kLayout = "HeroTraining_Select.csb";
    struct Choice {
        int times;
        std::int64_t vip;
    };
    static constexpr std::array<Choice, 3> kChoices{{{1, 0}, {5, 4}, {10, 5}}};

  private:
    void build() override;
    void choose(const Choice& choice);

    std::int64_t vip_ = 0;
};
