/*
 * Counts down the play and claim times of the mystery games and passes what happens to the hub
 * through events, hooks and window calls; it also sends the ranking requests and looks up rank
 * rewards. armCountdownTimer() repeats a given step, and runCountdownSecond() does one second's
 * work: it lowers the counts through tick() and acts on what has ended. The hooks are one shared
 * set, tested before each call because they can be empty.
 */
#include "app/ui/mystery/match/MysteryGameLink.h"

#include "app/global/EventManager.h"
#include "app/global/TimerMgr.h"
#include "app/network/NetInit.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/CommonPacketRecharge.h"
#include "app/public/KFPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"

#include "engine/base/Log.h"

#include <string>

namespace MysteryGameLink {

Countdowns::Tick Countdowns::tick() {
    Tick tick;
    // Read before either count is lowered, so the second in which a countdown reaches 0 still
    // counts as running.
    tick.running = play > 0 || claim > 0;
    if (play > 0) {
        tick.playEnded = --play == 0;
    } else {
        --play;
        // play goes on to -1, -2 and so on; this is true for the one tick that reaches -120 and
        // false again at -121.
        tick.settled = -play == kSettleSeconds;
    }
    if (claim > 0) {
        tick.claimEnded = --claim == 0;
    }
    return tick;
}

// showRedPoint is called untested and must hold a function; atPlayEnd may be empty and runs before
// the game window is closed.
void runCountdownSecond(Countdowns& countdowns, g_qzmztype type, eUI gameWindow,
                        const std::function<void()>& showRedPoint, const std::function<void()>& atPlayEnd) {
    const Countdowns::Tick tick = countdowns.tick();
    if (tick.playEnded) {
        showRedPoint();
        hubShowRedPoint();
        if (atPlayEnd) {
            atPlayEnd();
        }
        if (GameScene* scene = GameScene::current()) {
            scene->closeUI(gameWindow);
        }
        openWindow(eUI::UI_MysteryMain);
        EventManager::sendEvent(EVT::MYSTERY_MAINUPDATEINFO);
    }
    if (tick.settled) {
        EventManager::sendEvent(EVT::MYSTERY_MAINUPDATEINFO);
    }
    if (tick.claimEnded) {
        showRedPoint();
        hubShowRedPoint();
    }
    if (tick.running) {
        EventManager::sendEvent(EVT::MYSTERY_MAINUPDATECD, static_cast<int>(type));
    }
}

int armCountdownTimer(int handle, std::function<void()> step) {
    // The old timer goes first, or two timers would lower the same countdowns. The caller must
    // keep the returned handle for the next call.
    TimerMgr::KillTimerMgr(handle);
    auto timer = TimerData::create();
    timer->elapse = kTimerLife;
    timer->TimerMgrFrameFunc = [step = std::move(step)](int, const std::any&, double) { step(); };
    return TimerMgr::SetTimer(timer);
}

Hooks& hooks() {
    static Hooks instance;
    return instance;
}

void sendNormalRankEvent(SortType type) {
    SendGamePacket(pkt::CS_GetSortData{toIndex(type)}, awaits<pkt::SC_GetSortData>);
}

void sendRankInfoEvent(g_qzmztype type) {
    SendGamePacket(pkt::CS_WanFaSortData{static_cast<std::uint8_t>(type)}, awaits<pkt::SC_WanFaSortData>);
}

void reportRedPoint(g_qzmztype type, bool lit) {
    // Untyped, so the hub's own typed declaration of the event reads it.
    EventManager::sendEvent(EVT::MYSTERY_MAINSHOWRED, static_cast<int>(type), lit);
    if (hooks().setRedInfo) {
        hooks().setRedInfo(static_cast<int>(type), lit);
    }
}

void hubShowRedPoint() {
    if (hooks().hubShowRedPoint) {
        hooks().hubShowRedPoint();
    }
}

void openEndReward(g_qzmztype type) {
    if (hooks().setGetType) {
        hooks().setGetType(type);
    }
    openWindow(eUI::UI_MysterEndReward);
}

}  // namespace MysteryGameLink

namespace MysteryGameLink {

namespace {

void mysteryAppendPlaceList(std::vector<RewardEntry>& out, g_qzmztype type, std::int64_t place,
                            const char* list) {
    const gamedata::ConfigTable* table = gamedata::loader().getTable("qzmzsortenc");
    for (const auto& [key, row] : table->rows()) {
        // Both bounds belong to the row: min 1 and max 3 hold places 1 to 3. A missing bound
        // counts as 0.
        if (!row->is_object() || row->value("min", std::int64_t{0}) > place ||
            row->value("max", std::int64_t{0}) < place) {
            continue;
        }
        // The first row that holds the place settles the matter: if it has no entry or list for
        // the game, the search ends without rewards.
        const auto entry = row->find(std::to_string(static_cast<int>(type)));
        if (entry == row->end() || !entry->is_object()) {
            return;
        }
        const auto rewards = entry->find(list);
        if (rewards == entry->end() || !rewards->is_array()) {
            return;
        }
        for (const auto& reward : *rewards) {
            // A malformed reward is logged and passed over; the rest of the list is still added.
            if (!reward.is_object()) {
                engine::log::error("qzmzsortenc row {}: a reward of game {} is not a record", key,
                                   static_cast<int>(type));
                continue;
            }
            out.push_back(CommonAwardTips::make(reward.value("enctype", 0), reward.value("id", 0),
                                                reward.value("num", std::int64_t{0})));
        }
        return;
    }
}

}  // namespace

std::vector<RewardEntry> placeRewards(g_qzmztype type, std::int64_t normalPlace, std::int64_t highPlace) {
    std::vector<RewardEntry> rewards;
    mysteryAppendPlaceList(rewards, type, normalPlace, "1");
    mysteryAppendPlaceList(rewards, type, highPlace, "2");
    return rewards;
}

}  // namespace MysteryGameLink
