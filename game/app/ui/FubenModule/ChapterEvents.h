#pragma once

// The dungeons' notices: the chapter pool changed, or a dungeon reply is handed on to the chapter windows.

#include "app/global/EventPayload.h"
#include "app/public/CommonPacketCarnival.h"
#include "app/public/CrossFunctionPacket.h"
#include "app/public/DupPacket.h"
#include "app/ui/FubenModule/ChapterDataPool.h"
#include "app/ui/helper/OpenerEvents.h"

#include <cstdint>
#include <optional>

// The dungeon type whose chapter list arrived.
HG_EVENT(FUBEN_INIT_CHAPTER_MAP, (std::int64_t, type));
// The chapter whose checkpoint list arrived.
HG_EVENT(FUBEN_INIT_CHECKPOINT, (std::int64_t, type), (std::int64_t, chapterId));
HG_EVENT(FUBEN_NEW_CHAPTER_OPEN, (ChapterDataPool::ChapterInfo, chapter));
// The checkpoint passed for the first time.
HG_EVENT(FUBEN_FIRST_PASS, (std::int64_t, type), (std::int64_t, checkpointId));
HG_EVENT(FUBEN_UPDATE_CHECKPOINT_STAR, (ChapterDataPool::CheckpointInfo, checkpoint));
HG_EVENT(FUBEN_UPDATE_CHAPTER_STAR, (ChapterDataPool::ChapterInfo, chapter));
// The checkpoint's box was taken.
HG_EVENT(FUBEN_UPDATE_GAGE_BOX, (std::int64_t, type), (std::int64_t, checkpointId));
// The chapter's star box was taken.
HG_EVENT(FUBEN_UPDATE_STAR_BOX, (std::int64_t, chapterId));
// The dungeon type's red point.
HG_EVENT(FUBEN_UPDATE_REDPOINT, (std::int64_t, type), (bool, lit));
// The dungeon type whose attack counts changed.
HG_EVENT(FUBEN_UPDATE_ATTACK_TIME, (std::int64_t, type));
HG_EVENT(FUBEN_STAR_RANK, (pkt::S2C_DupStarRank, reply));
HG_EVENT(FUBEN_CLEANUP_RESULT, (pkt::S2C_CleanUp, reply));
// The chapter whose invading foe was beaten.
HG_EVENT(FUBEN_UPDATE_ENEMYINFO, (std::int64_t, chapterId));
// The `eStoryStage` the story closed at.
HG_EVENT(FUBEN_CHAPTER_STORY_CLOSE, (std::int64_t, stage));
HG_EVENT(CLEANUPEX_FLAG, (pkt::SC_UpClearnFlagInit, reply));
// The foe info panel expands (true) or collapses to its role icon (false).
HG_EVENT(NOTICE_ENEMYINVASION_STATUS, (bool, expand));
// A fragment the sweep window tracks came with a result: (item id, count).
HG_NAMED_EVENT(suipianadd, "suipianadd", (std::int64_t, id), (std::int64_t, count));
