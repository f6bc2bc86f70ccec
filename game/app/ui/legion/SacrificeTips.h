#pragma once

#include "app/ui/knight/Knight.h"

#include <cstdint>

namespace legion {

// What the attribute popup shows as a sacrifice of the kind starts: that it is done, then the progress, guild
// experience and contribution the kind gives.
knight::AttrTipsLines sacrificeTips(std::int64_t kind);

}  // namespace legion
