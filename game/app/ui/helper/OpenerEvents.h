#pragma once

// What the helper library's openers tell the dungeon windows.

#include "app/global/EVT.h"
#include "app/global/EventPayload.h"

#include <cstdint>
#include <optional>

// Opens the checkpoint's info window on the chapter window (none: the chapter only).
HG_EVENT(FUBEN_OPEN_CHECKPOINTINFO, (std::int64_t, dupType), (std::int64_t, chapterId),
         (std::optional<std::int64_t>, checkpointId));
// Whether a chapter's opening story runs.
HG_EVENT(FUBEN_CHAPTER_STORY, (bool, running));
