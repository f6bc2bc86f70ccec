#pragma once

// The six rebirth tabs of the recycling window (no arguments): one slot filled through the picker, info rows
// of the item's development, and a rebirth button that tests the price in coupons before it asks the server
// for a preview. One design, `RecycleRebirthUI`; each member gives its kind, layout, price and rows.

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/recuperation/DecomposeWindows.h"
#include "app/ui/recuperation/Recuperation.h"
#include "app/ui/recuperation/RecycleData.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class RecycleRebirthUI : public GameUI {
  public:
    static constexpr std::size_t kRows = 4;
    static constexpr std::size_t kStars = 7;

    struct Config {
        int kind = 0;
        const char* layout = "";
        RecycleTip hint;
        std::int64_t helpRow = 0;
        RecycleTip addNoCandidate;
        RecycleTip rebornEmpty;
        std::vector<std::string> effects;
    };

    // What a filled slot shows of the item: the rows and the stars (the window shows what it sets).
    struct Facts {
        std::array<std::optional<std::string>, kRows> rows{};
        std::array<std::optional<std::string>, kRows> titles{};
        std::optional<std::string> stageImage;
        // Star places shown and stars lit; no places hides the star row.
        std::size_t starPlaces = 0;
        std::size_t starsLit = 0;
        const char* litStar = "yangcheng/xingxing.png";
    };

    // A tab: its kind, layout and texts, and what it shows of a chosen item.
    struct Tab {
        Config config;
        Facts (*facts)(const RecycleEntry& entry);
    };

    void init(const UIArgs& args) override;

    void pressAdd();
    void reborn();
    std::int64_t price() const { return RecycleData::rebirthPrice(config_.kind); }
    const RecycleSelection& chooselist() const { return chooselist_; }

  protected:
    struct Row {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::Text> title;
        WidgetRef<engine::ui::Text> value;
        WidgetRef<engine::ui::ImageView> stage;
    };
    virtual Config config() const = 0;
    virtual Facts factsOf(const RecycleEntry& entry) const = 0;
    virtual void onCompleted(const std::vector<RecyclePreviewRecord>& returned);
    void drawSlot();

    Config config_;
    RecycleSelection chooselist_;

  private:
    void build() override;
    void teardown() override;
    void onList(const evt::HUISHOU_UPDATE_CHECKBOXLIST& list);
    void onComplete(const evt::HUISHOU_CS_OPERATOR_COMPLETE& done);
    void openPicker();

    struct Widgets {
        WidgetRef<engine::ui::Button> add;
        WidgetRef<engine::ui::ImageView> picture;
        WidgetRef<engine::Node> nameBox;
        WidgetRef<engine::ui::Text> name;
        WidgetRef<engine::Node> before;
        WidgetRef<engine::Node> after;
        WidgetRef<engine::Node> starRow;
        std::array<WidgetRef<engine::ui::ImageView>, kStars> stars;
    };
    std::optional<Widgets> widgets_;
    std::optional<std::array<Row, kRows>> rows_;
};

namespace rebirthtabs {
extern const RecycleRebirthUI::Tab hero;
extern const RecycleRebirthUI::Tab treasure;
extern const RecycleRebirthUI::Tab equipment;
extern const RecycleRebirthUI::Tab hiddenWeapon;
extern const RecycleRebirthUI::Tab wing;
extern const RecycleRebirthUI::Tab soulWeapon;
}  // namespace rebirthtabs

template <const RecycleRebirthUI::Tab& tab>
class RebornTab : public RecycleRebirthUI {
  protected:
    Config config() const override { return tab.config; }
    Facts factsOf(const RecycleEntry& entry) const override { return tab.facts(entry); }
};

using WJRebornUI = RebornTab<rebirthtabs::hero>;
using BWRebornUI = RebornTab<rebirthtabs::treasure>;
using ZBRebornUI = RebornTab<rebirthtabs::equipment>;
using AQRebornUI = RebornTab<rebirthtabs::hiddenWeapon>;
using WingRebornUI = RebornTab<rebirthtabs::wing>;

// The soul weapons' tab shows what came back in an award window.
class HBReborn : public RebornTab<rebirthtabs::soulWeapon> {
  protected:
    void onCompleted(const std::vector<RecyclePreviewRecord>& returned) override;
};
