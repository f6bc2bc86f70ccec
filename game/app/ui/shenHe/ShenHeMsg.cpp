/*
 * Carries the feature's traffic with the game server: the send functions build the requests, and
 * the reply handlers pass results to ShenHeDataPool or out as events. Handlers do little
 * themselves; state lives in the pool, and windows learn of changes through events. On load the
 * module registers the handlers, gives the bag services read access to charts, achievements and
 * battle base, and ties refreshes to the day change, bag changes and entry to the main scene.
 * Chart and achievement lists must reach the pool before the formation runtime is recalculated,
 * since it reads them from there.
 */
#include "app/ui/shenHe/ShenHeMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/network/NetInit.h"
#include "app/public/PacketEnum.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/shenHe/ShenHeAltarUI.h"
#include "app/ui/shenHe/ShenHeDataPool.h"
#include "app/ui/shenHe/ShenHeEvents.h"

#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "engine/base/Log.h"

// Besides direct callers, a successful summon and the day change use this to fetch the free and
// remaining summon counts again.
void openShenHeAltar() {
    SendGamePacket(pkt::CS_OpenShenHe_altarMain{}, awaits<pkt::SC_ShenHe_altarMainRet>);
}

void sendShenHeZhaoJiang(std::uint8_t time) {
    SendGamePacket(pkt::CS_ShenHe_ZhaoJiang{time}, awaits<pkt::SC_ShenHe_ZhaoJiangRet>);
}

void sendShenHeChallengeMain() {
    SendGamePacket(pkt::CS_Master_challengeMain{}, awaits<pkt::SC_Master_challengeMainRet>);
}

void sendShenHeChooseLevel() {
    SendGamePacket(pkt::CS_MasterChooseLevel{}, awaits<pkt::SC_MasterChooseLevelRet>);
}

void sendShenHeFight() {
    SendGamePacket(pkt::CS_MasterChooseChallenge{}, awaits<pkt::SC_MasterChooseChallengeRet>);
}

void sendMasterShopOpenMain() {
    SendGamePacket(pkt::CS_MasterShopOpenMain{});
}

// The reply's handler hands nothing on to `BuySucc`, so the pool must already hold the goods' id
// through `setCurBuyItemDefineid` when the reply comes.
void sendMasterShopBuy(std::int64_t defineid) {
    SendGamePacket(pkt::CS_MasterShopBuy{static_cast<std::uint32_t>(defineid)},
                   awaits<pkt::SC_MasterShopBuyRet>);
}

// Answered by the same packet type as opening the shop, so one handler stores the goods in both
// cases.
void sendMasterShopRefresh() {
    SendGamePacket(pkt::CS_MasterRefresh{}, awaits<pkt::SC_MasterShopOpenMainRet>);
}

void sendOpenZhenTu() {
    SendGamePacket(pkt::CS_BattleChart_Main{}, awaits<pkt::SC_BattleChart_MainRet>);
}

// Takes the chapter first, while the packet takes the chart first; swapping them would still
// compile, as both are plain integers.
void sendZhenTuUpdate(std::int64_t chapterId, std::int64_t chartId) {
    SendGamePacket(pkt::CS_BattleChart_Update{static_cast<std::uint32_t>(chartId),
                                              static_cast<std::uint32_t>(chapterId)},
                   awaits<pkt::SC_BattleChart_UpdateRet>);
}

// The answer is the same packet as for an update, so activation, raising and reset all end in
// `updateZhentuData`. The packet's argument order is again chart, then chapter.
void sendZhenTuReset(std::int64_t chapterId, std::int64_t chartId) {
    SendGamePacket(
        pkt::CS_BattleChart_Reset{static_cast<std::uint32_t>(chartId), static_cast<std::uint32_t>(chapterId)},
        awaits<pkt::SC_BattleChart_UpdateRet>);
}

void sendBattleBase_Main() {
    SendGamePacket(pkt::CS_BattleBase_Main{}, awaits<pkt::SC_BattleBase_MainRet>);
}

// As with a purchase, `useSucc` receives no id: the pool has to know the chosen base from
// `setZDDZid` before the reply.
void sendBattleBase_Use(std::int64_t id) {
    SendGamePacket(pkt::CS_BattleBase_Use{static_cast<std::uint32_t>(id)}, awaits<pkt::SC_BattleBase_UseRet>);
}

void sendZHENTUACHIEVE_MAIN() {
    SendGamePacket(pkt::CS_ZHENTUACHIEVE_MAIN{}, awaits<pkt::SC_ZHENTUACHIEVE_MAINRET>);
}

void sendZHENTUACHIEVE_ACHIEVATION(std::int64_t id) {
    SendGamePacket(pkt::CS_ZHENTUACHIEVE_ACHIEVATION{static_cast<std::uint32_t>(id)},
                   awaits<pkt::SC_ZHENTUACHIEVE_ACHIEVATIONRET>);
}

