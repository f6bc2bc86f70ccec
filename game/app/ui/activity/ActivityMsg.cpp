#include "app/ui/activity/ActivityMsg.h"
#include "app/public/ActivityPagePacket.h"
#include "app/public/AllChargeRankPacket.h"
#include "app/public/AllChargeWelfarePacket.h"
#include "app/public/GoldWeekPacket.h"
#include "app/public/InfiniteResourcePacket.h"
#include "app/public/MarathonPacket.h"
#include "app/public/OpenServerLevelPacket.h"
#include "app/public/PrivilegeInvestPacket.h"
#include "app/public/WelfarePacket.h"
#include "app/ui/activity/ActivityAllPeopleCharge.h"
#include "app/ui/activity/ActivityFightRank.h"
#include "app/ui/activity/ActivityOpenServer.h"
#include "app/ui/activity/ActivityShare.h"
#include "app/ui/activity/Comment.h"
#include "app/ui/activity/KaiFuJJ.h"
#include "app/ui/activity/MaLaSong.h"
#include "app/ui/activity/VipGift.h"
#include "app/ui/activity/Welfare.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/CommonPacketActivity.h"
#include "app/public/CommonPacketNightFair.h"
#include "app/public/MammonPacket.h"
#include "app/ui/LuckyDrawActivity/LuckyDrawActivity.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityDataPool.h"
#include "app/ui/festivalActivity/FestivalActivity.h"

#include <cstdint>
#include <string>

namespace ActivityMsg {
namespace {

enum Flag : std::uint8_t { kCentre = 1, kFestival = 2, kLuckyDraw = 3 };

void onDataOne(const pkt::SC_ActivityDataOne& reply) {
    switch (reply.flag) {
        case kCentre:
            if (ActivityDataPool::get().updateCommonAct(reply)) {
                EventManager::sendEvent(evt::ACTIVITY_UPDATEACTIVITY{reply.activity.id});
            }
            break;
        case kFestival:
            festival::applyOne(reply);
            break;
        case kLuckyDraw:
            luckydraw::applyOne(reply);
            break;
        default:
            break;
    }
}

void onDataList(const pkt::SC_ActivityDataList& reply) {
    // The other two families' lists are asked for at every push, whatever this one holds.
    festival::requestList();
    luckydraw::requestList(false);
    if (reply.activitylist.empty()) {
        return;
    }
    ActivityDataPool::get().updateCommonActList(reply);
}

void onClaim(const pkt::SC_ActivityGetEncRet& reply) {
    switch (reply.flag) {
        case kCentre:
            ActivityDataPool::get().resultGetEvent(reply);
            EventManager::sendEvent(evt::ACTIVITY_UPDATEINFO{reply});
            break;
        case kFestival:
            festival::applyClaim(reply);
            break;
        case kLuckyDraw:
            luckydraw::applyClaim(reply);
            break;
        default:
            break;
    }
}

void onUpdate(const pkt::SC_ActivityUpdate& push) {
    if (push.flag == kCentre) {
        ActivityDataPool::get().updateTipInfo(push.avtid, true);
    }
    sendGetActivityEvent(push.avtid, push.flag);
}

}  // namespace

void sendLianXuPreview(std::uint32_t activityId, std::uint32_t no) {
    SendGamePacket(pkt::CS_LianChongYuLan{.id = activityId, .no = no}, awaits<pkt::SC_LianChongYuLanResult>);
}

void onModuleLoad() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket([](const pkt::SC_LianChongYuLanResult& reply) {
        EventManager::sendEvent(evt::ACTIVITY_PREVIEW{reply});
    });
    RegistScriptPacket(
        [](const pkt::SC_ActivityOneItem& push) { ActivityDataPool::get().updateOneComActData(push); });
    RegistScriptPacket(onDataOne);
    RegistScriptPacket(onDataList);
    RegistScriptPacket(onClaim);
    RegistScriptPacket(onUpdate);
}

}  // namespace ActivityMsg

