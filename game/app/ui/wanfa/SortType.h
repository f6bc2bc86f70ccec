#pragma once

#include "app/public/enum/SortType.h"

#include <cstdint>
#include <optional>
#include <string_view>

// The member of that number; nothing for a number no ranking has.
std::optional<SortType> sortTypeOf(std::int32_t index);
std::string_view sortTypeName(SortType type);
