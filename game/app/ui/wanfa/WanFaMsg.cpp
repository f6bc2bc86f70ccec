/*
 * Receives the mode hub's server messages and sends the star tower's sweep and challenge requests.
 * Ranking replies are routed by sort type to the feature that shows them; star tower messages are
 * written into `SjzdState` and the player's tower record, and then windows are opened and events
 * sent, so listeners find the new state in place. Extreme challenge results go through
 * `wanfa::ports()` and are held as a dungeon result for the result window. `onModuleLoad`
 * registers the handlers and lends the tower's secret to another feature.
 */
#include "app/ui/wanfa/WanFaMsg.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/Openers.h"
#include "app/network/NetInit.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/OldTowerHubPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/WanFaPackets.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/Shen_JZDnew/ShenJZDnew.h"
#include "app/ui/ancientRuins/AncientRuins.h"
#include "app/ui/arena/Arena.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/common/FeatureServices.h"
#include "app/ui/crossserver/Crossserver.h"
#include "app/ui/famousPerson/FamousPerson.h"
#include "app/ui/kuangdong/Kuangdong.h"
#include "app/ui/mystery/Mystery.h"
#include "app/ui/peakroad/Peakroad.h"
#include "app/ui/redPackets/RedPackets.h"
#include "app/ui/wanfa/Wanfa.h"

#include "engine/base/Log.h"

#include <utility>
#include <vector>

