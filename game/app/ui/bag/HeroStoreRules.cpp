/*
 * Sorts and classifies inventory records without touching any window, so the results depend only
 * on the arguments. Both list builders follow one pattern: drop unusable records, split the rest
 * into groups, sort each group by itself, then join the groups in a fixed order. `fragmentNeed`
 * supplies the threshold for the fragment list, and `fragmentButtons` takes such a threshold as an
 * argument, so list order and buttons agree when given the same need.
 */
#include "app/ui/bag/HeroStoreRules.h"

#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/enum/RewardEnums.h"

#include <algorithm>
#include <tuple>

namespace HeroStoreRules {
namespace {

constexpr std::int64_t kOrange = 5;
constexpr std::int64_t kRed = 6;
constexpr std::int64_t kRedDeification = 12;

// A stack without a config row gets target 0 and so counts as a lineup fragment only if the lineup
// set itself contains 0.
std::int64_t targetOf(const bag::StackRecord& fragment) {
    return fragment.row != nullptr ? fragment.row->sp_target : 0;
}

}  // namespace

// With colour 5, level 12 gives 6 while level 11 stays 5; other colours pass through whatever the
// level.
std::int64_t effectiveQuality(std::int64_t color, std::int64_t fslevel) {
    return color == kOrange && fslevel >= kRedDeification ? kRed : color;
}

bool heroBefore(const bag::HeroRecord& a, const bag::HeroRecord& b) {
    const auto keys = [](const bag::HeroRecord& hero) {
        const bag::HeroData& data = hero.data;
        // Tuples compare from left to right, so a later key matters only when all earlier ones are
        // equal: a red hero at level 1 precedes an orange one at level 100 unless the orange one
        // counts as red.
        return std::make_tuple(effectiveQuality(bag::colorOf(hero), data.fslevel), data.tplevel, data.fslevel,
                               data.level, data.jxlevel, data.tmlevel);
    };
    const auto left = keys(a);
    const auto right = keys(b);
    if (left != right) {
        return left > right;
    }
    return a.data.defineid < b.data.defineid;
}

// The first matching test wins, so a hero in both the battle and the reinforcement set is listed
// once, as battle.
std::vector<HeroEntry> buildHeroList(const UuidIndex<bag::HeroPtr>& heroes, const std::string& mainUuid,
                                     const std::set<std::string>& battle,
                                     const std::set<std::string>& reinforcement) {
    std::vector<HeroEntry> main;
    std::vector<HeroEntry> fighting;
    std::vector<HeroEntry> reinforcing;
    std::vector<HeroEntry> free;
    for (const auto& [uuid, hero] : heroes) {
        if (!hero) {
            continue;
        }
        if (uuid == mainUuid) {
            main.push_back({hero, LineupMark::main});
        } else if (battle.contains(uuid)) {
            fighting.push_back({hero, LineupMark::battle});
        } else if (reinforcement.contains(uuid)) {
            reinforcing.push_back({hero, LineupMark::reinforcement});
        } else {
            free.push_back({hero, LineupMark::none});
        }
    }
    // Dereferences without a check, which relies on the loop above having skipped null heroes.
    const auto order = [](const HeroEntry& a, const HeroEntry& b) { return heroBefore(*a.hero, *b.hero); };
    std::vector<HeroEntry> list = std::move(main);
    for (std::vector<HeroEntry>* group : {&fighting, &reinforcing, &free}) {
        std::sort(group->begin(), group->end(), order);
        list.insert(list.end(), group->begin(), group->end());
    }
    return list;
}

// Any show type other than `equipmentsp` is read from the partner table, so a new fragment kind
// would need its own branch.
std::int64_t fragmentNeed(std::int64_t fragmentShowType, std::int64_t color) {
    return fragmentShowType == ItemShowType::equipmentsp ? byQuality(COMPOSE_NUM::equipmentsp, color)
                                                         : byQuality(COMPOSE_NUM::partnersp, color);
}

std::vector<bag::StackPtr> buildFragmentList(const std::map<std::int64_t, bag::StackPtr>& stacks,
                                             const std::set<std::int64_t>& lineupHeroIds) {
    std::vector<bag::StackPtr> composable;
    std::vector<bag::StackPtr> rest;
    for (const auto& [defineid, stack] : stacks) {
        if (!stack || stack->data.count == 0) {
            continue;
        }
        // The test for a positive need matters: with need 0, a stack of 3 would otherwise pass as
        // composable.
        const std::int64_t need = fragmentNeed(ItemShowType::partnersp, bag::colorOf(*stack));
        (need > 0 && stack->data.count >= need ? composable : rest).push_back(stack);
    }
    const auto order = [&](const bag::StackPtr& a, const bag::StackPtr& b) {
        const bool aLineup = lineupHeroIds.contains(targetOf(*a));
        const bool bLineup = lineupHeroIds.contains(targetOf(*b));
        if (aLineup != bLineup) {
            return aLineup;
        }
        // Colour outranks count: 10 fragments of colour 5 come before 90 of colour 4.
        const auto left = std::make_tuple(bag::colorOf(*a), static_cast<std::int64_t>(a->data.count));
        const auto right = std::make_tuple(bag::colorOf(*b), static_cast<std::int64_t>(b->data.count));
        if (left != right) {
            return left > right;
        }
        // Gives equal stacks a fixed order, so rows don't swap places between reloads.
        return a->data.defineid < b->data.defineid;
    };
    // Sorting the groups apart keeps a lineup fragment that can't be composed yet from rising
    // above one that can.
    std::sort(composable.begin(), composable.end(), order);
    std::sort(rest.begin(), rest.end(), order);
    composable.insert(composable.end(), rest.begin(), rest.end());
    return composable;
}

// With a need of 30, a count of 29 sets `notEnough`, 30 to 59 sets `compose`, and 60 or more sets
// `quickCompose`; exactly one of the three is set.
FragmentButtons fragmentButtons(FragmentRow row, std::int64_t count, std::int64_t need) {
    FragmentButtons buttons;
    // A fragment without a known need can never be composed.
    if (need <= 0 || count < need) {
        buttons.notEnough = true;
        buttons.source = row != FragmentRow::wing;
        return buttons;
    }
    if (count >= 2 * need) {
        buttons.quickCompose = true;
    } else {
        buttons.compose = true;
    }
    // Reached only when the count covers the need, so `source` and `lowerSource` are never set
    // together.
    buttons.lowerSource = row == FragmentRow::hero;
    return buttons;
}

}  // namespace HeroStoreRules
