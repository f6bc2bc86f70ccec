#include "app/ui/knight/LineupPickRules.h"

#include "app/global/helper/HeroRules.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/LevelLimit.h"
#include "app/public/enum/LineupEnums.h"
#include "app/ui/boxEquipment/BoxEquipment.h"
#include "app/ui/hunbing/Hunbing.h"
#include "app/ui/knight/FormationStore.h"
#include "app/ui/knight/FormationTable.h"
#include "app/ui/knight/KnightShared.h"

#include <algorithm>
#include <array>
#include <set>
#include <tuple>
#include <unordered_map>

namespace LineupPick {
namespace {

using knight::kOrange;
using knight::kRed;
constexpr std::int64_t kRedDeification = 12;
constexpr std::int64_t kHiddenWeaponFunction = 75;
constexpr std::int64_t kHiddenWeaponDefaultLevel = 20;

std::int64_t pickerColour(const bag::HeroRecord& hero) {
    const std::int64_t colour = bag::colorOf(hero);
    return colour == kOrange && hero.data.fslevel >= kRedDeification ? kRed : colour;
}

// The definitions of the heroes standing in positions 1 to `last`, the skipped position left out.
std::vector<std::pair<int, std::int64_t>> standingDefinitions(int last, int skipped) {
    std::vector<std::pair<int, std::int64_t>> standing;
    for (int position = 1; position <= last; ++position) {
        if (position == skipped) {
            continue;
        }
        if (const bag::HeroPtr hero = getOnePartner(position)) {
            standing.emplace_back(position, static_cast<std::int64_t>(hero->data.defineid));
        }
    }
    return standing;
}

template <class Record>
std::int64_t recordColour(const Record& record) {
    return bag::colorOf(record);
}

template <class Map>
void collectEquipment(const Map& list, int position, int slot, bool hideWorn,
                      WornAt (*worn)(const std::string&), std::vector<EquipCandidate>& into) {
    const FormationRuntimeMgr& runtime = FormationRuntimeMgr::get();
    for (const auto& [uuid, record] : list) {
        if (!record || record->row == nullptr || formationPosTypeByName(record->row->pos) != slot) {
            continue;
        }
        const WornAt wearer = worn(uuid);
        if (hideWorn && wearer.found) {
            continue;
        }
        EquipCandidate candidate;
        candidate.uuid = uuid;
        candidate.defineid = record->data.defineid;
        candidate.fateLink = runtime.isHadActiveYuanfen(position, slot, candidate.defineid);
        candidate.wornBy = wearer.found ? wearer.position : 0;
        if constexpr (std::is_same_v<typename Map::mapped_type, bag::SoulWpPtr>) {
            candidate.colour = HunBingDataPool::getHunbingShowColor(uuid);
            candidate.level = record->data.qhlevel;
        } else {
            candidate.colour = recordColour(*record);
            candidate.level = record->data.level;
            candidate.refine = record->data.jllevel;
        }
        into.push_back(std::move(candidate));
    }
}

}  // namespace

std::vector<HeroCandidate> heroCandidates(int position, std::string_view operate, bool hideLineup) {
    const bool change = operate == "change";
    const int changed = change ? position : 0;
    const auto standing = standingDefinitions(FormationTable::kPositions, changed);
    const auto battle = standingDefinitions(FormationTable::kBattlePositions, changed);
    const FormationRuntimeMgr& runtime = FormationRuntimeMgr::get();
    std::unordered_map<std::int64_t, std::pair<std::int64_t, int>> kinds;
    std::vector<HeroCandidate> list;
    for (const auto& [uuid, hero] : InventoryData::get().heroes()) {
        if (!hero || hero->row == nullptr) {
            continue;
        }
        const WornAt inLineup = isFormationPartner(uuid);
        if (hideLineup && inLineup.found) {
            continue;
        }
        const std::int64_t defineid = hero->data.defineid;
        const bool sameKind = std::any_of(standing.begin(), standing.end(),
                                          [defineid](const auto& entry) { return entry.second == defineid; });
        if (sameKind) {
            continue;
        }
        HeroCandidate candidate;
        candidate.hero = hero;
        candidate.exptype = hero->row->exptype;
        // Copies of a kind share both keys: each kind is looked up once.
        auto [known, fresh] = kinds.try_emplace(defineid);
        if (fresh) {
            for (const auto& [battlePosition, battleKind] : battle) {
                if (GlobalFun::isBothPartner(battleKind, defineid)) {
                    known->second.first = battleKind;
                    break;
                }
            }
            known->second.second = runtime.isHadActiveYuanfen(position, FormationPosType::partner, defineid);
        }
        candidate.bothPartnerOf = known->second.first;
        candidate.fateLinks = known->second.second;
        candidate.colour = pickerColour(*hero);
        candidate.worn = inLineup.found;
        list.push_back(std::move(candidate));
    }
    std::stable_sort(list.begin(), list.end(), heroBefore);
    return list;
}

bool heroBefore(const HeroCandidate& a, const HeroCandidate& b) {
    const auto key = [](const HeroCandidate& c) {
        const auto& data = c.hero->data;
        // Negated where a smaller value goes first.
        return std::make_tuple(-c.exptype, c.bothPartnerOf != 0, c.fateLinks, c.colour,
                               static_cast<int>(data.tplevel), static_cast<int>(data.fslevel),
                               static_cast<int>(data.level), static_cast<std::int64_t>(data.defineid));
    };
    return key(a) > key(b);
}

std::vector<EquipCandidate> equipCandidates(int position, int slot, bool hideWorn) {
    std::vector<EquipCandidate> list;
    const InventoryData& inventory = InventoryData::get();
    if (IsFabao(slot)) {
        collectEquipment(inventory.treasures(), position, slot, hideWorn, isFormationFabao, list);
    } else if (IsSoulwp(slot)) {
        collectEquipment(inventory.soulWeapons(), position, slot, hideWorn, isFormationHb, list);
    } else {
        collectEquipment(inventory.equipment(), position, slot, hideWorn, isFormationEquipment, list);
    }
    std::stable_sort(list.begin(), list.end(), equipBefore);
    return list;
}

bool equipBefore(const EquipCandidate& a, const EquipCandidate& b) {
    const auto key = [](const EquipCandidate& c) {
        return std::make_tuple(c.fateLink, c.colour, c.level, c.refine);
    };
    return key(a) > key(b);
}

int unlockTotal(std::int64_t playerLevel) {
    int total = 1;
    for (int position = 1; position <= FormationTable::kPositions; ++position) {
        if (FormationLockLevel[static_cast<std::size_t>(position)] <= playerLevel) {
            ++total;
        }
    }
    return total;
}

StripLayout stripLayout(int unlockTotal, bool hiddenWeaponOpen) {
    StripLayout layout;
    const int battle = FormationTable::kBattlePositions;
    for (int i = 1; i <= std::min(unlockTotal - 1, battle - 1); ++i) {
        layout.heads.push_back(i + 1);
    }
    layout.battlePages = std::clamp(unlockTotal - 1, 0, battle);
    if (hiddenWeaponOpen) {
        const int index = unlockTotal > battle ? battle - 1 : std::max(unlockTotal - 2, 0);
        const auto at = layout.heads.begin() + std::min<std::ptrdiff_t>(index, std::ssize(layout.heads));
        layout.heads.insert(at, kHiddenWeaponHead);
    }
    if (unlockTotal > battle) {
        layout.heads.push_back(kReinforcementHead);
    }
    return layout;
}

std::int64_t hiddenWeaponBattleLevel() {
    const auto* row = gamedata::loader().row<gamedata::LevelLimitRow>(kHiddenWeaponFunction);
    return row != nullptr ? row->OpenLevel : kHiddenWeaponDefaultLevel;
}

bool hiddenWeaponCanGoInto(int slot) {
    if (!BoxEquipStore::hasSlots() || BoxEquipStore::isSlotFilled(slot)) {
        return false;
    }
    std::set<std::int64_t> blessedKinds;
    for (int blessing = 1; blessing < BoxEquipStore::kBattleSlot; ++blessing) {
        if (const auto weapon = BoxEquipStore::weaponAt(blessing)) {
            blessedKinds.insert(weapon->defineid);
        }
    }
    for (const auto& [uuid, weapon] : BoxEquipStore::allWeapons()) {
        if (BoxEquipStore::isPlaced(uuid)) {
            continue;
        }
        if (slot == BoxEquipStore::kBattleSlot || !blessedKinds.contains(weapon.defineid)) {
            return true;
        }
    }
    return false;
}

bool dropHits(const DropBox& dragged, float otherX, float otherY, float otherWidth) {
    const float left = dragged.x - dragged.width / 2;
    const float right = dragged.x + dragged.width / 2;
    const float bottom = dragged.y - dragged.height / 2;
    const float top = dragged.y + dragged.height / 2;
    if (!(otherX > left && otherX < right)) {
        return false;
    }
    const float middle = dragged.y;
    const bool above = otherY > middle && otherY <= top + otherWidth / 2;
    const bool below = otherY >= bottom - otherWidth / 2 && otherY < middle;
    return above || below;
}

}  // namespace LineupPick