namespace WanFaMsg {
namespace {

SjzdState& state() {
    return SjzdState::get();
}

// The later messages expect the record from an open message or the numeric attributes; one that comes first
// starts from an empty record, so that nothing it carries is lost.
SjzdRecord& record(const char* message) {
    // The returned reference points into the shared optional, so it must not be kept past the
    // handler: a reset of `SjzdState` ends its life.
    std::optional<SjzdRecord>& held = state().sjzd;
    if (!held) {
        engine::log::info("wanfamsg: {} before the star tower record; starting an empty one", message);
        held.emplace();
    }
    return *held;
}

void setTodayStar(std::uint32_t stars) {
    PlayerData& player = PlayerData::get();
    // An existing record keeps its other fields; a missing one is created first, so the write
    // below has something to land in.
    player.sjzd = player.sjzd.value_or(PlayerData::TowerRecord{});
    player.sjzd->todaystar = stars;
}

// The open message replaces the whole record, the part kept on the player state included.
void replacePlayerRecord(std::uint32_t todaystar) {
    // Starting from a fresh record drops the old fields, which `setTodayStar` alone would have
    // kept.
    PlayerData::get().sjzd = PlayerData::TowerRecord{};
    setTodayStar(todaystar);
}

// --- Rankings ---

void RecvSC_GetSortData(const pkt::SC_GetSortData& msg) {
    // The server's number is checked before it is used as an enum, so an unknown ranking is logged
    // and dropped here and does not reach the switch.
    const std::optional<SortType> type = sortTypeOf(msg.index);
    if (!type) {
        engine::log::info("wanfamsg: ranking reply of sort type {} that no feature asks for, dropped",
                          msg.index);
        return;
    }
    switch (*type) {
        case SortType::Level:
        case SortType::BattleVar:
            famousPerson::takeRanking(msg);
            return;
        case SortType::Arena:
            // The list is handed over before the event goes out, so whoever redraws on the event
            // reads the new ranking.
            arena::updateRankingList(msg);
            EventManager::sendEvent(EVT::ARENA_UPDATERANKLIST);
            return;
        case SortType::SJZD:
            // The reply travels in the event, so the window is opened first; one opened afterwards
            // would have missed it. The team dungeon ranking below passes its reply as a window
            // argument instead.
            openWindow(eUI::UI_SJZDNEW_ROLERANKUI);
            EventManager::sendEvent(evt::SJZD_ROLERANKMSG_NEW{msg});
            return;
        case SortType::NormalDupStar:
        case SortType::EliteDupStar:
            engine::log::info("wanfamsg: {} ranking reply, which nothing asks for, dropped",
                              sortTypeName(*type));
            return;
        case SortType::SubmitArena:
            peakroad::setRankinfo(msg);
            return;
        case SortType::XDTMScore:
        case SortType::HSDBScore:
        case SortType::SMJGScore:
        case SortType::YHZJScore:
            receiveMysteryRankInfo(msg);
            return;
        case SortType::RPCharge:
        case SortType::RPReceive:
            RedPacketsDataPool::receiveRankList(msg);
            return;
        case SortType::VoidBattleField:
            AncientRuins::receiveRankList(msg);
            return;
        case SortType::SMKD_1:
            Kuangdong::setDroopRankinfo(msg);
            return;
        case SortType::SMKD_2:
            Kuangdong::setMiddleRankinfo(msg);
            return;
        case SortType::SMKD_3:
            Kuangdong::setHighRankinfo(msg);
            return;
        case SortType::TeamDupScore:
            openWindow(eUI::UI_GROUPDUP_RANKUI, msg);
            return;
    }
}

// --- Star tower ---

void RecvSC_OpenSjzd(const pkt::SC_OpenSjzd& msg) {
    // The record is replaced whole: what `fromOpen` does not copy, such as `enclist` and
    // `showsecret`, falls back to its default. Both records are written before the main window
    // opens.
    state().sjzd = SjzdRecord::fromOpen(msg);
    replacePlayerRecord(msg.todaystar);
    openWindow(eUI::UI_SJZDMain);
    EventManager::sendEvent(EVT::OPEN_SJZD);
    if (msg.property > 0) {
        // The bonus offer that follows closes the waiting layer.
        openWindow(eUI::UI_WAITINGLAYER);
        EventManager::sendEvent(evt::SJZD_HIDE_MONSTER{false});
    }
    wanfa::ports().sjzdOpened(msg);
}

void logSweepFloor(const pkt::SC_SjzdSendBattWin& msg) {
    // Floors are logged just while one of the two sweep flags is set; a win outside a sweep leaves
    // the log alone.
    if (!state().yijian && !state().threeStar) {
        return;
    }
    // The first floor of a sweep creates the log and later floors add to it. This must stay a
    // reference, or the entries would go into a temporary copy.
    SjzdSweepLog& log = state().yijianresult ? *state().yijianresult : state().yijianresult.emplace();
    // Floors are keyed by level minus one, so level 7 goes to key 6 and level 0 has no key.
    if (msg.curlevel == 0) {
        engine::log::error("wanfamsg: a sweep floor won with curlevel 0; the floor is not logged");
        return;
    }
    // A floor reported twice overwrites its own entry, as each field is assigned anew.
    SjzdSweepFloor& floor = log[msg.curlevel - 1];
    floor.rewards = msg.enclist;
    floor.startotal = sumStars(msg.starnum);
    floor.randattrname = msg.randattrname;
    floor.randattrvar = msg.randattrvar;
    floor.randpos = msg.randpos;
    // A copy: the sweep window keeps what it was sent while the log grows.
    EventManager::sendEvent(evt::SJZD_SanXing{SjzdSweepLog(log)});
}

void RecvSC_SjzdSendBattWin(const pkt::SC_SjzdSendBattWin& msg) {
    // The message's `curstar` becomes the record's total, while its `maxstar` goes to the player's
    // stars of today. The current floor's stars are summed from `starnum`: 3, 3 and 2 give 8.
    SjzdRecord& tower = record("SC_SjzdSendBattWin");
    tower.currlevel = msg.curlevel;
    tower.leftstar = msg.leftstar;
    tower.totalstar = msg.curstar;
    tower.starnum = msg.starnum;
    tower.enclist = msg.enclist;
    // The result window's `oldTowerFloor` hook reads `floorWin` together with `currlevel`, so a
    // win during a floor battle has to store both.
    if (state().floorBattle) {
        state().floorWin = msg.enclist;
    }
    tower.curlevelStar = sumStars(msg.starnum);
    setTodayStar(msg.maxstar);
    // The log is extended before the window opens and before the result event, so both come after
    // the sweep's own notice.
    logSweepFloor(msg);
    openWindow(eUI::UI_SJZDMain);
    EventManager::sendEvent(evt::SJZD_BATTLERET{msg});
}

void RecvSC_ChooseProp(const pkt::SC_ChooseProp& msg) {
    // The offer is stored before any early return, so during a sweep it is still there to be
    // picked from later.
    state().sjzdprop = msg;
    if (state().yijian) {
        // The sweep window offers the pick when it closes.
        return;
    }
    if (msg.attrlist.empty()) {
        return;
    }
    openWindow(eUI::UI_SJZDChooseProp);
    EventManager::sendEvent(EVT::SJZD_CHOOSEPROP);
    GlobalFun::closeWAITINGLAYER();
}

void RecvCS_SjzdEnd(const pkt::CS_SjzdEnd& msg) {
    // Despite its CS prefix this message is received here. It closes the run and replaces the
    // whole secret, `buyalready` included; the star counts of the last floor stay.
    SjzdRecord& tower = record("CS_SjzdEnd");
    tower.done = 0;
    tower.currlevel = msg.level;
    tower.secret = msg.secret;
    tower.showsecret = 1;
    EventManager::sendEvent(evt::SJZD_BATTLERET{msg});
}

void RecvSC_SjzdBuySecretOk(const pkt::SC_SjzdBuySecretOk&) {
    // Marks the held secret as bought. If no record exists yet, an empty one is started to carry
    // the mark.
    record("SC_SjzdBuySecretOk").secret.buyalready = 1;
    EventManager::sendEvent(EVT::SJZD_BuySecret);
}

void RecvSC_SjzdHongDian(const pkt::SC_SjzdHongDian&) {
    EventManager::sendEvent(evt::UI_RED_POINT_OPEN{eUI::UI_SJZDMain});
}

void RecvSC_Sjzd_JxtzRet(const pkt::SC_Sjzd_JxtzRet& msg) {
    // 1 is a win and 2 the first win at that position; any other value changes nothing here, so
    // the challenge is not counted through `jxtzChallenged` either.
    if (msg.win != 1 && msg.win != 2) {
        return;
    }
    wanfa::Ports& tower = wanfa::ports();
    if (msg.win == 2) {
        tower.jxtzFirstWin(msg.atkpos);
        EventManager::sendEvent(evt::JXTZ_CHALLENG_FIRSTWIN{msg.atkpos});
    }
    const std::vector<std::int64_t> reward = tower.jxtzReward(msg.atkpos);
    // The first three numbers become one item of the dungeon result and further ones are ignored.
    // A reward of {1, 1001, 5} is stored as the item {1, 1001, 5}. A shorter list is logged, but
    // the challenge still counts below.
    if (reward.size() >= 3) {
        ChapterDataPool::DupResult result;
        result.Items.push_back({static_cast<std::uint32_t>(reward[0]), static_cast<std::uint32_t>(reward[1]),
                                static_cast<std::uint32_t>(reward[2])});
        // The result dispatch's guard for a won challenge asks for this stored result, and the
        // reward hook reads its items.
        ChapterDataPool::get().saveDupResult(std::move(result));
    } else {
        engine::log::error("wanfamsg: no reward triple in sjzdjxtz for position {}; the win shows no reward",
                           msg.atkpos);
    }
    tower.jxtzChallenged();
}

void RecvSC_Sjzd_JxtzBuyTimesRet(const pkt::SC_Sjzd_JxtzBuyTimesRet& msg) {
    if (msg.err != 0) {
        return;
    }
    // The purchase is recorded before the two events, so listeners that ask for the count get the
    // new one. A refused purchase has already returned and sends neither.
    wanfa::ports().jxtzBought(msg.buyatk);
    EventManager::sendEvent(EVT::UPDATE_JXTZ_BUYCOUNT_SUCCESS);
    EventManager::sendEvent(EVT::UPDATE_JXTZ_CHALLENGCOUNT);
}

void registHandlers() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket(RecvSC_GetSortData);
    RegistScriptPacket(RecvSC_OpenSjzd);
    RegistScriptPacket(RecvSC_SjzdSendBattWin);
    RegistScriptPacket(RecvSC_ChooseProp);
    RegistScriptPacket(RecvCS_SjzdEnd);
    RegistScriptPacket(RecvSC_SjzdBuySecretOk);
    RegistScriptPacket(RecvSC_SjzdHongDian);
    // The tower's battle end is accepted and deliberately changes nothing; an empty handler keeps
    // the message registered.
    RegistScriptPacket([](const pkt::SC_SjzdBattleEnd&) {});
    RegistScriptPacket(RecvSC_Sjzd_JxtzRet);
    RegistScriptPacket(RecvSC_Sjzd_JxtzBuyTimesRet);
}

HG_REGISTER_MODULE(kModule, onModuleLoad);

}  // namespace

