#pragma once

#include "app/ui/GameUI.h"

#include "engine/ui/ListView.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// One reward of the grid: reward type, definition id, amount.
struct EncCenterGiftEntry {
    int typeId = 0;
    int defineid = 0;
    std::int64_t count = 0;
    bool operator==(const EncCenterGiftEntry&) const = default;
};

// The reward-grid popup `UI_EncCenterGift` (list of EncCenterGiftEntry, or of the reward popup's
// RewardEntry): rewards got in bulk, four to a row, for the player to look at; a touch anywhere closes it.
class EncCenterGiftLayer : public GameUI {
  public:
    static constexpr const char* kLayout = "giftmail_GiftPopLayer.csb";
    static constexpr std::size_t kPerRow = 4;

    // Rows for a number of rewards: n / 4 rounded up.
    static std::size_t rowsFor(std::size_t rewards) { return (rewards + kPerRow - 1) / kPerRow; }

    void init(const UIArgs& args) override;
    void build() override;
    void onShow(const UIArgs& args) override;

    const std::vector<EncCenterGiftEntry>& entries() const { return entries_; }
    engine::ui::ListView* list() const { return list_; }

  private:
    void fillSlot(engine::Node& slot, const EncCenterGiftEntry& entry) const;

    std::vector<EncCenterGiftEntry> entries_;
    engine::Node::Ptr root_;
    // The widgets collected by name as the layout loads.
    std::map<std::string, engine::Node*> widgets_;
    engine::ui::ListView* list_ = nullptr;
    engine::Node* popPanel_ = nullptr;
    engine::Node::Ptr rowTemplate_;
};
