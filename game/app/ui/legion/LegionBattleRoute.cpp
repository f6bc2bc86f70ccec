// The guild war's replies on their way to the windows: each is stored, then opens the window that shows
// it, or reaches that window by its refresh event when it is open already; the state push closes the war
// windows when the fights end.

#include "app/global/EventManager.h"
#include "app/global/helper/Openers.h"
#include "app/public/LegionPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/GuildWarTables.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/legion/Legion.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionBattleMsg.h"
#include "app/ui/legion/LegionEvents.h"
#include "app/ui/legion/LegionWindowIds.h"

#include <algorithm>

namespace {

// Without a current scene no window counts as open, so callers take the branch that opens one.
bool windowOpen(WindowId id) {
    GameScene* scene = GameScene::current();
    return scene != nullptr && scene->getUI(id) != nullptr;
}

// What a claimed attack goal gave, as its row lists it.
void showGoalAward(std::uint8_t id) {
    // An id without a row in the goal table shows no rewards; updateOneAward still refreshes the
    // goal list.
    const auto* row = gamedata::loader().requireRow<gamedata::FactionAttackCityAwardRow>(id, "attack goal");
    if (row == nullptr) {
        return;
    }
    std::vector<RewardEntry> entries;
    for (const gamedata::RewardRecord& reward : row->award) {
        entries.push_back(
            CommonAwardTips::make(static_cast<int>(reward.enctype), static_cast<int>(reward.id), reward.num));
    }
    if (!entries.empty()) {
        openWindow(eUI::UI_CommonAwardTips, CommonAwardTips::Args{.rewards = std::move(entries)});
    }
}

// The war windows that stand over the hub while the fights or the defence editing go on.
constexpr WindowId kWarWindows[] = {eUI::UI_LegionBattleMain,    eUI::UI_LegionBattleCity,
                                    eUI::UI_LegionBattleAtkHero, eUI::UI_LegionBattleSearch,
                                    eUI::UI_LegionBattleDisHero, eUI::UI_LegionBattleCityDef};

// Works for the own and the enemy city reply because both name these fields alike. The values are
// set by position, so their order has to match the members of LegionCityInfo.
template <class Reply>
LegionCityInfo cityOf(const Reply& reply) {
    return {reply.info,           reply.factionscore, reply.selftotalscore,
            reply.selfdailyscore, reply.battletimes,  reply.buybattletimes};
}

// The own or an enemy city, in the city window.
void showCity(const LegionCityInfo& city) {
    if (windowOpen(eUI::UI_LegionBattleCity)) {
        EventManager::sendEvent(evt::LEGION_REFRESH_CITY{city});
        // The score event names its target window, since setBatInfo sends the same event for the
        // main war window.
        EventManager::sendEvent(evt::LEGION_REFRESH_SCORE{city, eUI::UI_LegionBattleCity});
        return;
    }
    openWindow(eUI::UI_LegionBattleCity, LegionBattleCityArgs{.showSignUp = false, .city = city});
}

}  // namespace

void LegionActor::setBatInfo(const pkt::SC_FactionPvp_GetBattleInfo& reply) {
    // Stored before the window opens, because openWindow below gets no arguments and the reply can
    // then be found only in the state.
    battle_.batInfo = reply;
    setBatAtkTimes(reply.battletimes);
    setBattleBuyCnt(reply.buybattletimes);
    LegionBattleMsg::getDestoryTower();
    if (windowOpen(eUI::UI_LegionBattleMain)) {
        EventManager::sendEvent(evt::LEGION_REFRESH_SCORE{reply, eUI::UI_LegionBattleMain});
        return;
    }
    openWindow(eUI::UI_LegionBattleMain);
}

// setCityInfo has to come first: battle_.cityInfo is dereferenced below and must hold a value by
// then. Unlike setOtherCityInfo, this one does not pass the attack counts on to their setters.
void LegionActor::setSelfCityDef(const pkt::SC_FactionPvp_GetCityDefenseInfo& reply) {
    setCityInfo(cityOf(reply));
    LegionBattleMsg::getDestoryTower();
    showCity(*battle_.cityInfo);
}

void LegionActor::setOtherCityInfo(const pkt::SC_FactionPvp_GetBattleCityDefenseInfo& reply) {
    setCityInfo(cityOf(reply));
    setBatAtkTimes(reply.battletimes);
    setBattleBuyCnt(reply.buybattletimes);
    LegionBattleMsg::getDestoryTower();
    showCity(*battle_.cityInfo);
}

void LegionActor::setSelfTowerInfo(const pkt::SC_FactionPvp_GetFormation& reply) {
    // The leader and deputies receive the reply whole, empty slots included, and their window is
    // opened without looking for an open one to refresh.
    if (isOwnerOrDeputy()) {
        openWindow(eUI::UI_LegionBattleDisHero, reply);
        return;
    }
    pkt::SC_FactionPvp_GetFormation shown = reply;
    // Player id "0" marks an empty slot. Ids "12", "0", "7" leave "12" and "7"; the work is done
    // on a copy because the reply is const.
    std::erase_if(shown.formation,
                  [](const pkt::FactionPvpFormationInfo& slot) { return slot.playerid == "0"; });
    if (windowOpen(eUI::UI_LegionBattleCityDef)) {
        EventManager::sendEvent(evt::LEGION_REFRESH_CITY_DEF{shown});
        return;
    }
    openWindow(eUI::UI_LegionBattleCityDef, shown);
}

