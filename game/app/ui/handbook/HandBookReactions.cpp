/*
 * Joins the atlas data to the rest of the game through event handlers and hooks that other modules
 * call. The module registered at the end requires the atlas data module first and then runs
 * install(), which sets up every connection. The handlers and lambdas keep no atlas reference of
 * their own; they call g_getNewHandBookData() each time they run.
 */
#include "app/ui/handbook/HandBookReactions.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/scene/GameScene.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/handbook/HandBookData.h"
#include "app/ui/handbook/HandBookEvents.h"
#include "app/ui/handbook/NewHandBookData.h"

#include <vector>

namespace HandBookReactions {
namespace {

// Only the address is used, as the owner key for both registrations; the value 0 is never read.
const int kListenerOwner = 0;

void onClaimed(const evt::HANDBOOK_REWARD_CLAIMED& claimed) {
    std::vector<RewardEntry> rewards;
    // The event supplies just the faction and color. The items shown come from the reward table,
    // and an empty list still opens the popup.
    for (const gamedata::RewardEntry& entry :
         g_getNewHandBookData().getRewardConfig(claimed.faction, claimed.color)) {
        rewards.push_back(CommonAwardTips::make(static_cast<int>(entry.RewardType),
                                                static_cast<int>(entry.DefineID), entry.Count));
    }
    openWindow(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = rewards});
    EventManager::sendEvent(EVT::HANDBOOK_UPDATE_RED_POINT);
    g_getNewHandBookData().checkRedPoint();
}

void onMarked(const EventArgs&) {
    g_getNewHandBookData().checkRedPoint();
}

}  // namespace

void install() {
    // Static, so the handler objects outlive install().
    static const EventHandler claimed(onClaimed);
    static const EventHandler marked(onMarked);
    EventManager::registEvent(claimed, &kListenerOwner);
    EventManager::registEvent(EVT::HANDBOOK_HERO_MARKED, marked, &kListenerOwner);
    BagServices::LineupPort& lineup = BagServices::lineup();
    lineup.handBookSyncHero = [](const gamedata::PartnerBaseRow& row) {
        g_getNewHandBookData().sycnHandBookByOne(row);
    };
    lineup.handBookHasHiddenWeapon = [](std::int64_t id) {
        return g_getNewHandBookData().GetRecordData(HandBook::aq).contains(id);
    };
    EnterMainCall::replace("g_getNewHandBookData.checkRedPoint",
                           [] { g_getNewHandBookData().checkRedPoint(); });
    MainSceneExit::join(MainSceneExit::Step::HeroAtlas, "NewHandBookData", g_clearNewHandBookData);
}

}  // namespace HandBookReactions

// The atlas folder's init step: the messages, then the window side.
HG_REGISTER_MODULE("app/ui/handbook/Init", [] {
    ModuleRegistry::require("app/ui/handbook/HandBookData");
    HandBookReactions::install();
});
