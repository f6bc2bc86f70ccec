/*
 * Carries out what the games have in common: keeping rankings, showing claimed rewards and running
 * the second-by-second tick. startTimer makes the clock call updateTime, which turns the
 * countdowns' boundaries into window changes, red-point updates and hub events, with the game's
 * own hooks run first. resetGame stops the timer and drops the lists.
 */
#include "app/ui/mystery/MysteryGamePool.h"

#include "app/global/EventManager.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/mystery/MysteryDataPool.h"
#include "app/ui/mystery/MysteryEvents.h"
#include "app/ui/mystery/MysteryMsg.h"
#include "app/ui/mystery/MysteryRankUI.h"
#include "app/ui/mystery/MysteryRewards.h"
#include "app/ui/mystery/MysteryWindowIds.h"
#include "engine/base/WholeNumber.h"

void MysteryGamePool::setNormalList(const pkt::SC_GetSortData& reply) {
    normal_ = reply.sortlist;
    // Done before the window opens, so a high list derived from the normal one is already there
    // for it.
    deriveHighList();
    if (wantRank_) {
        wantRank_ = false;
        openWindow(eUI::UI_MysterRank, MysteryRankUI::Args{gameType()});
    }
}

void MysteryGamePool::getReward() {
    // Without an info record there are no places to reward, so neither popup nor event follows.
    if (!clearClaimFlag()) {
        return;
    }
    openWindow(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = MysteryRewards::claimed(
                                                                  gameType(), normalSortNo(), highSortNo())});
    sendClaimState();
}

void MysteryGamePool::sendClaimState() {
    EventManager::sendEvent(evt::MYSTERY_SMJGSETRUNSTATE{0});
}

void MysteryGamePool::reportRedPoint(bool on) const {
    // Below the level the report still goes out as off, which also puts out a dot lit earlier.
    on = on && PlayerData::get().getLevel() >= Mystery::kRedPointLevel;
    EventManager::sendEvent(evt::MYSTERY_MAINSHOWRED{entry(), on});
    MysteryDataPool::get().setRedInfo(entry(), on);
}

void MysteryGamePool::highFromNormal(double threshold) {
    high_.clear();
    for (const pkt::SortData& entry : normal_) {
        // Strictly above: with a threshold of 1000, a score of 1000 stays out.
        if (entry.value > threshold) {
            pkt::KFSortPlayerData high;
            high.playerId = entry.playerid;
            high.name = entry.name;
            high.icon = entry.icon;
            high.color = entry.color;
            high.value = engine::saturatingWhole<std::uint32_t>(entry.value);
            high_.push_back(high);
        }
    }
}

void MysteryGamePool::openRankWind() {
    MysteryMsg::sendNormalRankEvent(normalSortType());
    MysteryMsg::sendRankInfoEvent(gameType());
    wantRank_ = true;
}

// The callback holds this pool's address, so the timer must be stopped before the pool goes away.
void MysteryGamePool::startTimer() {
    clock_.arm([this] { updateTime(); });
}

void MysteryGamePool::updateTime() {
    const MysteryClock::Tick tick = clock_.tick();
    if (tick.playEnded) {
        onPlayEnded();
        MysteryDataPool::get().showRedPoint();
        if (GameScene* scene = GameScene::current()) {
            for (const WindowId id : closedAtPlayEnd()) {
                scene->closeUI(id);
            }
        }
        openWindow(eUI::UI_MysteryMain);
        EventManager::sendEvent(EVT::MYSTERY_MAINUPDATEINFO);
    }
    // The countdown event makes the hub rewrite just the time text, so the change of state at this
    // boundary needs a redraw of its own.
    if (tick.settled) {
        EventManager::sendEvent(EVT::MYSTERY_MAINUPDATEINFO);
    }
    if (tick.claimEnded) {
        onClaimEnded();
        MysteryDataPool::get().showRedPoint();
    }
    // Called on its own line because inside the condition below it would be skipped while a
    // countdown runs.
    const bool more = tickMore();
    if (tick.running || more) {
        EventManager::sendEvent(evt::MYSTERY_MAINUPDATECD{entry()});
    }
}

void MysteryGamePool::resetGame() {
    // Stopped before the clock is replaced: a fresh clock has timer number 0, and the number of
    // the running timer would be lost.
    clock_.stop();
    clock_ = MysteryClock();
    normal_.clear();
    high_.clear();
    wantRank_ = false;
}
