/*
 * Ranks attribute keys by a fixed weight table and sorts key lists by it.
 */
#include "app/public/enum/AttributeWeight.h"

#include <algorithm>
#include <map>

namespace AttributeWeight {

int weightOf(std::string_view key) {
    // Built on the first call and then reused; the keys view string literals, which outlive it.
    static const std::map<std::string_view, int> kWeights{
        {"maxhp", 100},       {"atk", 99},           {"def", 98},        {"mdef", 97},
        {"maxhppercent", 96}, {"atkpercent", 95},    {"defpercent", 94}, {"mdefpercent", 93},
        {"crichance", 90},    {"anticrichance", 89}, {"hit", 88},        {"dodge", 87},
        {"damadd", 86},       {"hurtsub", 85},       {"pvpdamadd", 84},  {"pvpdamsub", 83},
    };
    const auto found = kWeights.find(key);
    return found == kWeights.end() ? 0 : found->second;
}

std::vector<std::string> order(std::vector<std::string> keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const std::string& a, const std::string& b) {
        const int wa = weightOf(a);
        const int wb = weightOf(b);
        // Heavier first, so "hit" (88) precedes "dodge" (87); two unlisted keys both weigh 0 and
        // fall back to name order.
        return wa != wb ? wa > wb : a < b;
    });
    return keys;
}

}  // namespace AttributeWeight
