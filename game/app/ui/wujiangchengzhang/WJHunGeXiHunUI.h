#pragma once

// The soul-wash window `WJHunGeXiHunUI` (`UI_WJHUNGE_XIHUN`, opened with the hero's uuid; it lists the
// hero's soul grids from the inventory): the player locks grids to keep, pays 1 + locked stones
// (`ITEM_ID_XHS`) and the server rerolls every unlocked grid's kind. At least one grid stays unlocked.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WidgetRef.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/wujiangchengzhang/WJHunGeUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class WJHunGeXiHunUI : public GameUI {
  public:
    static constexpr const char* kLayout = "HeroHunGe_XiHun.csb";
    static constexpr std::int64_t kLockLimitText = 8203;
    static constexpr std::int64_t kRareText = 8204;
    static constexpr std::int64_t kRareLevel = 4;

    struct Args {
        std::string uuid{};
    };

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    // Ticks or unticks slot k's lock box (1 to 5), as a tap does.
    void tick(std::size_t slot, bool locked);
    void wash();
    std::int64_t needed() const { return 1 + static_cast<std::int64_t>(locked_.size()); }
    const std::vector<std::int64_t>& locked() const { return locked_; }

  private:
    struct Row {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::Text> text;
        WidgetRef<engine::ui::CheckBox> lock;
    };

    void build() override;
    void fill();
    void drawCost();
    void send();

    Args args_;
    std::vector<hunge::Entry> grids_;
    std::vector<std::int64_t> locked_;
    struct Widgets {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> stoneName;
        WidgetRef<engine::ui::Text> stoneCount;
        WidgetRef<engine::ui::Button> washButton;
        std::array<Row, hunge::kSlots> rows;
    };
    std::optional<Widgets> widgets_;
};

HG_WINDOW_ARGS(UI_WJHUNGE_XIHUN, WJHunGeXiHunUI::Args);
