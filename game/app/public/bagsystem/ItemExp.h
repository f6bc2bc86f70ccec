#pragma once

// Experience values, sale values and decompose yields of the item model: cumulative hero and treasure
// experience from the level tables, a hero's or treasure's value as material and as sale, and the decompose
// yields by quality colour.

#include "app/public/bagsystem/ItemRecords.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace itemmodel {

// A hero as these functions need it: its kind and colour (a `partnerbase` row or a hero record).
struct HeroKind {
    std::int64_t defineid = 0;
    std::int64_t color = 0;
};
HeroKind heroKindOf(const gamedata::PartnerBaseRow& row);
HeroKind heroKindOf(const bag::HeroRecord& record);

// Experience from the level below to the level; 0 past the table.
std::int64_t GetNeedExp(const HeroKind& hero, std::int64_t level);
// Cumulative experience of the level; 0 past the table.
std::int64_t GetNeedExpAll(const HeroKind& hero, std::int64_t level);
// The cumulative experience of the level after the player's, or of the last level at the top. The row count
// is taken on the first call and kept for the run.
std::int64_t GetMaxExp(const HeroKind& hero, std::int64_t playerLevel);
// Cumulative experience of a hero kind at a level plus the kind's `baseexp`.
std::int64_t GetPartnerExpConfig(std::int64_t defineid, std::int64_t level);
// A hero's whole experience: its value as material and as sale.
std::int64_t GetPartnerAllExp(const bag::HeroRecord& record);
std::int64_t GetFaBaoAllExp(const bag::FabaoRecord& record);
// Experience of a treasure colour from level 1 to the level; 0 for a level without a row.
std::int64_t GetFaBaoNeedExpAll(std::int64_t color, std::int64_t level);
// The highest treasure level whose cumulative requirement the experience reaches.
std::int64_t GetFabaoLevelAddExp(std::int64_t color, std::int64_t level, std::int64_t curExp,
                                 std::int64_t addExp);

// Decompose yields by quality colour: the common currency, a second currency and an extra commodity.
struct DecomposeYield {
    std::int64_t bind = 0;
    std::int64_t currency = 0;
    std::int64_t itemId = 0;
    std::int64_t itemCount = 0;
};
std::optional<DecomposeYield> g_fenjiejianghun(std::int64_t color);  // heroes: hero essence
std::optional<std::int64_t> g_fenjiejianghunratio(std::int64_t color);
std::optional<DecomposeYield> g_fenjieweiming(std::int64_t color);  // equipment: renown
std::optional<DecomposeYield> g_fenjieshenhun(std::int64_t color);  // awakening essence
std::optional<DecomposeYield> g_fenjieaq(std::int64_t color);       // hidden weapons: ancient coins

// Sale values in the common currency (`g_SoldItem` entries 1 to 3).
std::int64_t heroSaleValue(const bag::HeroRecord& record);
// The `bind` of the colour's equipment decompose row (0 for a colour without one) plus `recyclebind`.
std::int64_t equipmentSaleValue(const bag::EquipRecord& record);
std::int64_t treasureSaleValue(const bag::FabaoRecord& record);

// Forgets the cached level count (tests).
void reset();

}  // namespace itemmodel
