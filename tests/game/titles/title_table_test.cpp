// The titles store over tables written by each case: the sections it builds and what it does without a
// readable `title` table.

#include "game/data/DataFixture.h"

#include "app/ui/designation/DesignationData.h"

namespace {

// The titles store is one shared object, so it is reset on both sides of a case: sections built
// from one case's table must not show up in the next.
class TitleTableTest : public gamedata::testing::DataTest {
  protected:
    // The reset comes before the case writes its table, so the store is built from that table when
    // the case first asks for data.
    void SetUp() override {
        DataTest::SetUp();
        DesignationData::get().reset();
    }
    void TearDown() override {
        DesignationData::get().reset();
        DataTest::TearDown();
    }
};

TEST_F(TitleTableTest, WithoutExclusiveRowsTheExclusiveSectionStillEndsTheOrderWithItsPlaceholder) {
    // Rows are given in reverse on purpose. Sections sort by type, 601 before 602, and rows by
    // weight, so 10 with weight 1 precedes 11 with weight 2. No row has the exclusive type.
    table("title", R"([
        {"defineid": 12, "Icon": "b", "TitleType": 602, "MatchName": "活动", "Picture": "huodong", "Weight": 5},
        {"defineid": 11, "Icon": "a", "TitleType": 601, "MatchName": "成长", "Picture": "chengzhang", "Weight": 2},
        {"defineid": 10, "Icon": "c", "TitleType": 601, "MatchName": "成长二", "Picture": "other", "Weight": 1}])");
    DesignationData& data = DesignationData::get();
    const auto& order = data.getOrderData();
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0]->titleType, 601);
    EXPECT_EQ(order[0]->matchName, "成长二") << "a section is named by its first row in weight order";
    EXPECT_EQ(order[0]->titleImg, "designation/other.png");
    ASSERT_EQ(order[0]->rows.size(), 2u);
    EXPECT_EQ(order[0]->rows[0]->defineid, 10);
    EXPECT_EQ(order[0]->rows[0]->Icon, "designation/c.png");
    EXPECT_EQ(order[1]->titleType, 602);
    EXPECT_EQ(order[2]->titleType, gamedata::kExclusiveTitleType);
    EXPECT_EQ(order[2]->matchName, "专属称号");
    EXPECT_EQ(order[2]->titleImg, "designation/gerendingzhi.png");
    ASSERT_EQ(order[2]->rows.size(), 1u);
    EXPECT_TRUE(order[2]->rows[0]->USE);
    // Both parts count from 1: title 11 is the second row of the first section.
    EXPECT_EQ(data.getIndexPathWithTitleID(11), (DesignationIndexPath{1, 2}));
    EXPECT_EQ(data.getIndexPathWithTitleID(12), (DesignationIndexPath{2, 1}));
    EXPECT_FALSE(data.getIndexPathWithTitleID(0).has_value()) << "the placeholder has no id to find";
    // A second rewrite would turn the path into designation/designation/a.png.png.
    EXPECT_EQ(data.getDataWithDefineid(11)->Icon, "designation/a.png") << "rewritten once, not twice";

    // Holder lists rebuild the order; the placeholder stays one and last.
    data.insertExclusiveDatas({{"p", "s", "n", 99}});
    data.insertExclusiveDatas({{"p", "s", "n", 98}});
    // Fetched again rather than read through order, so the check sees the rebuilt sections.
    ASSERT_EQ(data.getOrderData().size(), 3u);
    EXPECT_EQ(data.getOrderData()[2]->rows.size(), 1u);
}

TEST_F(TitleTableTest, AnUnreadableTableIsLoggedAndLeavesOnlyTheExclusiveSection) {
    DesignationData& data = DesignationData::get();
    // No table was written here, and this first read is what makes the store try to load it and
    // log the error.
    ASSERT_EQ(data.getOrderData().size(), 1u);
    EXPECT_TRUE(data.getOrderData()[0]->rows[0]->USE);
    EXPECT_TRUE(log_.containsError("title table cannot be read"));
    EXPECT_FALSE(data.getDataWithDefineid(1001).has_value());
    // Wearing an id without a row must be harmless: there is no end time to arm and no bonus to
    // return.
    data.setCurTitleID(1001);
    EXPECT_EQ(data.expiryTimer(), 0) << "an unknown title arms nothing";
    EXPECT_FALSE(data.wornTitleAttr().has_value());
}

}  // namespace
