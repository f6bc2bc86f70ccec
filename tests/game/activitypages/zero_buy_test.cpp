// The zero-price gifts: the open level, and the road over the devserver: gift 1 bought opens gift 2, and two
// quick taps send one purchase.

#include "game/activitypages/ActivityPagesFixture.h"

#include "app/public/ZeroGiftPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/activity/LingYuanGouDataPool.h"
#include "app/ui/activity/LingYuanGouUI.h"

namespace {

// A 0 in the list marks a gift as bought, and the level is one past the highest such place. {1, 0,
// 1, 1} gives 3 although gift 1 is still unbought, and a 0 in the last place gives 5, past the
// four gifts. Without a list the level is 4.
TEST(ZeroBuyRules, TheOpenLevelFollowsTheHighestGiftBought) {
    struct Case {
        std::optional<std::vector<std::uint8_t>> list;
        int level;
    };
    const Case cases[] = {{std::nullopt, 4},   {{{1, 1, 1, 1}}, 1}, {{{0, 1, 1, 1}}, 2},
                          {{{1, 0, 1, 1}}, 3}, {{{0, 0, 0, 0}}, 5}, {{{1, 1, 1, 0}}, 5}};
    for (const Case& c : cases) {
        // Each case gets a pool of its own and not the shared one, so no list carries over into
        // the next case.
        LingYuanGouDataPool pool;
        pool.canbuylist = c.list;
        EXPECT_EQ(pool.getOpenLevel(), c.level) << (c.list ? c.list->size() : 0);
    }
    LingYuanGouDataPool before;
    EXPECT_FALSE(before.getTypeIsOpen(1)) << "before any push no gift can be bought";
}

class ZeroBuyRoadTest : public ActivityPagesTest {};

TEST_F(ZeroBuyRoadTest, GiftOneBoughtOpensGiftTwoAndASecondTapWaitsForTheReply) {
    login();
    // The list is pushed after the login. Until it is there the level would be 4 and no gift would
    // be open.
    ASSERT_TRUE(waitFor([] { return LingYuanGouDataPool::get().canbuylist.has_value(); }));
    LingYuanGouDataPool& pool = LingYuanGouDataPool::get();
    EXPECT_TRUE(pool.isOpen());
    EXPECT_EQ(pool.getOpenLevel(), 1);
    client.open(eUI::UI_LingYuanGou);
    auto window = client.window<LingYuanGouUI>(eUI::UI_LingYuanGou);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->giftButton(1)->isBright());
    EXPECT_FALSE(window->giftButton(2)->isBright());
    window->pressGift(2);
    EXPECT_EQ(lastTip(), "购买新手礼包后可开启");

    // The client does not run between the two presses, so the second one meets a purchase whose
    // reply is still outstanding.
    window->pressBuy(1);
    window->pressBuy(1);
    ASSERT_TRUE(answered(PktType::CS_BuyZeroReward, 1));
    EXPECT_EQ(received(PktType::CS_BuyZeroReward), 1u) << "the second tap waited for the reply";
    EXPECT_EQ(lastRewards(), (std::vector<RewardEntry>{{4, 40002, 10}, {52, 0, 100000}}));
    EXPECT_FALSE(pool.getTypeIsOpen(1));
    EXPECT_EQ(pool.getOpenLevel(), 2);
    EXPECT_TRUE(window->giftButton(2)->isBright()) << "gift 2 opens";
    window->pressGift(2);
    // Pages count from 0 and gifts from 1, so gift 2 is page 1.
    EXPECT_EQ(window->currentPage(), 1);

    // The count of answers runs on from the first purchase, hence 2 here. Reaching it also shows
    // that the reply released the block on further purchases.
    window->pressBuy(2);
    ASSERT_TRUE(answered(PktType::CS_BuyZeroReward, 2)) << "the next purchase goes once the reply came";
    EXPECT_EQ(pool.getOpenLevel(), 3);
}

}  // namespace