HG_REGISTER_MODULE("app/ui/activity/ActivityMsg", ActivityMsg::onModuleLoad);

void SendCS_GMStoreMain() {
    SendGamePacket(pkt::CS_GMStoreMain{}, awaits<pkt::SC_GMStoreMain>);
}

void SendCS_InfiniteUnbindMain() {
    SendGamePacket(pkt::CS_InfiniteUnbindMain{}, awaits<pkt::SC_InfiniteUnbindMain>);
}

void SendCS_InfiniteUnbindGe() {
    SendGamePacket(pkt::CS_InfiniteUnbindGet{});
}

void SendCS_InfiniteShopMain() {
    SendGamePacket(pkt::CS_InfiniteShopMain{}, awaits<pkt::SC_InfiniteShopMain>);
}

void send_CS_PrivilegeInvestmentMain() {
    SendGamePacket(pkt::CS_NewPrivilegeInvestmentMain{}, awaits<pkt::SC_NewPrivilegeInvestmentMainRet>);
}

void send_CS_PrivilegeActivate(int vip) {
    SendGamePacket(pkt::CS_NewPrivilegeActivate{static_cast<std::uint8_t>(vip)},
                   awaits<pkt::SC_NewPrivilegeActivate>);
}

void send_CS_GetPrivilegeInvestmentReward(int vip, std::int64_t day) {
    SendGamePacket(pkt::CS_GetNewPrivilegeInvestmentReward{static_cast<std::uint8_t>(vip),
                                                           static_cast<std::uint8_t>(day)},
                   awaits<pkt::SC_GetNewPrivilegeInvestmentRewardRet>);
}

void sendGoldDayMain() {
    SendGamePacket(pkt::CS_GoldDayMain{}, awaits<pkt::SC_GoldDayList>);
}

void sendGoldDayClaim(const pkt::CS_GoldGetEnc& request) {
    SendGamePacket(request, awaits<pkt::SC_GoldDayEncRet>);
}

void collectReward(ActivityVipEncType enctype, std::int64_t level) {
    SendGamePacket(pkt::CS_GetActivityVipEnc{.enctype = static_cast<std::uint32_t>(enctype),
                                             .level = static_cast<std::uint8_t>(level)},
                   awaits<pkt::SC_ActivityVipEnc>);
}

namespace ActivityMsg {

void sendMammonWorship() {
    SendGamePacket(pkt::C2S_MammonWorship{}, awaits<pkt::S2C_MammonWorship>);
}

void sendMammonReward() {
    SendGamePacket(pkt::C2S_MammonGetAccumulateReward{}, awaits<pkt::S2C_MammonGetAccumulateReward>);
}

void askMammonData() {
    SendGamePacket(pkt::C2S_GetMammonData{}, awaits<pkt::S2C_GetMammonData>);
}

void sendGiftCode(const std::string& code, const std::string& accepttag) {
    SendGamePacket(pkt::CS_LiPinMaGetEnc{code, accepttag});
}

void sendMonthCardClaim(std::uint8_t kind) {
    SendGamePacket(pkt::CS_ActivityYueKaGetEnc{kind});
}

void sendNewbiesWelfareBuy(std::uint32_t product, std::uint32_t count) {
    SendGamePacket(pkt::C2S_BeginnerBonusBuy{.DefineID = product, .Count = count},
                   awaits<pkt::S2C_BeginnerBonusBuy>);
}

void sendSignUp(const pkt::CS_SignUp& sign) {
    SendGamePacket(sign, awaits<pkt::SC_SignUpOk>);
}

void sendChargeSignReward(std::uint32_t day) {
    SendGamePacket(pkt::CS_ChargeSignReward{day}, awaits<pkt::SC_ChargeSignReward>);
}

void askAllChargeRankMain() {
    SendGamePacket(pkt::CS_AllChargeRankMain{}, awaits<pkt::SC_AllChargeRankMain>);
}

}  // namespace ActivityMsg

