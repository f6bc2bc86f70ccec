/*
 * Decides whether the lineup entrance shows its red point and answers the narrower questions
 * behind that mark. isFormationShowRedPoint() joins three independent checks: empty unlocked
 * positions, free or better gear, and awakening steps. The gear checks turn a slot into one of
 * three inventory pools, list the fitting items of that pool and drop the worn ones. The awakening
 * checks read the hero's next level from the configuration and compare it with the filled slots
 * and the inventory. Nothing is cached here, so each call works from the current player, lineup
 * and inventory data.
 */
#include "app/ui/knight/LineupRedPoint.h"

#include "app/global/helper/HeroRules.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/HeroGrowthTables.h"
#include "app/public/config/HeroTables.h"
#include "app/public/enum/LineupEnums.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/helper/RedPointEvents.h"
#include "app/ui/hunbing/Hunbing.h"
#include "app/ui/knight/FormationStore.h"
#include "app/ui/knight/FormationTable.h"

#include <map>
#include <optional>
#include <vector>

namespace {

enum class Pool { equipment, soulWeapons, treasures };

// Whatever is neither equipment nor a soul weapon falls to the treasures, a hero slot included.
// Callers therefore have to sort out hero slots first, as isHaveNewEquipment() does.
Pool poolOf(int slot) {
    if (IsEquipment(slot)) {
        return Pool::equipment;
    }
    return IsSoulwp(slot) ? Pool::soulWeapons : Pool::treasures;
}

struct Candidate {
    std::string uuid;
    std::int64_t colour = 0;
};

// An item whose definition row is missing fits no slot, so it never lights a mark.
template <class Ptr>
bool fitsSlot(const Ptr& record, int slot) {
    return record && record->row != nullptr && formationPosTypeByName(record->row->pos) == slot;
}

// The kind's pool: every item whose definition names the slot kind, with the colour the marks compare.
std::vector<Candidate> candidates(int slot) {
    std::vector<Candidate> found;
    const InventoryData& inventory = InventoryData::get();
    const auto collect = [&](const auto& list, auto colour) {
        for (const auto& [uuid, record] : list) {
            if (fitsSlot(record, slot)) {
                found.push_back({uuid, colour(*record)});
            }
        }
    };
    switch (poolOf(slot)) {
        case Pool::equipment:
            collect(inventory.equipment(), [](const bag::EquipRecord& item) { return bag::colorOf(item); });
            break;
        case Pool::soulWeapons:
            // Soul weapons are compared by their shown colour. wornColour() uses the same source,
            // which keeps both sides of the comparison on one scale.
            collect(inventory.soulWeapons(), [](const bag::SoulWpRecord& item) {
                return HunBingDataPool::getHunbingShowColor(item.data.uuid);
            });
            break;
        case Pool::treasures:
            collect(inventory.treasures(), [](const bag::FabaoRecord& item) { return bag::colorOf(item); });
            break;
    }
    return found;
}

bool isWorn(int slot, const std::string& uuid) {
    switch (poolOf(slot)) {
        case Pool::equipment:
            return isFormationEquipment(uuid).found;
        case Pool::soulWeapons:
            return isFormationHb(uuid).found;
        case Pool::treasures:
            return isFormationFabao(uuid).found;
    }
    return false;
}

// The colour of the worn item as its pool holds it; nothing when the pool does not hold it.
std::optional<std::int64_t> wornColour(int slot, const std::string& uuid) {
    const InventoryData& inventory = InventoryData::get();
    switch (poolOf(slot)) {
        case Pool::equipment:
            if (const bag::EquipPtr item = inventory.GetEquipDataWithUUID(uuid)) {
                return bag::colorOf(*item);
            }
            return std::nullopt;
        case Pool::soulWeapons:
            if (inventory.GetHunbingDataWithUUID(uuid)) {
                return HunBingDataPool::getHunbingShowColor(uuid);
            }
            return std::nullopt;
        case Pool::treasures:
            if (const bag::FabaoPtr item = inventory.GetTreasureDataWithUUID(uuid)) {
                return bag::colorOf(*item);
            }
            return std::nullopt;
    }
    return std::nullopt;
}

// The `partnerjuexing` entry of the hero's next awakening level: pills at 2, copies at 3, the items of the
// awakening slots from 4 (positions from 1). Nothing past the lineup's limit or without an entry.
std::optional<std::vector<std::int64_t>> nextAwakening(const bag::HeroRecord& hero) {
    const std::int64_t next = static_cast<std::int64_t>(hero.data.jxlevel) + 1;
    // The limit itself is still allowed. With `jxlevel` 4 the next level is 5, read from index 4
    // of `jxitems`; if the row lists only four levels, the result is empty.
    if (next > gamedata::kAwakeningRedPointLimit || hero.row == nullptr) {
        return std::nullopt;
    }
    const auto* row = gamedata::loader().row<gamedata::PartnerJuexingRow>(hero.row->juexingid);
    if (row == nullptr || static_cast<std::size_t>(next) > row->jxitems.size()) {
        return std::nullopt;
    }
    return row->jxitems[static_cast<std::size_t>(next - 1)];
}

// The item the awakening slot (1-based) needs at the entry's level, 0 for none.
std::int64_t slotItem(const std::vector<std::int64_t>& entry, std::size_t slot) {
    // The slot items follow the pills and copies, so slot 1 reads position 4 of the entry and slot
    // 2 position 5. A short entry gives 0.
    return gamedata::entryOr(entry, 3 + slot, std::int64_t{0});
}

}  // namespace

