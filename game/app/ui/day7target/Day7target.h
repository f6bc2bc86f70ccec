#pragma once

// The week targets (the ranked events of the top buttons 41 to 44 and their window); this header is all the
// rest of the client may use of it.

#include "app/global/EventIds.h"
#include "app/global/EventPayload.h"
#include "app/ui/GameUI/WindowId.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// `UI_DAT7TARGET_MAINUI`: the target kind shown.
struct Day7TargetMainArgs {
    std::int64_t kind = 1;
};

// How a shown event looks on its top button: the button's title texture and the picture inside it.
struct WeekTargetFace {
    std::string title;
    std::string picture;
};
using WeekTargetFaces = std::vector<WeekTargetFace>;

// A new open list: the faces of its shown events in slot order (events without a table row are left out).
// The main city screen wears them on its top buttons 41 to 44 and hides the slots left over.
HG_EVT(DAY7TARGET_SHOWUI, 30023);
HG_EVENT(DAY7TARGET_SHOWUI, (WeekTargetFaces, faces));

namespace day7target {

// The kind of the event shown in a top-button slot (from 1); nothing for an empty slot.
std::optional<std::int64_t> kindAt(std::size_t slot);
// Its window was opened: the event's new mark goes and its ranking is asked for.
void opened(std::int64_t kind);

}  // namespace day7target

HG_WINDOW_ARGS(UI_DAT7TARGET_MAINUI, Day7TargetMainArgs);
