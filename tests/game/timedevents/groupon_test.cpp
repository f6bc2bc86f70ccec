// The group buy: prices by the server-wide count, the voucher cap from the 32-bit rate, the purchase check,
// the replies' effects on counts and score rewards, top button 11 and its claim countdown, and the windows'
// figures.

#include "game/timedevents/TimedEventsFixture.h"

#include "app/global/EVT.h"
#include "app/global/helper/Checks.h"
#include "app/public/GrouponPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/groupon/GrouponDataPool.h"
#include "app/ui/groupon/GrouponEvents.h"
#include "app/ui/groupon/GrouponMainUI.h"
#include "app/ui/groupon/GrouponMsg.h"
#include "app/ui/groupon/GrouponTables.h"
#include "app/ui/groupon/GrouponWindowIds.h"

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace timedevents {
namespace {

// Checks the group buy from the rules upwards: price, voucher cap and discount look as plain
// functions, then the data pool fed by replies, then the windows that show it. A record reply
// brings the two end times, the voucher rate, the player's own counts and the claimed rewards; a
// counts reply brings the server-wide counts, from which the price follows. Coupons, vouchers and
// score come from PlayerData, so a test sets them with money() before the step that reads them.
const GroupBuyRow& product1() {
    const GroupBuyRow* row = gamedata::loader().table<GroupBuyRow>().find(1);
    // The ASSERT macros need a function returning void, so a missing row is thrown instead, and
    // the test fails without a null being dereferenced.
    if (row == nullptr) {
        throw std::runtime_error("GroupBuy has no product 1");
    }
    return *row;
}

class GrouponPricingTest : public TimedEventsTest {};

TEST_F(GrouponPricingTest, ThePriceFallsWithTheServerWideCount) {
    // A tier starts at its count, not after it: 74 still costs 560 and 75 already costs 490. Each
    // further 75 takes off another 70 up to 300, and beyond the last tier the price stays at 280.
    const struct {
        std::uint32_t all;
        std::int64_t price;
    } cases[] = {{0, 560},   {74, 560},  {75, 490},  {149, 490}, {150, 420},
                 {225, 350}, {299, 350}, {300, 280}, {5000, 280}};
    for (const auto& c : cases) {
        EXPECT_EQ(GrouponPricing::priceOf(product1(), c.all), c.price) << "count " << c.all;
    }
    // A copy, so clearing the tiers leaves the loaded table untouched for the tests that follow.
    GroupBuyRow noTiers = product1();
    noTiers.DisCountAttached.clear();
    EXPECT_EQ(GrouponPricing::priceOf(noTiers, 500), 1400) << "no tier in force: the price before discount";
}

TEST(GrouponCapTest, TheVoucherCapRoundsTheFloatRateAtTwoDecimals) {
    // 0.35f lies a hair below 0.35, yet it has to count as 0.35: 420 x 0.35 gives 147, and 490 x
    // 0.35 = 171.5 becomes 172. Rates of 0 and 1 give no vouchers and the whole price.
    const struct {
        std::int64_t price;
        float rate;
        std::int64_t cap;
    } cases[] = {{560, 0.3f, 168},  {490, 0.3f, 147}, {420, 0.35f, 147},
                 {490, 0.35f, 172}, {280, 0.0f, 0},   {1400, 1.0f, 1400}};
    for (const auto& c : cases) {
        EXPECT_EQ(GrouponPricing::voucherCap(c.price, c.rate), c.cap) << c.price << " x " << c.rate;
    }
    // The float rate lies a hair above 0.3: rounding up the raw product would charge one voucher more.
    EXPECT_GT(560.0 * static_cast<double>(0.3f), 168.0);
}

TEST_F(GrouponPricingTest, DiscountsTakeTheColourOfTheirBand) {
    // The colour goes by the discount in tenths: 0.3 and 0.4 lie on two sides of one band edge,
    // 0.7 and 0.8 on two sides of another. 0 and 1.0 are no discount to show and stay white.
    const struct {
        double disCount;
        engine::Color3B colour;
    } cases[] = {{0.4, {113, 182, 249}}, {0.3, {255, 255, 90}}, {0.8, {71, 255, 71}},
                 {0.7, {113, 182, 249}}, {0.1, {255, 255, 90}}, {1.0, {255, 255, 255}},
                 {0.0, {255, 255, 255}}};
    for (const auto& c : cases) {
        EXPECT_EQ(GrouponLook::discountColor(GrouponLook::discountTenths(c.disCount)), c.colour)
            << c.disCount;
    }
    EXPECT_EQ(GrouponLook::discountText(GrouponLook::discountTenths(0.4)),
              gamedata::getConsStr(110785, {"4"}));
    // Half a tenth must survive the conversion: 0.35 reads as 3.5, while 0.4 reads as 4 without a
    // decimal.
    EXPECT_EQ(GrouponLook::discountText(GrouponLook::discountTenths(0.35)),
              gamedata::getConsStr(110785, {"3.5"}));
}

class GrouponTest : public TimedEventsTest {
  protected:
    // The level is set before ENTER_MAIN is sent, since the button depends on the function being
    // open at that level. The red point handler is registered only afterwards, so flags sent
    // during entry do not land in redFlags_.
    void SetUp() override {
        TimedEventsTest::SetUp();
        PlayerData::get().level = 70;
        EventManager::sendEvent(EVT::ENTER_MAIN);
        client_->step();
        EventManager::registEvent(
            EventHandler([this](const evt::GROUPON_SETREDPOINT& flag) { redFlags_.push_back(flag.red); }),
            this);
    }
    // The handler holds a raw pointer to this fixture and must be gone before the fixture is
    // destroyed.
    void TearDown() override {
        EventManager::removeObjectAllFunc(EVT::GROUPON_SETREDPOINT, this);
        TimedEventsTest::TearDown();
    }
    // The offset is signed, so at(-5) is a time already past; the sum is narrowed to the packet's
    // 32 bits only after the addition.
    static std::uint32_t at(std::int64_t offset) {
        return static_cast<std::uint32_t>(GlobalFun::getServerTime() + offset);
    }
    // By default buying ends in an hour and claiming an hour after that, so a test that passes its
    // own claim time moves only the second limit.
    void record(std::vector<pkt::GroupBuyItem> own = {}, std::vector<std::uint32_t> claimed = {},
                std::int64_t claimFor = 7200) {
        push(PktType::S2C_GetGroupBuyData,
             pkt::S2C_GetGroupBuyData{at(3600), at(claimFor), 0.3f, std::move(own), std::move(claimed)});
    }
    void money(double unbind, double vouchers, double score = 0) {
        PlayerData::get().MoneyBag[MoneyType::unbind] = unbind;
        PlayerData::get().MoneyBag[MoneyType::tgj] = vouchers;
        PlayerData::get().MoneyBag[MoneyType::tgjf] = score;
    }
    GrouponDataPool& pool() { return GrouponDataPool::get(); }
    // The flags in the order they were sent; the tests read the last one as the current state, so
    // at least one must have been sent before back() is called.
    std::vector<bool> redFlags_;
};

TEST_F(GrouponTest, BuyingNeedsThePriceInCouponsAndUsableVouchers) {
    record();
    ASSERT_EQ(pool().getCurPrice(), 560);
    // 400 + 100 = 500 falls short of 560, so the shortage window opens and no request goes out.
    // With 460 + 100 below, the sum meets the price exactly, and that is enough.
    money(400, 100);
    pool().buyEvent();
    client_->step();
    EXPECT_TRUE(client_->isOpen(eUI::UI_ShopGoldNotEnough)) << "560 > 400 + 100";
    EXPECT_EQ(client_->sentCount(PktType::C2S_GroupBuyProduct), 0u);
    client_->close(eUI::UI_ShopGoldNotEnough);
    money(460, 100);
    pool().buyEvent();
    const auto sent = client_->lastSent<pkt::C2S_GroupBuyProduct>(PktType::C2S_GroupBuyProduct);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->ProductID, 1u);
    // Of the 500 vouchers held only 560 x 0.3 = 168 may be used.
    money(300, 500);
    EXPECT_EQ(pool().getUsableVouchers(560), 168) << "the cap, not the vouchers held";
}

TEST_F(GrouponTest, APurchaseCountsOnAndTheCountsReplyCorrectsTheServerWideCount) {
    // The record lists product 2 only, so the entry for product 1 has to be made by the purchase
    // itself.
    record({{2, 3}});
    const std::size_t countRequests = client_->sentCount(PktType::C2S_GetGroupBuyNum);
    push(PktType::S2C_GroupBuyProduct, pkt::S2C_GroupBuyProduct{1, true, 500, 60, 1500, 40});
    const GrouponCount* entry = pool().getItemInfo(1);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Count, 1u);
    // The purchase raises the player's own count but does not guess the server-wide one; that
    // waits for the counts reply, which is why a request for it goes out.
    EXPECT_EQ(entry->AllCount, 0u);
    EXPECT_EQ(client_->sentCount(PktType::C2S_GetGroupBuyNum), countRequests + 1);
    const auto popup = takePopup();
    ASSERT_TRUE(popup.has_value());
    EXPECT_EQ(*popup, (std::vector<RewardEntry>{{4, 40334, 5}}));
    // 75 reaches the second tier, so the price drops to 490. The player's own count of 1 must
    // survive, as this reply speaks only of server-wide counts.
    push(PktType::S2C_GetGroupBuyNum, pkt::S2C_GetGroupBuyNum{{{1, 75}, {9, 4}}});
    EXPECT_EQ(pool().getAllCountByID(1), 75u);
    EXPECT_EQ(pool().getCountByID(1), 1u);
    EXPECT_EQ(pool().getAllCountByID(9), 4u) << "counts for a product not listed yet make its entry";
    EXPECT_EQ(pool().getCurPrice(), 490);

    push(PktType::S2C_GroupBuyProduct, pkt::S2C_GroupBuyProduct{2, false, 0, 0, 0, 0});
    EXPECT_EQ(pool().getCountByID(2), 3u) << "a refused purchase changes nothing";
    EXPECT_FALSE(takePopup().has_value());
    record();
    EXPECT_EQ(pool().getAllCountByID(1), 0u) << "a new record replaces the counts whole";
}

