/*
 * Reads the columns whose names need special handling, by name or by number, into typed row
 * fields.
 */
#include "app/public/bagsystem/BagTables.h"

#include <string>

namespace bag {

void WingsRow::onLoaded(const Json& raw, ReadContext& context) {
    gamedata::readColumn(raw, "typeid", typeId, context);
}

// Entry 0 stays empty because colours start at 1. A colour whose column does not read also stays
// empty, not an empty attribute map.
void WingsQianghuaRow::onLoaded(const Json& raw, ReadContext& context) {
    for (std::size_t colour = 1; colour < qhlevelvalue.size(); ++colour) {
        AttrMap values;
        if (gamedata::readColumn(raw, "qhlevelvalue" + std::to_string(colour), values, context)) {
            qhlevelvalue[colour] = std::move(values);
        }
    }
}

void VipTimesRow::onLoaded(const Json& raw, ReadContext& context) {
    static constexpr std::string_view kPrefix = "bagLimit_";
    for (const auto& [column, value] : raw.items()) {
        if (column.rfind(kPrefix, 0) != 0) {
            continue;
        }
        // The text after the prefix must be a number: "bagLimit_3" fills bagLimit[3], while a
        // non-numeric ending is reported and skipped.
        const auto showType = gamedata::numericKey(std::string_view(column).substr(kPrefix.size()));
        if (!showType) {
            context.error("the column '" + column + "' names no show type");
            continue;
        }
        auto scope = context.enter(column);
        gamedata::readValue(value, bagLimit[*showType], context);
    }
}

}  // namespace bag
