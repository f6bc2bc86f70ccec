/*
 * Sends the arena's requests and turns the server's replies into pool updates, tips, windows and
 * events. onModuleLoad() registers the reply handlers, the new-day refresh and the account
 * cleanup. The handlers for main info, purchase and claim write the pool first, then raise
 * GENERICARENA_UPDATE_MAINUI and recheck the red point, because both listeners and red point read
 * the pool. Ranking replies bypass the pool and travel inside their event. One file-wide flag
 * links a main-info request to the opening of the window.
 */
#include "app/ui/genericArena/GenericArenaMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/KFArenaPacket.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/genericArena/GenericArenaDataPool.h"
#include "app/ui/genericArena/GenericArenaEvents.h"
#include "app/ui/genericArena/GenericArenaTables.h"
#include "app/ui/genericArena/GenericArenaWindowIds.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Log.h"

#include <array>
#include <vector>

namespace {

// True from a flagged request until the next main info consumes it, an unflagged request
// overwrites it, or the module load or account cleanup clears it.
bool g_openWindow = false;

constexpr std::array kSeasonWindows{eUI::UI_GenericArenaUI,
                                    eUI::UI_GenericArenaSeasonRankUI,
                                    eUI::UI_GenericArenaSprintListRankUI,
                                    eUI::UI_GenericArenaDailyBenefitsUI,
                                    eUI::UI_GenericArena_Win,
                                    eUI::UI_GenericArena_Lose};

// Without a current scene there is nothing to close.
void closeSeasonWindows() {
    GameScene* scene = GameScene::current();
    if (scene == nullptr) {
        return;
    }
    for (const WindowId id : kSeasonWindows) {
        scene->closeUI(id);
    }
}

void Recv_SC_KFArenaGetMain(const pkt::SC_KFArenaGetMain& reply) {
    GenericArenaDataPool& pool = GenericArenaDataPool::get();
    pool.setMainInfoData(reply);
    // The refused record is already stored at this point, and its non-zero errorcode makes
    // checkRedpoint() withdraw the quick entry. The tip appears only if the player asked for the
    // window; an unflagged refresh closes the season windows silently.
    if (reply.errorcode == 1) {
        if (g_openWindow) {
            GlobalFun::showErroTips(GenericArenaMsg::kNotOpen);
            g_openWindow = false;
        }
        pool.checkRedpoint();
        closeSeasonWindows();
        return;
    }
    // The pool is filled by now, so the window can draw from it. Clearing the flag makes it good
    // for one opening: a later unrequested reply only refreshes.
    if (g_openWindow) {
        openWindow(eUI::UI_GenericArenaUI);
        g_openWindow = false;
    }
    EventManager::sendEvent(EVT::GENERICARENA_UPDATE_MAINUI);
    pool.checkRedpoint();
}

void Recv_SC_KFArenaMatch(const pkt::SC_KFArenaMatch& reply) {
    GenericArenaDataPool& pool = GenericArenaDataPool::get();
    // A failed match leaves the previous record and enemy name in place, so the error code has to
    // be read before the match. The code is written on success too, which clears an earlier
    // failure.
    if (reply.errorcode == 0) {
        pool.setArenaMatchData(reply);
    }
    pool.setarenaMatchError(reply.errorcode);
}

void Recv_SC_BuyMatchCount(const pkt::SC_BuyMatchCount& reply) {
    // A refused purchase shows its tip and leaves pool, event and red point untouched.
    if (reply.errorcode != 0) {
        GlobalFun::showErroTips(GenericArenaMsg::buyRefusal(reply.errorcode));
        return;
    }
    GenericArenaDataPool& pool = GenericArenaDataPool::get();
    pool.recvuyMatchCount(reply);
    GlobalFun::showErroTips(GenericArenaMsg::kBought);
    EventManager::sendEvent(EVT::GENERICARENA_UPDATE_MAINUI);
    pool.checkRedpoint();
}

void Recv_SC_GetArenaRankData(const pkt::SC_GetArenaRankData& reply) {
    EventManager::sendEvent(evt::GENERICARENA_UPDATE_RANKUI{reply});
}

void Recv_SC_GetArenaEverReward(const pkt::SC_GetArenaEverReward& reply) {
    GenericArenaDataPool& pool = GenericArenaDataPool::get();
    // Runs for a refused claim too, since that also changes rewardstate, to 0. For the same reason
    // the event and the red point check below are shared by both outcomes.
    pool.setRewardState(reply);
    if (reply.errorcode == 0) {
        std::vector<RewardEntry> rewards;
        // The popup lists the table's benefit for the grade named in the reply, not for the grade
        // in the main info, which may differ.
        for (const gamedata::RewardRecord& entry : gamedata::dailyBenefitOf(reply.gradid)) {
            rewards.push_back(CommonAwardTips::make(static_cast<int>(entry.enctype),
                                                    static_cast<int>(entry.id), entry.num));
        }
        openWindow(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = rewards});
    } else {
        GlobalFun::showErroTips(GenericArenaMsg::kClaimFailed);
    }
    EventManager::sendEvent(EVT::GENERICARENA_UPDATE_MAINUI);
    pool.checkRedpoint();
}

