#include "app/ui/LoginModule/EnterMainCall.h"

#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/CommonPacketBeastTreasure.h"
#include "app/public/CommonPacketCarnival.h"
#include "app/public/CommonPacketNightFair.h"
#include "app/public/CommonPacketQuiz.h"
#include "app/public/CommonPacketRuins.h"
#include "app/public/CrossFunctionPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/SeaShipPackets.h"
#include "app/ui/LoginModule/AutoRecoverMgr.h"

#include "engine/base/Log.h"

namespace EnterMainCall {
namespace {

// A feature that has nothing to show yet: its buttons and red points stay as they are.
std::function<void()> nothingYet() {
    return [] {};
}

// A feature's first request, sent awaiting its reply (the waiting layer shows until it arrives). Only a
// registered reply ends a wait, so while the feature has no handler of its own the reply is taken and
// dropped here; the feature's registration replaces this one when its module loads.
template <engine::net::Schema Request, engine::net::Schema Reply>
std::function<void()> request(PktType id, PktType reply) {
    return [id, reply] {
        if (ScriptPacketManager::GetScriptPacketDefine(packetId(reply)) == nullptr) {
            ScriptPacketManager::RegistScriptPacket<Reply>(packetId(reply), [](const Reply&) {});
        }
        SendGamePacket(packetId(id), Request{}, packetId(reply));
    };
}

template <engine::net::Schema Request>
std::function<void()> requestWithoutReply(PktType id) {
    return [id] { SendGamePacket(packetId(id), Request{}); };
}

std::vector<Step> defaults() {
    std::vector<std::pair<std::string, std::function<void()>>> calls{
        {"ActivityDataPool.clearActivityList", nothingYet()},
        {"g_addActivityToList", nothingYet()},
        {"ActivityDataPool.registCommonActList", nothingYet()},
        {"InventoryData.ProcessBagCompose(partnersp)", nothingYet()},
        {"InventoryData.ProcessBagCompose(equipmentsp)", nothingYet()},
        {"InventoryData.ProcessBagCompose(fabaosp)", nothingYet()},
        {"InventoryData.checkSGZLevelUp", nothingYet()},
        {"DayTaskData.showRedPoint", nothingYet()},
        {"FamousPersonData.showRedPoint", nothingYet()},
        {"EncCenterData.showRedPoint", nothingYet()},
        {"g_getLegionActor.showRedPoint", nothingYet()},
        {"isFormationShowRedPoint", nothingYet()},
        {"RecycleData.showRedPoint", nothingYet()},
        {"WanFaRedPontProcess", nothingYet()},
        {"SevenDayDataPool.showRedPoint", nothingYet()},
        {"ShopMgr.showRedPoint", nothingYet()},
        {"KaiFuJJ_checkShowRedPoint", nothingYet()},
        {"DesignationData.showRedPoint", nothingYet()},
        {"AutoRecoverMgr.trigger", [] { AutoRecoverMgr::get().trigger(); }},
        {"ChapterDataPool.checkNotify", nothingYet()},
        {"ShopScoreDataMgr.showRedPoint", nothingYet()},
        {"ActivityDataPool.showRedPoint", nothingYet()},
        {"CrossServerDataPoll.clear", nothingYet()},
        {"TimeDiscountData.showRedPoint", nothingYet()},
        {"MysteryDataPool.showRedPoint", nothingYet()},
        {"MatchDataPool.showRedPoint", nothingYet()},
        {"ExploreDataPool.showRedPoint", nothingYet()},
        {"g_getNewHandBookData.checkRedPoint", nothingYet()},
        {"FestivalActivityDataPool.showRedPoint", nothingYet()},
        {"GrouponDataPool.showRedPoint", nothingYet()},
        {"RouletteDataPool.initInfo", nothingYet()},
        {"reqGetSMKDData", request<pkt::CS_SMMine, pkt::SC_SMMine>(PktType::CS_SMMine, PktType::SC_SMMine)},
        {"reqInitIndianaData",
         request<pkt::CS_PddMain, pkt::SC_PddMain>(PktType::CS_PddMain, PktType::SC_PddMain)},
        {"SendMsg_IsOpenSeaShip", request<pkt::CS_SeaShipOpenSwitch, pkt::SC_SeaShipOpenSwitch>(
                                      PktType::CS_SeaShipOpenSwitch, PktType::SC_SeaShipOpenSwitch)},
        {"AnswerDataPool.showAnswer", nothingYet()},
        {"check_SevenDayRetIsOpen", nothingYet()},
        {"LingYuanGouDataPool.checkIsShow", nothingYet()},
        {"LingYuanGouDataPool.updateRedPoint", nothingYet()},
        {"MonthEndDrawDataPool.showRedPoint", nothingYet()},
        {"UserRegDataPool.showBtn", nothingYet()},
        {"EVT.ENTER_MAIN", [] { EventManager::sendEvent(EVT::ENTER_MAIN); }},
        {"SendCS_ChargeGroupMain", request<pkt::CS_ChargeGroupMain, pkt::SC_ChargeGroupMain>(
                                       PktType::CS_ChargeGroupMain, PktType::SC_ChargeGroupMain)},
        {"SendC2S_Openflag",
         request<pkt::C2S_Openflag, pkt::S2C_CalSpendOpen>(PktType::C2S_Openflag, PktType::S2C_CalSpendOpen)},
        {"reqUpdateLuckyHappyData", request<pkt::CS_LuckyCarnivalMain, pkt::SC_LuckyCarnivalMainRet>(
                                        PktType::CS_LuckyCarnivalMain, PktType::SC_LuckyCarnivalMainRet)},
        {"sendRacingMain", requestWithoutReply<pkt::CS_RacingMain>(PktType::CS_RacingMain)},
        {"ShenHeDataPool.showRedPoint", nothingYet()},
        {"ShenHeDataPool.getShenHeDecomposeData", nothingYet()},
        {"ShenHeDataPool.getShenHeItemNeedData", nothingYet()},
        {"sendBallMain",
         request<pkt::CS_BallMian, pkt::SC_BallMian>(PktType::CS_BallMian, PktType::SC_BallMian)},
        {"ActivityOpenServerRedPoint", nothingYet()},
        {"SendTheFirstCharge", request<pkt::CS_TheFirstCharge, pkt::SC_TheFirstCharge>(
                                   PktType::CS_TheFirstCharge, PktType::SC_TheFirstCharge)},
        {"SendCS_TianLongXianBaoMain", request<pkt::CS_TianLongXianBaoMain, pkt::SC_TianLongXianBaoMain>(
                                           PktType::CS_TianLongXianBaoMain, PktType::SC_TianLongXianBaoMain)},
        {"SendConsumeRankingMain",
         requestWithoutReply<pkt::CS_ConsumeRankingMain>(PktType::CS_ConsumeRankingMain)},
        {"sendTequanActiveData", request<pkt::CS_TeQuanActiveData, pkt::SC_TeQuanActiveData>(
                                     PktType::CS_TeQuanActiveData, PktType::SC_TeQuanActiveData)},
        {"SendCS_ShouChongMain", request<pkt::CS_ShouChongMain, pkt::SC_ShouChongMainRet>(
                                     PktType::CS_ShouChongMain, PktType::SC_ShouChongMainRet)},
        {"sendSC_VelkarOpen",
         request<pkt::CS_VelkarOpen, pkt::SC_VelkarOpen>(PktType::CS_VelkarOpen, PktType::SC_VelkarOpen)},
        {"VelkarisDataPool.setVelkarisShopRedPoint", nothingYet()},
        {"sendCS_WeekTargetMain", request<pkt::CS_WeekTargetMain, pkt::SC_WeekTargetMain>(
                                      PktType::CS_WeekTargetMain, PktType::SC_WeekTargetMain)},
        {"send_CS_DrawLineMain", request<pkt::CS_DrawLineMain, pkt::SC_DrawLineMainRet>(
                                     PktType::CS_DrawLineMain, PktType::SC_DrawLineMainRet)},
        {"NightFairDataPool.isOpenNight", nothingYet()},
        {"shenJiangGeRedPoint", nothingYet()},
        {"send_CS_AllChargeWelfareMain(false)",
         requestWithoutReply<pkt::CS_AllChargeWelfareMain>(PktType::CS_AllChargeWelfareMain)},
        {"SendCS_GMStoreMain",
         request<pkt::CS_GMStoreMain, pkt::SC_GMStoreMain>(PktType::CS_GMStoreMain, PktType::SC_GMStoreMain)},
        {"SendCS_InfiniteUnbindMain", request<pkt::CS_InfiniteUnbindMain, pkt::SC_InfiniteUnbindMain>(
                                          PktType::CS_InfiniteUnbindMain, PktType::SC_InfiniteUnbindMain)},
        // The online gift is off until its feature knows better.
        {"ChargeCardDataPool.isOpenCC", [] { EventManager::sendEvent(EVT::ONLINEGIFT_ICON, false); }},
    };
    std::vector<Step> list;
    for (auto& [name, call] : calls) {
        list.push_back(Step{static_cast<int>(list.size()) + 1, std::move(name), std::move(call)});
    }
    return list;
}

std::vector<Step>& table() {
    static std::vector<Step> list = defaults();
    return list;
}

}  // namespace

void run() {
    // A copy: a step may replace another while the sequence runs.
    const std::vector<Step> list = table();
    for (const Step& step : list) {
        step.run();
    }
}

bool replace(std::string_view name, std::function<void()> call) {
    for (Step& step : table()) {
        if (step.name == name) {
            step.run = call ? std::move(call) : nothingYet();
            return true;
        }
    }
    engine::log::error("enterMainCall: no step named {}", name);
    return false;
}

const std::vector<Step>& steps() {
    return table();
}

void reset() {
    table() = defaults();
}

}  // namespace EnterMainCall

void enterMainCall() {
    EnterMainCall::run();
}
