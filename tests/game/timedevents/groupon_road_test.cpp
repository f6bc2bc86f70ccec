// A player over the devserver gets the group buy's open notice on the way in, then its record and counts.

#include "game/login/LoginRoadFixture.h"

#include "app/ui/groupon/GrouponDataPool.h"
#include "app/ui/groupon/GrouponMsg.h"

namespace {

using GrouponRoadTest = LoginRoadFixture;

TEST_F(GrouponRoadTest, TheNoticeBringsTheRecordAndTheCounts) {
    ASSERT_NE(logInToMainCity(), nullptr);
    GrouponDataPool& pool = GrouponDataPool::get();
    ASSERT_TRUE(waitFor([&] { return pool.getInfoData().has_value() && pool.getAllCountByID(1) == 70; }));
    EXPECT_EQ(pool.getTab().size(), 6u);
    EXPECT_EQ(pool.getCurPrice(), 560) << "70 bought so far: the first tier";
    EXPECT_FLOAT_EQ(pool.getInfoData()->MaxTGJUseRate, 0.3f);
}

}  // namespace