void SendCS_OpenserverUpgMain() {
    SendGamePacket(pkt::CS_OpenserverUpgMain{}, awaits<pkt::SC_OpenserverUpgMainRet>);
}

void SendCS_GetOpenserverUpgReward(std::uint32_t level) {
    SendGamePacket(pkt::CS_GetOpenserverUpgReward{level}, awaits<pkt::SC_GetOpenserverUpgRewarRet>);
}

void Send_CS_MarathonMain() {
    SendGamePacket(pkt::CS_MarathonMain{}, awaits<pkt::SC_MarathonList>);
}

void sendMarathonClaim(std::uint8_t day, std::uint8_t choice, std::uint8_t key) {
    SendGamePacket(pkt::CS_MarathonGetEnc{.day = day, .Choice = choice, .key = key},
                   awaits<pkt::SC_MarathonEncRet>);
}

void sendCommentDoJump() {
    SendGamePacket(pkt::C2S_FiveStarRateJump{});
}

void sendCommentDoEvent() {
    SendGamePacket(pkt::C2S_FiveStarRateTrigger{});
}

void sendCommentRewardClaim() {
    SendGamePacket(pkt::C2S_FiveStarRateGetEnc{});
}

void send_CS_AllChargeWelfareMain(bool wait) {
    if (wait) {
        SendGamePacket(pkt::CS_AllChargeWelfareMain{}, awaits<pkt::SC_AllChargeWelfareMain>);
    } else {
        SendGamePacket(pkt::CS_AllChargeWelfareMain{});
    }
}

void sendCS_AllChargeReward(std::uint8_t id, std::uint32_t money) {
    SendGamePacket(pkt::CS_AllChargeReward{id, money}, awaits<pkt::SC_AllChargeReward>);
}

void sendDay7ZdlGetListEvent() {
    SendGamePacket(pkt::CS_Day7ZdlGetList{}, awaits<pkt::SC_Day7ZdlGetListRet>);
}

void sendDay7ZdlGetRewardsEvent() {
    SendGamePacket(pkt::CS_Day7ZdlGetRewards{}, awaits<pkt::SC_Day7ZdlGetRewardsRet>);
}

namespace KaiFuJJMsg {

void sendBuyMsg() {
    SendGamePacket(pkt::CS_FundBuy{}, awaits<pkt::SC_FundBuyRet>);
}

void getFundBack(std::uint32_t defineid) {
    SendGamePacket(pkt::CS_FundBack{defineid}, awaits<pkt::SC_FundBackRet>);
}

void getReward(std::uint32_t defineid) {
    SendGamePacket(pkt::CS_FundReward{defineid}, awaits<pkt::SC_FundRewardRet>);
}

}  // namespace KaiFuJJMsg

void sendGetWeekBenefitsData() {
    SendGamePacket(pkt::C2S_GetWeekBenefitsData{}, awaits<pkt::S2C_GetWeekBenefitsData>);
}

void sendGetWeekBenefitsReward(std::uint32_t defineId, std::uint32_t choice) {
    SendGamePacket(pkt::C2S_GetWeekBenefitsReward{.DefineID = defineId, .Seaoect = choice, .GetCount = 1},
                   awaits<pkt::S2C_GetWeekBenefitsReward>);
}

void sendShareDataAsk() {
    SendGamePacket(pkt::CS_FenXiangData{}, awaits<pkt::SC_FenXiangData>);
}

void sendShareStart(std::uint32_t defineid) {
    SendGamePacket(pkt::CS_FenXiang{defineid}, awaits<pkt::SC_FenXiang>);
}

void sendShareClaim(std::uint32_t defineid, const std::string& code) {
    SendGamePacket(pkt::CS_FenXiangGetEnc{defineid, code}, awaits<pkt::SC_FenXiangData>);
}
