#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/velkaris/VelkarisTables.h"

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <array>
#include <optional>
#include <vector>

// The pass level purchase `VelkarisBuyLevelUI` (`UI_VELKARIS_BUYLEVELUI`): a 10-level and a 30-level bundle
// and a chosen number of single levels, each with the rewards the levels unlock, paid in coupons.
class VelkarisBuyLevelUI : public GameUI {
  public:
    static constexpr const char* kLayout = "Velkaris_BuyLevelUI.csb";
    static constexpr const char* kOverCap = "购买后会超过等级上限";
    static constexpr const char* kBuyOverCap = "购买提示：购买后会超过等级上限，无法购买";
    static constexpr float kListInset = 60;

    void onShow(const UIArgs& args) override;

    int count() const { return count_; }
    int levelCap() const { return cap_; }
    // The rewards of the levels above `from` up to `to` (at most the cap): each level's free rewards, then
    // its badge rewards when a badge is held.
    std::vector<VlkReward> rangeRewards(int from, int to) const;
    // Whether the three buy buttons take touches.
    bool buttonsOn() const;

  private:
    struct Offer {
        WidgetRef<engine::Node> panel;
        WidgetRef<engine::ui::Text> desc;
        // Only the level bundles show a former price.
        std::optional<WidgetRef<engine::ui::Text>> oldMoney;
        std::optional<WidgetRef<engine::ui::Text>> discount;
        WidgetRef<engine::ui::Button> buy;
        WidgetRef<engine::ui::Text> money;
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::Node> nothing;
    };

    void build() override;
    void drawBundle(Offer& offer, int levels);
    void drawCount();
    void fillList(Offer& offer, const std::vector<VlkReward>& rewards, bool fit);
    void buy(int row, int levels);
    void setButtons(bool on);
    void onMainUpdate();

    std::vector<Offer> offers_;
    struct Widgets {
        WidgetRef<engine::Node> wind;
        WidgetRef<engine::ui::Text> countLabel;
        WidgetRef<engine::Node> countRow;
    };
    std::optional<Widgets> widgets_;
    engine::Node::Ptr countTemplate_;
    engine::Node::Ptr iconTemplate_;
    int count_ = 1;
    int level_ = 0;
    int cap_ = 0;
};
