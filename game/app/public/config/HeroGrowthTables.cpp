/*
 * Looks up the costs, refunds and bonuses of three kinds of hero growth: awakening, deification
 * and soul spirits. Awakening reads a list with one entry per level, deification shares one table
 * between colours by shifting the row number for red, and soul spirits pack slot and level into
 * one row key. The cost functions describe the next step, while the sums and the refund look at
 * levels already reached.
 */
#include "app/public/config/HeroGrowthTables.h"

#include "app/public/config/HeroTables.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <numeric>

namespace gamedata {

// Every key other than the two level columns becomes a bonus attribute, so a new attribute column
// needs no change here.
void AwakeningMilestone::onLoaded(const Json& raw, ReadContext& context) {
    for (const auto& [key, value] : raw.items()) {
        if (key == "level" || key == "levelstr") {
            continue;
        }
        auto scope = context.enter(key);
        readValue(value, bonus[key], context);
    }
}

std::int64_t awakeningMaxLevel(std::int64_t juexingid) {
    const PartnerJuexingRow* row = loader().row<PartnerJuexingRow>(juexingid);
    return row == nullptr ? 0 : static_cast<std::int64_t>(row->jxitems.size());
}

// The entry is that of the next level: jxlevel 3 reads the fourth. At the top the last entry is
// returned again, and cost.level tells which one was used. jxlevel must not be negative, since it
// leads to the index.
std::optional<AwakeningCost> awakeningCost(std::int64_t juexingid, std::int64_t jxlevel, bool mainHeroKind) {
    const PartnerJuexingRow* row = loader().requireRow<PartnerJuexingRow>(juexingid, "awakeningCost");
    if (row == nullptr || row->jxitems.empty()) {
        return std::nullopt;
    }
    const std::int64_t level =
        std::min<std::int64_t>(jxlevel + 1, static_cast<std::int64_t>(row->jxitems.size()));
    const auto& entry = row->jxitems[static_cast<std::size_t>(level - 1)];
    AwakeningCost cost;
    cost.level = level;
    cost.soulCoins = entryOr<std::int64_t>(entry, 1);
    cost.pills = entryOr<std::int64_t>(entry, 2);
    cost.sameKindHeroes = mainHeroKind ? 0 : entryOr<std::int64_t>(entry, 3);
    for (std::size_t slot = 0; slot < 4; ++slot) {
        cost.slotItems[slot] = entryOr<std::int64_t>(entry, slot + 4);
    }
    return cost;
}

StarLevel awakeningDisplay(std::int64_t jxlevel) {
    return StarLevel{jxlevel / 10, jxlevel % 10};
}

// Takes the first milestone above jxlevel, so the list must be in rising level order. Past the
// last one, the last is returned. The pointer refers into the loaded row.
const AwakeningMilestone* nextAwakeningMilestone(std::int64_t juexingid, std::int64_t jxlevel) {
    const auto* row = loader().row<PartnerJuexingShuxingExRow>(juexingid);
    if (row == nullptr || row->levels.empty()) {
        return nullptr;
    }
    for (const auto& milestone : row->levels) {
        if (milestone.level > jxlevel) {
            return &milestone;
        }
    }
    return &row->levels.back();
}

namespace {
std::int64_t sumOfEntry(std::int64_t juexingid, std::int64_t jxlevel, std::size_t position) {
    const PartnerJuexingRow* row = loader().row<PartnerJuexingRow>(juexingid);
    if (row == nullptr) {
        return 0;
    }
    std::int64_t sum = 0;
    // Negative levels are raised to 0 before the cast, which would otherwise turn them into a huge
    // unsigned count and sum the whole list.
    const auto levels = std::min<std::size_t>(static_cast<std::size_t>(std::max<std::int64_t>(jxlevel, 0)),
                                              row->jxitems.size());
    for (std::size_t level = 0; level < levels; ++level) {
        sum += entryOr<std::int64_t>(row->jxitems[level], position);
    }
    return sum;
}
}  // namespace

std::int64_t awakeningHeroesConsumed(std::int64_t juexingid, std::int64_t jxlevel) {
    return sumOfEntry(juexingid, jxlevel, 3);
}

// Takes no awakening id: the costs of row 1 are used for every hero.
std::int64_t awakeningSoulCoinsSpent(std::int64_t jxlevel) {
    return sumOfEntry(1, jxlevel, 1);
}

std::int64_t nextDeificationStep(std::int64_t fslevel, std::int64_t color) {
    return fslevel + 1 + (color == ColorType::Red ? 12 : 0);
}

std::optional<DeificationCost> deificationCost(std::int64_t fslevel, std::int64_t color) {
    const auto* row = loader().requireRow<PartnerFengshenConsumeRow>(nextDeificationStep(fslevel, color),
                                                                     "deificationCost");
    if (row == nullptr) {
        return std::nullopt;
    }
    DeificationCost cost;
    cost.soulCoins = row->bind;
    cost.item = row->use.empty() ? RewardRecord{} : row->use.front();
    cost.ownFragments = row->otheruse;
    return cost;
}

// Uses the row of the level already reached, not the next one: red at level 3 reads row 15, while
// its next cost is in row 16. The item's type and id come from the row's cost, but its count comes
// from the return record of the colour.
std::optional<DeificationRefund> deificationResetReturn(std::int64_t fslevel, std::int64_t color) {
    if (fslevel <= 0) {
        return std::nullopt;
    }
    const bool red = color == ColorType::Red;
    const auto* row = loader().row<PartnerFengshenConsumeRow>(fslevel + (red ? 12 : 0));
    if (row == nullptr) {
        return std::nullopt;
    }
    const auto& returns = red ? row->red : row->orange;
    const DeificationReturn record = returns.empty() ? DeificationReturn{} : returns.front();
    DeificationRefund refund;
    if (!row->use.empty()) {
        refund.item = RewardRecord{row->use.front().enctype, row->use.front().id, record.baseuse};
    }
    refund.fragments = record.otheruse;
    return refund;
}

// Row keys are slot * 1000 + level. Slot 2 at level 3 with 40 experience, below the maximum, gets
// maxvalue of row 2003 plus 40 times addvalue of row 2004. From the maximum level on, experience
// is ignored.
AttrMap soulSpiritSlotBonus(std::int64_t slot, std::int64_t level, double exp) {
    AttrMap bonus;
    auto& table = loader().table<PartnerHunlingRow>();
    if (level >= kSoulSpiritMaxLevel) {
        if (const auto* top = table.find(slot * 1000 + kSoulSpiritMaxLevel)) {
            addAttributes(bonus, top->maxvalue);
        }
        return bonus;
    }
    if (level > 0) {
        if (const auto* done = table.find(slot * 1000 + level)) {
            addAttributes(bonus, done->maxvalue);
        }
    }
    if (const auto* next = table.find(slot * 1000 + level + 1)) {
        addAttributes(bonus, next->addvalue, exp);
    }
    return bonus;
}

// levels[0] belongs to slot 1, so slot 3 depends on levels[1], the level of slot 2.
bool soulSpiritSlotOpen(std::int64_t slot, const std::array<std::int64_t, 6>& levels) {
    if (slot == 1) {
        return true;
    }
    return slot >= 2 && slot <= kSoulSpiritSlots && levels[static_cast<std::size_t>(slot - 2)] >= 3;
}

// Compares only the sum, so it means that all slots are full as long as no single level exceeds
// the maximum.
bool soulSpiritComplete(const std::array<std::int64_t, 6>& levels) {
    return std::accumulate(levels.begin(), levels.end(), std::int64_t{0}) >=
           kSoulSpiritSlots * kSoulSpiritMaxLevel;
}

}  // namespace gamedata
