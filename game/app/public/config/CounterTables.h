#pragma once

// The three recovering counters (`partnerautoinc`) and the main-hero sex pairs (`partnergender`).

#include "app/public/config/ConfigRow.h"
#include "app/public/config/GameDataLoader.h"

#include <cstdint>
#include <optional>
#include <string>

namespace gamedata {

struct PartnerAutoIncRow {
    static constexpr std::string_view kTable = "partnerautoinc";
    std::int64_t defineid = 0;
    std::int64_t oritype = 0;
    std::int64_t maxlimit = 0;
    std::int64_t recoverinterval = 0;
    std::int64_t overlimit = 0;
    std::string name;
};
HG_CONFIG_ROW(PartnerAutoIncRow, defineid, oritype, maxlimit, recoverinterval, overlimit, name);

struct PartnerGenderRow {
    static constexpr std::string_view kTable = "partnergender";
    std::int64_t defineid = 0;
    std::int64_t before = 0;
    std::int64_t after = 0;
    std::int64_t aftersex = 0;
    std::int64_t afterfaceid = 0;
};
HG_CONFIG_ROW(PartnerGenderRow, defineid, before, after, aftersex, afterfaceid);

// Rows of `partnerautoinc` by position.
inline constexpr std::int64_t kCounterStamina = 1;
inline constexpr std::int64_t kCounterEnergy = 2;
inline constexpr std::int64_t kCounterWarToken = 3;
// Points one potion adds, for the quick-use limits.
inline constexpr std::int64_t kStaminaPerPotion = 25;
inline constexpr std::int64_t kEnergyPerPotion = 10;
inline constexpr std::int64_t kTextCounterFull = 110063;
inline constexpr std::int64_t kTextFullToday = 110064;
inline constexpr std::int64_t kTextFullLater = 110065;
inline constexpr std::int64_t kTextStaminaCapped = 110670;
inline constexpr std::int64_t kTextEnergyCapped = 110671;

// The counter row by position, logged when missing.
const PartnerAutoIncRow* counterConfig(std::int64_t position);
// `GetTiLiOverLimit` and `GetJingLiOverLimit`: `overlimit` of rows 1 and 2 (0 when missing).
std::int64_t GetTiLiOverLimit();
std::int64_t GetJingLiOverLimit();

// The next-point time kept after a counter message: the running one stays unless there is none or the count
// is at or above the natural maximum.
std::optional<std::int64_t> nextPointTimeAfterMessage(std::optional<std::int64_t> running, std::int64_t count,
                                                      std::int64_t maxlimit, std::int64_t messageNextPoint);
// When the counter will be full: nothing when it is full already (text 110063).
std::optional<std::int64_t> counterFullTime(const PartnerAutoIncRow& row, std::int64_t count,
                                            std::int64_t secondsToNextPoint, std::int64_t now);
// Potions the quick-use window offers: ⌈(overlimit − count) ÷ per potion⌉, at most the held count, never
// below 0.
std::int64_t maxPotionUses(std::int64_t overlimit, std::int64_t count, std::int64_t perPotion,
                           std::int64_t held);

}  // namespace gamedata