void sendShenHeSort() {
    SendGamePacket(pkt::CS_ShenHeSort{}, awaits<pkt::SC_ShenHeSortRet>);
}

void sendShenHeFenJie(const std::vector<pkt::shenHeItem>& cards) {
    // Nothing is sent for an empty list, so no reply and no SHENHE_FENJIE_RESULT will follow; a
    // caller must not wait for one.
    if (cards.empty()) {
        engine::log::info("soul-master cards: an empty decompose list is not sent");
        return;
    }
    SendGamePacket(pkt::CS_ShenHeFenJie{cards}, awaits<pkt::SC_ShenHeFenJie>);
}

void SC_OpenSheHeAltar_Func(const pkt::SC_ShenHe_altarMainRet& reply) {
    ShenHeDataPool::get().setAltarFreeTime(reply);
}

void SC_ShenHeZhaoJiang_Func(const pkt::SC_ShenHe_ZhaoJiangRet& reply) {
    if (reply.errorcode == 0) {
        // The summon reply is not used to adjust the altar counts; they are requested again, and
        // their answer arrives after the event below has been sent.
        openShenHeAltar();
        EventManager::sendEvent(evt::SHENHE_ALTAR_SUCC{reply});
        return;
    }
    // Code 1 alone shows a tip here, but every nonzero code goes on to release the buttons.
    if (reply.errorcode == 1) {
        BagServices::showTips("钱不够！");
    }
    // A refused summon plays no effect, whose end would give the pressed button back.
    if (GameScene* scene = GameScene::current()) {
        // The player may have left the altar before the reply came, in which case there is no
        // button to release.
        if (const auto altar = scene->getUIAs<ShenHeAltarUI>(eUI::UI_SHENHE_ALTAR_UI)) {
            altar->giveButtonsBack();
        }
    }
}

void SC_ShenHeChallengeMain_Func(const pkt::SC_Master_challengeMainRet& reply) {
    ShenHeDataPool::get().setChallengeData(reply);
}

void SC_ShenHeChooseLevel_Func(const pkt::SC_MasterChooseLevelRet& reply) {
    ShenHeDataPool::get().changgeChallengeData(reply);
}

void SC_ShenHeFight_Func(const pkt::SC_MasterChooseChallengeRet& reply) {
    ShenHeDataPool::get().changechallengsTimes(reply);
}

void SC_BattleChart_MainRet_Func(const pkt::SC_BattleChart_MainRet& reply) {
    // Stored first: the runtime reads the stars from the pool, and the other order would calculate
    // with the old ones.
    ShenHeDataPool::get().setZhentuData(reply);
    FormationRuntimeMgr::get().getruntime();
}

void SC_BattleChart_UpdateRet_Func(const pkt::SC_BattleChart_UpdateRet& reply) {
    // A refused update passes through here too, since the error code is left to the pool.
    ShenHeDataPool::get().updateZhentuData(reply);
    FormationRuntimeMgr::get().getruntime();
}

void SC_BattleBase_MainRet_Func(const pkt::SC_BattleBase_MainRet& reply) {
    ShenHeDataPool::get().recvBattleBaseData(reply);
}

void SC_BattleBase_UseRet_Func(const pkt::SC_BattleBase_UseRet& reply) {
    // A refused change leaves the base in use as it was.
    if (reply.errorcode == 0) {
        ShenHeDataPool::get().useSucc();
    }
}

void SC_ZHENTUACHIEVE_MAINRET_Func(const pkt::SC_ZHENTUACHIEVE_MAINRET& reply) {
    // Achievements feed the formation runtime as the charts do, so the same order holds: store,
    // then recalculate.
    ShenHeDataPool::get().recvZTAchievementData(reply);
    FormationRuntimeMgr::get().getruntime();
}

void SC_ZHENTUACHIEVE_ACHIEVATIONRET_Func(const pkt::SC_ZHENTUACHIEVE_ACHIEVATIONRET& reply) {
    if (reply.errorcode == 0) {
        ShenHeDataPool::get().recvZTAchievementJiHuo(reply);
    }
}

void SC_ShenHeSortRet_Func(const pkt::SC_ShenHeSortRet& reply) {
    ShenHeDataPool::get().recvZhenTuBangData(reply);
}

void SC_ShenHeFenjie_Func(const pkt::SC_ShenHeFenJie& reply) {
    // Passes on the gained crystals; the decompose window closes on this event. The bag counts are
    // not touched here.
    EventManager::sendEvent(evt::SHENHE_FENJIE_RESULT{reply.addNum});
}

