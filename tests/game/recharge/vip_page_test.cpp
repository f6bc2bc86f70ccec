// The VIP page: the progress bar and the amount still needed as a table, the top level, the arrows that grey
// out at either end, the gift slots of a level's pack, and levels or rows the tables lack drawing nothing.

#include "game/recharge/RechargeFixture.h"

#include "app/global/EVT.h"
#include "app/global/GlobaVar.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/CommonEvents.h"
#include "app/ui/vip/VipUi.h"

#include "engine/ui/Button.h"

namespace rechargetest {
namespace {

TEST(VipRules, TheBarRoundsUpTheShareOfTheNextLevel) {
    struct Case {
        std::int64_t allnum;
        std::int64_t coin;
        int bar;
    };
    // The share is rounded up to a whole percent: 1 of 300 is 0.33 and gives 1, 299 of 300 is
    // 99.67 and gives 100. Zero stays 0, and a coin of 0 counts as a full bar, with no division by
    // zero.
    for (const Case& c :
         {Case{150, 300, 50}, Case{1, 300, 1}, Case{299, 300, 100}, Case{0, 60, 0}, Case{5, 0, 100}}) {
        EXPECT_EQ(VipRules::bar(c.allnum, c.coin), c.bar) << c.allnum << "/" << c.coin;
    }
}

class VipPageTest : public RechargeTest {
  protected:
    void SetUp() override {
        RechargeTest::SetUp();
        // Makes level 3 the highest, which is where the right arrow has to stop.
        GlobaVar::setCountedMaxima(3, 0);
    }
    std::shared_ptr<VipUi> open(std::int64_t level, std::int64_t allnum) {
        // The record is written before the window opens, because the page is drawn from it on
        // opening.
        PlayerData::get().vip = VipRecord{level, 0, 0, 0, 0, allnum, 0};
        client_->open(eUI::UI_VIPUI);
        client_->step();
        return client_->window<VipUi>(eUI::UI_VIPUI);
    }
};

TEST_F(VipPageTest, TheUpperPartShowsWhatTheNextLevelNeeds) {
    // Level 3 with 150 collected looks at level 4, which takes 300: 150 are still needed and the
    // bar stands at 50.
    const auto rules = VipRules::progress(3, 150, 15);
    ASSERT_TRUE(rules);
    EXPECT_EQ(rules->needed, 150) << "level 4 at 300";
    EXPECT_EQ(rules->bar, 50);
    EXPECT_EQ(rules->nextName, "VIP4");
    // With the maximum equal to the level there is no next level. The bar is full and the text
    // uses the level's own coin of 200, not the 5000 passed in.
    const auto top = VipRules::progress(3, 5000, 3);
    ASSERT_TRUE(top);
    EXPECT_TRUE(top->top);
    EXPECT_EQ(top->bar, 100);
    EXPECT_EQ(top->text, "200/200") << "the top level's coin twice";
    // The number decides between the two forms: 14 becomes GM2, so 12 is taken off, while 2
    // ignores the GM pattern and gives VIP2.
    EXPECT_EQ(VipRules::levelText(110352, "GM%s特权", 14), "GM2特权") << "above VIPGMFIRST";
    EXPECT_EQ(VipRules::levelText(110352, "GM%s特权", 2), "VIP2特权");

    auto page = open(1, 60);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->neededLabel()->getString(), "60") << "level 2 at 120";
    EXPECT_FLOAT_EQ(page->progressBar()->getPercent(), 50);
    EXPECT_FALSE(page->topLabel()->isVisible());
    EXPECT_EQ(page->levelTitle()->getString(), "VIP1福利");
}

TEST_F(VipPageTest, TheArrowsStopAtEitherEndAndTheGiftSlotsFollowThePack) {
    auto page = open(1, 150);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->giftSlot(0)->isVisible());
    EXPECT_TRUE(page->giftSlot(1)->isVisible());
    EXPECT_FALSE(page->giftSlot(2)->isVisible()) << "the level-1 pack has two entries";
    EXPECT_FALSE(page->chapterLinkShown()) << "a drawn level takes the chapter link out";

    // Two presses lead from level 1 to level 3, the maximum set in SetUp.
    page->right();
    page->right();
    EXPECT_EQ(page->shownLevel(), 3);
    EXPECT_FALSE(page->rightArrow()->isTouchEnabled()) << "greyed at the top level";
    // Slots are counted from 0 and keep their place in the pack: an empty second entry leaves a
    // gap, and the third does not move up.
    EXPECT_TRUE(page->giftSlot(2)->isVisible()) << "the level-3 pack has slots 1 and 3";
    EXPECT_FALSE(page->giftSlot(1)->isVisible());
    page->right();
    EXPECT_EQ(page->shownLevel(), 3) << "one more press changes nothing";
    EXPECT_EQ(page->levelTitle()->getString(), "VIP3福利");

    for (int press = 0; press < 3; ++press) {
        page->left();
    }
    EXPECT_EQ(page->shownLevel(), 0);
    EXPECT_FALSE(page->leftArrow()->isTouchEnabled());
    // The shown level does go down to 0, but the title still holds the text of level 1, the last
    // level drawn.
    EXPECT_EQ(page->levelTitle()->getString(), "VIP1福利") << "level 0 has no row: the lower part stays";
    page->left();
    EXPECT_EQ(page->shownLevel(), 0);
}

TEST_F(VipPageTest, ALevelPastTheTablesDrawsNothingAndTheBackButtonReopensTheBarrage) {
    // Raised above 16 so that level 16 is not the top and the page goes looking for row 17.
    GlobaVar::setCountedMaxima(20, 0);
    auto page = open(16, 10);
    ASSERT_TRUE(page) << "no viptimes row 17 and no vip row 16: nothing read past the tables";
    // Again 12 less than the level: 16 is shown as 4.
    EXPECT_EQ(page->badgeNumber()->getString(), "4") << "above VIPGMFIRST";
    // Starts empty, so a missing event can be told from one that carries false.
    std::optional<bool> barrage;
    EventManager::registEvent(
        EventHandler([&barrage](const evt::BRRRAGE_CONTROL& control) { barrage = control.show; }), this);
    ASSERT_TRUE(client_->tap("//Button_back"));
    EXPECT_EQ(barrage, true);
    // The handler writes to a local variable through a reference, so it must be gone before the
    // test returns.
    EventManager::removeObjectAllFunc(EVT::BRRRAGE_CONTROL, this);
    EXPECT_TRUE(client_->log().containsError("viptimes has no row 17")) << "the data fault is logged";
}

}  // namespace
}  // namespace rechargetest
