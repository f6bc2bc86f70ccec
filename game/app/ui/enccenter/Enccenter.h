#pragma once

// The reward centre (its list window and the reward-grid popup `UI_EncCenterGift`); this header is all the
// rest of the client may use of it.

#include "app/ui/GameUI/WindowId.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"

#include <cstdint>
#include <vector>

// One reward of the grid: reward type, definition id, amount.
struct EncCenterGiftEntry {
    int typeId = 0;
    int defineid = 0;
    std::int64_t count = 0;
    bool operator==(const EncCenterGiftEntry&) const = default;
};

// `UI_EncCenterGift`: the rewards of the grid.
struct EncCenterGiftArgs {
    std::vector<EncCenterGiftEntry> entries{};
};

// Asks for the list; its reply opens the reward centre.
void SendCS_EncCenterList();

namespace enccenter {

// The reward popup's entries as the grid's.
EncCenterGiftArgs rewardsOf(const std::vector<RewardEntry>& rewards);
// The reward centre's red point.
void showRedPoint();

}  // namespace enccenter

HG_WINDOW_ARGS(UI_EncCenterGift, EncCenterGiftArgs);
