/*
 * Checks when a function of the game opens by player level or by VIP level, and which tip or
 * button the player gets before that. The fixture writes a small level_limit table for each test,
 * and the functions under test read it through the shared loader. Id 72 has no row in it and
 * serves as the missing-row case. The last test resets the loader, so that the same file is read
 * again under review mode.
 */
#include "DataFixture.h"

#include "app/public/config/LevelLimit.h"

namespace gamedata::testing {
namespace {

class LevelLimitTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        table("level_limit", R"({
          "16": {"defineid": 16, "OpenLevel": 16, "VipLevel": 2, "des": "日常副本"},
          "30": {"defineid": 30, "OpenLevel": 30, "VipLevel": 0, "des": "援军"},
          "57": {"defineid": 57, "OpenLevel": 0, "VipLevel": 4, "des": "战斗跳过"},
          "69": {"defineid": 69, "OpenLevel": 0, "VipLevel": 0, "des": "点金手"}
        })");
    }
};

TEST_F(LevelLimitTest, OpenByLevelOrByVip) {
    struct Case {
        std::int64_t func;
        std::int64_t level;
        std::int64_t vip;
        bool open;
        bool strict;
    };
    // Either route is enough for 16: level 16, or VIP 2 at level 10. A VipLevel of 0 is no route,
    // so 30 stays shut at level 29 even with VIP 9. An OpenLevel of 0 opens 57 to everyone, but
    // the strict check still asks for its VIP 4 and refuses 69, whose columns are both 0.
    const Case cases[] = {
        {16, 10, 2, true, true},   {16, 16, 0, true, true}, {16, 15, 1, false, false},
        {30, 29, 9, false, false}, {30, 30, 0, true, true}, {57, 1, 0, true, false},
        {57, 1, 4, true, true},    {69, 1, 0, true, false}, {72, 99, 15, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(funcIsOpen(c.func, c.level, c.vip), c.open) << c.func << " at " << c.level << "/" << c.vip;
        EXPECT_EQ(funcIsOpenStrict(c.func, c.level, c.vip), c.strict)
            << c.func << " at " << c.level << "/" << c.vip;
    }
    // A missing row reads as open level 0 here, although funcIsOpen above says closed for it. An
    // id may also be given as text.
    EXPECT_EQ(getOpenLevel(72), 0);
    EXPECT_EQ(getOpenVipLevel(16), 2);
    EXPECT_EQ(getOpenLevel("30"), 30);
}

TEST_F(LevelLimitTest, ClosedTipsNameTheirRoutes) {
    const auto withVip = funcClosedTip(16);
    ASSERT_TRUE(withVip.has_value());
    EXPECT_EQ(withVip->textId, kTextFuncClosedWithVip);
    // The tip with a VIP route carries one value more than the plain one, and the function's
    // description comes last in it.
    ASSERT_EQ(withVip->values.size(), 3u);
    EXPECT_EQ(withVip->values[2].toText(), "日常副本");
    const auto byLevel = funcClosedTip(30);
    EXPECT_EQ(byLevel->textId, kTextFuncClosed);
    ASSERT_EQ(byLevel->values.size(), 2u);
    EXPECT_EQ(byLevel->values[0].toText(), "30");
    EXPECT_FALSE(funcClosedTip(72).has_value());
}

TEST_F(LevelLimitTest, EntriesShowFiveLevelsEarly) {
    // Row 30 opens at 30, so its entry shows from 30 - 5 = 25 and not yet at 24.
    EXPECT_FALSE(funcOpenDisplay(30, 24, 0));
    EXPECT_TRUE(funcOpenDisplay(30, 25, 0));
    EXPECT_TRUE(funcOpenDisplay(16, 1, 2)) << "the VIP route shows the entry at once";
    EXPECT_TRUE(funcBtnVisible(72, 1, 0)) << "a missing row counts as open from level 0";
    EXPECT_FALSE(funcOpenDisplay(72, 99, 0));
    EXPECT_TRUE(log_.containsError("funcOpenDisplay: config table 'level_limit' has no row 72"));
}

TEST_F(LevelLimitTest, ReviewModeClosesTheVipRoutesOnIos) {
    // Review mode acts when the table is loaded, so the tables are dropped and both settings made
    // before the first read. The folder has to be named again after a reset; the file written by
    // SetUp is still there.
    loader().reset();
    loader().setDataFolder(folder_.string());
    loader().setReviewMode(true);
    loader().setPlatform(DevicePlatform::IOS);
    EXPECT_FALSE(funcIsOpen(16, 10, 15)) << "the VIP route never opens a function";
    EXPECT_TRUE(funcIsOpen(16, 16, 0));
    EXPECT_TRUE(funcIsOpen(57, 1, 0)) << "open level 0 opens it for everyone";
    EXPECT_EQ(funcClosedTip(16)->textId, kTextFuncClosed);
}

}  // namespace
}  // namespace gamedata::testing
