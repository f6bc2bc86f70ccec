/*
 * Reads the title and body texts from the table on each call, so that no copy is kept here.
 */
#include "app/ui/shouzuruqing/WorldBossHelp.h"

#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/UIFactory.h"

HG_REGISTER_WINDOW(WorldBossHelp);

std::vector<RulesSection> WorldBossHelp::sections() const {
    return {{gamedata::getConsStr(116), gamedata::getConsStr(117)},
            {gamedata::getConsStr(118), gamedata::getConsStr(119)}};
}
