#include "app/ui/famousPerson/FamousPersonData.h"

#include "app/global/PoolRegistry.h"
#include "app/scene/GameScene.h"
#include "app/ui/wanfa/SortType.h"

FamousPersonData& FamousPersonData::get() {
    static FamousPersonData instance;
    return instance;
}

void FamousPersonData::parseRankingData(const pkt::SC_GetSortData& reply) {
    if (reply.index == toIndex(SortType::Level)) {
        levelList = reply.sortlist;
    } else if (reply.index == toIndex(SortType::BattleVar)) {
        powerList = reply.sortlist;
    } else {
        return;
    }
    if (levelList.empty() || powerList.empty()) {
        return;
    }
    if (GameScene* scene = GameScene::current()) {
        scene->showUI(eUI::UI_FamousPersonRanking);
    }
}

HG_REGISTER_POOL("FamousPersonData", [] { FamousPersonData::get().reset(); });