TEST_F(GrouponTest, TheRedPointFollowsUnclaimedRewardsWithinTheScore) {
    // A score of 1600 reaches the rewards at 500, 1000 and 1500. Even so the flag stays false
    // until a record tells which of them are claimed.
    money(0, 0, 1600);
    pool().showRedPoint();
    EXPECT_EQ(topButton(11), false) << "no record yet";
    EXPECT_EQ(redFlags_.back(), false);
    record({}, {500, 1000});
    EXPECT_EQ(topButton(11), true);
    EXPECT_EQ(redFlags_.back(), true) << "1500 is within the score";
    EXPECT_EQ(red(eUI::UI_GrouponMain), true);
    // A refused claim must leave the reward unclaimed. Only the accepted one below marks it, and
    // with no other unclaimed reward within 1600 the red point goes out.
    push(PktType::S2C_GetGroupBuyAchievement, pkt::S2C_GetGroupBuyAchievement{1500, false});
    EXPECT_FALSE(pool().getScoreRewardState(1500));
    push(PktType::S2C_GetGroupBuyAchievement, pkt::S2C_GetGroupBuyAchievement{1500, true});
    EXPECT_TRUE(pool().getScoreRewardState(1500));
    EXPECT_EQ(redFlags_.back(), false);
    EXPECT_EQ(red(eUI::UI_GrouponMain), false);
}