namespace ShenHeMsg {
namespace {

// Only the address matters: it identifies this module as the listener in the registrations below,
// and the value is not read.
const int kShenHeListener = 0;

// No packet id is passed: the parameter type of each handler decides which packet it receives, so
// changing that type changes the registration.
void registShenHeHandlers() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(SC_OpenSheHeAltar_Func);
    RegistScriptPacket(SC_ShenHeZhaoJiang_Func);
    RegistScriptPacket(SC_ShenHeChallengeMain_Func);
    RegistScriptPacket(SC_ShenHeChooseLevel_Func);
    RegistScriptPacket(SC_ShenHeFight_Func);
    RegistScriptPacket([](const pkt::SC_MasterShopOpenMainRet& reply) {
        ShenHeDataPool::get().setShenHeShopBaseData(reply);
    });
    RegistScriptPacket([](const pkt::SC_MasterShopBuyRet& reply) {
        if (reply.errorcode == 0) {
            ShenHeDataPool::get().BuySucc();
        } else {
            // Drops the refused item, so that a later success cannot be counted for it.
            ShenHeDataPool::get().setCurBuyItemDefineid(std::nullopt);
        }
    });
    RegistScriptPacket(SC_BattleChart_MainRet_Func);
    RegistScriptPacket(SC_BattleChart_UpdateRet_Func);
    RegistScriptPacket(SC_BattleBase_MainRet_Func);
    RegistScriptPacket(SC_BattleBase_UseRet_Func);
    RegistScriptPacket(SC_ZHENTUACHIEVE_MAINRET_Func);
    RegistScriptPacket(SC_ZHENTUACHIEVE_ACHIEVATIONRET_Func);
    // The ranking window finds the player's own place in the whole list when it opens.
    RegistScriptPacket(SC_ShenHeSortRet_Func, ScriptPacketManager::Lists::Whole);
    RegistScriptPacket(SC_ShenHeFenjie_Func);
}

// The hooks read the pool at each call rather than keeping a copy, so they stay right after a new
// reply or a reset.
void installShenHeHooks() {
    BagServices::Hooks& hooks = BagServices::get();
    hooks.chartStars = [] {
        std::map<std::int64_t, std::map<std::int64_t, std::int64_t>> stars;
        // Reduces each chapter to its stars: chart 5 of chapter 1 at 3 stars becomes stars[1][5] =
        // 3. A chapter with no activated chart still appears, with an empty map.
        for (const auto& [chapter, entry] : ShenHeDataPool::get().getZhentuData().chapters) {
            stars[chapter] = entry.stars;
        }
        return stars;
    };
    hooks.chartAchievements = [] {
        std::vector<std::int64_t> positions;
        // Gives the positions without their values, in ascending order because the source is a
        // std::map: {1: 40, 2: 60} becomes 1, 2.
        for (const auto& [position, value] : ShenHeDataPool::get().getZTAchievementData()) {
            positions.push_back(position);
        }
        return positions;
    };
    hooks.battleBase = [] { return ShenHeDataPool::get().getBattleBase(); };
}

// Handlers are registered before any of the requests set up here can be sent, so their replies
// find a receiver.
void onModuleLoad() {
    MainCity::ports().openMasterShop = [] { sendMasterShopOpenMain(); };
    registShenHeHandlers();
    installShenHeHooks();
    // Asked again at every day change, whether or not the feature is open yet.
    EventManager::registEvent(EVT::TIME_TO_NEW_DAY, EventHandler([](const EventArgs&) {
                                  openShenHeAltar();
                                  sendMasterShopOpenMain();
                                  sendShenHeChallengeMain();
                              }),
                              &kShenHeListener);
    // The need and decompose numbers are stored results that depend on the bag; without this
    // rebuild the shop and decompose hints would keep answering from the old card counts.
    EventManager::registEvent(EVT::SHENHE_BAGDATA_CHANGE, EventHandler([](const EventArgs&) {
                                  ShenHeDataPool::get().getShenHeItemNeedData();
                                  ShenHeDataPool::get().getShenHeDecomposeData();
                              }),
                              &kShenHeListener);
    // These three also run on entering the main scene, so the red point and both card maps are
    // ready without waiting for a bag change.
    EnterMainCall::replace("ShenHeDataPool.showRedPoint", [] { ShenHeDataPool::get().showRedPoint(); });
    EnterMainCall::replace("ShenHeDataPool.getShenHeDecomposeData",
                           [] { ShenHeDataPool::get().getShenHeDecomposeData(); });
    EnterMainCall::replace("ShenHeDataPool.getShenHeItemNeedData",
                           [] { ShenHeDataPool::get().getShenHeItemNeedData(); });
    // The charts, achievements and base add to every hero's attributes: another account must not keep them.
    MainSceneExit::keepForReconnect("ShenHeDataPool", [] { ShenHeDataPool::get().reset(); });
}

}  // namespace
}  // namespace ShenHeMsg

HG_REGISTER_MODULE(ShenHeMsg::kModule, ShenHeMsg::onModuleLoad);
