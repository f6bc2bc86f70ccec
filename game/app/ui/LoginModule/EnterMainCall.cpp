/*
 * Keeps an ordered table of named steps and plays it from top to bottom for enterMainCall. The
 * table is built from the defaults on first use; a feature swaps its own call in by name through
 * replace, which leaves the order alone. Steps come in three kinds: those that do nothing yet,
 * those that send a first request, and those that call a service or raise an event directly. The
 * table is shared state, so run works on a copy, while steps hands out the live one.
 */
#include "app/global/EVT.h"
#include "app/ui/LoginModule/LoginModule.h"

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
#include "app/ui/enccenter/Enccenter.h"

#include "engine/base/Log.h"

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace EnterMainCall {
namespace {

// A feature that has nothing to show yet: its buttons and red points stay as they are.
std::function<void()> nothingYet() {
    // An empty lambda rather than an empty std::function: run calls each step unchecked, and
    // calling an empty std::function throws std::bad_function_call, which would cut the sequence
    // short.
    return [] {};
}

// A feature's first request, sent awaiting its reply (the waiting layer shows until it arrives). Only a
// registered reply ends a wait, so while the feature has no handler of its own the reply is taken and
// dropped here; the feature's registration replaces this one when its module loads.
template <engine::net::Schema Request, engine::net::Schema Reply>
std::function<void()> request() {
    // The check for a handler happens each time the step runs, not when the table is built, so a
    // handler registered in between is found and left in place.
    return [] {
        if (ScriptPacketManager::GetScriptPacketDefine(receiveIdOf<Reply>) == nullptr) {
            ScriptPacketManager::RegistScriptPacket([](const Reply&) {});
        }
        // Sent only after a handler for the reply is sure to exist; otherwise the wait begun here
        // could have nothing to end it.
        SendGamePacket(Request{}, awaits<Reply>);
    };
}

// For a request whose reply nothing waits for: no waiting layer is asked for and no dropping
// handler is registered, so the next step follows at once.
template <engine::net::Schema Request>
std::function<void()> requestWithoutReply() {
    return [] { SendGamePacket(Request{}); };
}

// Builds a fresh table with each call, so table and reset both start from the same steps and share
// no state through it.
std::vector<Step> defaults() {
    // The order of the rows is the order of the calls, and the names are the keys replace looks
    // for, compared character by character. Renaming a row makes a replace with the old name fail;
    // moving one changes its number and when it runs.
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
        {"EncCenterData.showRedPoint", [] { enccenter::showRedPoint(); }},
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
        {"reqGetSMKDData", request<pkt::CS_SMMine, pkt::SC_SMMine>()},
        {"reqInitIndianaData", request<pkt::CS_PddMain, pkt::SC_PddMain>()},
        {"SendMsg_IsOpenSeaShip", request<pkt::CS_SeaShipOpenSwitch, pkt::SC_SeaShipOpenSwitch>()},
        {"AnswerDataPool.showAnswer", nothingYet()},
        {"check_SevenDayRetIsOpen", nothingYet()},
        {"LingYuanGouDataPool.checkIsShow", nothingYet()},
        {"LingYuanGouDataPool.updateRedPoint", nothingYet()},
        {"MonthEndDrawDataPool.showRedPoint", nothingYet()},
        {"UserRegDataPool.showBtn", nothingYet()},
        {"EVT.ENTER_MAIN", [] { EventManager::sendEvent(EVT::ENTER_MAIN); }},
        {"SendCS_ChargeGroupMain", request<pkt::CS_ChargeGroupMain, pkt::SC_ChargeGroupMain>()},
        {"SendC2S_Openflag", request<pkt::C2S_Openflag, pkt::S2C_CalSpendOpen>()},
        {"reqUpdateLuckyHappyData", request<pkt::CS_LuckyCarnivalMain, pkt::SC_LuckyCarnivalMainRet>()},
        {"sendRacingMain", requestWithoutReply<pkt::CS_RacingMain>()},
        {"ShenHeDataPool.showRedPoint", nothingYet()},
        {"ShenHeDataPool.getShenHeDecomposeData", nothingYet()},
        {"ShenHeDataPool.getShenHeItemNeedData", nothingYet()},
        {"sendBallMain", request<pkt::CS_BallMian, pkt::SC_BallMian>()},
        {"ActivityOpenServerRedPoint", nothingYet()},
        {"SendTheFirstCharge", request<pkt::CS_TheFirstCharge, pkt::SC_TheFirstCharge>()},
        {"SendCS_TianLongXianBaoMain", request<pkt::CS_TianLongXianBaoMain, pkt::SC_TianLongXianBaoMain>()},
        {"SendConsumeRankingMain", requestWithoutReply<pkt::CS_ConsumeRankingMain>()},
        {"sendTequanActiveData", request<pkt::CS_TeQuanActiveData, pkt::SC_TeQuanActiveData>()},
        {"SendCS_ShouChongMain", request<pkt::CS_ShouChongMain, pkt::SC_ShouChongMainRet>()},
        {"sendSC_VelkarOpen", request<pkt::CS_VelkarOpen, pkt::SC_VelkarOpen>()},
        {"VelkarisDataPool.setVelkarisShopRedPoint", nothingYet()},
        {"sendCS_WeekTargetMain", request<pkt::CS_WeekTargetMain, pkt::SC_WeekTargetMain>()},
        {"send_CS_DrawLineMain", request<pkt::CS_DrawLineMain, pkt::SC_DrawLineMainRet>()},
        {"NightFairDataPool.isOpenNight", nothingYet()},
        {"shenJiangGeRedPoint", nothingYet()},
        {"send_CS_AllChargeWelfareMain(false)", requestWithoutReply<pkt::CS_AllChargeWelfareMain>()},
        {"SendCS_GMStoreMain", request<pkt::CS_GMStoreMain, pkt::SC_GMStoreMain>()},
        {"SendCS_InfiniteUnbindMain", request<pkt::CS_InfiniteUnbindMain, pkt::SC_InfiniteUnbindMain>()},
        // The online gift is off until its feature knows better.
        {"ChargeCardDataPool.isOpenCC", [] { EventManager::sendEvent(evt::ONLINEGIFT_ICON{false}); }},
    };
    // The steps whose call above is already the whole of what they do.
    const std::set<std::string, std::less<>> complete{"EncCenterData.showRedPoint", "AutoRecoverMgr.trigger",
                                                      "EVT.ENTER_MAIN", "sendTequanActiveData"};
    // Numbers follow from the position: the size is read before the row is added, so the first row
    // gets 0 + 1 = 1 and the second 1 + 1 = 2.
    std::vector<Step> list;
    for (auto& [name, call] : calls) {
        // Looked up before the next statement moves the name out of the pair; afterwards the
        // string could no longer be relied on.
        const bool own = complete.contains(name);
        list.push_back(Step{static_cast<int>(list.size()) + 1, std::move(name), std::move(call), own});
    }
    return list;
}

// A static inside the function is built on the first call, so a replace made while the program is
// still loading finds a finished table, whatever order the source files are initialised in.
std::vector<Step>& table() {
    // kept across resets: registrations made when the program or a module loads
    static std::vector<Step> list = defaults();
    return list;
}

}  // namespace

