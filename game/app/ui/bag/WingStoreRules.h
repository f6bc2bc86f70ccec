#pragma once

// The wing store's lists as plain functions: the compose need read from a wing's recipe, the worn-first wing
// list and the composable-first fragment list.

#include "app/public/bagsystem/ItemRecords.h"
#include "app/public/bagsystem/KeyedStore.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace WingStoreRules {

// The third field of `hecheng` ("wing-fragment-count"); 0 for a recipe that does not read as one, so such a
// fragment is never composable.
std::int64_t composeNeed(const std::string& hecheng);
// The need of the fragment's target wing; 0 without a target row.
std::int64_t fragmentNeed(const bag::StackRecord& fragment);

struct WingEntry {
    bag::WingPtr wing;
    bool worn = false;
    int position = 0;
};
using WornPosition = std::function<int(const std::string& uuid)>;
// Worn first, then quality and strengthen level (higher first), then definition id (higher first).
std::vector<WingEntry> buildWingList(const UuidIndex<bag::WingPtr>& wings, const WornPosition& wornAt);

struct FragmentEntry {
    bag::StackPtr fragment;
    std::int64_t need = 0;
    bool compose = false;
};
// Composable first, then the fragment's own quality and count (higher first), then definition id (lower).
std::vector<FragmentEntry> buildFragmentList(const std::map<std::int64_t, bag::StackPtr>& stacks);
bool canCompose(const std::vector<FragmentEntry>& fragments);

}  // namespace WingStoreRules

namespace WingStoreRules {

// The development keys in button order: strengthen, refine, feathering, advance, inlay.
inline constexpr std::array<const char*, 5> kDevelopmentKeys = {"qh", "jl", "yh", "jj", "xq"};
// Refine opens at breakthrough level 5; the other developments are open for every wing.
bool developmentUnlocked(std::size_t keyIndex, const bag::WingRecord& wing);
// Feathering is complete at 7 stars, advance at colour 7; inlay never. Strengthen and refine tops are the
// wing development's own and are not known here: never complete.
bool developmentComplete(std::size_t keyIndex, const bag::WingRecord& wing);

}  // namespace WingStoreRules
