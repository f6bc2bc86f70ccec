#pragma once

// What the hero growth windows share with the outfit and atlas windows built below them: the breakthrough
// tab's lock, which the outfit breakthrough result frees as it goes, and the arguments of the promotion
// preview, which the atlas opens.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/ui/GameUI/WindowId.h"

#include <cstdint>

namespace HeroGrowthShared {

// Held while a hero breakthrough awaits its result.
void setBreakthroughLock(bool locked);
bool breakthroughLocked();

// `UI_WJFengShenYuLan`, the promotion preview of a hero.
struct PromotionPreviewArgs {
    bag::HeroPtr hero{};
    // The atlas's hero definition id, when there is no record.
    std::int64_t atlasKind = 0;
};

}  // namespace HeroGrowthShared

HG_WINDOW_ARGS(UI_WJFengShenYuLan, HeroGrowthShared::PromotionPreviewArgs);
