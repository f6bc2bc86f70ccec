/*
 * Turns levels and leftover experience into cumulative experience, and colours into decompose
 * yields and sale prices. Hero totals are read ready-made from a level row, while treasure totals
 * are added up from the per-level costs. The sale functions build on this: heroes and treasures
 * sell for their experience, equipment for its decompose `bind` plus what its record carries. The
 * one piece of changing state is the hero level count, which the pool registration at the end can
 * clear.
 */
#include "app/public/bagsystem/ItemExp.h"

#include "app/global/PoolRegistry.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/bagsystem/ItemLoader.h"
#include "app/public/config/GrowthTables.h"

#include "engine/base/ClampLogged.h"
#include "engine/base/WholeNumber.h"

#include <cmath>
#include <map>

namespace itemmodel {
namespace {

using gamedata::loader;

// Empty until GetMaxExp first needs it and emptied again by reset(); a level table that changed
// size without a reset would still be read with the old count.
std::optional<std::size_t> cachedLevelCount;

// The level table's column for the hero: `_base` for the main hero's kinds, else the colour column.
double experienceColumn(const gamedata::PartnerShengjiRow& row, const HeroKind& hero, bool total) {
    // The main hero's kinds are settled first, so their colour is not looked at and need not be in
    // range.
    if (itemloader::IsMainPartner(hero.defineid)) {
        return total ? row.total_exp_base : row.exp_base;
    }
    // Colour 0 is refused along with colours past the array, so index 0 of the colour columns is
    // not used here.
    if (hero.color < 1 || hero.color >= static_cast<std::int64_t>(row.exp_color.size())) {
        return 0;
    }
    const auto colour = static_cast<std::size_t>(hero.color);
    return total ? row.total_exp_color[colour] : row.exp_color[colour];
}

std::int64_t whole(double value) {
    return engine::roundWhole(value);
}

// Colour 0 is a valid index here, unlike in experienceColumn; a colour outside the array costs
// nothing.
double treasureStep(const gamedata::FabaoQianghuaRow& row, std::int64_t color) {
    return color >= 0 && color < static_cast<std::int64_t>(row.exp_color.size())
               ? row.exp_color[static_cast<std::size_t>(color)]
               : 0.0;
}

// Entries read bind, currency, item id, item count: colour 6 gives 4000, 3000 and 40 of
// ITEM_ID_HSJH.
const std::map<std::int64_t, DecomposeYield>& heroYields() {
    static const std::map<std::int64_t, DecomposeYield> table = {
        {2, {3000, 10, 0, 0}},
        {3, {3000, 40, 0, 0}},
        {4, {3000, 400, 0, 0}},
        {5, {3000, 1000, 0, 0}},
        {6, {4000, 3000, ITEM_ID_HSJH, 40}},
        {7, {3000, 5000, 0, 0}},
    };
    return table;
}

const std::map<std::int64_t, DecomposeYield>& equipmentYields() {
    static const std::map<std::int64_t, DecomposeYield> table = {
        {2, {3000, 80, 0, 0}},
        {3, {3000, 1000, 0, 0}},
        {4, {3000, 5000, 0, 0}},
        {5, {3000, 20000, 0, 0}},
        {6, {4000, 30000, ITEM_ID_HSZBJH, 40}},
        {7, {3000, 50000, 0, 0}},
    };
    return table;
}

const std::map<std::int64_t, DecomposeYield>& awakeningYields() {
    static const std::map<std::int64_t, DecomposeYield> table = {
        {1, {3000, 5, 0, 0}},    {2, {3000, 15, 0, 0}},   {3, {3000, 75, 0, 0}},   {4, {3000, 343, 0, 0}},
        {5, {3000, 1213, 0, 0}}, {6, {3000, 2400, 0, 0}}, {7, {3000, 5000, 0, 0}}, {8, {3000, 7600, 0, 0}},
    };
    return table;
}

const std::map<std::int64_t, DecomposeYield>& hiddenWeaponYields() {
    static const std::map<std::int64_t, DecomposeYield> table = {
        {2, {3000, 0, 0, 0}},
        {3, {3000, 20, 0, 0}},
        {4, {3000, 30, 0, 0}},
        {5, {3000, 40, 0, 0}},
        {6, {4000, 50, ITEM_ID_HSZBJH, 40}},
        {7, {3000, 100, 0, 0}},
    };
    return table;
}

// An empty result means the colour has no row, which differs from a row holding zeros, such as
// hidden weapons of colour 2 with currency 0.
std::optional<DecomposeYield> yieldOf(const std::map<std::int64_t, DecomposeYield>& table,
                                      std::int64_t color) {
    const auto found = table.find(color);
    return found == table.end() ? std::nullopt : std::optional<DecomposeYield>(found->second);
}

}  // namespace

HeroKind heroKindOf(const gamedata::PartnerBaseRow& row) {
    return {row.defineid, row.color};
}

HeroKind heroKindOf(const bag::HeroRecord& record) {
    return {record.data.defineid, bag::colorOf(record)};
}

std::int64_t GetNeedExp(const HeroKind& hero, std::int64_t level) {
    const auto* row = loader().row<gamedata::PartnerShengjiRow>(level);
    return row == nullptr ? 0 : whole(experienceColumn(*row, hero, false));
}

std::int64_t GetNeedExpAll(const HeroKind& hero, std::int64_t level) {
    const auto* row = loader().row<gamedata::PartnerShengjiRow>(level);
    return row == nullptr ? 0 : whole(experienceColumn(*row, hero, true));
}

std::int64_t GetMaxExp(const HeroKind& hero, std::int64_t playerLevel) {
    auto& table = loader().table<gamedata::PartnerShengjiRow>();
    if (!cachedLevelCount) {
        cachedLevelCount = table.sequence().size();
    }
    const auto count = static_cast<std::int64_t>(*cachedLevelCount);
    // With 100 rows, a player at level 99 gets row 100, and one at 100 or above stays on row 100
    // instead of asking for a row past the end, which would give 0.
    const std::int64_t level = playerLevel >= count ? count : playerLevel + 1;
    return GetNeedExpAll(hero, level);
}

std::int64_t GetPartnerExpConfig(std::int64_t defineid, std::int64_t level) {
    const auto* row = loader().requireRow<gamedata::PartnerBaseRow>(defineid, "hero experience");
    if (row == nullptr) {
        return 0;
    }
    return GetNeedExpAll(heroKindOf(*row), level) + row->baseexp;
}

std::int64_t GetPartnerAllExp(const bag::HeroRecord& record) {
    return GetPartnerExpConfig(record.data.defineid, record.data.level) + record.data.curexp;
}

std::int64_t GetFaBaoAllExp(const bag::FabaoRecord& record) {
    return record.data.totalexp;
}

std::int64_t GetFaBaoNeedExpAll(std::int64_t color, std::int64_t level) {
    auto& table = loader().table<gamedata::FabaoQianghuaRow>();
    if (table.find(level) == nullptr) {
        return 0;
    }
    double sum = 0;
    // Starts at 2 because level 1 costs nothing. A gap in the rows adds 0, and the sum stays a
    // double so that fractions are rounded once, at the end.
    for (std::int64_t step = 2; step <= level; ++step) {
        if (const auto* row = table.find(step)) {
            sum += treasureStep(*row, color);
        }
    }
    return whole(sum);
}

std::int64_t GetFabaoLevelAddExp(std::int64_t color, std::int64_t level, std::int64_t curExp,
                                 std::int64_t addExp) {
    auto& table = loader().table<gamedata::FabaoQianghuaRow>();
    const auto rows = static_cast<std::int64_t>(table.sequence().size());
    // Clamped before summing, because GetFaBaoNeedExpAll returns 0 for a level without a row, and
    // the experience behind a too-high level would drop out of the total.
    level = engine::clampLogged("treasure level", level, std::int64_t{0}, rows);
    const std::int64_t total = GetFaBaoNeedExpAll(color, level) + curExp + addExp;
    if (GetFaBaoNeedExpAll(color, rows) <= total) {
        return rows;
    }
    double running = static_cast<double>(GetFaBaoNeedExpAll(color, level));
    // Walks up until a level's requirement exceeds the total. If levels 2 and 3 cost 10 and 20, a
    // level 1 treasure with curExp 5 and addExp 10 has 15: step 2 needs 10, step 3 needs 30, so
    // the result is 2. Meeting a requirement exactly counts as reaching it.
    for (std::int64_t step = level + 1; step <= rows; ++step) {
        const auto* row = table.find(step);
        running += row == nullptr ? 0.0 : treasureStep(*row, color);
        if (static_cast<double>(total) < running) {
            return step - 1;
        }
    }
    return rows;
}

std::optional<DecomposeYield> g_fenjiejianghun(std::int64_t color) {
    return yieldOf(heroYields(), color);
}

std::optional<std::int64_t> g_fenjiejianghunratio(std::int64_t color) {
    if (color == 5) {
        return 80;
    }
    if (color == 6) {
        return 150;
    }
    return std::nullopt;
}

std::optional<DecomposeYield> g_fenjieweiming(std::int64_t color) {
    return yieldOf(equipmentYields(), color);
}

std::optional<DecomposeYield> g_fenjieshenhun(std::int64_t color) {
    return yieldOf(awakeningYields(), color);
}

std::optional<DecomposeYield> g_fenjieaq(std::int64_t color) {
    return yieldOf(hiddenWeaponYields(), color);
}

std::int64_t heroSaleValue(const bag::HeroRecord& record) {
    return GetPartnerAllExp(record);
}

std::int64_t equipmentSaleValue(const bag::EquipRecord& record) {
    const auto yield = g_fenjieweiming(bag::colorOf(record));
    // A colour 4 piece with `recyclebind` 500 sells for 3000 + 500 = 3500.
    return (yield ? yield->bind : 0) + record.data.recyclebind;
}

std::int64_t treasureSaleValue(const bag::FabaoRecord& record) {
    return GetFaBaoAllExp(record);
}

void reset() {
    cachedLevelCount.reset();
}

}  // namespace itemmodel

HG_REGISTER_POOL("itemmodel", [] { itemmodel::reset(); });
