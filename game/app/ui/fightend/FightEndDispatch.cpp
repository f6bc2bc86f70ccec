/*
 * Turns a finished fight into its result window. The rows built here tie a fight type to its win
 * and lose windows and to a guard that asks whether the result data has arrived; they are
 * registered during static initialisation through addRow, as other features register theirs.
 * showResult finds the row, settles the outcome, checks the guard, and only then runs the row's
 * hooks around the opening of the window. A failed guard leads to a battle stop or the reconnect
 * box instead.
 */
#include "app/ui/fightend/FightEndDispatch.h"

#include "app/scene/GameScene.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonReconnectMsBox.h"
#include "app/ui/Shen_JZDnew/ShenJZDnew.h"
#include "app/ui/arena/Arena.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/fightend/FightendWindowIds.h"
#include "app/ui/helper/GlobalFunEffects.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/newshouchong/Newshouchong.h"
#include "app/ui/peakroad/Peakroad.h"
#include "app/ui/treasure/Treasure.h"

#include "engine/base/Log.h"

#include <utility>
#include <vector>

namespace FightEndDispatch {

namespace {

constexpr std::int64_t kTextLostConnection = 110013;
constexpr double kNoWindowStopDelay = 0.2;

// The records the windows of other modes read, held by the starting features' pools.
bool hasTowerBattleEnd() {
    // The old tower's floors share the fight type: their win is its floor result.
    if (const std::optional<OldTowerFloor> floor = FightEndServices::get().oldTowerFloor()) {
        // An old floor decides alone: when it is there without a win, the answer is false even if
        // ShenJZD still holds a battle end.
        return floor->win.has_value();
    }
    return ShenJZD::getBattleInfo().has_value();
}

bool hasSnatchResult() {
    return treasures::lastSnatchResult().has_value();
}

bool hasArenaResult() {
    return arena::battleResult().has_value();
}

bool hasGuildDungeonAttack() {
    return FightEndServices::get().hasGuildDungeonAttack();
}

bool hasPeakRoadAttack() {
    return peakroad::getAtkInfo().has_value();
}

bool hasGuildWarFight() {
    // Asked without making the guild state: a player without one has fought no guild war.
    return FightEndServices::get().hasGuildWarFight();
}

// The rows of the fights whose result records the dispatch reads without naming a feature above it, added
// as the features add theirs.
std::vector<Row> hubRows() {
    using namespace eFightType;
    std::vector<Row> rows;
    const auto add = [&rows](Row row) { rows.push_back(std::move(row)); };
    // Guarded on a win only, because the tower's lose window reads no battle end and can open
    // without one.
    add({.fightType = FT_SJZD,
         .win = eUI::UI_SJZD_WIN,
         .lose = eUI::UI_SJZD_LOSE,
         .guard = hasTowerBattleEnd,
         .guardOnWinOnly = true});
    add({.fightType = FT_FaBao,
         .win = eUI::UI_FaBao_WIN,
         .lose = eUI::UI_FaBao_FAILED,
         .guard = hasSnatchResult});
    add({.fightType = FT_Arena,
         .win = eUI::UI_Arena_Win,
         .lose = eUI::UI_Arena_Lose,
         .guard = hasArenaResult});
    add({.fightType = FT_JDXL, .win = eUI::UI_JDXL_WIN, .lose = eUI::UI_JDXL_LOSE});
    add({.fightType = FT_LEGION,
         .win = eUI::UI_LegionFightEnd,
         .lose = eUI::UI_LegionFightEnd,
         .guard = hasGuildDungeonAttack});
    add({.fightType = FT_PEAKROAD,
         .win = eUI::UI_PeakRoad_Win,
         .lose = eUI::UI_PeakRoad_Lose,
         .guard = hasPeakRoadAttack,
         .guardOnWinOnly = true});
    add({.fightType = FT_Ancient,
         .win = eUI::UI_FightEndAncientWinUI,
         .lose = eUI::UI_FightEndAncientLoseUI});
    // Both outcomes share one window, which learns the result from the arguments showResult passes
    // for this fight type.
    add({.fightType = FT_LEGION_BATTLE,
         .win = eUI::UI_LegionBattleFightEnd,
         .lose = eUI::UI_LegionBattleFightEnd,
         .guard = hasGuildWarFight});
    add({.fightType = FT_SMKD_BATTLE,
         .win = eUI::UI_KuangDongFightWinUI,
         .lose = eUI::UI_FightEndAncientLoseUI});
    add({.fightType = FT_SHENHE_BATTLE,
         .win = eUI::UI_SHENHE_FIGHTEND_UI,
         .lose = eUI::UI_FightEndAncientLoseUI});
    add({.fightType = FT_GROUPDUP_BATTLE,
         .win = eUI::UI_GROUPDUP_BATTLE_WINUI,
         .lose = eUI::UI_FightEndAncientLoseUI});
    add({.fightType = FT_LOOKDOWNSERVICE_BATTLE,
         .win = eUI::UI_ArenaLookDownServiceFightEnd,
         .lose = eUI::UI_ArenaLookDownServiceFightEnd});
    // No guard: FightEndLegionBossUI handles a missing reply itself by logging it and showing zero
    // damage.
    add({.fightType = FT_LEGIONBOSS_BATTLE,
         .win = eUI::UI_LegionBoss_FightEndUI,
         .lose = eUI::UI_LegionBoss_FightEndUI});
    add({.fightType = FT_GENERICARENA_BATTLE,
         .win = eUI::UI_GenericArena_Win,
         .lose = eUI::UI_GenericArena_Lose});
    return rows;
}

// The flag exists for its initialiser, which registers the rows while globals are being
// constructed. addRow therefore has to work before main starts, whatever order the source files
// are initialised in.
[[maybe_unused]] const bool kHubRowsAdded = [] {
    for (Row& row : hubRows()) {
        addRow(std::move(row));
    }
    return true;
}();

void openReconnectBox() {
    if (GameScene::current() != nullptr) {
        openWindow(eUI::UI_CommonReconnectMsgBox,
                   CommonReconnectMsBox::Args{.text = GlobalFun::getConsStr(kTextLostConnection)});
    } else {
        engine::log::error("result dispatch: no scene for the reconnect box");
    }
}

}  // namespace

void showResult(GameUI& battleWindow) {
    const std::int64_t fightType = BattleData::getBattleType();
    // With no window there is no tap to end the fight, so it is stopped from here. The short delay
    // needs a node to run on; without a frame node the stop is immediate. The callback captures
    // nothing and so does not depend on the window.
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
    // A row's own outcome function takes precedence over the general battle result.
    const bool win = row->outcome ? row->outcome() : BattleData::isBattleWin();
    // With guardOnWinOnly a lost fight skips the guard and opens its window at once; a row without
    // a guard is never held back.
    const bool guarded = row->guard && (win || !row->guardOnWinOnly);
    if (guarded && !row->guard()) {
        // Either branch returns before the hooks, so beforeOpen and afterOpen run only for a
        // window that is really opened.
        if (row->onMissing == OnMissing::Stop) {
            engine::log::error("result dispatch: result data of fight type {} missing; the battle stops",
                               fightType);
            BattleManager::stopFight();
        } else {
            engine::log::error("result dispatch: result data of fight type {} missing", fightType);
            openReconnectBox();
        }
        return;
    }

    if (row->beforeOpen) {
        row->beforeOpen(win);
    }
    // row->win is used even for a defeat, as the row names the same window twice; the outcome
    // travels in the arguments.
    if (fightType == eFightType::FT_LEGION_BATTLE) {
        battleWindow.showUI(row->win, LegionFightEndArgs{.win = win});
    } else {
        battleWindow.showUI(win ? row->win : row->lose);
    }
    if (row->afterOpen) {
        row->afterOpen(battleWindow, win);
    }
    // Reached only once a result window has been asked for; the early returns leave the barrage as
    // it is.
    hideBattleBarrage(battleWindow);
    checkShowShouChongMainUI();
}

}  // namespace FightEndDispatch
