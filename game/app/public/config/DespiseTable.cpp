/*
 * Reads the columns named 1 and 2, which cannot be C++ member names, by hand.
 */
#include "app/public/config/DespiseTable.h"

#include "app/public/config/ConfigValue.h"

namespace gamedata {

void DespiseRow::onLoaded(const Json& raw, ReadContext& context) {
    readColumn(raw, "1", first, context);
    readColumn(raw, "2", second, context);
}

}  // namespace gamedata
