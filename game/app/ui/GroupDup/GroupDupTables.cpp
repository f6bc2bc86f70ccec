#include "app/ui/GroupDup/GroupDupTables.h"

namespace gamedata {

GongzhanshenjieRow groupDupRowOf(std::int64_t defineid) {
    for (const GongzhanshenjieRow* row : loader().table<GongzhanshenjieRow>().sequence()) {
        if (row->defineid == defineid) {
            return *row;
        }
    }
    return {};
}

std::vector<const GongzhanshenjieRow*> groupDupRowsOfDay(std::int64_t week) {
    std::vector<const GongzhanshenjieRow*> rows;
    for (const GongzhanshenjieRow* row : loader().table<GongzhanshenjieRow>().sequence()) {
        if (row->week == week) {
            rows.push_back(row);
        }
    }
    return rows;
}

}  // namespace gamedata

std::optional<gamedata::GongzhantitleRow> getTitleCfg(std::int64_t score, std::int64_t rank) {
    for (const gamedata::GongzhantitleRow* row :
         gamedata::loader().table<gamedata::GongzhantitleRow>().sequence()) {
        if (row->needintegral <= score && rank <= row->needsort) {
            return *row;
        }
    }
    return std::nullopt;
}
