/*
 * Loads the outfit tables' numbered columns and computes skills, set bonuses, level caps and costs
 * from them. While a row loads, its onLoaded hook fills fixed arrays indexed by sex, colour or
 * level, and the later functions index those arrays directly after checking the range. The atlas
 * bonus builds on listedOutfits, so the `show` flag also decides which outfits a set needs.
 * Returned row pointers are borrowed from the loader's tables and must not be deleted.
 */
#include "app/public/config/OutfitTables.h"

#include <algorithm>

namespace gamedata {
namespace {

// Reads one column per index, with `last` included: prefix "bind" with 4 and 8 reads bind4 to
// bind8 into out[4] to out[8]. Entries outside the range keep their defaults, and the test against
// N stops a too large `last` from writing past the array.
template <class T, std::size_t N>
void readNumbered(const Json& raw, std::string_view prefix, std::array<T, N>& out, std::size_t first,
                  std::size_t last, ReadContext& context) {
    for (std::size_t index = first; index <= last && index < N; ++index) {
        readColumn(raw, std::string(prefix) + std::to_string(index), out[index], context);
    }
}

}  // namespace

void DressRow::onLoaded(const Json& raw, ReadContext& context) {
    readNumbered(raw, "faceID", faceID, 0, 1, context);
    readNumbered(raw, "modelid", modelid, 0, 1, context);
    readNumbered(raw, "comIcon", comIcon, 0, 1, context);
    readNumbered(raw, "bookid", bookid, 0, 1, context);
    readNumbered(raw, "ballid", ballid, 0, 1, context);
    // The text form of the export names the skill list `skilllist`.
    if (skill.empty()) {
        readColumn(raw, "skilllist", skill, context);
    }
}

// Only colours 4 to 8 have columns, so entries 0 to 3 stay empty. outfitStrengthenCost refuses the
// same colours; change both ranges together.
void DressQianghuaRow::onLoaded(const Json& raw, ReadContext& context) {
    readNumbered(raw, "shuxing", shuxing, 4, 8, context);
    readNumbered(raw, "bind", bind, 4, 8, context);
    readNumbered(raw, "item", item, 4, 8, context);
}

// Breakthrough columns start at colour 5, one later than the strengthen columns, and
// outfitBreakthroughCost checks for the same 5 to 8.
void DressTupoRow::onLoaded(const Json& raw, ReadContext& context) {
    readNumbered(raw, "shuxing", shuxing, 5, 8, context);
    readNumbered(raw, "bind", bind, 5, 8, context);
    readNumbered(raw, "item", item, 5, 8, context);
}

void DressTaozhuangRow::onLoaded(const Json& raw, ReadContext& context) {
    readNumbered(raw, "start", start, 1, 10, context);
}

// Works on a copy, so the table row keeps its full list. With skills {a, b, c, d}, level 100 gives
// {a, b}, level 160 gives {a, b, c} and level 240 gives {a, b, d}.
std::vector<std::int64_t> wornOutfitSkills(const DressRow& dress, std::int64_t strengthenLevel) {
    std::vector<std::int64_t> skills = dress.skill;
    // The replacement has to run before the cut to three below, which drops entry 4. A list of
    // three has nothing to swap in and keeps its own third skill.
    if (strengthenLevel >= kDressSuperComboLevel && skills.size() >= 4) {
        skills[2] = skills[3];
    }
    if (skills.size() >= 4) {
        skills.resize(3);
    }
    if (strengthenLevel < kDressComboLevel && skills.size() >= 3) {
        skills.resize(2);
    }
    return skills;
}

namespace {

void addStartMaps(AttrMap& sum, const DressTaozhuangRow& set, std::int64_t level) {
    // The cap of 10 keeps the index inside `start`, whose entry 0 is unused. Level 3 adds start1,
    // start2 and start3 together; level 0 adds nothing.
    for (std::int64_t n = 1; n <= std::min<std::int64_t>(level, 10); ++n) {
        addAttributes(sum, set.start[static_cast<std::size_t>(n)]);
    }
}

}  // namespace

AttrMap outfitAtlasBonus(const std::vector<OwnedOutfit>& owned) {
    std::map<std::int64_t, std::int64_t> breakthroughOf;
    for (const auto& outfit : owned) {
        // If the same outfit is passed twice, the later entry's level replaces the earlier one.
        breakthroughOf[outfit.dressId] = outfit.breakthroughLevel;
    }
    // Sets are built from listed outfits only, so a hidden member never blocks a set. Set id 0
    // means the outfit belongs to none.
    std::map<std::int64_t, std::vector<const DressRow*>> members;
    for (const DressRow* dress : listedOutfits()) {
        if (dress->taozhuangid != 0) {
            members[dress->taozhuangid].push_back(dress);
        }
    }
    AttrMap sum;
    for (const auto& [setId, dresses] : members) {
        const bool collected = std::all_of(dresses.begin(), dresses.end(), [&](const DressRow* dress) {
            // `contains` does not insert. Using operator[] here would add the missing outfit at
            // level 0 and make it look owned to later sets.
            return breakthroughOf.contains(dress->defineid);
        });
        // A set that is incomplete or has no row is skipped by the same null test.
        const auto* set = collected ? loader().row<DressTaozhuangRow>(setId) : nullptr;
        if (set == nullptr) {
            continue;
        }
        addAttributes(sum, set->addvalue);
        // The first member in table order sets the colour for the whole set. Above purple, the
        // lower breakthrough of the first two members decides how many start maps count: levels 3
        // and 5 add start1 to start3.
        if (dresses.front()->color > ColorType::Purple) {
            std::int64_t lower = breakthroughOf[dresses.front()->defineid];
            if (dresses.size() >= 2) {
                lower = std::min(lower, breakthroughOf[dresses[1]->defineid]);
            }
            addStartMaps(sum, *set, lower);
        }
    }
    return sum;
}

std::int64_t outfitMaxBreakthrough(std::int64_t color) {
    if (color == ColorType::Orange) {
        return 3;
    }
    if (color == ColorType::Red) {
        return 5;
    }
    // Orange and red are matched exactly above, so this line gives 10 to gold and every higher
    // colour number, and 0 to the rest.
    return color >= ColorType::Gold ? 10 : 0;
}

std::int64_t outfitStrengthenCap(std::int64_t playerLevel, std::int64_t maxPlayerLevel) {
    // With a level cap of 100, a player at level 50 may reach 100 and a player at level 120 stops
    // at 200.
    return std::min(2 * playerLevel, 2 * maxPlayerLevel);
}

std::optional<OutfitCost> outfitStrengthenCost(const DressRow& dress, std::int64_t strengthenLevel) {
    const auto* row = loader().row<DressQianghuaRow>(strengthenLevel + 1);
    // A missing next row means there is no further level to buy. The colour test must pass before
    // the cast below, because the colour is used as an array index.
    if (row == nullptr || dress.color < 4 || dress.color > 8) {
        return std::nullopt;
    }
    const auto color = static_cast<std::size_t>(dress.color);
    return OutfitCost{row->bind[color], row->item[color], {}};
}

std::optional<OutfitCost> outfitBreakthroughCost(const DressRow& dress, std::int64_t breakthroughLevel) {
    const auto* row = loader().row<DressTupoRow>(breakthroughLevel + 1);
    if (row == nullptr || dress.color < 5 || dress.color > 8) {
        return std::nullopt;
    }
    const auto color = static_cast<std::size_t>(dress.color);
    // The middle value is 0 because breakthroughs use no strengthen items; their materials go in
    // the reward list instead.
    return OutfitCost{row->bind[color], 0, row->item[color]};
}

std::optional<FaceModel> getFashionFaceModeByJob(std::int64_t dressId, std::int64_t sex) {
    const DressRow* dress = dressId == 0 ? nullptr : loader().row<DressRow>(dressId);
    // Sex indexes two-entry arrays, so values other than 0 and 1 are turned away along with a
    // missing outfit.
    if (dress == nullptr || (sex != 0 && sex != 1)) {
        return std::nullopt;
    }
    const auto index = static_cast<std::size_t>(sex);
    return FaceModel{dress->faceID[index], dress->modelid[index]};
}

const DressRow* outfitForItem(std::int64_t itemId) {
    // The two passes are deliberate: a `comid` match in a late row beats a timed item in an early
    // one. Merging the loops would let table order decide.
    const auto& rows = loader().table<DressRow>().rows();
    for (const auto& [id, dress] : rows) {
        if (dress->comid == itemId) {
            return dress.get();
        }
    }
    for (const auto& [id, dress] : rows) {
        for (const auto& timed : dress->limiteditem) {
            if (timed.itemid == itemId) {
                return dress.get();
            }
        }
    }
    return nullptr;
}

std::vector<const DressRow*> listedOutfits() {
    std::vector<const DressRow*> listed;
    for (const auto& [id, dress] : loader().table<DressRow>().rows()) {
        if (dress->show == 1) {
            listed.push_back(dress.get());
        }
    }
    return listed;
}

}  // namespace gamedata
