/*
 * Reads the recovering-counter rows and does the arithmetic for recovery times and potion limits.
 * The calculations take counts and times as arguments and keep no state.
 */
#include "app/public/config/CounterTables.h"

#include <algorithm>

namespace gamedata {

const PartnerAutoIncRow* counterConfig(std::int64_t position) {
    return loader().requireRow<PartnerAutoIncRow>(position, "counterConfig");
}

std::int64_t GetTiLiOverLimit() {
    const PartnerAutoIncRow* row = counterConfig(kCounterStamina);
    return row == nullptr ? 0 : row->overlimit;
}

std::int64_t GetJingLiOverLimit() {
    const PartnerAutoIncRow* row = counterConfig(kCounterEnergy);
    return row == nullptr ? 0 : row->overlimit;
}

std::optional<std::int64_t> nextPointTimeAfterMessage(std::optional<std::int64_t> running, std::int64_t count,
                                                      std::int64_t maxlimit, std::int64_t messageNextPoint) {
    if (!running || count >= maxlimit) {
        return messageNextPoint;
    }
    return running;
}

std::optional<std::int64_t> counterFullTime(const PartnerAutoIncRow& row, std::int64_t count,
                                            std::int64_t secondsToNextPoint, std::int64_t now) {
    if (count >= row.maxlimit) {
        return std::nullopt;
    }
    // The next point needs only secondsToNextPoint, the others a full interval: 97 of 100 with
    // interval 300 and 120 seconds left gives now + 2 * 300 + 120.
    return now + (row.maxlimit - count - 1) * row.recoverinterval + secondsToNextPoint;
}

std::int64_t maxPotionUses(std::int64_t overlimit, std::int64_t count, std::int64_t perPotion,
                           std::int64_t held) {
    if (perPotion <= 0 || count >= overlimit) {
        return 0;
    }
    // Adding perPotion - 1 rounds up: room for 40 points at 25 each gives 64 / 25 = 2 potions.
    const std::int64_t room = (overlimit - count + perPotion - 1) / perPotion;
    // std::clamp needs held to be at least 0.
    return std::clamp<std::int64_t>(std::min(room, held), 0, held);
}

}  // namespace gamedata
