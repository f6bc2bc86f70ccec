#include "app/ui/fightend/FightEndDispatch.h"

#include "app/scene/GameScene.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/MsgBoxMgr/CommonReconnectMsBox.h"
#include "app/ui/Shen_JZDnew/ShenJZDnew.h"
#include "app/ui/arena/Arena.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/crossserver/Crossserver.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/newshouchong/Newshouchong.h"
#include "app/ui/peakroad/Peakroad.h"
#include "app/ui/shouzuruqing/Shouzuruqing.h"
#include "app/ui/treasure/Treasure.h"
#include "app/ui/wanfa/Wanfa.h"

#include "engine/base/Log.h"

#include <map>

namespace FightEndDispatch {

namespace {

constexpr std::int64_t kTextLostConnection = 110013;
constexpr double kNoWindowStopDelay = 0.2;
constexpr std::int64_t kTrustContinueState = eTrustState::eEndTrust;

bool hasDupResult() {
    return ChapterDataPool::get().getDupResult() != nullptr;
}

bool dupResultWon() {
    const ChapterDataPool::DupResult* result = ChapterDataPool::get().getDupResult();
    return result != nullptr && result->WinFlag;
}

// The records the windows of other modes read, held by the starting features' pools.
bool hasTowerBattleEnd() {
    // The old tower's floors share the fight type: their win is its floor result.
    const SjzdState& oldTower = SjzdState::get();
    if (oldTower.floorBattle) {
        return oldTower.floorWin.has_value();
    }
    return ShenJZD::getBattleInfo().has_value();
}

bool hasSnatchResult() {
    return treasures::lastSnatchResult().has_value();
}

bool hasDemonFight() {
    return GlMonsterFightData().data.has_value();
}

bool hasArenaResult() {
    return arena::battleResult().has_value();
}

bool hasGuildDungeonAttack() {
    return FightEndServices::get().hasGuildDungeonAttack();
}

bool hasWorldBossFightEnd() {
    return shouzuruqing::hasWorldBossFightEnd();
}

bool hasPointsMatchFight() {
    return crossserver::getBattleResult().has_value();
}

bool hasPeakRoadAttack() {
    return peakroad::getAtkInfo().has_value();
}

bool hasGuildWarFight() {
    // Asked without making the guild state: a player without one has fought no guild war.
    return FightEndServices::get().hasGuildWarFight();
}

std::map<std::int64_t, Row> buildRows() {
    using namespace eFightType;
    std::map<std::int64_t, Row> rows;
    const auto add = [&rows](Row row) { rows.emplace(row.fightType, std::move(row)); };
    // The four dungeon types take their outcome from the dungeon result, not from the battle reply.
    add({FT_Dup_Normal, eUI::UI_DUP_NORMAL_WIN, eUI::UI_DUP_NORMAL_FAILED, hasDupResult, OnMissing::Stop,
         false, dupResultWon});
    add({FT_Dup_Elite, eUI::UI_DUP_ELITE_WIN, eUI::UI_DUP_NORMAL_FAILED, hasDupResult, OnMissing::Stop, false,
         dupResultWon});
    add({FT_Dup_Vip, eUI::UI_DUP_VIP_RESULT, eUI::UI_DUP_VIP_FAILED, hasDupResult, OnMissing::Stop, false,
         dupResultWon});
    add({FT_Dup_Gerneral, eUI::UI_DUP_STORY_WIN, eUI::UI_DUP_NORMAL_FAILED, hasDupResult, OnMissing::Stop,
         false, dupResultWon});
    add({FT_ENEMYINVASION,
         eUI::UI_FightEndEnemyWinUI,
         eUI::UI_DUP_NORMAL_FAILED,
         hasDupResult,
         OnMissing::Box,
         false,
         {}});
    add({FT_JXTZ, eUI::UI_FightEndJXTZWin, eUI::UI_FightEndJXTZLose, hasDupResult, OnMissing::Box, true, {}});
    add({FT_Dup_Train, eUI::UI_Train_Win, eUI::UI_DUP_NORMAL_FAILED, {}, OnMissing::Box, false, {}});
    // The other modes guard the records that their windows cannot show a result without.
    add({FT_SJZD, eUI::UI_SJZD_WIN, eUI::UI_SJZD_LOSE, hasTowerBattleEnd, OnMissing::Box, true, {}});
    add({FT_FaBao, eUI::UI_FaBao_WIN, eUI::UI_FaBao_FAILED, hasSnatchResult, OnMissing::Box, false, {}});
    add({FT_MoShen, eUI::UI_MoShen_Win, eUI::UI_MoShen_Win, hasDemonFight, OnMissing::Box, false, {}});
    add({FT_Arena, eUI::UI_Arena_Win, eUI::UI_Arena_Lose, hasArenaResult, OnMissing::Box, false, {}});
    add({FT_JDXL, eUI::UI_JDXL_WIN, eUI::UI_JDXL_LOSE, {}, OnMissing::Box, false, {}});
    add({FT_LEGION,
         eUI::UI_LegionFightEnd,
         eUI::UI_LegionFightEnd,
         hasGuildDungeonAttack,
         OnMissing::Box,
         false,
         {}});
    add({FT_WORLDBOSS,
         eUI::UI_FightEndWorldBoss,
         eUI::UI_FightEndWorldBoss,
         hasWorldBossFightEnd,
         OnMissing::Box,
         false,
         {}});
    add({FT_JIFENSAI,
         eUI::UI_JIFEN_FIGHTEND_WIN,
         eUI::UI_JIFEN_FIGHTEND_FAILED,
         hasPointsMatchFight,
         OnMissing::Box,
         false,
         {}});
    add({FT_CROSSSERVER_ARENA,
         eUI::UI_CS_ARENA_FIGHTEND_WIN,
         eUI::UI_CS_ARENA_FIGHTEND_FAILED,
         {},
         OnMissing::Box,
         false,
         {}});
    add({FT_PEAKROAD,
         eUI::UI_PeakRoad_Win,
         eUI::UI_PeakRoad_Lose,
         hasPeakRoadAttack,
         OnMissing::Box,
         true,
         {}});
    add({FT_Ancient,
         eUI::UI_FightEndAncientWinUI,
         eUI::UI_FightEndAncientLoseUI,
         {},
         OnMissing::Box,
         false,
         {}});
    add({FT_LEGION_BATTLE,
         eUI::UI_LegionBattleFightEnd,
         eUI::UI_LegionBattleFightEnd,
         hasGuildWarFight,
         OnMissing::Box,
         false,
         {}});
    add({FT_SMKD_BATTLE,
         eUI::UI_KuangDongFightWinUI,
         eUI::UI_FightEndAncientLoseUI,
         {},
         OnMissing::Box,
         false,
         {}});
    add({FT_SHENHE_BATTLE,
         eUI::UI_SHENHE_FIGHTEND_UI,
         eUI::UI_FightEndAncientLoseUI,
         {},
         OnMissing::Box,
         false,
         {}});
    add({FT_GROUPDUP_BATTLE,
         eUI::UI_GROUPDUP_BATTLE_WINUI,
         eUI::UI_FightEndAncientLoseUI,
         {},
         OnMissing::Box,
         false,
         {}});
    add({FT_LOOKDOWNSERVICE_BATTLE,
         eUI::UI_ArenaLookDownServiceFightEnd,
         eUI::UI_ArenaLookDownServiceFightEnd,
         {},
         OnMissing::Box,
         false,
         {}});
    add({FT_LEGIONBOSS_BATTLE,
         eUI::UI_LegionBoss_FightEndUI,
         eUI::UI_LegionBoss_FightEndUI,
         {},
         OnMissing::Box,
         false,
         {}});
    add({FT_GENERICARENA_BATTLE,
         eUI::UI_GenericArena_Win,
         eUI::UI_GenericArena_Lose,
         {},
         OnMissing::Box,
         false,
         {}});
    return rows;
}

void openReconnectBox() {
    if (GameScene* scene = GameScene::current()) {
        scene->showUI(eUI::UI_CommonReconnectMsgBox,
                      CommonReconnectMsBox::Args{.text = GlobalFun::getConsStr(kTextLostConnection)});
    } else {
        engine::log::error("result dispatch: no scene for the reconnect box");
    }
}

}  // namespace

const Row* rowFor(std::int64_t fightType) {
    static const std::map<std::int64_t, Row> rows = buildRows();
    const auto it = rows.find(fightType);
    return it == rows.end() ? nullptr : &it->second;
}

void showResult(GameUI& battleWindow) {
    const std::int64_t fightType = BattleData::getBattleType();
    if (fightType == eFightType::None) {
        // A first battle or a friend duel has no result window.
        if (battleWindow.frameNode) {
            GlobalFun::delayPerform(
                battleWindow.frameNode.get(), [] { BattleManager::stopFight(); }, kNoWindowStopDelay);
        } else {
            BattleManager::stopFight();
        }
        return;
    }
    const Row* row = rowFor(fightType);
    if (row == nullptr) {
        engine::log::error("result dispatch: fight type {} has no result window", fightType);
        return;
    }
    const bool win = row->outcome ? row->outcome() : BattleData::isBattleWin();
    const bool guarded = row->guard && (win || !row->guardOnWinOnly);
    if (guarded && !row->guard()) {
        if (row->onMissing == OnMissing::Stop) {
            engine::log::error("result dispatch: no dungeon result for fight type {}; the battle stops",
                               fightType);
            BattleManager::stopFight();
        } else {
            engine::log::error("result dispatch: result data of fight type {} missing", fightType);
            openReconnectBox();
        }
        return;
    }

    if (fightType == eFightType::FT_CROSSSERVER_ARENA) {
        crossserver::decArenaTimes();
    }
    const bool trustMode = fightType == eFightType::FT_Dup_Normal || fightType == eFightType::FT_Dup_Elite;
    ChapterDataPool& chapters = ChapterDataPool::get();
    if (trustMode && !win) {
        chapters.setOpenTrust(false);
        chapters.setAutoUseStrength(false);
    }
    if (fightType == eFightType::FT_LEGION_BATTLE) {
        battleWindow.showUI(row->win, LegionFightEndArgs{.win = win});
    } else {
        battleWindow.showUI(win ? row->win : row->lose);
    }
    if (trustMode && win && chapters.getIsOpenTrust()) {
        battleWindow.showUI(eUI::UI_FubenTrustUI, FubenTrustArgs{.state = kTrustContinueState});
    }
    hideBattleBarrage(battleWindow);
    checkShowShouChongMainUI();
}

}  // namespace FightEndDispatch
