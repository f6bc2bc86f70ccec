/*
 * Builds the two sorted lists of the equipment store from inventory maps, without reading any
 * global state. Both builders work the same way: they drop empty entries, split the remainder into
 * a leading and a trailing group, sort each group with one comparison and join them. Because the
 * split comes first, a weak piece in the leading group still stands before a strong one in the
 * trailing group.
 */
#include "app/ui/bag/EquipStoreRules.h"

#include "app/public/enum/RewardEnums.h"
#include "app/ui/bag/HeroStoreRules.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <tuple>

namespace EquipStoreRules {

int kindRank(const std::string& pos) {
    constexpr std::array<std::string_view, 4> kinds = {"weapon", "head", "body", "gridle"};
    const auto found = std::find(kinds.begin(), kinds.end(), pos);
    // An unknown kind yields the end position, 4, and so sorts after gridle at 3.
    return static_cast<int>(found - kinds.begin());
}

bool equipBefore(const bag::EquipRecord& a, const bag::EquipRecord& b) {
    const auto keys = [](const bag::EquipRecord& piece) {
        return std::make_tuple(bag::colorOf(piece), static_cast<std::int64_t>(piece.data.djlevel),
                               static_cast<std::int64_t>(piece.data.level),
                               static_cast<std::int64_t>(piece.data.jllevel));
    };
    const auto left = keys(a);
    const auto right = keys(b);
    // The tuple compares its keys from left to right, so a later key counts only when the earlier
    // ones are equal. A quality 6 piece at level 1 goes before a quality 5 piece at level 80.
    if (left != right) {
        return left > right;
    }
    // The direction turns here: the smaller kind rank goes first. Two pieces equal in everything
    // are not before each other, as std::sort requires, and their order is then unspecified.
    return kindRank(a.row != nullptr ? a.row->pos : std::string()) <
           kindRank(b.row != nullptr ? b.row->pos : std::string());
}

std::vector<EquipEntry> buildEquipList(const UuidIndex<bag::EquipPtr>& equipment,
                                       const WornPosition& wornAt) {
    std::vector<EquipEntry> worn;
    std::vector<EquipEntry> rest;
    for (const auto& [uuid, piece] : equipment) {
        if (!piece) {
            continue;
        }
        // With no wornAt function every piece counts as unworn.
        const int position = wornAt ? wornAt(uuid) : 0;
        (position > 0 ? worn : rest).push_back({piece, position > 0, position});
    }
    const auto order = [](const EquipEntry& a, const EquipEntry& b) {
        return equipBefore(*a.equip, *b.equip);
    };
    std::sort(worn.begin(), worn.end(), order);
    std::sort(rest.begin(), rest.end(), order);
    worn.insert(worn.end(), rest.begin(), rest.end());
    return worn;
}

std::vector<bag::StackPtr> buildFragmentList(const std::map<std::int64_t, bag::StackPtr>& stacks,
                                             const std::set<std::int64_t>& wornEquipIds) {
    std::vector<bag::StackPtr> composable;
    std::vector<bag::StackPtr> rest;
    for (const auto& [defineid, stack] : stacks) {
        if (!stack || stack->data.count == 0) {
            continue;
        }
        // The need depends on quality. A need of 0 or less means the stack is never composable;
        // with a need of 30, a count of 30 already is.
        const std::int64_t need =
            HeroStoreRules::fragmentNeed(ItemShowType::equipmentsp, bag::colorOf(*stack));
        (need > 0 && stack->data.count >= need ? composable : rest).push_back(stack);
    }
    const auto order = [&](const bag::StackPtr& a, const bag::StackPtr& b) {
        if (bag::colorOf(*a) != bag::colorOf(*b)) {
            return bag::colorOf(*a) > bag::colorOf(*b);
        }
        const bool aWorn = a->row != nullptr && wornEquipIds.contains(a->row->sp_target);
        const bool bWorn = b->row != nullptr && wornEquipIds.contains(b->row->sp_target);
        if (aWorn != bWorn) {
            return aWorn;
        }
        if (a->data.count != b->data.count) {
            return a->data.count > b->data.count;
        }
        // The definition id settles remaining ties, so stacks with different ids always have a
        // fixed order.
        return a->data.defineid < b->data.defineid;
    };
    std::sort(composable.begin(), composable.end(), order);
    std::sort(rest.begin(), rest.end(), order);
    composable.insert(composable.end(), rest.begin(), rest.end());
    return composable;
}

}  // namespace EquipStoreRules
