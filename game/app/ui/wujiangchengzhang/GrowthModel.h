#pragma once

// The model a growth tab draws for its hero.

#include "app/public/bagsystem/ItemRecords.h"

#include <cstdint>

namespace growth {

// The player's own hero wears its outfit's model when it wears one; a gold-promoted hero shows its golden
// model; any other the model of its breakthrough and deification levels. 0 without a definition row.
std::int64_t heroModel(const bag::HeroRecord& hero);

}  // namespace growth