// Because of the copy, a step replaced during a run keeps its old call until the next run, even if
// its turn has not come yet.
void run() {
    // A copy: a step may replace another while the sequence runs.
    const std::vector<Step> list = table();
    for (const Step& step : list) {
        step.run();
    }
}

// Swaps the call of the first step with this name; its number and place stay. An empty `call` is
// accepted and makes the step do nothing, which is not the same as restoring its default.
bool replace(std::string_view name, std::function<void()> call) {
    for (Step& step : table()) {
        if (step.name == name) {
            // Tested before the next line moves `call` away, since a moved-from function no longer
            // tells whether it held anything.
            step.own = static_cast<bool>(call);
            step.run = call ? std::move(call) : nothingYet();
            return true;
        }
    }
    // Reached only when no name matched; the table is then unchanged.
    engine::log::error("enterMainCall: no step named {}", name);
    return false;
}

// Gives the live table, so later replacements show through the reference. A reset puts new steps
// in, so don't hold a reference to a single step across one.
const std::vector<Step>& steps() {
    return table();
}

// Drops every call put in through replace, including those made while a module loaded; they return
// only if replace is called again.
void reset() {
    table() = defaults();
}

}  // namespace EnterMainCall

// A plain function outside the namespace, so that it can be stored directly as a hook, as the
// login module does with the scene services.
void enterMainCall() {
    EnterMainCall::run();
}
