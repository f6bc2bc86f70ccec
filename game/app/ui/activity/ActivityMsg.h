#pragma once

// The common activities' requests and the handlers of their replies and pushes. Every message carries a
// flag: 1 the activity centre's common activities, 2 the festival activities, 3 the lucky-draw activities;
// replies are routed by it.

#include "app/public/CommonPacketActivity.h"
#include "app/public/GoldWeekPacket.h"
#include "app/ui/activity/Activity.h"

#include <cstdint>
#include <string>

namespace ActivityMsg {

// The next tier's preview of a continuous-recharge row (waits for SC_LianChongGetYuLan).
void sendLianXuPreview(std::uint32_t activityId, std::uint32_t no);

// The God of Wealth page's requests: worship, the accumulated reward, the page's state.
void sendMammonWorship();
void sendMammonReward();
void askMammonData();

// The pages' own requests: a gift code with its accept tag, a month card's claim, a newbie-welfare purchase,
// a daily sign-in, a recharge sign-in's day, the all-server recharge ranking.
void sendGiftCode(const std::string& code, const std::string& accepttag);
void sendMonthCardClaim(std::uint8_t kind);
void sendNewbiesWelfareBuy(std::uint32_t product, std::uint32_t count);
void sendSignUp(const pkt::CS_SignUp& sign);
void sendChargeSignReward(std::uint32_t day);
void askAllChargeRankMain();

void onModuleLoad();

}  // namespace ActivityMsg

// The requests of the centre's own pages, under the names they are known by: the GM shop, the infinite
// resources and their shop, the privilege investment, the golden week.

// The enter-main request whose reply shows or hides top button 47.
void SendCS_GMStoreMain();
void SendCS_InfiniteUnbindMain();
void SendCS_InfiniteUnbindGe();
void SendCS_InfiniteShopMain();
void send_CS_PrivilegeInvestmentMain();
void send_CS_PrivilegeActivate(int vip);
void send_CS_GetPrivilegeInvestmentReward(int vip, std::int64_t day);
// The golden week's list (waits for SC_GoldDayList) and a claim (waits for SC_GoldDayEncRet).
void sendGoldDayMain();
void sendGoldDayClaim(const pkt::CS_GoldGetEnc& request);
