// Fills the battle's and the guide's hooks that this feature owns, once, as the program starts.

#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/guide/Guide.h"

namespace {

[[maybe_unused]] const bool kBattleHooksInstalled = [] {
    BattleServices::Hooks& hooks = BattleServices::get();
    hooks.isLastCheckpoint = [](std::int64_t dupType, std::int64_t chapterId, std::int64_t checkpointId) {
        return ChapterDataPool::get().isLastCheckpoint(dupType, chapterId, checkpointId);
    };
    hooks.shenGeSuiPianNum = [](std::int64_t checkpointId) {
        return ChapterDataPool::getShenGeSuiPianNum(checkpointId);
    };
    GuideServices::get().isDungeonTrustOn = [] { return ChapterDataPool::get().getIsOpenTrust(); };
    return true;
}();

}  // namespace
