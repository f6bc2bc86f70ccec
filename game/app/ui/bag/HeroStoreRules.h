#pragma once

// The hero store's lists as plain functions over the inventory's records: the hero order, the hero list with
// its lineup marks, the fragment list, and the buttons a fragment row shows, which the equipment and wing
// stores share in their own variants.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/public/bagsystem/KeyedStore.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace HeroStoreRules {

// An orange hero at deification 12 or more counts as red.
std::int64_t effectiveQuality(std::int64_t color, std::int64_t fslevel);
// Quality, breakthrough, deification, level, awakening, destiny (higher first), then definition id (lower).
bool heroBefore(const bag::HeroRecord& a, const bag::HeroRecord& b);

enum class LineupMark { none, main, battle, reinforcement };
struct HeroEntry {
    bag::HeroPtr hero;
    LineupMark mark = LineupMark::none;
};
// The main hero first, then the battle, reinforcement and free groups, each in hero order. The battle and
// reinforcement sets hold the uuids of lineup positions 1-6 and 7-12.
std::vector<HeroEntry> buildHeroList(const UuidIndex<bag::HeroPtr>& heroes, const std::string& mainUuid,
                                     const std::set<std::string>& battle,
                                     const std::set<std::string>& reinforcement);

// Fragments one hero (or piece of equipment) of the fragment's quality takes; 0 for a quality out of range.
std::int64_t fragmentNeed(std::int64_t fragmentShowType, std::int64_t color);
// The composable fragments, then the rest; within each of the two, fragments of lineup heroes first, then
// quality and count (higher first), then definition id (lower first).
std::vector<bag::StackPtr> buildFragmentList(const std::map<std::int64_t, bag::StackPtr>& stacks,
                                             const std::set<std::int64_t>& lineupHeroIds);

// Which store's fragment row this is: the hero row has a second, lower item-source button beside compose,
// the equipment row offers the sources only below the need, the wing row never.
enum class FragmentRow { hero, equipment, wing };
struct FragmentButtons {
    bool quickCompose = false;
    bool compose = false;
    bool notEnough = false;
    bool source = false;
    bool lowerSource = false;
    bool operator==(const FragmentButtons&) const = default;
};
FragmentButtons fragmentButtons(FragmentRow row, std::int64_t count, std::int64_t need);

}  // namespace HeroStoreRules