void onModuleLoad() {
    registHandlers();
    // One handler for the run, so a second load does not listen twice.
    static const EventHandler contestRedPoint([](const EventArgs&) { WanFaRedPontProcess(); });
    // The contest's red point feeds the hub's, so each change there has the hub's worked out
    // again.
    EventManager::registEvent(EVT::CROSS_REDPOINT_CHANGED, contestRedPoint);
    ShenJZD::Ports& godAddress = ShenJZD::ports();
    // Both towers share one secret, kept in this record. Nothing is returned while there is no
    // record, so the asker can tell that from an empty secret.
    godAddress.sharedSecret = []() -> std::optional<pkt::SjzdSecret> {
        const std::optional<SjzdRecord>& held = SjzdState::get().sjzd;
        return held ? std::optional<pkt::SjzdSecret>(held->secret) : std::nullopt;
    };
    godAddress.keepSharedSecret = [](const pkt::SjzdSecret& secret) {
        std::optional<SjzdRecord>& held = SjzdState::get().sjzd;
        // The secret may arrive before the star tower was ever opened; the empty record made here
        // holds it until an open message replaces it.
        if (!held) {
            held.emplace();
        }
        held->secret = secret;
    };
    // The star tower's fields belong to the player state and go with it.
    MainSceneExit::join(MainSceneExit::Step::PlayerState, "SjzdState", [] { SjzdState::get().reset(); });
}

}  // namespace WanFaMsg

void SendThreeStar() {
    // This sets neither sweep flag, and `logSweepFloor` records floors just while `threeStar` or
    // `yijian` is set.
    SendGamePacket(pkt::CS_Sjzd_SanXingShaoDang{});
}

void SendCS_Sjzd_Jxtz(std::uint16_t atkpos) {
    SendGamePacket(pkt::CS_Sjzd_Jxtz{atkpos}, awaits<pkt::SC_Sjzd_JxtzRet>);
    // The result dispatch has a row for FT_JXTZ, so the battle type set here decides which win and
    // lose windows follow.
    BattleData::setBattleType(eFightType::FT_JXTZ);
}

void SendCS_Sjzd_JxtzBuyTimes() {
    SendGamePacket(pkt::CS_Sjzd_JxtzBuyTimes{}, awaits<pkt::SC_Sjzd_JxtzBuyTimesRet>);
}
