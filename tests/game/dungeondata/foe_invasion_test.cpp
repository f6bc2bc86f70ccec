// Foes on the elite chapters: the pushed list, the elite red point and the challenge replies.

#include "DungeonDataFixture.h"
#include "app/global/EVT.h"
#include "app/public/ChapterPacket.h"
#include "app/ui/FubenModule/CleanupExEvents.h"
#include "app/ui/FubenModule/FubenModule.h"

namespace dungeondatatest {
namespace {

// Drives the foe list through the two server packets that change it, the full list and a challenge
// reply, then reads the pool and the events it raised. A foe counts as beaten once its
// ChallengeTime is above 0, and the elite red point follows from whether an unbeaten one remains
// and whether the player's level opens the elite type.
class FoeInvasionTest : public DungeonDataTest {
  protected:
    void pushFoes(std::vector<pkt::DupFoeInfo> list) {
        pkt::S2C_GetFoeInvasionData msg;
        msg.List = std::move(list);
        push(PktType::S2C_GetFoeInvasionData, msg);
    }
    void won(std::uint32_t foeId, bool win = true) {
        pkt::S2C_ChallengeFoe reply;
        reply.FoeID = foeId;
        reply.WinFlag = win;
        push(PktType::S2C_ChallengeFoe, reply);
    }
    // Gives the state from the latest red point event for the elite type, skipping other types. It
    // is empty when no such event was recorded, which is not the same as off.
    std::optional<bool> elitePoint() {
        std::optional<bool> on;
        for (const EventArgs& args : calls(EVT::FUBEN_UPDATE_REDPOINT)) {
            if (args.get<std::int64_t>(0) == DT_Elite) {
                on = args.get<bool>(1);
            }
        }
        return on;
    }
};

TEST_F(FoeInvasionTest, APushedListIsSortedByChapterWithItsRows) {
    listen({EVT::FUBEN_UPDATE_ENEMYLIST});
    // The chapters arrive as 12065, 12001, 12044 and must come out ascending. Foe 1003 has no
    // table row, yet it stays in the list and only logs an error.
    pushFoes({{1002, 12065, 0}, {1001, 12001, 0}, {1003, 12044, 0}});
    std::vector<std::uint32_t> chapters;
    for (const auto& foe : pool().getEnemyInvasion()) {
        chapters.push_back(foe.ChapterID);
    }
    EXPECT_EQ(chapters, (std::vector<std::uint32_t>{12001, 12044, 12065}));
    EXPECT_EQ(count(EVT::FUBEN_UPDATE_ENEMYLIST), 1u);
    const auto* foe = pool().getEnemyData(12001);
    ASSERT_NE(foe, nullptr);
    ASSERT_NE(foe->pointInfo, nullptr);
    EXPECT_EQ(foe->pointInfo->Name, "黑风寨主");
    ASSERT_NE(foe->chapterInfo, nullptr);
    EXPECT_EQ(foe->chapterInfo->Order, 1);
    EXPECT_TRUE(client().log().containsError("foe 1003 has no foeinvasion row"));
}

TEST_F(FoeInvasionTest, BeatenFoesTurnTheEliteRedPointOff) {
    PlayerData::get().level = 60;
    listen({EVT::FUBEN_UPDATE_REDPOINT, EVT::FUBEN_UPDATE_ENEMYINFO});
    // The third value is ChallengeTime: 1001 is unbeaten and 1002 already beaten, both in chapter
    // 12001. One open foe is enough to keep the red point on.
    pushFoes({{1001, 12001, 0}, {1002, 12001, 1}});
    EXPECT_EQ(elitePoint(), true);
    EXPECT_FALSE(pool().isEnemyAllBack());
    EXPECT_TRUE(pool().isEnemyBack(1002));
    EXPECT_FALSE(pool().isEnemyBack(4040)) << "a foe not listed";
    EXPECT_EQ(pool().getEnemyData(12001)->FoeID, 1001u) << "the first unbeaten foe of the chapter";

    won(1001, false);
    EXPECT_EQ(pool().getEnemyDataWithFoeID(1001)->ChallengeTime, 0u) << "a loss leaves the foe";
    EXPECT_EQ(count(EVT::FUBEN_UPDATE_ENEMYINFO), 0u);
    // The win raises 1001 from 0 to 1 and reports its chapter, not the foe. With no unbeaten foe
    // left there, the chapter lookup returns null.
    won(1001);
    EXPECT_EQ(pool().getEnemyDataWithFoeID(1001)->ChallengeTime, 1u);
    ASSERT_EQ(count(EVT::FUBEN_UPDATE_ENEMYINFO), 1u);
    EXPECT_EQ(calls(EVT::FUBEN_UPDATE_ENEMYINFO)[0].get<std::int64_t>(0), 12001);
    EXPECT_EQ(elitePoint(), false) << "the last unbeaten foe and no box pending";
    EXPECT_TRUE(pool().isEnemyAllBack());
    EXPECT_EQ(pool().getEnemyData(12001), nullptr);
    won(4040);  // not listed: nothing but the red point again
    EXPECT_EQ(count(EVT::FUBEN_UPDATE_ENEMYINFO), 1u);
}

TEST_F(FoeInvasionTest, TheEliteRedPointWaitsForItsOpenLevel) {
    PlayerData::get().level = 10;
    listen({EVT::FUBEN_UPDATE_REDPOINT, EVT::UI_RED_POINT_OPEN, EVT::UI_RED_POINT_CLOSE});
    pushFoes({{1001, 12001, 0}});
    // This tests the optional itself, so it demands that no elite event was raised; an event
    // saying off would fail it.
    EXPECT_FALSE(elitePoint()) << "the elite type is not shown below its level";
    EXPECT_EQ(count(EVT::UI_RED_POINT_OPEN), 0u);
    EXPECT_EQ(count(EVT::UI_RED_POINT_CLOSE), 1u);
    // The level hides the red point but leaves the foe's own state alone, so it still counts as
    // unbeaten.
    EXPECT_TRUE(pool().isEnemyAllBack() == false);
    pushFoes({});
    EXPECT_TRUE(pool().isEnemyAllBack()) << "an empty list";
}

}  // namespace
}  // namespace dungeondatatest
