#pragma once

// `AttributeWeight`: the order of attribute lists, heaviest first. The four base attributes lead, then
// their percentages, then the rates; keys without a weight weigh 0 and follow, by name.

#include <string>
#include <string_view>
#include <vector>

namespace AttributeWeight {

int weightOf(std::string_view key);
// The keys ordered heaviest first (equal weights by name).
std::vector<std::string> order(std::vector<std::string> keys);

}  // namespace AttributeWeight
