// The guild war's replies on their way to the windows: each is stored, then opens the window that shows
// it, or reaches that window by its refresh event when it is open already.

#include "app/global/EventManager.h"
#include "app/scene/GameScene.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionBattleMsg.h"
#include "app/ui/legion/LegionEvents.h"
#include "app/ui/legion/LegionWindowArgs.h"

#include <algorithm>

namespace {

bool windowOpen(eUI id) {
    GameScene* scene = GameScene::current();
    return scene != nullptr && scene->getUI(id) != nullptr;
}

template <class Reply>
LegionCityInfo cityOf(const Reply& reply) {
    return {reply.info,           reply.factionscore, reply.selftotalscore,
            reply.selfdailyscore, reply.battletimes,  reply.buybattletimes};
}

// The own or an enemy city, in the city window.
void showCity(const LegionCityInfo& city) {
    if (windowOpen(eUI::UI_LegionBattleCity)) {
        EventManager::sendEvent(evt::LEGION_REFRESH_CITY{city});
        EventManager::sendEvent(evt::LEGION_REFRESH_SCORE{city, eUI::UI_LegionBattleCity});
        return;
    }
    openWindow(eUI::UI_LegionBattleCity, LegionBattleCityArgs{.showSignUp = false, .city = city});
}

}  // namespace

void LegionActor::setBatInfo(const pkt::SC_FactionPvp_GetBattleInfo& reply) {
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
    if (isOwnerOrDeputy()) {
        openWindow(eUI::UI_LegionBattleDisHero, reply);
        return;
    }
    pkt::SC_FactionPvp_GetFormation shown = reply;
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
        tower.formation.push_back({reply.formation[k], k + 1});
    }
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

void LegionActor::dealRank(const LegionRankArgs& rank) {
    if (windowOpen(eUI::UI_LegionBattleRank)) {
        EventManager::sendEvent(evt::LEGION_REFRESH_RANK_INFO{rank});
        return;
    }
    openWindow(eUI::UI_LegionBattleRank, rank);
}
