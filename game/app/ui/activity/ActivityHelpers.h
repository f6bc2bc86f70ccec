#pragma once

// Small lookups the activity pages share, brought in with using-declarations inside each page's own
// anonymous namespace.

#include "app/public/CommonPacketActivity.h"
#include "app/public/enum/ActivityEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/activity/ActivityDataPool.h"

#include <cstdint>

namespace ActivityHelpers {

// The mode the reward chooser opens in when the player picks one entry of a box.
inline constexpr int kChooseOneMode = 3;

inline bool isKind(std::int64_t avttype, ActivityType kind) {
    return avttype == toInt(kind);
}

inline bool inState(const pkt::ActivityListItem& row, EncTabShowType state) {
    return row.show == toInt(state);
}

inline ActivityDataPool& pool() {
    return ActivityDataPool::get();
}

inline std::int64_t playerLevel() {
    return PlayerData::get().getLevel();
}

inline std::int64_t vipLevel() {
    return PlayerData::get().getVipLevel();
}

}  // namespace ActivityHelpers
