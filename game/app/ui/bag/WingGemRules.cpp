/*
 * Turns gem counts and ids into the answers the wing-gem windows act on, keeping no state of its
 * own. Level and next-gem questions read the gemstone table through rowOf; the rest works on its
 * arguments alone. A use list goes through fillSlots, whose chosen map is what composeStep judges.
 */
#include "app/ui/bag/WingGemRules.h"

#include "app/public/bagsystem/BagTables.h"
#include "app/public/config/GameDataLoader.h"

#include <algorithm>

namespace WingGemRules {
namespace {

const bag::WingsGemstoneRow* rowOf(std::int64_t gemId) {
    return gamedata::loader().row<bag::WingsGemstoneRow>(gemId);
}

}  // namespace

std::optional<std::int64_t> levelOf(std::int64_t gemId) {
    const bag::WingsGemstoneRow* row = rowOf(gemId);
    return row != nullptr ? std::optional<std::int64_t>(row->level) : std::nullopt;
}

std::optional<std::int64_t> nextLevelGem(std::int64_t gemId) {
    const bag::WingsGemstoneRow* own = rowOf(gemId);
    if (own == nullptr) {
        return std::nullopt;
    }
    for (const auto& [id, row] : gamedata::loader().table<bag::WingsGemstoneRow>().rows()) {
        if (row->type == own->type && row->level == own->level + 1) {
            return id;
        }
    }
    return std::nullopt;
}

std::vector<Use> initialUses(std::int64_t ownGem, std::int64_t owned) {
    return {{ownGem, std::clamp<std::int64_t>(owned, 0, kSlots)}};
}

Slots fillSlots(const std::vector<Use>& uses) {
    Slots slots;
    std::size_t next = 0;
    for (const Use& use : uses) {
        // Stops at the third slot even in the middle of an entry: uses of 2 of gem A and 5 of gem
        // B give slots A, A, B and a chosen map of A 2, B 1. An entry with count 0 adds nothing.
        for (std::int64_t unit = 0; unit < use.count && next < slots.gems.size(); ++unit) {
            slots.gems[next++] = use.defineid;
            ++slots.chosen[use.defineid];
        }
    }
    return slots;
}

ComposeStep composeStep(const std::map<std::int64_t, std::int64_t>& chosen) {
    std::int64_t sum = 0;
    for (const auto& [gem, count] : chosen) {
        sum += count;
    }
    if (sum != kSlots) {
        return ComposeStep::wrongCount;
    }
    // The total is three here, so more than one key means mixed kinds.
    return chosen.size() > 1 ? ComposeStep::confirmMixed : ComposeStep::send;
}

std::vector<std::int64_t> candidates(std::int64_t ownGem, std::int64_t level,
                                     const std::map<std::int64_t, std::int64_t>& owned,
                                     const std::vector<Use>& chosenList) {
    std::vector<std::int64_t> list;
    for (const auto& [gem, count] : owned) {
        const bool chosen = std::any_of(chosenList.begin(), chosenList.end(),
                                        [id = gem](const Use& use) { return use.defineid == id; });
        // A gem without a table row has an empty level, which equals no number, so it is left out.
        if (gem != ownGem && count > 0 && !chosen && levelOf(gem) == level) {
            list.push_back(gem);
        }
    }
    return list;
}

bool canTick(const std::vector<Use>& chosenList, std::int64_t cap) {
    std::int64_t sum = 0;
    for (const Use& use : chosenList) {
        sum += use.count;
    }
    return sum < cap;
}

void untick(std::vector<Use>& chosenList, std::int64_t gemId) {
    std::erase_if(chosenList, [&](const Use& use) { return use.defineid == gemId; });
}

std::int64_t batchMaximum(std::int64_t owned) {
    return std::max<std::int64_t>(owned, 0) / kSlots;
}

std::int64_t stepBatch(std::int64_t count, std::int64_t step, std::int64_t maximum) {
    // The inner max keeps the upper bound at 1 or more, since std::clamp is undefined when the low
    // bound exceeds the high one. With maximum 3, a count of 1 stepped by 10 gives 3; with maximum
    // 0 it stays 1.
    return std::clamp<std::int64_t>(count + step, 1, std::max<std::int64_t>(maximum, 1));
}

}  // namespace WingGemRules
