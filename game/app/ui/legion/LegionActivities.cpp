/*
 * Keeps the guild's dungeon, sacrifice, boss and rename state in one shared State object and
 * answers questions about it. Requests go out through the send functions, and replies come back
 * through the handlers of registHandlers, which must have run before a reply can be taken in. The
 * boss state is worked out from server time by a scheduled check and announced by an event when it
 * changes. Windows read the stored values through the getters.
 */
#include "app/ui/legion/LegionActivities.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/network/NetInit.h"
#include "app/public/FactionPacket.h"
#include "app/public/config/ConfigRow.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/GuildTables.h"
#include "app/scene/GameScene.h"
#include "app/ui/LoginModule/LoginWindows.h"
#include "app/ui/legion/LegionActor.h"

#include "engine/base/Log.h"

#include "engine/base/Director.h"

namespace LegionActorActivities {

// One object is created on first use and lives until the program ends, so a new session has to
// clear it through reset and not by making another.
State& State::get() {
    static State state;
    return state;
}

void initDgn() {
    State& state = State::get();
    state.attackDgnId.reset();
    state.attackedChapterFinished = false;
    // Until a good reply sets this again, the red point uses the caller's attempt count and
    // setCurDngIsFinish does nothing.
    state.dungeonDataHeld = false;
    state.dailyAttempts = 3;
    state.usedAttempts = 0;
}

void initSfc() {
    State::get().collectedBoxes.clear();
}

// Depends only on the time passed in. Hours are turned into minutes of the day so that the
// half-hour limits compare as plain numbers.
int legionBossStateAt(std::int64_t serverTime) {
    const GlobalFun::TimeData when = GlobalFun::getTimeData(serverTime);
    const bool bossDay = when.WeekDay == 2 || when.WeekDay == 4 || when.WeekDay == 6 || when.WeekDay == 7;
    if (!bossDay) {
        return NoOpen;
    }
    const int minute = when.Hour * 60 + when.Minute;
    // On a boss day the fight runs from 6:00 up to but not including 22:00. Earlier counts as not
    // open and later as ended, while other days are not open at all hours.
    if (minute < 6 * 60) {
        return NoOpen;
    }
    if (minute >= 22 * 60) {
        return Ended;
    }
    // Each bonus window includes its start and excludes its end: 11:30 is minute 690 and gives
    // AdditionFight, 12:59 is 779 and still does, 13:00 is 780 and gives NormalFight.
    const bool bonus =
        (minute >= 11 * 60 + 30 && minute < 13 * 60) || (minute >= 17 * 60 + 30 && minute < 19 * 60);
    return bonus ? AdditionFight : NormalFight;
}

engine::Scheduler::Handle startLegionBossUpdate() {
    // The state is set before the first tick, so readers have a current value at once and starting
    // the check sends no event.
    State::get().legionBossState = legionBossStateAt(GlobalFun::getServerTime());
    return engine::Director::get().scheduler().schedule(
        [](double) {
            State& state = State::get();
            const int now = legionBossStateAt(GlobalFun::getServerTime());
            if (now != state.legionBossState) {
                // Stored before the event goes out, so that listeners calling getLegionBossState
                // read the new state. The comparison above keeps it to one event per change.
                state.legionBossState = now;
                EventManager::sendEvent(EVT::LEGIONBOSS_STATECHANGE);
            }
        },
        1);
}

std::optional<std::int64_t> getAttackDgnID() {
    return State::get().attackDgnId;
}

int getLegionBossState() {
    return State::get().legionBossState;
}

const std::optional<pkt::SC_LegionBoss_Fight>& getBossFightData() {
    return State::get().bossFightData;
}

void setCurDngIsFinish() {
    State& state = State::get();
    // Without dungeon data the call is ignored.
    if (state.dungeonDataHeld) {
        state.attackedChapterFinished = true;
    }
}

void getDungeonBaseInfo() {
    SendGamePacket(pkt::CS_FactionGetDupBaseInfo{}, awaits<pkt::SC_FactionGetDupBaseInfoRet>);
    SendGamePacket(pkt::CS_FactionDayLimit{});
}

bool checkDgnRedPoint(std::uint32_t baseAttemptsLeft) {
    const State& state = State::get();
    const int hour = GlobalFun::getTimeData(GlobalFun::getServerTime()).Hour;
    const bool attackHours = hour >= 10 && hour < 22;
    // The stored counts are used once dungeon data is held, and the caller's number until then.
    // With 3 daily attempts and 1 used, 2 are left, so the mark shows at 21:59 but not at 22:00.
    const std::int64_t left = state.dungeonDataHeld ? state.dailyAttempts - state.usedAttempts
                                                    : static_cast<std::int64_t>(baseAttemptsLeft);
    return attackHours && left > 0;
}

std::pair<std::int64_t, std::string> getDgnResetTimeStr() {
    const std::int64_t now = GlobalFun::getServerTime();
    GlobalFun::TimeData midnight = GlobalFun::getTimeData(now);
    // Moves to the next day and then clears the time, which gives the coming midnight. On the last
    // day of a month this relies on getTimeVal to carry the extra day. At 22:30:00, with a clock
    // in seconds, 5400 remain.
    midnight.Day += 1;
    midnight.Hour = 0;
    midnight.Minute = 0;
    midnight.Second = 0;
    const std::int64_t left = GlobalFun::getTimeVal(midnight) - now;
    return {left, GlobalFun::formatTime(left)};
}

bool isCollectedSfcRwd(int box) {
    return State::get().collectedBoxes.contains(box);
}

std::string getSfcTypeName(int kind) {
    switch (kind) {
        case 1:
            return "普通献祭";
        case 2:
            return "传奇献祭";
        case 3:
            return "史诗献祭";
        // An unknown kind yields an empty name, not an error.
        default:
            return {};
    }
}

void openDungeonUI(std::uint32_t guildLevel) {
    const auto& rows = gamedata::loader().table<gamedata::FactionDupRow>().rows();
    if (rows.empty()) {
        engine::log::error("guild dungeon: the table faction_dup has no chapter");
        return;
    }
    // The first chapter's level opens the whole dungeon. The tip below has its level written into
    // the text, so a change of that table value needs the text changed too.
    if (static_cast<std::int64_t>(guildLevel) < rows.begin()->second->faclevel) {
        LoginWindows::showTip("公会副本2级开启");
        return;
    }
    // The window opens before the data is requested, so it must cope with being shown while the
    // reply is still on its way.
    openWindow(eUI::UI_DungeonMain);
    getDungeonBaseInfo();
}

bool dgnIsActivated(std::uint32_t guildLevel) {
    const int hour = GlobalFun::getTimeData(GlobalFun::getServerTime()).Hour;
    // Hour 21 is included up to 21:59, the same hours as in checkDgnRedPoint, so change both
    // together. The level limit is fixed here and not read from the chapter table.
    return hour >= 10 && hour <= 21 && guildLevel > 1;
}

int getCanAtkTimes() {
    const State& state = State::get();
    // Unlike the red point, this does not look at whether dungeon data is held: straight after
    // initDgn it gives 3 - 0 = 3.
    return state.dailyAttempts - state.usedAttempts;
}

bool checkIsCanOpenBox() {
    return State::get().boxWaiting;
}

bool checkCanCollectRwd() {
    return State::get().chapterRewardWaiting;
}

std::string getDgnName(std::int64_t chapterId) {
    // Chapter 0 is read as chapter 1. A chapter without a row gives an empty name.
    const auto* row = gamedata::loader().requireRow<gamedata::FactionDupRow>(chapterId == 0 ? 1 : chapterId,
                                                                             "guild dungeon");
    return row != nullptr ? row->cityname : std::string();
}

bool isCanPlay() {
    return State::get().prayPlayable;
}

void sendGetDrawInfoEvent() {
    SendGamePacket(pkt::CS_FactionGetPrayBaseInfo{});
}

void sendLegionBoss_Main() {
    SendGamePacket(pkt::CS_LegionBoss_Main{});
}

void sendgetLegionChangeNameTime() {
    SendGamePacket(pkt::CS_getLegionChangeNameTime{}, awaits<pkt::SC_getLegionChangeNameTime>);
}

void sendLegionChangeName(const std::string& name) {
    SendGamePacket(pkt::CS_LegionChangeName{name}, awaits<pkt::SC_LegionChangeName>);
}

std::int64_t getChangeNameTime() {
    return State::get().changeNameTime;
}

namespace {

void setChangeNameTime(std::int64_t time) {
    State::get().changeNameTime = time;
    // Sent after the time is stored, so that listeners read the new value.
    EventManager::sendEvent(EVT::LEGION_UPDATE_INFO);
}

void onChangeName(const pkt::SC_LegionChangeName& reply) {
    switch (reply.errorcode) {
        case 0: {
            LegionActor& legion = g_getLegionActor();
            // The name is set before setChangeNameTime sends its event, so windows that redraw on
            // it find both the new name and the new time.
            legion.setName(reply.changename);
            setChangeNameTime(reply.changetime);
            // The success tip is for the owner alone, but the name and time are updated for
            // whoever receives the reply.
            if (legion.isOwner()) {
                LoginWindows::showTip("改名成功");
            }
            break;
        }
        case 1:
            LoginWindows::showTip("只有会长才能改名哦");
            break;
        case 2:
            LoginWindows::showTip("三十天之内之内只能改一次名字");
            break;
        case 3:
            LoginWindows::showTip("钻石不够，请充值");
            break;
        case 4:
            GlobalFun::showTips(8018);
            break;
        case 5:
        case 6:
            GlobalFun::showTips(8017);
            break;
        case 7:
            LoginWindows::showTip("公会名字长度太长");
            break;
        // An unknown code changes nothing and shows no tip.
        default:
            break;
    }
}

}  // namespace

void registHandlers() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket([](const pkt::SC_getLegionChangeNameTime& reply) {
        setChangeNameTime(reply.changetime);
        // The reply itself opens the rename window, so sendgetLegionChangeNameTime is what leads
        // to it, and the time is already stored when it appears.
        openWindow(eUI::UI_Legion_ChangeName);
    });
    RegistScriptPacket(onChangeName);
    RegistScriptPacket([](const pkt::SC_FactionGetDupBaseInfoRet& reply) {
        // A failed reply also clears the flag, so earlier dungeon data then no longer counts as
        // held.
        State::get().dungeonDataHeld = reply.errorcode == 0;
    });
    RegistScriptPacket([](const pkt::SC_FactionDayLimit&) {});
}

}  // namespace LegionActorActivities

// State is a static object that outlives a session, so its reset is handed to the pool registry
// under this name.
HG_REGISTER_POOL("LegionActorActivities", [] { LegionActorActivities::State::get().reset(); });
