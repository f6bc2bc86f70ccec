/*
 * Answers questions about the current formation from the FormationStore singleton. Hero lookups go
 * on to InventoryData by the stored uuid, and absent data comes back as null, an empty map or
 * nullopt.
 */
#include "app/global/helper/standins/FormationStore.h"

#include "app/public/bagsystem/InventoryData.h"

FormationStore& FormationStore::get() {
    static FormationStore instance;
    return instance;
}

bag::HeroPtr getMainPartner() {
    const std::string& uuid = FormationStore::get().mainHeroUuid;
    return uuid.empty() ? nullptr : InventoryData::get().GetHeroDataWithUUID(uuid);
}

bool isMainPlayer(const std::string& uuid) {
    // Without the empty check, an empty uuid would match a store in which no main hero is set.
    return !uuid.empty() && uuid == FormationStore::get().mainHeroUuid;
}

std::int64_t getCurDressID() {
    return FormationStore::get().curDressId;
}

// Returns a copy, so changing the result leaves the store as it was.
std::map<std::string, std::string> getPartnerCarryEquip(int slot) {
    const auto& carried = FormationStore::get().carried;
    const auto found = carried.find(slot);
    return found == carried.end() ? std::map<std::string, std::string>{} : found->second;
}

namespace StrengthenMasterData {
std::optional<gamedata::AttrMap> getCsvDataWithLevel(int category, std::int64_t level) {
    if (level <= 0) {
        return std::nullopt;
    }
    const auto& values = FormationStore::get().masterValues;
    const auto byCategory = values.find(category);
    if (byCategory == values.end()) {
        return std::nullopt;
    }
    // Only an exact level matches: if a category holds levels 1 and 5, asking for 3 gives nullopt.
    const auto byLevel = byCategory->second.find(level);
    return byLevel == byCategory->second.end() ? std::nullopt : std::optional(byLevel->second);
}
}  // namespace StrengthenMasterData
