#pragma once

// The rankings every mode shows: their names and the request. The mode hub's message module handles every
// reply and routes it by its sort type to the feature that asked.

#include "app/public/enum/SortType.h"

#include <cstdint>
#include <optional>
#include <string_view>

// The member of that number; nothing for a number no ranking has.
std::optional<SortType> sortTypeOf(std::int32_t index);
std::string_view sortTypeName(SortType type);

namespace Rankings {

// A feature's ranking request: `CS_GetSortData` with the sort type, awaiting `SC_GetSortData` (the waiting
// layer shows until it comes) unless `awaitReply` is false.
void requestSortData(SortType type, bool awaitReply = true);

}  // namespace Rankings
