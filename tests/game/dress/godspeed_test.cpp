// The god-blessing rules the windows and the main city's red point share.

#include "game/dress/DressFixture.h"

#include "app/ui/shenjiang_shop/ShenYouMainUI.h"

namespace {

using namespace dresstest;

TEST_F(DressTest, BlessingsTakeTheLineupsLevelsAndNeedTheLineupToHold) {
    pkt::FormationPartnerPacket msg;
    msg.godspeed = {pkt::GodOne{1, 3}, pkt::GodOne{99, 9}};
    client.push(PktType::S2C_PlayerFormation, msg);
    const auto blessings = ShenYouMainUI::getGoldData();
    ASSERT_TRUE(blessings.contains(1));
    EXPECT_EQ(blessings.at(1).level, 3);
    EXPECT_FALSE(blessings.contains(99)) << "an id the table lacks is ignored";
    EXPECT_EQ(ShenYouMainUI::getMaxLevel(1), 5);

    // No battle heroes: no condition holds, so nothing is intact, nothing counts and no red point shows.
    EXPECT_EQ(ShenYouMainUI::checkOldGrade(1, 0), std::make_pair(true, std::int64_t{0}));
    EXPECT_EQ(ShenYouMainUI::checkOldGrade(1, 3), std::make_pair(false, std::int64_t{1}));
    EXPECT_FALSE(ShenYouMainUI::checkMianRed());
}

}  // namespace
