#include "app/ui/knight/FormationStore.h"

#include "app/global/PoolRegistry.h"
#include "app/public/bagsystem/BagTables.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/GameDataLoader.h"

#include <algorithm>

FormationStore& FormationStore::get() {
    static FormationStore instance;
    return instance;
}

bag::HeroPtr getMainPartner() {
    const std::string& uuid = FormationStore::get().mainHeroUuid;
    return uuid.empty() ? nullptr : InventoryData::get().GetHeroDataWithUUID(uuid);
}

bool isMainPlayer(const std::string& uuid) {
    return !uuid.empty() && uuid == FormationStore::get().mainHeroUuid;
}

std::int64_t getCurDressID() {
    return FormationStore::get().curDressId;
}

std::map<std::string, std::string> getPartnerCarryEquip(int slot) {
    const auto& carried = FormationStore::get().carried;
    const auto found = carried.find(slot);
    return found == carried.end() ? std::map<std::string, std::string>{} : found->second;
}

bool getPartnerHadEquip(int slot, const std::string& position) {
    const auto carried = getPartnerCarryEquip(slot);
    const auto found = carried.find(position);
    return found != carried.end() && !found->second.empty();
}

bag::HeroPtr getOnePartner(int position) {
    const std::string uuid = FormationRuntimeMgr::get().uuidAt(position, FormationPosType::partner);
    return uuid.empty() ? nullptr : InventoryData::get().GetHeroDataWithUUID(uuid);
}

namespace {
// Reinforcement positions and the least quality their heroes need for the domain.
constexpr int kFirstReinforcement = 7;
constexpr std::int64_t kDomainColour = 3;

const bag::YuanjunRow* domainRow(std::int64_t level) {
    return level <= 0 ? nullptr : gamedata::loader().row<bag::YuanjunRow>(level);
}
}  // namespace

std::int64_t getLingYuLevel() {
    const bag::YuanjunRow* first = domainRow(1);
    if (first == nullptr) {
        return 0;
    }
    std::int64_t lowest = -1;
    for (int position = kFirstReinforcement; position <= kLineupPositions; ++position) {
        const bag::HeroPtr hero = getOnePartner(position);
        if (!hero || bag::colorOf(*hero) < kDomainColour || hero->data.level < first->needlevel) {
            return 0;
        }
        lowest = lowest < 0 ? hero->data.level : std::min<std::int64_t>(lowest, hero->data.level);
    }
    std::int64_t level = 0;
    while (const bag::YuanjunRow* row = domainRow(level + 1)) {
        if (row->needlevel > lowest) {
            break;
        }
        ++level;
    }
    return level;
}

std::int64_t getLingYuNeedLevel(std::int64_t level) {
    const bag::YuanjunRow* row = domainRow(level);
    return row == nullptr ? 0 : row->needlevel;
}

std::vector<double> getAttrAddByLv(std::int64_t level) {
    std::vector<double> bonuses(6, 0.0);
    if (const bag::YuanjunRow* row = domainRow(level)) {
        for (std::size_t i = 0; i < bonuses.size() && i < row->addvalue.size(); ++i) {
            bonuses[i] = row->addvalue[i];
        }
    }
    return bonuses;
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
    const auto byLevel = byCategory->second.find(level);
    return byLevel == byCategory->second.end() ? std::nullopt : std::optional(byLevel->second);
}
}  // namespace StrengthenMasterData

HG_REGISTER_POOL("FormationStore", [] { FormationStore::get().reset(); });
