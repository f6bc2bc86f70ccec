#pragma once

// The week targets (the ranked events of the top buttons 41 to 44 and their window); this header is all the
// rest of the client may use of it.

#include "app/ui/GameUI/WidgetRef.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// `UI_DAT7TARGET_MAINUI`: the target kind shown.
struct Day7TargetMainArgs {
    std::int64_t kind = 1;
};

// A week-target button of the main city screen with the picture inside it (its child `Image_1`), bound by the
// screen; either may be missing.
struct WeekTargetButton {
    MadeWidget<engine::ui::Widget> button = nullptr;
    MadeWidget<engine::ui::ImageView> picture = nullptr;
};

namespace day7target {

// The kind of the event shown in a top-button slot (from 1); nothing for an empty slot.
std::optional<std::int64_t> kindAt(std::size_t slot);
// Its window was opened: the event's new mark goes and its ranking is asked for.
void opened(std::int64_t kind);
// The main screen's top buttons 41 to 44 the events are shown on; empty when the screen goes.
void setMainUINode(std::vector<WeekTargetButton> buttons);

}  // namespace day7target
