#pragma once

// The academy pass (Velkaris). This header is what the rest of the client may use of it.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/public/config/ConfigRow.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowId.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// One reward of a track level, as the tables write it.
struct VlkReward {
    std::int64_t rewardtype = 0;
    std::int64_t defineid = 0;
    std::int64_t num = 0;
    bool operator==(const VlkReward&) const = default;
};
HG_CONFIG_ROW(VlkReward, rewardtype, defineid, num);

// Without values after every update of the badge offers; the recharge window also reads a badge's price and
// whether it still waits, which the pass never sends.
HG_EVT(VELKARIS_JIHUO, 30568);
HG_EVENT(VELKARIS_JIHUO, (std::optional<std::int64_t>, price), (std::optional<bool>, waiting));

// The open arguments of the reward preview `UI_VelkarisRewardPreviewUI`.
struct VelkarisRewardPreviewArgs {
    std::vector<VlkReward> rewards{};
    UICallback confirm{};
    bool showConfirm = true;
};

// Asks for the pass shop's goods.
void sendCS_VelkarShop();

namespace Velkaris {
bool getNoticeIsOpen();
std::string getActivityNoticeOpenTimeStr();
// The main city's pass button was pressed.
bool clickMainUIBtn();
// Whether a badge offer of this price is ready to activate, and its id.
std::pair<bool, std::int64_t> isHaveReadyJihuo(std::int64_t price);
}  // namespace Velkaris

HG_WINDOW_ARGS(UI_VELKARIS_REWARDPREVIEWUI, VelkarisRewardPreviewArgs);
