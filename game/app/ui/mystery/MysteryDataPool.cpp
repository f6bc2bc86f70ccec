/*
 * Runs the rank-reward claim as two round trips and keeps the hub's red dot and top button in step
 * with the games. The claim type chosen earlier is sent by getRewardEvent; claimReplied then parks
 * it in pendingClaim_ and asks for fresh info, and gameInfoArrived settles it by the claim flag of
 * the record just stored. A game's pool must therefore store its record before it calls
 * gameInfoArrived.
 */
#include "app/ui/mystery/MysteryDataPool.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/mystery/MysteryEvents.h"
#include "app/ui/mystery/MysteryGame.h"
#include "app/ui/mystery/MysteryMsg.h"

#include "engine/base/Log.h"

#include <algorithm>

MysteryDataPool& MysteryDataPool::get() {
    static MysteryDataPool instance;
    return instance;
}

void MysteryDataPool::getRewardEvent() {
    if (claimType_) {
        MysteryMsg::sendEncGetEvent(*claimType_);
    }
}

void MysteryDataPool::claimReplied() {
    if (!claimType_) {
        return;
    }
    MysteryGame* game = MysteryGames::byType(Mystery::toNumber(*claimType_));
    // A game already claimed ignores a second reply.
    if (game == nullptr || !game->hasInfo() || game->claimFlag() == 0) {
        return;
    }
    // Set before the request, so the info reply finds the claim pending however soon it comes.
    pendingClaim_ = *claimType_;
    game->requestInfo();
}

void MysteryDataPool::gameInfoArrived(MysteryGame& game) {
    // The hub asks for every game's info when it opens, after its first draw: an open hub draws again.
    EventManager::sendEvent(EVT::MYSTERY_MAINUPDATEINFO);
    // Info of another game leaves the claim pending.
    if (!pendingClaim_ || *pendingClaim_ != game.gameType()) {
        return;
    }
    // Cleared before the flag is looked at, so one claim is settled by one info reply: a flag
    // still set is logged and not asked about again.
    pendingClaim_.reset();
    if (game.claimFlag() != 0) {
        engine::log::info("mystery: the server kept the rank reward of game {} unclaimed",
                          Mystery::toNumber(game.gameType()));
        return;
    }
    game.getReward();
}

void MysteryDataPool::showRedPoint() {
    const std::vector<MysteryGame*> games = MysteryGames::all();
    const bool shown = std::any_of(games.begin(), games.end(), [](const MysteryGame* game) {
        return game->getEndtime() > 0 || game->getEncendtime() > 0;
    });
    EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{kTopButton, shown});
    EventManager::sendEvent(EVT::MYSTERY_MAINUPDATEINFO);
}

// A record is added at an entry's first report and then updated in place. With entry 1 on and
// entry 3 on, turning 1 off still sends the open event, because 3 stays on; turning 3 off as well
// sends the close event.
void MysteryDataPool::setRedInfo(int entry, bool on) {
    const auto found = std::find_if(reds_.begin(), reds_.end(),
                                    [entry](const auto& record) { return record.first == entry; });
    if (found == reds_.end()) {
        reds_.emplace_back(entry, on);
    } else {
        found->second = on;
    }
    const bool any =
        std::any_of(reds_.begin(), reds_.end(), [](const auto& record) { return record.second; });
    if (any) {
        EventManager::sendEvent(evt::UI_RED_POINT_OPEN{eUI::UI_MysteryMain});
    } else {
        EventManager::sendEvent(evt::UI_RED_POINT_CLOSE{eUI::UI_MysteryMain});
    }
}

HG_REGISTER_POOL("MysteryDataPool", [] { MysteryDataPool::get().reset(); });
