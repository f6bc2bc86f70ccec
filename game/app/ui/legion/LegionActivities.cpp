#include "app/ui/legion/LegionActivities.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/helper/TimeFormats.h"
#include "app/network/NetInit.h"
#include "app/public/FactionPacket.h"

#include "engine/base/Director.h"

namespace LegionActorActivities {

State& State::get() {
    static State state;
    return state;
}

void initDgn() {
    State& state = State::get();
    state.attackDgnId.reset();
    state.attackedChapterFinished = false;
    state.dungeonDataHeld = false;
    state.dailyAttempts = 3;
    state.usedAttempts = 0;
}

void initSfc() {
    State::get().collectedBoxes.clear();
}

int legionBossStateAt(std::int64_t serverTime) {
    const GlobalFun::TimeData when = GlobalFun::getTimeData(serverTime);
    const bool bossDay = when.WeekDay == 2 || when.WeekDay == 4 || when.WeekDay == 6 || when.WeekDay == 7;
    if (!bossDay) {
        return NoOpen;
    }
    const int minute = when.Hour * 60 + when.Minute;
    if (minute < 6 * 60) {
        return NoOpen;
    }
    if (minute >= 22 * 60) {
        return Ended;
    }
    const bool bonus =
        (minute >= 11 * 60 + 30 && minute < 13 * 60) || (minute >= 17 * 60 + 30 && minute < 19 * 60);
    return bonus ? AdditionFight : NormalFight;
}

engine::Scheduler::Handle startLegionBossUpdate() {
    State::get().legionBossState = legionBossStateAt(GlobalFun::getServerTime());
    return engine::Director::get().scheduler().schedule(
        [](double) {
            State& state = State::get();
            const int now = legionBossStateAt(GlobalFun::getServerTime());
            if (now != state.legionBossState) {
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
    const std::int64_t left = state.dungeonDataHeld ? state.dailyAttempts - state.usedAttempts
                                                    : static_cast<std::int64_t>(baseAttemptsLeft);
    return attackHours && left > 0;
}

std::pair<std::int64_t, std::string> getDgnResetTimeStr() {
    const std::int64_t now = GlobalFun::getServerTime();
    GlobalFun::TimeData midnight = GlobalFun::getTimeData(now);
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

void registHandlers() {
    using ScriptPacketManager::RegistScriptPacket;
    RegistScriptPacket([](const pkt::SC_FactionGetDupBaseInfoRet& reply) {
        State::get().dungeonDataHeld = reply.errorcode == 0;
    });
    RegistScriptPacket([](const pkt::SC_FactionDayLimit&) {});
}

}  // namespace LegionActorActivities

HG_REGISTER_POOL("LegionActorActivities", [] { LegionActorActivities::State::get().reset(); });
