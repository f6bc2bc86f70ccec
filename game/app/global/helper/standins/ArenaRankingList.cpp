#include "app/global/helper/standins/ArenaRankingList.h"

ArenaRankingList& ArenaRankingList::get() {
    static ArenaRankingList instance;
    return instance;
}
