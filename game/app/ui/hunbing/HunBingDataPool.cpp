/*
 * Works out which materials can strengthen a soul weapon, fills the material slots from them, and
 * answers whether a weapon can be developed in any of four ways. Nothing is kept here: each call
 * reads the inventory and the config tables anew, so results follow the bag at once.
 * getCanStrongthItems is the centre, used by the automatic filling, the experience total and the
 * strengthening check. Display names, colours and animations all derive from the stage and
 * plus-number pair of getCurShowIndexByJJLevel.
 */
#include "app/ui/hunbing/HunBingDataPool.h"

#include "app/global/helper/Checks.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/common/LineupServices.h"
#include "app/ui/hunbing/HunBingTables.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

namespace HunBingDataPool {
namespace {

// This order carries through to autoAdd, which uses up the stones in the order they stand here.
constexpr std::int64_t kHunBingStones[] = {ITEM_ID_SWPQHS1, ITEM_ID_SWPQHS2, ITEM_ID_SWPQHS3};
constexpr std::int64_t kHunBingMaxCandidateColour = 3;

// Experience for one stone. Fragments are not known here and would give 0; getHunBingTotalExp
// gives them their own value.
std::int64_t hunBingStoneExp(std::int64_t stone) {
    switch (stone) {
        case ITEM_ID_SWPQHS1:
            return 10;
        case ITEM_ID_SWPQHS2:
            return 50;
        case ITEM_ID_SWPQHS3:
            return 100;
        default:
            return 0;
    }
}

std::int64_t heldCommon(std::int64_t id) {
    return InventoryData::get().GetItemCount(ItemShowType::nomalcom, id);
}

std::int64_t heldFragments(std::int64_t fragment) {
    return InventoryData::get().GetItemCount(ItemShowType::soulwpsp, fragment);
}

// Costs are written as reward type and id, while the bag counts by show type, so the pair is
// translated first. A cost with no show type counts as 0 held, which makes any positive cost
// unaffordable.
std::int64_t heldCost(std::int64_t rewardType, std::int64_t defineId) {
    const auto [listed, showType] = GlobalFun::rewardType2ItemShowType(defineId, rewardType);
    return showType ? static_cast<std::int64_t>(GlobalFun::getGoodsCount(*showType, listed)) : 0;
}

}  // namespace

// A type outside the table gives no value, and callers must test for that before using the
// fragment id.
std::optional<std::int64_t> HunBingTable(std::int64_t soulWeaponId) {
    static const std::map<std::int64_t, std::int64_t> table{
        {14001, 53003}, {14002, 53004}, {14003, 53005}, {14004, 53006}};
    const auto found = table.find(soulWeaponId);
    return found == table.end() ? std::nullopt : std::optional(found->second);
}

std::pair<std::vector<FreeMaterial>, std::vector<Candidate>> getCanStrongthItems(std::int64_t type,
                                                                                 const ChosenList& chosen,
                                                                                 const std::string& target) {
    std::map<std::int64_t, std::int64_t> chosenStones;
    std::int64_t chosenFragments = 0;
    std::set<std::string> chosenWeapons;
    // Each filled slot stands for one unit, so two slots with the same stone take two off its free
    // count.
    for (const std::optional<Material>& entry : chosen) {
        if (!entry) {
            continue;
        }
        if (entry->type == RewardType::commodity) {
            ++chosenStones[std::atoll(entry->itemid.c_str())];
        } else if (entry->type == RewardType::soulwpsp) {
            // A plain count is enough, because a weapon type has a single kind of fragment.
            ++chosenFragments;
        } else if (entry->type == RewardType::soulwp) {
            chosenWeapons.insert(entry->itemid);
        }
    }
    std::vector<FreeMaterial> free;
    for (const std::int64_t stone : kHunBingStones) {
        // Holding 5 of a stone with 2 already chosen leaves 3 free. A stone not chosen yet reads
        // as 0 from the map.
        const std::int64_t count = heldCommon(stone) - chosenStones[stone];
        if (count > 0) {
            free.push_back({stone, count, RewardType::commodity});
        }
    }
    if (const std::optional<std::int64_t> fragment = HunBingTable(type)) {
        const std::int64_t count = heldFragments(*fragment) - chosenFragments;
        if (count > 0) {
            free.push_back({*fragment, count, RewardType::soulwpsp});
        }
    } else {
        // Without a fragment the stones and spare weapons are still returned, so the rest keeps
        // working.
        engine::log::error("HunBingDataPool: soul-weapon type {} has no fragment", type);
    }
    std::vector<Candidate> candidates;
    for (const auto& [uuid, weapon] : InventoryData::get().soulWeapons()) {
        const pkt::InventorySoulWp& data = weapon->data;
        // Besides the target and the weapons already in a slot, this leaves out any that had work
        // put into them, show a colour above 3 or are being worn. Strengthening level 1 still
        // passes.
        if (data.defineid != type || uuid == target || chosenWeapons.contains(uuid) || data.qhlevel > 1 ||
            data.jjlevel > 0 || data.upstarlevel > 0 ||
            getHunbingShowColor(uuid) > kHunBingMaxCandidateColour ||
            LineupServices::get().soulWeaponWearer(uuid).found) {
            continue;
        }
        candidates.push_back({uuid, weapon, RewardType::soulwp});
    }
    return {std::move(free), std::move(candidates)};
}

ChosenList& autoAdd(std::int64_t type, ChosenList& chosen, const std::string& target) {
    // Brings the list to exactly five slots: an empty list gains five empty ones, and entries past
    // the fifth are dropped.
    chosen.resize(kMaterialSlots);
    // The free counts are taken once, already less the chosen entries. Filling slots below does
    // not change them, so no unit is counted off twice.
    const auto [free, candidates] = getCanStrongthItems(type, chosen, target);
    const auto put = [&chosen](Material material) {
        // The first gap from the left is filled. With slot 2 taken, 3 stones and 4 fragments free,
        // slots 1, 3 and 4 get stones and slot 5 a fragment.
        const auto empty = std::find(chosen.begin(), chosen.end(), std::nullopt);
        if (empty == chosen.end()) {
            return false;
        }
        *empty = std::move(material);
        return true;
    };
    for (const FreeMaterial& material : free) {
        for (std::int64_t unit = 0; unit < material.count; ++unit) {
            // Leaving at the first failed put also ends the count early, so a stack of thousands
            // costs only a few steps.
            if (!put({std::to_string(material.itemid), material.type})) {
                return chosen;
            }
        }
    }
    for (const Candidate& candidate : candidates) {
        if (!put({candidate.itemid, RewardType::soulwp})) {
            break;
        }
    }
    return chosen;
}

std::int64_t getHunBingTotalExp(std::int64_t type, const std::string& target) {
    std::int64_t total = 0;
    // Nothing is passed as chosen, so the whole stock counts, and spare weapons are left out.
    // Three 10-point stones and two fragments give 30 + 60 = 90. Binding directly to the pair's
    // member keeps the temporary pair alive for the loop.
    for (const FreeMaterial& material : getCanStrongthItems(type, {}, target).first) {
        total += material.count *
                 (material.type == RewardType::soulwpsp ? kFragmentExp : hunBingStoneExp(material.itemid));
    }
    return total;
}

// The first number is the display stage, the second the plus-number shown after the name.
std::pair<std::int64_t, std::int64_t> getCurShowIndexByLevel(std::int64_t type, std::int64_t advance) {
    return getCurShowIndexByJJLevel(type, advance);
}

// Colours start two above the stage: stage 0 is colour 2, stage 3 is colour 5.
std::int64_t getHunbingShowColorByLevel(std::int64_t type, std::int64_t advance) {
    return getCurShowIndexByJJLevel(type, advance).first + 2;
}

std::string getHunbingShowSpineByLevel(std::int64_t type, std::int64_t advance) {
    return "idle" + std::to_string(std::max<std::int64_t>(getCurShowIndexByJJLevel(type, advance).first, 1));
}

// A uuid that is not in the bag falls back to the first animation, so the caller always has a name
// to play.
std::string getHunbingShowSpine(const std::string& uuid) {
    const bag::SoulWpPtr weapon = getOneHbData(uuid);
    return weapon ? getHunbingShowSpineByLevel(weapon->data.defineid, weapon->data.jjlevel) : "idle1";
}

std::string getHunbingShowName(const std::string& uuid) {
    const bag::SoulWpPtr weapon = getOneHbData(uuid);
    if (!weapon) {
        return "";
    }
    std::string name = weapon->row != nullptr ? weapon->row->name : "";
    // A weapon at plus 2 with a title reads "name+2 【title】". The space after the number stays
    // even when no title follows.
    name += "+" +
            std::to_string(getCurShowIndexByJJLevel(weapon->data.defineid, weapon->data.jjlevel).second) +
            " ";
    const auto lines = static_cast<std::int64_t>(weapon->data.washs.size());
    if (const auto* title = gamedata::loader().row<gamedata::SoulWpTitleRow>(lines)) {
        name += "【" + title->swp_title + "】";
    }
    return name;
}

// One usable material of either kind is enough. The weapon itself is passed as target, so it never
// counts as its own material.
bool checkHunBingCanQiangHua(const std::string& uuid) {
    const bag::SoulWpPtr weapon = getOneHbData(uuid);
    if (!weapon) {
        return false;
    }
    const auto [free, candidates] = getCanStrongthItems(weapon->data.defineid, {}, uuid);
    return !free.empty() || !candidates.empty();
}

bool checkHunBingCanJingjie(const std::string& uuid) {
    const bag::SoulWpPtr weapon = getOneHbData(uuid);
    const auto* row =
        weapon ? gamedata::loader().row<gamedata::SoulWpJinjieRow>(weapon->data.defineid) : nullptr;
    // The present level is the index of the next step's costs: level 0 reads cost[0]. A level
    // equal to the list's size has no next step, and testing it here also keeps the index below in
    // range.
    if (row == nullptr || weapon->data.jjlevel >= row->cost.size()) {
        return false;
    }
    // Every cost must be covered; the first one that falls short decides.
    for (const gamedata::SoulWpCost& cost : row->cost[weapon->data.jjlevel]) {
        if (heldCost(cost.RewardType, cost.DefineID) < cost.Count) {
            return false;
        }
    }
    return true;
}

bool checkHunBingCanXilian(const std::string& uuid) {
    return getOneHbData(uuid) != nullptr && heldCommon(ITEM_ID_SWPWHS) > kWashStonesNeeded;
}

bool checkHunBingCanUpstar(const std::string& uuid) {
    const bag::SoulWpPtr weapon = getOneHbData(uuid);
    if (!weapon || weapon->data.upstarlevel >= kMaxStars) {
        return false;
    }
    const auto* row = gamedata::loader().row<gamedata::SoulWpUpstarRow>(weapon->data.defineid);
    // The table may list fewer steps than the star limit, so its size is checked as well before
    // indexing.
    if (row == nullptr || weapon->data.upstarlevel >= row->cost.size()) {
        return false;
    }
    const gamedata::SoulWpStarCost& cost = row->cost[weapon->data.upstarlevel];
    const std::optional<std::int64_t> fragment = HunBingTable(weapon->data.defineid);
    // The fragment is tested before it is read, so a type without one simply cannot be starred up.
    return heldCommon(ITEM_ID_SWPSXS) >= cost.count && fragment && heldFragments(*fragment) >= cost.hbsp;
}

// Stops at the first test that holds. An unknown uuid fails all four, so it gives false.
bool checkHunBingRed(const std::string& uuid) {
    return checkHunBingCanQiangHua(uuid) || checkHunBingCanJingjie(uuid) || checkHunBingCanXilian(uuid) ||
           checkHunBingCanUpstar(uuid);
}

// The result can be null, and the functions here that use it test it before reading the weapon.
bag::SoulWpPtr getOneHbData(const std::string& uuid) {
    return InventoryData::get().GetHunbingDataWithUUID(uuid);
}

}  // namespace HunBingDataPool