TEST_F(GrouponTest, TheButtonHidesWhenTheClaimTimeRunsOut) {
    // The claim time is 2 seconds off, and running 2.5 leaves room for the second tick.
    record({}, {}, 2);
    EXPECT_EQ(topButton(11), true);
    client_->runFor(2.5);
    EXPECT_EQ(pool().getCountDown(), 0);
    EXPECT_EQ(topButton(11), false) << "hidden though a record is held";
    record({}, {}, -5);
    EXPECT_EQ(topButton(11), false) << "a record past its claim time hides it at once";
    // One level below the opening level. The record pushed next has hours of claim time, so the
    // level alone keeps the button hidden.
    PlayerData::get().level = GlobalFun::getOpenLevel(GrouponDataPool::kFunction) - 1;
    record();
    EXPECT_EQ(topButton(11), false) << "function 60 is not open yet";
}

TEST_F(GrouponTest, TheWindowsShowThePriceAndTheVoucherShare) {
    money(1000, 100);
    record();
    client_->open(eUI::UI_GrouponMain);
    client_->step();
    // The window is already open, so the price has to follow the reply in place: 420 at 150
    // bought, then back to 560 at 0.
    push(PktType::S2C_GetGroupBuyNum, pkt::S2C_GetGroupBuyNum{{{1, 150}}});
    EXPECT_EQ(client_->text("//Text_pirce"), "420");
    push(PktType::S2C_GetGroupBuyNum, pkt::S2C_GetGroupBuyNum{{{1, 0}}});
    EXPECT_EQ(client_->text("//Text_pirce"), "560");
    EXPECT_EQ(client_->text("//Text_card"), "100）") << "the vouchers held, below the cap";
    EXPECT_EQ(client_->text("//Text_buyLimit"), gamedata::getConsStr(8190, {15}));
    // The main window shows the smaller of cap and vouchers held, 100 here, while this one shows
    // the cap of 168.
    client_->open(eUI::UI_GrouponTips);
    client_->step();
    EXPECT_EQ(client_->text("//Text_getnum"), "168）") << "the cap, not lowered by the vouchers held";
    auto* rich = dynamic_cast<engine::ui::RichText*>(client_->find("//RichText_pay"));
    ASSERT_NE(rich, nullptr);
    const std::string pay = client_->text("//RichText_pay");
    // The payment splits 560 into 100 vouchers and 460 coupons. Searching for the figures leaves
    // the wording round them free.
    EXPECT_NE(pay.find("460"), std::string::npos) << pay;
    EXPECT_NE(pay.find("100"), std::string::npos) << pay;
}

