#pragma once

// The recycling events. `HUISHOU_UPDATE_CHECKBOXLIST` carries the kind its picks are for, so that a tab
// window kept loaded behind another tab does not take that tab's picks; a list without a kind (the main
// window's emptying on a tab change) is for every window.

#include "app/global/EventPayload.h"
#include "app/public/CommonPacketCore.h"
#include "app/ui/recuperation/RecycleData.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

HG_EVENT(HUISHOU_UPDATE_CHECKBOXLIST, (RecycleSelection, list), (std::optional<int>, kind));
// A confirmed decompose: the confirm reply's uuids, the stored preview records, the stored kind.
HG_EVENT(HUISHOU_FJ_OPERATOR_COMPLETE, (std::vector<std::string>, uuids),
         (std::vector<RecyclePreviewRecord>, records), (int, kind));
namespace evt {
using RecycleCompletionFirst = std::variant<std::vector<std::string>, std::vector<pkt::RecycleItem>>;
}
// A confirmed rebirth (uuids, preview records, kind), or a wing-gem decompose done (its returned items
// alone, with no records and no kind).
HG_EVENT(HUISHOU_CS_OPERATOR_COMPLETE, (evt::RecycleCompletionFirst, first),
         (std::optional<std::vector<RecyclePreviewRecord>>, records), (std::optional<int>, kind));
