// The result dispatch's rows of the dungeon fights, whose outcome and windows come from the dungeon result
// this feature holds, and the result windows' hooks into the chapter pool, added once as the program starts.

#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/FubenModule/FubenModuleWindowIds.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/fightend/Fightend.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace {

bool hasDupResult() {
    return ChapterDataPool::get().getDupResult() != nullptr;
}

bool dupResultWon() {
    const ChapterDataPool::DupResult* result = ChapterDataPool::get().getDupResult();
    return result != nullptr && result->WinFlag;
}

// The main-line and elite fights take part in the auto-battle: a loss ends it, a win in it adds the trust
// window, in its continue state, over the result window.
void endTrustOnLoss(bool win) {
    if (!win) {
        ChapterDataPool& chapters = ChapterDataPool::get();
        chapters.setOpenTrust(false);
        chapters.setAutoUseStrength(false);
    }
}

void showTrustOnWin(GameUI& battleWindow, bool win) {
    if (win && ChapterDataPool::get().getIsOpenTrust()) {
        battleWindow.showUI(eUI::UI_FubenTrustUI, FubenTrustArgs{.state = eTrustState::eEndTrust});
    }
}

[[maybe_unused]] const bool kDungeonResultRowsAdded = [] {
    using FightEndDispatch::OnMissing;
    using FightEndDispatch::Row;
    // The four dungeon types take their outcome from the dungeon result, not from the battle reply; without
    // it the battle stops.
    const auto dungeon = [](std::int64_t fightType, WindowId win, WindowId lose) {
        return Row{.fightType = fightType,
                   .win = win,
                   .lose = lose,
                   .guard = hasDupResult,
                   .onMissing = OnMissing::Stop,
                   .outcome = dupResultWon};
    };
    Row normal = dungeon(eFightType::FT_Dup_Normal, eUI::UI_DUP_NORMAL_WIN, eUI::UI_DUP_NORMAL_FAILED);
    Row elite = dungeon(eFightType::FT_Dup_Elite, eUI::UI_DUP_ELITE_WIN, eUI::UI_DUP_NORMAL_FAILED);
    for (Row* trusted : {&normal, &elite}) {
        trusted->beforeOpen = endTrustOnLoss;
        trusted->afterOpen = showTrustOnWin;
    }
    FightEndDispatch::addRow(std::move(normal));
    FightEndDispatch::addRow(std::move(elite));
    FightEndDispatch::addRow(dungeon(eFightType::FT_Dup_Vip, eUI::UI_DUP_VIP_RESULT, eUI::UI_DUP_VIP_FAILED));
    FightEndDispatch::addRow(
        dungeon(eFightType::FT_Dup_Gerneral, eUI::UI_DUP_STORY_WIN, eUI::UI_DUP_NORMAL_FAILED));
    FightEndDispatch::addRow({.fightType = eFightType::FT_ENEMYINVASION,
                              .win = eUI::UI_FightEndEnemyWinUI,
                              .lose = eUI::UI_DUP_NORMAL_FAILED,
                              .guard = hasDupResult});
    // The sea trials hold their result as a dungeon result too; its window logs a missing one.
    FightEndDispatch::addRow(
        {.fightType = eFightType::FT_Dup_Train, .win = eUI::UI_Train_Win, .lose = eUI::UI_DUP_NORMAL_FAILED});

    FightEndServices::Hooks& hooks = FightEndServices::get();
    hooks.dupResult = []() -> std::optional<FightEndDupResult> {
        if (const ChapterDataPool::DupResult* result = ChapterDataPool::get().getDupResult()) {
            return *result;
        }
        return std::nullopt;
    };
    hooks.checkpointStars = [](std::int64_t type, std::int64_t checkpointId) -> std::optional<int> {
        if (const ChapterDataPool::CheckpointInfo* record =
                ChapterDataPool::get().getCheckpointInfo2(type, checkpointId)) {
            return record->Star;
        }
        return std::nullopt;
    };
    // A foe without its foeinvasion row is not named either.
    hooks.listedFoe = [](std::int64_t foeId) -> std::optional<FightEndServices::Hooks::Foe> {
        const ChapterDataPool::FoeInfo* foe = ChapterDataPool::get().getEnemyDataWithFoeID(foeId);
        if (foe == nullptr || foe->pointInfo == nullptr) {
            return std::nullopt;
        }
        return FightEndServices::Hooks::Foe{foe->pointInfo->Name, foe->pointInfo->Color};
    };
    return true;
}();

}  // namespace
