/*
 * Adds scaled attribute maps together and reads one attribute by name, with 0 for a name
 * findAttrId does not know.
 */
#include "app/public/config/ConfigTypes.h"

namespace gamedata {

void addAttributes(AttrMap& sum, const AttrMap& bonus, double factor) {
    sum.add(bonus, factor);
}

double attribute(const AttrMap& map, std::string_view key) {
    const auto id = findAttrId(key);
    return id ? map.get(*id) : 0.0;
}

}  // namespace gamedata