// The request carries no flag, so the reply refreshes the data without opening the window, and an
// opening still pending is cancelled.
void onNewDay(const EventArgs&) {
    Send_CS_KFArenaGetMain();
}

}  // namespace

void Send_CS_KFArenaGetMain(bool openWindow) {
    // Set before sending, so the flag is in place whenever the reply is handled. The parameter
    // hides the global openWindow() function inside this body.
    g_openWindow = openWindow;
    if (openWindow) {
        SendGamePacket(pkt::CS_KFArenaGetMain{}, awaits<pkt::SC_KFArenaGetMain>);
    } else {
        SendGamePacket(pkt::CS_KFArenaGetMain{});
    }
}

void Send_CS_KFArenaMatch() {
    SendGamePacket(pkt::CS_KFArenaMatch{});
}

void Send_CS_BuyMatchCount(std::uint32_t count) {
    SendGamePacket(pkt::CS_BuyMatchCount{count}, awaits<pkt::SC_BuyMatchCount>);
}

void Send_CS_GetArenaRankData(std::uint8_t ranktype) {
    SendGamePacket(pkt::CS_GetArenaRankData{ranktype}, awaits<pkt::SC_GetArenaRankData>);
}

void Send_CS_GetArenaEverReward() {
    SendGamePacket(pkt::CS_GetArenaEverReward{}, awaits<pkt::SC_GetArenaEverReward>);
}

namespace GenericArenaMsg {

bool openWindowFlag() {
    return g_openWindow;
}

// Codes 1 to 4 stand for no purchases left, a bad parameter, too few vouchers and an ended event;
// other codes get the general failure text. The caller handles 0 as success before coming here.
// The results are string literals, so the pointers stay valid.
const char* buyRefusal(std::uint8_t errorcode) {
    switch (errorcode) {
        case 1:
            return "Vashtor，可购买匹配次数不足";
        case 2:
            return "Vashtor，参数错误，不能购买";
        case 3:
            return "Vashtor，礼券不足，不能购买匹配次数";
        case 4:
            return "Vashtor，活动已结束";
        default:
            return "购买匹配次数失败";
    }
}

void onModuleLoad() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(Recv_SC_KFArenaGetMain);
    RegistScriptPacket(Recv_SC_KFArenaMatch);
    RegistScriptPacket(Recv_SC_BuyMatchCount);
    RegistScriptPacket(Recv_SC_GetArenaRankData);
    RegistScriptPacket(Recv_SC_GetArenaEverReward);
    g_openWindow = false;
    EventManager::registEvent(EVT::TIME_TO_NEW_DAY, EventHandler(onNewDay));
    // Kept when the main scene is left; another account must not see this one's season.
    MainSceneExit::keepForReconnect("GenericArenaDataPool", [] {
        // The flag is cleared with the pool: left set by the old account's request, it would let
        // the next account's first main info open the window.
        GenericArenaDataPool::get().reset();
        g_openWindow = false;
    });
}

}  // namespace GenericArenaMsg
