/*
 * Finds rows by id in the loader's land and event tables; the row type alone selects the table.
 */
#include "app/ui/jindixiulian/JinDiTables.h"

#include "app/public/config/GameDataLoader.h"

namespace JinDiTables {

const JdxlRow* landRow(std::int64_t landId) {
    return gamedata::loader().table<JdxlRow>().find(landId);
}

const JdxlEventRow* eventRow(std::int64_t eventId) {
    return gamedata::loader().table<JdxlEventRow>().find(eventId);
}

}  // namespace JinDiTables