void LegionActor::setOtherTowerInfo(const pkt::SC_FactionPvp_GetBattleFormationInfo& reply) {
    LegionEnemyTower tower{.bulidingtype = reply.bulidingtype, .def = reply.def, .formation = {}};
    tower.formation.reserve(reply.formation.size());
    for (std::size_t k = 0; k < reply.formation.size(); ++k) {
        // Each defender keeps its place in the reply, counted from 1, so the entry at k = 0 is
        // stored with 1.
        tower.formation.push_back({reply.formation[k], k + 1});
    }
    // tower is moved into the event or into the window's arguments, and the return keeps the
    // second move from taking an emptied one.
    if (windowOpen(eUI::UI_LegionBattleAtkHero)) {
        EventManager::sendEvent(evt::LEGION_REFRESH_TOWER{std::move(tower)});
        return;
    }
    openWindow(eUI::UI_LegionBattleAtkHero, std::move(tower));
}

void LegionActor::setAtkData(int /*kind*/, const LegionBattleInfoReply& reply) {
    if (windowOpen(eUI::UI_LegionBattleInfo)) {
        EventManager::sendEvent(evt::LEGION_REFRESH_ATK_INFO{reply});
        return;
    }
    openWindow(eUI::UI_LegionBattleInfo, reply);
}

// Both ways end in LegionBattleRank: an open window takes the ranking in onRank, a new one reads
// it from its arguments in init.
void LegionActor::dealRank(const LegionRankArgs& rank) {
    if (windowOpen(eUI::UI_LegionBattleRank)) {
        EventManager::sendEvent(evt::LEGION_REFRESH_RANK_INFO{rank});
        return;
    }
    openWindow(eUI::UI_LegionBattleRank, rank);
}

// A state that arrives before the guild's base data is dropped whole, and clickJoin then stays set
// for the next one. The new state is stored before the event goes out, so a listener that reads it
// from the actor finds the new value.
void LegionActor::synBatState(int state) {
    if (!baseInfo_) {
        return;
    }
    baseInfo_->pvpactivitystate = static_cast<std::uint8_t>(state);
    EventManager::sendEvent(evt::LEGION_CHANGE_BAT_STATE{state});
    if (state == LEGION_BATTLE_STATE::NONE || state == LEGION_BATTLE_STATE::BATTLE) {
        clearAwardData();
    }
    // The fights are over for now: everything above the hub goes, with one tip however many war windows
    // were open.
    if (state == LEGION_BATTLE_STATE::RESET_FORMATION || state == LEGION_BATTLE_STATE::NONE) {
        // Checked before anything is closed, as afterwards no window would be left to find. With
        // three war windows open the tip still comes once; with none open there is no closing and
        // no tip.
        const bool warShown = std::any_of(std::begin(kWarWindows), std::end(kWarWindows), windowOpen);
        if (warShown) {
            // With the hub open, whatever stands above it is closed in one call. Without it there
            // is no window to measure from, so the war windows are closed by id.
            if (GameScene* scene = GameScene::current();
                scene != nullptr && windowOpen(eUI::UI_LegionMainUI)) {
                scene->closeHigherUI(eUI::UI_LegionMainUI, true);
            } else if (scene != nullptr) {
                for (const WindowId id : kWarWindows) {
                    scene->closeUI(id);
                }
            }
            GlobalFun::showTips(151072);
        }
    }
    // The flag is cleared before the request so that one sign-up opens the city once. Coming after
    // the closing above, the city window that the reply opens is not swept away by this same state
    // change.
    if (battle_.clickJoin) {
        battle_.clickJoin = false;
        LegionBattleMsg::getSelfCityDef();
    }
}

// The red point event goes out whether or not the award window is open, since it also concerns
// what is shown outside it. The list event is sent only to an open window.
void LegionActor::setDestoryTower(const pkt::SC_FactionPvp_GetFactionAttackInfo& reply) {
    battle_.awards = reply;
    sortAwards();
    EventManager::sendEvent(evt::LEGION_REFRESH_AWARD_TIP{checkAwardRedPoint()});
    if (windowOpen(eUI::UI_LegionBattleAward)) {
        EventManager::sendEvent(EVT::LEGION_REFRESH_AWARD);
    }
}

// Does nothing until setDestoryTower has stored the goals. An id that matches no goal changes no
// state, but the list is still sorted and both events still go out.
void LegionActor::updateOneAward(std::uint8_t id, std::uint8_t state) {
    if (!battle_.awards) {
        return;
    }
    for (pkt::FactionAttackInfo& award : battle_.awards->info) {
        if (award.id == id) {
            award.state = state;
        }
    }
    sortAwards();
    // State 2 means claimed, and the rewards pop up for that state alone.
    if (state == 2) {
        showGoalAward(id);
    }
    EventManager::sendEvent(evt::LEGION_REFRESH_AWARD_TIP{checkAwardRedPoint()});
    EventManager::sendEvent(EVT::LEGION_REFRESH_AWARD);
}
