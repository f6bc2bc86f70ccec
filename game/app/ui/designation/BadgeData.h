// stand-in: social
#pragma once

// Stand-in for the badge data (the social feature will own it): the worn badge and a badge's `badge` row,
// which the hero show of the main city screen reads. No badge is worn until that feature sets one.

#include "app/public/config/AvatarTables.h"

#include <cstdint>
#include <map>
#include <optional>

class BadgeData {
  public:
    static BadgeData& get();

    std::optional<std::int64_t> getActiveBadge() const { return activeBadge; }
    // Null (silently) for an id without a row.
    const gamedata::BadgeRow* getBaseBadgeData(std::int64_t badgeId) const;

    std::optional<std::int64_t> activeBadge;

    // The player card's badge rows (the badge list will fill `owned`).
    static constexpr std::uint32_t OP_USE = 3;
    static constexpr std::uint32_t OP_DROP = 4;
    struct OwnedBadge {
        std::int64_t badgeid = 0;
        std::int64_t bEquip = 0;  // 1 when worn
    };
    std::map<std::int64_t, OwnedBadge> owned;
    // The owned entry, or nothing when not owned.
    std::optional<OwnedBadge> getOneBadgeData(std::int64_t badgeId) const;
    // Sends `C2S_BadgeOperate` and waits for `S2C_BadgeOperate`.
    static void send_C2S_BadgeOperate(std::uint32_t operation, std::uint32_t badgeId);

    void reset() {
        activeBadge.reset();
        owned.clear();
    }

  private:
    BadgeData() = default;
};
