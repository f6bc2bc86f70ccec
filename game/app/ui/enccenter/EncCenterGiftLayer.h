#pragma once

#include "app/ui/GameUI/GameUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/enccenter/Enccenter.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The reward-grid popup `UI_EncCenterGift` (`Args`: the rewards, made from the reward popup's RewardEntry
// list with `rewardsOf`): rewards got in bulk, four to a row, for the player to look at; a touch anywhere
// closes it.
class EncCenterGiftLayer : public GameUI {
  public:
    static constexpr const char* kLayout = "giftmail_GiftPopLayer.csb";
    static constexpr std::size_t kPerRow = 4;

    using Args = EncCenterGiftArgs;
    // The reward popup's entries as the grid's.
    static Args rewardsOf(const std::vector<RewardEntry>& rewards);

    // Rows for a number of rewards: n / 4 rounded up.
    static std::size_t rowsFor(std::size_t rewards) { return (rewards + kPerRow - 1) / kPerRow; }

    void init(const UIArgs& args) override;
    void onShow(const UIArgs& args) override;

    const std::vector<EncCenterGiftEntry>& entries() const { return entries_; }
    engine::ui::ListView* list() const { return widgets_->list; }

  private:
    struct Slot {
        WidgetRef<engine::ui::ImageView> plate;
        WidgetRef<engine::ui::ImageView> icon;
        WidgetRef<engine::ui::ImageView> frame;
        WidgetRef<engine::ui::Text> count;
        WidgetRef<engine::ui::Text> name;
    };
    struct Widgets {
        WidgetRef<engine::ui::ListView> list;
        WidgetRef<engine::Node> popPanel;
        WidgetRef<engine::Node> hint;
    };

    void build() override;
    void fillSlot(const Slot& slot, const EncCenterGiftEntry& entry) const;

    std::vector<EncCenterGiftEntry> entries_;
    std::optional<Widgets> widgets_;
    engine::Node::Ptr rowTemplate_;
};