void isFormationShowRedPoint() {
    // Evaluation stops at the first check that holds. The result is sent when false as well, so
    // that a mark lit earlier goes out again.
    const bool lit = isHaveNewPosOpen() || isHaveNewEquipment() || checkJueXing();
    RedPoint::sendRedPoint(lit, eUI::UI_Knight);
}

bool isHaveNewPosOpen() {
    const std::int64_t level = PlayerData::get().getLevel();
    // Runs over kPositions, whereas the gear and awakening checks stop at kBattlePositions. The
    // lock table is indexed by the position number itself, from 1.
    for (int position = 1; position <= FormationTable::kPositions; ++position) {
        if (FormationLockLevel[static_cast<std::size_t>(position)] <= level && !getPosIsHave(position)) {
            return true;
        }
    }
    return false;
}

bool isHaveNewEquipment() {
    for (int position = 1; position <= FormationTable::kBattlePositions; ++position) {
        if (!getPosIsHave(position)) {
            continue;
        }
        for (const auto& [slot, uuid] : getOnePartnerArray(position)) {
            if (IsPartner(slot)) {
                continue;
            }
            // An empty slot is satisfied by any free item of its kind, while a filled one needs a
            // free item of higher colour.
            if (uuid.empty() ? checkOneEquiPos(slot) : checkOneEquiPosNew(slot, uuid)) {
                return true;
            }
        }
    }
    return false;
}

bool checkOneEquiPos(int slot) {
    for (const Candidate& item : candidates(slot)) {
        if (!isWorn(slot, item.uuid)) {
            return true;
        }
    }
    return false;
}

// Only a strictly higher colour counts: with colour 3 worn, a free item of colour 3 leaves the
// mark off and one of colour 4 lights it. If the pool does not hold the worn item there is nothing
// to compare with, and the answer is false.
bool checkOneEquiPosNew(int slot, const std::string& wornUuid) {
    const std::optional<std::int64_t> worn = wornColour(slot, wornUuid);
    if (!worn) {
        return false;
    }
    for (const Candidate& item : candidates(slot)) {
        // The colour test comes first so that the lineup is searched only for items that would be
        // an improvement.
        if (item.colour > *worn && !isWorn(slot, item.uuid)) {
            return true;
        }
    }
    return false;
}

bool checkJueXing() {
    for (int position = 1; position <= FormationTable::kBattlePositions; ++position) {
        const bag::HeroPtr hero = getOnePartner(position);
        if (hero && getPosAwakeIsOpen(position) && checkOnePartnerJueXing(hero.get())) {
            return true;
        }
    }
    return false;
}

// Two things count as a step: an unfilled slot whose item is owned or can be composed, or, with
// all slots filled, a level-up whose costs are met. With slots 1, 0, 1 only the second slot's item
// is looked at, and pills and copies play no part yet.
bool checkOnePartnerJueXing(const bag::HeroRecord* hero) {
    if (hero == nullptr) {
        return false;
    }
    const auto entry = nextAwakening(*hero);
    if (!entry) {
        return false;
    }
    const InventoryData& inventory = InventoryData::get();
    // Stays true for a hero with an empty slot list, which then goes straight to the level-up
    // check.
    bool allFilled = true;
    const auto& slots = hero->data.jxitems;
    for (std::size_t slot = 1; slot <= slots.size(); ++slot) {
        if (slots[slot - 1] > 0) {
            continue;
        }
        // Cleared before the item is looked up, so an open slot blocks the level-up even when the
        // entry names no item for it.
        allFilled = false;
        const std::int64_t needed = slotItem(*entry, slot);
        if (needed > 0 && (inventory.GetItemCount(ItemShowType::jxcom, needed) > 0 ||
                           GlobalFun::getJXComIsCompose(needed))) {
            return true;
        }
    }
    return allFilled && checkOneJXCanLevelUp(*hero);
}

// Does not look at the awakening slots; checkOnePartnerJueXing() calls it only once they are all
// filled. The entry is fetched again because this check can also be called on its own.
bool checkOneJXCanLevelUp(const bag::HeroRecord& hero) {
    const auto entry = nextAwakening(hero);
    if (!entry) {
        return false;
    }
    const std::int64_t next = static_cast<std::int64_t>(hero.data.jxlevel) + 1;
    if (!knight::awakeningLevelCheck(hero.data.level, next).first) {
        return false;
    }
    const InventoryData& inventory = InventoryData::get();
    // A missing pill entry counts as a cost of 0 and passes.
    if (inventory.GetItemCount(ItemShowType::nomalcom, gamedata::ITEM_ID_JXD) <
        gamedata::entryOr(*entry, 2, std::int64_t{0})) {
        return false;
    }
    const std::int64_t copies = gamedata::entryOr(*entry, 3, std::int64_t{0});
    // The main hero is exempt from the copies. If the entry asks for 2, another hero with 1
    // matching copy fails here while the main hero passes.
    return copies <= 0 || gamedata::IsMainPartner(hero.data.defineid) ||
           inventory.getAwakeMaterialCnt(hero.data.defineid) >= copies;
}

// Tells whether a battle hero with awakening open still lacks this item in a slot of its next
// level. Ownership is not checked, and filled slots are passed over.
bool isFormationJxEquip(std::int64_t itemId) {
    for (int position = 1; position <= FormationTable::kBattlePositions; ++position) {
        const bag::HeroPtr hero = getOnePartner(position);
        if (!hero || !getPosAwakeIsOpen(position)) {
            continue;
        }
        const auto entry = nextAwakening(*hero);
        if (!entry) {
            continue;
        }
        const auto& slots = hero->data.jxitems;
        for (std::size_t slot = 1; slot <= slots.size(); ++slot) {
            if (slots[slot - 1] <= 0 && slotItem(*entry, slot) == itemId) {
                return true;
            }
        }
    }
    return false;
}
