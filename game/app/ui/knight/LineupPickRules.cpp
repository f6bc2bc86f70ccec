/*
 * Works out what the lineup windows may offer and in which order: heroes and gear for a position,
 * the strip of heads, hidden weapon placement and drag hits. The two candidate functions walk a
 * bag map, drop what does not fit, copy the sort values into candidates and sort them best first.
 * stripLayout expects a count like the one unlockTotal returns, which is one more than the number
 * of open positions. Nothing is kept between calls; the input comes from the arguments, the
 * formation, inventory and box stores and the config tables.
 */
#include "app/ui/knight/LineupPickRules.h"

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
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace LineupPick {
namespace {

using knight::kOrange;
using knight::kRed;
constexpr std::int64_t kRedDeification = 12;
constexpr std::int64_t kHiddenWeaponFunction = 75;
constexpr std::int64_t kHiddenWeaponDefaultLevel = 20;

// An orange hero with fslevel 12 or more counts as red; at 11 it stays orange, and other colours
// pass unchanged.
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

// The picker's eight keys, greater first; negated where a smaller value goes first.
using HeroOrderKey = std::array<std::int64_t, 8>;
// Arrays compare from the first key on, so a later key matters only when the earlier ones tie.
// exptype is negated: 1 gives -1, which ranks above the -2 of exptype 2.
HeroOrderKey heroOrderKey(const HeroCandidate& c) {
    const auto& data = c.hero->data;
    return {-c.exptype,
            c.bothPartnerOf != 0 ? 1 : 0,
            c.fateLinks,
            c.colour,
            static_cast<std::int64_t>(data.tplevel),
            static_cast<std::int64_t>(data.fslevel),
            static_cast<std::int64_t>(data.level),
            static_cast<std::int64_t>(data.defineid)};
}

template <class Record>
std::int64_t recordColour(const Record& record) {
    return bag::colorOf(record);
}

// Appends the records of one bag that fit the slot. `worn` must be the lookup for the same kind of
// item as the map, since it is asked with the map's uuids.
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
        // Asked for the position being filled, not for the one that wears the item now.
        candidate.fateLink = runtime.isHadActiveYuanfen(position, slot, candidate.defineid);
        candidate.wornBy = wearer.found ? wearer.position : 0;
        // Soul weapons keep their level in qhlevel and take their colour from the pool by uuid;
        // refine stays at its default for them.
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
    // Only a change leaves its own position out of the standing kinds, so the replaced hero's kind
    // stays on offer.
    const int changed = change ? position : 0;
    const auto standing = standingDefinitions(FormationTable::kPositions, changed);
    const auto battle = standingDefinitions(FormationTable::kBattlePositions, changed);
    // Fate links and combined-attack partners by the kind's own row and one table of the links: a bag of
    // 50 000 kinds asked both of the tables kind by kind for each candidate.
    const auto completions = FormationRuntimeMgr::get().partnerFateCompletions(position);
    // isFormationPartner for the whole bag at once: the lineup's uuids, each at its first position.
    std::unordered_map<std::string, int> lineupPositions;
    for (int at = 1; at <= FormationTable::kPositions; ++at) {
        lineupPositions.try_emplace(FormationTable::get().uuidAt(at, FormationPosType::partner), at);
    }
    std::vector<HeroCandidate> list;
    list.reserve(InventoryData::get().heroes().size());
    for (const auto& [uuid, hero] : InventoryData::get().heroes()) {
        if (!hero || hero->row == nullptr) {
            continue;
        }
        const auto standsAt = lineupPositions.find(uuid);
        // An empty uuid counts as in the lineup at position 0, before the map is asked.
        const WornAt inLineup = uuid.empty()                        ? WornAt{true, 0}
                                : standsAt == lineupPositions.end() ? WornAt{}
                                                                    : WornAt{true, standsAt->second};
        if (hideLineup && inLineup.found) {
            continue;
        }
        const std::int64_t defineid = hero->data.defineid;
        // Compares kinds, not uuids: a free copy of a hero already standing is dropped too.
        const bool sameKind = std::any_of(standing.begin(), standing.end(),
                                          [defineid](const auto& entry) { return entry.second == defineid; });
        if (sameKind) {
            continue;
        }
        HeroCandidate candidate;
        candidate.hero = hero;
        candidate.exptype = hero->row->exptype;
        const std::vector<std::int64_t>& partners = hero->row->bothpartner;
        for (const auto& [battlePosition, battleKind] : battle) {
            // The lowest battle position with a matching kind wins; a zero kind matches nothing.
            if (battleKind != 0 &&
                std::find(partners.begin(), partners.end(), battleKind) != partners.end()) {
                candidate.bothPartnerOf = battleKind;
                break;
            }
        }
        const auto completing = completions.find(defineid);
        candidate.fateLinks = completing == completions.end() ? 0 : completing->second;
        candidate.colour = pickerColour(*hero);
        candidate.worn = inLineup.found;
        list.push_back(std::move(candidate));
    }
    // Each key is read once, beside its place in the bag's order (which breaks ties, as a stable sort
    // would): comparing the records themselves reached into each hero again at every comparison.
    std::vector<std::pair<HeroOrderKey, std::size_t>> order;
    order.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        order.emplace_back(heroOrderKey(list[i]), i);
    }
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::vector<HeroCandidate> sorted;
    sorted.reserve(list.size());
    for (const auto& [key, index] : order) {
        sorted.push_back(std::move(list[index]));
    }
    return sorted;
}

