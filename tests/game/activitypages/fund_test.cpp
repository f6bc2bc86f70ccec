// The opening fund: the buyer digits and the row order, and the road over the devserver: the fund bought,
// the level-10 row claimed, a refused claim left claimable.

#include "game/activitypages/ActivityPagesFixture.h"

#include "app/public/ActivityPagePacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/activity/KaiFuJJ.h"

namespace {

// The base loads the repository's tables before each test and resets the loader after it, so the
// row counts, sums and order expected below come from the data folder and shift when the fund's
// tables are edited.
class FundRules : public RepoTablesTest {};

TEST_F(FundRules, BuyerDigitsSplitTheCountWithTheThousandsUncapped) {
    struct Case {
        std::uint32_t count;
        std::array<std::uint32_t, 4> digits;
    };
    // 12345 splits into 12, 3, 4 and 5: the first slot keeps every thousand and may exceed 9,
    // while the other three hold one digit each.
    const Case cases[] = {{0, {0, 0, 0, 0}},
                          {7, {0, 0, 0, 7}},
                          {305, {0, 3, 0, 5}},
                          {1000, {1, 0, 0, 0}},
                          {12345, {12, 3, 4, 5}}};
    for (const Case& c : cases) {
        EXPECT_EQ(KaiFuJJRules::buyerDigits(c.count), c.digits) << c.count;
    }
}

TEST_F(FundRules, ClaimableRowsComeFirstThenLockedThenClaimed) {
    // Rows 1 and 2 are already claimed, so at level 65 they drop behind the other six; ids stay
    // ascending inside a group.
    KaiFuJJData data;
    data.bought = 1;
    data.fundbackIds = {1, 2};
    const std::vector<FundBackRow> rows = KaiFuJJRules::fundBackRows();
    ASSERT_EQ(rows.size(), 8u);
    std::vector<std::int64_t> order;
    for (const FundBackRow& row : KaiFuJJRules::sortJJCfgTable(rows, data, 65)) {
        order.push_back(row.defineid);
    }
    EXPECT_EQ(order, (std::vector<std::int64_t>{3, 4, 5, 6, 7, 8, 1, 2}));
    // Collected and still collectable add up to the whole fund: 1500 + 13500 = 15000. Row 1 pays
    // 500, as the road test below shows, which leaves 1000 for row 2.
    EXPECT_EQ(KaiFuJJRules::calcCollectUnbind(data, rows), 1500);
    EXPECT_EQ(KaiFuJJRules::calcCanCollectAll(data, rows), 13500);

    // A fresh record has no purchase, and then even level 70 unlocks no row: the purchase counts
    // before the level.
    KaiFuJJData notBought;
    for (const FundBackRow& row : rows) {
        EXPECT_EQ(KaiFuJJRules::stateOf(notBought, row, 70), FundRowState::Locked) << row.defineid;
    }
    // Id 1 is listed as claimed while the buyer count is still 0. The count wins, so the row reads
    // as locked; at 30 buyers the same record reads as claimed.
    KaiFuJJData noBuyers;
    noBuyers.fundRewardIds = {1};
    const std::vector<FundRewardRow> welfare = KaiFuJJRules::fundRewardRows();
    ASSERT_EQ(welfare.size(), 12u);
    EXPECT_EQ(KaiFuJJRules::stateOf(noBuyers, welfare[0]), FundRowState::Locked)
        << "with no buyers nothing is reached or counted as claimed";
    noBuyers.buycount = 30;
    EXPECT_EQ(KaiFuJJRules::stateOf(noBuyers, welfare[0]), FundRowState::Claimed);
    EXPECT_EQ(KaiFuJJRules::stateOf(noBuyers, welfare[1]), FundRowState::Claimable)
        << "welfare rows need no purchase";
}

class FundRoadTest : public ActivityPagesTest {};

TEST_F(FundRoadTest, TheFundIsBoughtAndTheLevelTenRowClaimed) {
    login();
    // A reference to the shared record, so the checks further down see what each server reply has
    // written into it.
    const KaiFuJJData& data = KaiFuJJData::get();
    EXPECT_EQ(data.buycount, 35u);
    EXPECT_EQ(data.canbuy, 1);
    EXPECT_EQ(data.bought, 0);
    auto fund = page<KaiFuJJ>(ActivityType::KaiFuJJ);
    ASSERT_TRUE(fund);
    EXPECT_EQ(fund->fundList()->getItemCount(), 9u) << "eight rows and the spacer";
    EXPECT_EQ(fund->buyersLabel()->getString(), "已有35人购买");

    // setCoupons writes the amount to both the server's role and the client's bag, so the page's
    // own check and the server's charge work from the same balance.
    setCoupons(1000);
    fund->buyKaiFuJJ();
    EXPECT_EQ(shows(eUI::UI_ShopGoldNotEnough), 1u) << "1500 coupons are needed";
    EXPECT_FALSE(client.isShown(eUI::UI_CommonNewMessage));

    // 2000 covers the price of 1500 and leaves the 500 checked below. The purchase goes out only
    // once confirm() has run the message box's callback.
    setCoupons(2000);
    fund->buyKaiFuJJ();
    ASSERT_TRUE(confirm());
    ASSERT_TRUE(answered(PktType::CS_FundBuy, 1));
    EXPECT_EQ(data.bought, 1);
    EXPECT_EQ(data.buycount, 36u) << "the server's count after the purchase";
    EXPECT_TRUE(waitFor([] { return PlayerData::get().getUnbind() == 500; })) << "the price is in coupons";
    EXPECT_EQ(fund->collectedLabel()->getString(), "0礼券");
    EXPECT_EQ(fund->leftLabel()->getString(), "15000礼券");
    EXPECT_EQ(fund->fundRows().front().defineid, 1) << "level 10 reached at level 12";
    EXPECT_EQ(KaiFuJJRules::stateOf(data, fund->fundRows().front(), PlayerData::get().getLevel()),
              FundRowState::Claimable);

    // The claim is made by the row's defineid. Its 500 coupons move from one label to the other: 0
    // to 500 collected, 15000 to 14500 left.
    KaiFuJJMsg::getFundBack(1);
    ASSERT_TRUE(answered(PktType::CS_FundBack, 1));
    EXPECT_EQ(lastRewards(), (std::vector<RewardEntry>{{51, 0, 500}}));
    EXPECT_EQ(data.fundbackIds, (std::vector<std::uint32_t>{1}));
    EXPECT_EQ(fund->collectedLabel()->getString(), "500礼券");
    EXPECT_EQ(fund->leftLabel()->getString(), "14500礼券");
    EXPECT_EQ(fund->fundRows().back().defineid, 1) << "a claimed row goes last";

    // The 36 buyers are padded to four labels, 0, 0, 3 and 6, read here as one string.
    fund->selectedEvent(KaiFuJJRules::FULI);
    const auto digits = fund->digitLabels();
    EXPECT_EQ(
        digits[0]->getString() + digits[1]->getString() + digits[2]->getString() + digits[3]->getString(),
        "0036");
    // Welfare rows are claimed with a packet of their own, CS_FundReward, and this one pays reward
    // type 52 instead of the coupons' 51.
    KaiFuJJMsg::getReward(2);
    ASSERT_TRUE(answered(PktType::CS_FundReward, 1));
    EXPECT_EQ(lastRewards(), (std::vector<RewardEntry>{{52, 0, 400000}}));
}

TEST_F(FundRoadTest, ARefusedClaimStaysClaimableAndShowsNothing) {
    login();
    setCoupons(2000);
    auto fund = page<KaiFuJJ>(ActivityType::KaiFuJJ);
    ASSERT_TRUE(fund);
    fund->buyKaiFuJJ();
    ASSERT_TRUE(confirm());
    ASSERT_TRUE(answered(PktType::CS_FundBuy, 1));
    // The client thinks the player is at level 25; the server, at level 12, refuses the level-20 row.
    PlayerData::get().level = 25;
    fund->updateUI();
    // Counted before the claim, since the list of shown windows keeps growing from login on; only
    // the difference tells whether the refusal opened a pop-up.
    const std::size_t popups = shows(eUI::UI_CommonAwardTips);
    KaiFuJJMsg::getFundBack(2);
    ASSERT_TRUE(answered(PktType::CS_FundBack, 1));
    EXPECT_EQ(shows(eUI::UI_CommonAwardTips), popups) << "no reward for a refusal";
    EXPECT_TRUE(KaiFuJJData::get().fundbackIds.empty());
    // begin and end come from separate calls, which works only while fundRows() hands out the same
    // container each time.
    const auto row2 = std::find_if(fund->fundRows().begin(), fund->fundRows().end(),
                                   [](const FundBackRow& row) { return row.defineid == 2; });
    ASSERT_NE(row2, fund->fundRows().end());
    EXPECT_EQ(KaiFuJJRules::stateOf(KaiFuJJData::get(), *row2, 25), FundRowState::Claimable);
    const ActivityListEntry* entry = ActivityDataPool::get().findEntry(toInt(ActivityType::KaiFuJJ));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->tip) << "the rows left to claim keep the tip";
}

TEST_F(FundRoadTest, TheVipRefusalSendsNothing) {
    login(1);
    auto fund = page<KaiFuJJ>(ActivityType::KaiFuJJ);
    ASSERT_TRUE(fund);
    // Far more than the price, so that a lack of coupons cannot be what stops the purchase; VIP
    // level 1 is.
    setCoupons(5000);
    fund->buyKaiFuJJ();
    EXPECT_EQ(lastTip(), "英雄，达到GM2即可购买10倍返利基金哦~");
    EXPECT_EQ(received(PktType::CS_FundBuy), 0u);
}

}  // namespace
