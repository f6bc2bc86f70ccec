/*
 * Fills the per-colour arrays from columns that carry the colour in their name, and reads them
 * back by colour.
 */
#include "app/public/config/EquipDevTables.h"

#include "app/public/config/ConfigValue.h"

#include <string>

namespace gamedata {

void EquipQianghuaRow::onLoaded(const Json& raw, ReadContext& context) {
    for (std::size_t colour = 2; colour <= 7; ++colour) {
        // The colour itself is the index, so bind_color2 lands in slot 2 and slots 0 and 1 stay 0.
        readColumn(raw, "bind_color" + std::to_string(colour), bind_color[colour], context);
    }
}

void EquipJinglianRow::onLoaded(const Json& raw, ReadContext& context) {
    for (std::size_t colour = 2; colour <= 7; ++colour) {
        readColumn(raw, "exp_color" + std::to_string(colour), exp_color[colour], context);
        readColumn(raw, "totalExp_color" + std::to_string(colour), totalExp_color[colour], context);
    }
}

double byColour(const std::array<double, 8>& columns, std::int64_t colour) {
    // The range test comes before the cast, so a negative colour or 8 never indexes the array.
    return colour >= 2 && colour <= 7 ? columns[static_cast<std::size_t>(colour)] : 0.0;
}

}  // namespace gamedata
