#include "app/public/config/ConfigTypes.h"

namespace gamedata {

void addAttributes(AttrMap& sum, const AttrMap& bonus, double factor) {
    for (const auto& [key, value] : bonus) {
        sum[key] += value * factor;
    }
}

double attribute(const AttrMap& map, std::string_view key) {
    const auto found = map.find(key);
    return found == map.end() ? 0.0 : found->second;
}

}  // namespace gamedata