bool heroBefore(const HeroCandidate& a, const HeroCandidate& b) {
    return heroOrderKey(a) > heroOrderKey(b);
}

std::vector<EquipCandidate> equipCandidates(int position, int slot, bool hideWorn) {
    std::vector<EquipCandidate> list;
    const InventoryData& inventory = InventoryData::get();
    // The slot picks the bag together with its matching worn lookup; a slot that is neither fabao
    // nor soulwp falls to equipment.
    if (IsFabao(slot)) {
        collectEquipment(inventory.treasures(), position, slot, hideWorn, isFormationFabao, list);
    } else if (IsSoulwp(slot)) {
        collectEquipment(inventory.soulWeapons(), position, slot, hideWorn, isFormationHb, list);
    } else {
        collectEquipment(inventory.equipment(), position, slot, hideWorn, isFormationEquipment, list);
    }
    // Stable, so items with equal keys keep the order in which the bag lists them.
    std::stable_sort(list.begin(), list.end(), equipBefore);
    return list;
}

bool equipBefore(const EquipCandidate& a, const EquipCandidate& b) {
    // A linked item goes ahead of an unlinked one of any colour; then colour, level and refine
    // decide in turn.
    const auto key = [](const EquipCandidate& c) {
        return std::make_tuple(c.fateLink, c.colour, c.level, c.refine);
    };
    return key(a) > key(b);
}

int unlockTotal(std::int64_t playerLevel) {
    // Starts at 1, so three positions whose lock level is at or below the player's give 4.
    int total = 1;
    for (int position = 1; position <= FormationTable::kPositions; ++position) {
        if (FormationLockLevel[static_cast<std::size_t>(position)] <= playerLevel) {
            ++total;
        }
    }
    return total;
}

// Position 1 gets no head here. With six battle positions, a total of 4 gives heads 2, 3, 4 and 3
// pages; a total of 7 gives heads 2 to 6, 6 pages and the reinforcement head.
StripLayout stripLayout(int unlockTotal, bool hiddenWeaponOpen) {
    StripLayout layout;
    const int battle = FormationTable::kBattlePositions;
    for (int i = 1; i <= std::min(unlockTotal - 1, battle - 1); ++i) {
        layout.heads.push_back(i + 1);
    }
    layout.battlePages = std::clamp(unlockTotal - 1, 0, battle);
    if (hiddenWeaponOpen) {
        // Up to a total equal to the battle count, the hidden weapon goes before the last head: 2,
        // 3, 4 become 2, 3, hidden weapon, 4. Above it, the index is the end of the list. A total
        // of 1 has no heads, and the index is held at 0.
        const int index = unlockTotal > battle ? battle - 1 : std::max(unlockTotal - 2, 0);
        const auto at = layout.heads.begin() + std::min<std::ptrdiff_t>(index, std::ssize(layout.heads));
        layout.heads.insert(at, kHiddenWeaponHead);
    }
    if (unlockTotal > battle) {
        // Added after the insert, so it stays the last head.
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
    // The slots below kBattleSlot must hold different kinds. With kind 7 already in one of them, a
    // spare 7 does not open another such slot, but it does open an empty battle slot.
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

// x and y are the box's centre. For a box at 100, 100 that is 40 wide and 60 high, and an
// otherWidth of 20, otherX must lie strictly between 80 and 120, and otherY above 100 up to 140 or
// from 60 to below 100. Half of otherWidth widens the vertical reach only.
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
