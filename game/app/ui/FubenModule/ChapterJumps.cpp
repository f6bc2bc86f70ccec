// The checkpoint jump (chapter id, checkpoint id): the checkpoint's window, after asking for the chapter's
// checkpoints when they are not loaded. A reply without the checkpoint leaves the waiting layer to its own
// time-out.

#include "app/global/AsynMsgCall.h"
#include "app/public/PacketEnum.h"
#include "app/public/config/DungeonTables.h"
#include "app/scene/GameScene.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/FubenModule/FubenModuleWindowIds.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/transition/TransitionManager.h"

#include "engine/base/Log.h"

namespace {

void openCheckpointWindow(std::int64_t dupType, const pkt::S2C_GetCheckPointInfo& record) {
    openWindow(
        dupType == gamedata::eDupType::DT_General ? eUI::UI_STORY_CHECKPOINTINFO : eUI::UI_CHECKPOINT_INFO,
        record);
}

// A source row's chapter and checkpoint; the checkpoint's row names its chapter again.
HG_ARGS(CheckpointJump, (std::optional<std::int64_t>, chapter), (std::optional<std::int64_t>, checkpoint));

std::optional<bool> checkpointAt(const CheckpointJump& args) {
    if (!args.checkpoint) {
        engine::log::error("checkpoint jump without a checkpoint id");
        return TransitionManager::kNoResult;
    }
    const std::int64_t checkpointId = *args.checkpoint;
    const auto* row = gamedata::loader().row<gamedata::DupCheckPointRow>(checkpointId);
    if (row == nullptr) {
        engine::log::error("checkpoint jump to {}, which has no row", checkpointId);
        return TransitionManager::kNoResult;
    }
    const std::int64_t type = row->Type;
    const std::int64_t chapter = row->EnterChapter;
    if (const auto* record = ChapterDataPool::get().getCheckpointInfo(type, chapter, checkpointId)) {
        openCheckpointWindow(type, *record);
        return TransitionManager::kNoResult;
    }
    ChapterMsg::reqGetCheckPoints(static_cast<std::uint8_t>(type), static_cast<std::uint32_t>(chapter));
    openWindow(eUI::UI_WAITINGLAYER);
    AsynMsgCall::waitMsg(
        packetId(PktType::S2C_GetCheckPoints),
        [type, chapter, checkpointId] {
            const auto* record = ChapterDataPool::get().getCheckpointInfo(type, chapter, checkpointId);
            if (record == nullptr) {
                return;
            }
            if (GameScene* scene = GameScene::current()) {
                scene->hideUI(eUI::UI_WAITINGLAYER);
            }
            openCheckpointWindow(type, *record);
        },
        false);
    return TransitionManager::kNoResult;
}

}  // namespace

HG_FEATURE_JUMPS(Chapter) {
    add(TransitionManager::kJumpCheckpoint, "fb", TransitionManager::takes<CheckpointJump>(checkpointAt));
}
