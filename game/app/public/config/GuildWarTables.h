#pragma once

// The guild war's towers, its attack goals and its two ranking award tables.

#include "app/public/config/ConfigTypes.h"
#include "app/public/config/GameDataLoader.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace gamedata {

// One tower type: its full defence, what a won or lost attack takes off, and what a won attack earns.
struct FactionPvpRow {
    static constexpr std::string_view kTable = "faction_pvp";
    std::int64_t defineid = 0;
    std::int64_t totaldef = 0;
    std::int64_t windef = 0;
    std::int64_t losedef = 0;
    std::int64_t gx = 0;
    std::int64_t Gexp = 0;
};
HG_CONFIG_ROW(FactionPvpRow, defineid, totaldef, windef, losedef, gx, Gexp);

// Buildings of a type to destroy.
struct FactionTowerCondition {
    std::int64_t type = 0;
    std::int64_t num = 0;
};
HG_CONFIG_ROW(FactionTowerCondition, type, num);

// An attack goal: any one of `conditionor`, or all of `conditionand`.
struct FactionAttackCityAwardRow {
    static constexpr std::string_view kTable = "faction_attackcityaward";
    std::int64_t defineid = 0;
    std::vector<FactionTowerCondition> conditionor;
    std::vector<FactionTowerCondition> conditionand;
    std::vector<RewardRecord> award;
};
HG_CONFIG_ROW(FactionAttackCityAwardRow, defineid, conditionor, conditionand, award);

// A ranking bracket, ranks `min` to `max`.
struct FactionSortAwardRow {
    static constexpr std::string_view kTable = "faction_sortaward";
    std::int64_t defineid = 0;
    std::int64_t min = 0;
    std::int64_t max = 0;
    std::vector<RewardRecord> award;
};
HG_CONFIG_ROW(FactionSortAwardRow, defineid, min, max, award);

struct FactionPersonSortAwardRow : FactionSortAwardRow {
    static constexpr std::string_view kTable = "faction_personsortaward";
};
HG_CONFIG_ROW(FactionPersonSortAwardRow, defineid, min, max, award);

}  // namespace gamedata
