#pragma once

// The academy pass's requests and replies (`VelkarisMsg`): each send awaits its reply; the handlers fill
// `VelkarisDataPool`, show the failure tips, open or close the pass windows and recompute the red points.
// The badge purchase leads from the server's confirmation to the payment of the badge's recharge goods.

#include <cstdint>
#include <optional>
#include "app/ui/velkaris/Velkaris.h"

void sendSC_VelkarOpen();
// `openWindow`: the next successful main-data reply opens the pass window.
void sendVelkarMain(bool openWindow = false);
void sendVelkarTask();
void sendVelkarBuy(std::int64_t buytype, std::int64_t buylv);
void sendCS_VelkarLvReward();
void sendCS_CS_VelkarTaskReward(std::int64_t taskid, std::int64_t tasktype);
void sendCS_BuySenior(std::int64_t id);
void sendCS_VelkarShopUp();
void sendCS_VelkarShopBuy(std::int64_t defineid, std::int64_t id);

namespace VelkarisMsg {

inline constexpr std::int64_t kBadgeGoods1 = 35;
inline constexpr std::int64_t kBadgeGoods2 = 36;

// The badge whose purchase was asked for and not yet seen held.
std::optional<std::int64_t> pendingBadge();
bool openWindowRequested();
void onModuleLoad();
void reset();

}  // namespace VelkarisMsg