TEST_F(GrouponTest, TheBuyButtonGoesAtTheLimitAndAtTheEnd) {
    // 15 bought is the product's limit, so the buy button gives way to the bought-out mark.
    record({{1, 15}});
    client_->open(eUI::UI_GrouponMain);
    client_->step();
    EXPECT_FALSE(client_->find("//Button_buy")->isVisible());
    EXPECT_TRUE(client_->find("//Image_geted")->isVisible());
    EXPECT_EQ(client_->text("//Text_buyLimit"), gamedata::getConsStr(8189));
    // Buying ended a second ago while claiming still runs. The window is closed and opened again
    // to be built from this record, and the end mark must then stand alone, without button,
    // bought-out mark or limit text.
    push(PktType::S2C_GetGroupBuyData, pkt::S2C_GetGroupBuyData{at(-1), at(3600), 0.3f, {}, {}});
    client_->close(eUI::UI_GrouponMain);
    client_->open(eUI::UI_GrouponMain);
    client_->step();
    EXPECT_TRUE(client_->find("//Image_end")->isVisible());
    EXPECT_FALSE(client_->find("//Button_buy")->isVisible());
    EXPECT_FALSE(client_->find("//Image_geted")->isVisible());
    EXPECT_FALSE(client_->find("//Text_buyLimit")->isVisible());
}

TEST_F(GrouponTest, AClaimedRewardMovesBehindTheUnclaimedOnes) {
    // 600 reaches only the first reward, at 500, so that is the one the claim button can ask for.
    money(0, 0, 600);
    record();
    client_->open(eUI::UI_GrouponReward);
    client_->step();
    auto window = client_->window<GrouponRewardUI>(eUI::UI_GrouponReward);
    ASSERT_TRUE(window);
    ASSERT_EQ(window->rows().front().defineid, 500);
    clearCover();
    ASSERT_TRUE(client_->tap("//Button_get"));
    const auto sent = client_->lastSent<pkt::C2S_GetGroupBuyAchievement>(PktType::C2S_GetGroupBuyAchievement);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->TGJF, 500u);
    // The row moves on the accepted reply: 1000 comes to the front and the claimed 500 goes behind
    // all the unclaimed rows, not just one place down.
    push(PktType::S2C_GetGroupBuyAchievement, pkt::S2C_GetGroupBuyAchievement{500, true});
    EXPECT_EQ(window->rows().front().defineid, 1000);
    EXPECT_EQ(window->rows().back().defineid, 500);
    const auto popup = takePopup();
    ASSERT_TRUE(popup.has_value());
    EXPECT_EQ(*popup, (std::vector<RewardEntry>{{68, 0, 100}}));
}

}  // namespace
}  // namespace timedevents
