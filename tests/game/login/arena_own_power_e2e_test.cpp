// The arena ladder's own entry over the devserver carries the power the client's top bar shows, at login and
// after a level won in a checkpoint (which comes as the main hero's record again).

#include "game/login/LoginRoadFixture.h"

#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/arena/ArenaDataPool.h"
#include "app/ui/arena/ArenaMsg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

class ArenaOwnPowerRoad : public LoginRoadFixture {
  protected:
    // The power of the own entry on a ladder fetched now, or -1.
    long long ladderPower() {
        ArenaDataPool::get().getObjectList().clear();
        ArenaMsg::sendGetArenaListEvent();
        if (!waitFor([] { return !ArenaDataPool::get().getObjectList().empty(); })) {
            return -1;
        }
        const auto& list = ArenaDataPool::get().getObjectList();
        const auto own = std::find_if(list.begin(), list.end(), [](const ArenaObject& entry) {
            return entry.guid == PlayerData::get().getPalyerId();
        });
        return own == list.end() ? -1 : std::llround(own->fight);
    }
};

TEST_F(ArenaOwnPowerRoad, TheLaddersOwnEntryShowsTheTopBarsPowerBeforeAndAfterALevelUp) {
    ASSERT_NO_FATAL_FAILURE(enterForDungeons());
    EXPECT_EQ(ladderPower(), FormationRuntimeMgr::get().getZDL()) << "at login";

    // One experience point short of level 13: the checkpoint's win brings it.
    devserver::Session* session = server.latestSession(devserver::Side::Game);
    ASSERT_NE(session, nullptr);
    server.roleState(*session)->exp = 499;
    const std::int64_t level = PlayerData::get().getLevel();
    ASSERT_TRUE(ChapterMsg::reqEnterDup(1, 101, 6));
    ASSERT_TRUE(waitFor([&] { return PlayerData::get().getLevel() > level; })) << "the win's level";
    ASSERT_TRUE(idle());
    EXPECT_EQ(ladderPower(), FormationRuntimeMgr::get().getZDL()) << "after the level-up";
}

}  // namespace
