#include "app/ui/shenjiang_shop/ShenYouMainUI.h"

#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/GodBlessingTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/LoginModule/PlayerData.h"
#include "app/ui/knight/FormationTable.h"

namespace {

const gamedata::GodLevelRow* godRowOf(std::int64_t godId, std::int64_t level) {
    const auto* ladder = gamedata::loader().row<gamedata::GodLadder>(gamedata::kGodTable, godId);
    if (ladder == nullptr || level < 1 || static_cast<std::size_t>(level) > ladder->size()) {
        return nullptr;
    }
    return &(*ladder)[static_cast<std::size_t>(level - 1)];
}

// A cost (reward type, id, count) covered without opening any acquisition window.
bool godCostCovered(const std::vector<std::int64_t>& cost) {
    if (cost.size() < 3) {
        return false;
    }
    if (cost[0] == RewardType::commodity) {
        return InventoryData::get().ItemEnough(ItemShowType::nomalcom, cost[1], cost[2], std::nullopt, false);
    }
    return PlayerData::get().isGoodsEnough(cost[0], static_cast<double>(cost[2]), false);
}

}  // namespace

std::map<std::int64_t, GodBlessing> ShenYouMainUI::getGoldData() {
    std::map<std::int64_t, GodBlessing> blessings;
    if (const gamedata::ConfigTable* table = gamedata::loader().getTable(gamedata::kGodTable)) {
        for (const auto& [id, row] : table->rows()) {
            blessings[id] = GodBlessing{id, 0};
        }
    }
    if (FormationTable::get().hasFullLineup()) {
        for (const GodOwned& owned : FormationTable::get().godspeed()) {
            if (const auto found = blessings.find(owned.defineid); found != blessings.end()) {
                found->second.level = owned.level;
            }
        }
    }
    return blessings;
}

std::int64_t ShenYouMainUI::getMaxLevel(std::int64_t godId) {
    return gamedata::godHighestLevel(godId);
}

bool ShenYouMainUI::levelHolds(std::int64_t godId, std::int64_t level) {
    return FormationRuntimeMgr::get().calcGodActLevel(godId, level).has_value();
}

std::pair<bool, std::int64_t> ShenYouMainUI::checkOldGrade(std::int64_t godId, std::int64_t level) {
    for (std::int64_t i = 1; i <= level; ++i) {
        if (!levelHolds(godId, i)) {
            return {false, i};
        }
    }
    return {true, level};
}

bool ShenYouMainUI::checkMianRed() {
    for (const auto& [id, blessing] : getGoldData()) {
        const std::int64_t next = blessing.level + 1;
        if (blessing.level >= getMaxLevel(id) || !levelHolds(id, next)) {
            continue;
        }
        const gamedata::GodLevelRow* row = godRowOf(id, next);
        if (row == nullptr) {
            continue;
        }
        bool covered = true;
        for (const std::vector<std::int64_t>& cost : row->GainCost) {
            covered = covered && godCostCovered(cost);
        }
        if (covered) {
            return true;
        }
    }
    return false;
}
