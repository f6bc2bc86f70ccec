#include "app/ui/fightend/FightEndTables.h"

void CardRewardRow::onLoaded(const gamedata::Json& raw, gamedata::ReadContext& context) {
    // Rows may skip entries, so every column is looked for, not only those up to the first gap.
    for (int entry = 1; entry <= kReadEntries; ++entry) {
        std::vector<std::int64_t> values;
        if (gamedata::readColumn(raw, "item" + std::to_string(entry), values, context)) {
            entries.emplace(entry, std::move(values));
        }
    }
}
