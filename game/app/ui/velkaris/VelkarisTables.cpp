/*
 * Reads the pass's config rows through the shared loader and adds two helpers on top of them. A
 * null row stands for a missing key, which `countLevels` uses as its stop.
 */
#include "app/ui/velkaris/VelkarisTables.h"

#include "app/public/config/GameDataLoader.h"

namespace VelkarisTables {

const VlkRow* season(std::int64_t number) {
    return gamedata::loader().row<VlkRow>(number);
}

const VlkLvRow* level(std::int64_t lv) {
    return gamedata::loader().row<VlkLvRow>(lv);
}

const VlkJiangLiRow* rewards(std::int64_t groupid) {
    return gamedata::loader().row<VlkJiangLiRow>(groupid);
}

const VlkMissionRow* mission(std::int64_t taskid) {
    return gamedata::loader().row<VlkMissionRow>(taskid);
}

const VlkShopRow* shop(std::int64_t defineid) {
    return gamedata::loader().row<VlkShopRow>(defineid);
}

const VlkBuyRow* offer(std::int64_t defineid) {
    return gamedata::loader().row<VlkBuyRow>(defineid);
}

// With rows 1, 2 and 4 the result is 2, as the walk stops at the gap. The count is not cached, so
// each call walks again.
int countLevels() {
    int count = 0;
    while (level(count + 1) != nullptr) {
        ++count;
    }
    return count;
}

const std::vector<VlkReward>& trackLevel(const VlkJiangLiRow* row, int track, int lv) {
    // Static, so that the returned reference stays valid after the call.
    static const std::vector<VlkReward> none;
    if (row == nullptr || track < 0 || static_cast<std::size_t>(track) >= row->tracks.size() || lv < 1) {
        return none;
    }
    const auto& levels = row->tracks[static_cast<std::size_t>(track)].levels;
    // Levels start at 1 and the vector at 0: level 1 reads element 0, and level 31 of a 30-level
    // track gives the empty list.
    return static_cast<std::size_t>(lv) <= levels.size() ? levels[static_cast<std::size_t>(lv - 1)] : none;
}

}  // namespace VelkarisTables
