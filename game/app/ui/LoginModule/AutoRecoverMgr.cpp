#include "app/ui/LoginModule/AutoRecoverMgr.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/global/TimerMgr.h"
#include "app/public/player/PlayerRecords.h"

#include <any>
#include <optional>

AutoRecoverMgr& AutoRecoverMgr::get() {
    static AutoRecoverMgr instance;
    return instance;
}

void AutoRecoverMgr::trigger() {
    const PlayerData& player = PlayerData::get();
    arm(countimer1, player.staminaKind().value_or(-1));
    arm(countimer2, player.energyKind().value_or(-1));
    arm(countimer3, player.warTokenKind().value_or(-1));
}

void AutoRecoverMgr::arm(int& handle, std::int64_t kind) {
    TimerMgr::KillTimerMgr(handle);
    handle = 0;
    const PlayerData& player = PlayerData::get();
    // A counter without a record, or without its settings row, counts as full.
    if (kind < 0 || player.getAutoIncInfo(kind) == nullptr || player.getAutoIncValueTimeStr(kind).first) {
        return;
    }
    auto timer = TimerData::create();
    // A point already due arms nothing (SetTimer refuses 0): it waits for the server's next counter list.
    timer->elapse = static_cast<double>(player.GetNextTime(kind));
    timer->TimerMgrFunc = [kind](int ended) { AutoRecoverMgr::get().update(ended, kind); };
    handle = TimerMgr::SetTimer(timer);
}

void AutoRecoverMgr::update(int, std::int64_t kind) {
    PlayerData& player = PlayerData::get();
    AutoIncRecord* record = player.getAutoIncInfo(kind);
    if (record == nullptr) {
        return;
    }
    record->curcount += 1;
    record->recoverutc += player.getAutoIncAtrIntevalTime(kind);
    // A counter that fills here has no next point: without this the next counter list, after the player
    // spends from it, would keep this stale time and the counter would recover at once.
    if (record->curcount >= player.getAutoIncAtrMaxLimit(kind)) {
        record->recoverutc = 0;
    }
    EventManager::sendEvent(EVT::UPDATE_PRO);
    trigger();
}

HG_REGISTER_POOL("AutoRecoverMgr", [] { AutoRecoverMgr::get().reset(); });
