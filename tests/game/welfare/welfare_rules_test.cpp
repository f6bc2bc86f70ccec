// The welfare pages' rules as tables: the weekly welfare's bonus and discount rounding, its tiers, badge and
// countdown text, its chain and list orders; the VIP gift lists and countdown text; the beginner products'
// order.

#include "app/public/ActivityPagePacket.h"
#include "app/public/WelfarePacket.h"
#include "app/ui/activity/NewbiesWelfare.h"
#include "app/ui/activity/VipGift.h"
#include "app/ui/activity/Welfare.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A record with two tiers, full price from 0 purchases and 0.8 from 5. DisCountFactor is the
// record's own purchase counter, not a price factor; the factors sit in DisCount.
pkt::WeekBenefitsItem tiered(std::uint32_t factor) {
    pkt::WeekBenefitsItem item;
    item.DisCount = {{0, 1.0F}, {5, 0.8F}};
    item.DisCountFactor = factor;
    return item;
}

TEST(WelfareRules, BonusIsRoundedToTwoDecimalsThenUp) {
    struct Case {
        std::uint32_t count;
        float bonus;
        std::int64_t added;
    };
    // The rounding to two decimals comes first because a float factor is seldom exact: 10 x 0.3F
    // is slightly above 3, and rounding up at once would add 4. 10 x 0.25 = 2.5 still goes up to
    // 3, while 1 x 0.001 becomes 0.00 and adds nothing.
    for (const Case& c : std::vector<Case>{{10, 0.25F, 3},
                                           {10, 0.3F, 3},
                                           {10, 0.0F, 0},
                                           {3, 0.1F, 1},
                                           {100, 0.07F, 7},
                                           {1, 0.001F, 0},
                                           {200000, 0.5F, 100000}}) {
        EXPECT_EQ(WelfareRules::bonusAmount(c.count, c.bonus), c.added) << c.count << " at " << c.bonus;
    }
}

TEST(WelfareRules, DiscountedPriceIsRoundedToTwoDecimalsThenUp) {
    struct Case {
        std::uint32_t count;
        float factor;
        std::int64_t price;
    };
    // A factor of 0 means no discount, so 100 stays 100 instead of becoming free. 99 x 0.5 = 49.5
    // is charged as 50, and 100 x 0.8F, a hair above 80, must not become 81.
    for (const Case& c : std::vector<Case>{{100, 0.8F, 80},
                                           {100, 0.7F, 70},
                                           {100, 0.0F, 100},
                                           {99, 0.5F, 50},
                                           {3, 0.33F, 1},
                                           {100, 1.0F, 100}}) {
        EXPECT_EQ(WelfareRules::discountedPrice(c.count, c.factor), c.price) << c.count << " at " << c.factor;
    }
}

TEST(WelfareRules, TiersAndTheBadge) {
    const pkt::WeekBenefitsItem below = tiered(3);
    ASSERT_NE(WelfareRules::currentTier(below, 3), nullptr);
    EXPECT_FLOAT_EQ(WelfareRules::currentTier(below, 3)->DisCount, 1.0F);
    ASSERT_NE(WelfareRules::nextTier(below, 3), nullptr);
    // LimitCount and the counter are unsigned, so the difference is meaningful just because
    // nextTier returns a tier that lies above the count: 5 - 3 = 2.
    EXPECT_EQ(WelfareRules::nextTier(below, 3)->LimitCount - below.DisCountFactor, 2u) << "2 more purchases";
    // A tier's limit is inclusive: at exactly 5 purchases the 0.8 tier applies, and with no tier
    // above it nextTier gives null, which callers have to check.
    const pkt::WeekBenefitsItem reached = tiered(5);
    EXPECT_FLOAT_EQ(WelfareRules::currentTier(reached, 5)->DisCount, 0.8F);
    EXPECT_EQ(WelfareRules::nextTier(reached, 5), nullptr);
    pkt::WeekBenefitsItem late;
    late.DisCount = {{2, 0.9F}};
    EXPECT_EQ(WelfareRules::currentTier(late, 1), nullptr) << "a record below its first tier has none";
    // The badge shows the share of the price still paid, 0.8 as 80, not the 20 percent taken off.
    EXPECT_EQ(WelfareRules::badgeNumber(0.8F), 80);
    EXPECT_EQ(WelfareRules::badgeNumber(0.55F), 55);
    EXPECT_EQ(WelfareRules::badgeNumber(0.3F), 30);
}

TEST(WelfareRules, EndTimeText) {
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit. A unit that is zero is left out even
    // between two others, so 86460 reads as a day and a minute. Zero and negative times give an
    // empty text.
    for (const auto& [seconds, text] : std::vector<std::pair<std::int64_t, std::string>>{
             {90061, "1天1时1分1秒"}, {3600, "1时"}, {0, ""}, {-5, ""}, {59, "59秒"}, {86460, "1天1分"}}) {
        EXPECT_EQ(WelfareRules::endTimeText(seconds), text) << seconds;
    }
}

TEST(WelfareRules, CurrentFinishedAndRemaining) {
    pkt::WeekBenefitsItem item;
    EXPECT_TRUE(WelfareRules::isCurrent(item)) << "no Param is always current";
    // A record with Param is current once CurParam has caught up with it: progress 2 against day 3
    // is not enough, 3 is.
    item.Param = {0, 3};
    item.CurParam = {0, 2};
    EXPECT_FALSE(WelfareRules::isCurrent(item));
    item.CurParam = {0, 3};
    EXPECT_TRUE(WelfareRules::isCurrent(item));
    item.MaxCount = 2;
    // A count past the maximum still counts as finished. The fields are unsigned, so a plain 2 - 3
    // would wrap to a huge number; remaining has to stop at 0.
    item.CurCount = 3;
    EXPECT_TRUE(WelfareRules::isFinished(item));
    EXPECT_EQ(WelfareRules::remaining(item), 0u) << "held at 0";
}

// One day of a task chain. Type and key, the first Param, tell the chains apart, and day, the
// second, gives the place within one. CurParam repeats key and day, so the task's condition is
// met; finished just sets the count to the maximum of 1.
pkt::WeekBenefitsItem task(std::uint32_t id, WeekBenefitsType type, std::uint32_t key, std::uint32_t day,
                           bool finished) {
    pkt::WeekBenefitsItem item;
    item.DefineID = id;
    item.TabNum = 1;
    item.Type = static_cast<std::uint32_t>(type);
    item.Param = {key, day, 0};
    item.CurParam = {key, day};
    item.MaxCount = 1;
    item.CurCount = finished ? 1 : 0;
    return item;
}

// The list holds positions in the week's records, not ids, so each one is looked up through
// record(); the order is the one the page would show.
std::vector<std::uint32_t> shownIds() {
    WelfareData& data = WelfareData::get();
    std::vector<std::uint32_t> ids;
    for (std::size_t position : data.shownTaskList) {
        ids.push_back(data.record(position).DefineID);
    }
    return ids;
}

TEST(WelfareRules, EachChainShowsItsFirstUnfinishedDayAndTheLastDayStays) {
    WelfareData& data = WelfareData::get();
    // The data is a singleton shared by the tests of this binary, so it is cleared before use and
    // again at the end.
    data.reset();
    data.week.emplace();
    for (std::uint32_t day = 1; day <= 7; ++day) {
        data.week->List.push_back(task(day, WeekBenefitsType::Login, 0, day, day <= 6));
    }
    // Two recharge chains, keys 30 and 6, added out of key order. 22 is the second day of key 30
    // and stays hidden behind the unfinished 21.
    data.week->List.push_back(task(21, WeekBenefitsType::SingleCharge, 30, 1, false));
    data.week->List.push_back(task(22, WeekBenefitsType::SingleCharge, 30, 2, false));
    data.week->List.push_back(task(11, WeekBenefitsType::SingleCharge, 6, 1, false));
    // The order of these two calls matters: the first collects the positions to show, the second
    // sorts what was collected.
    setWelfareInfoList();
    sortWelfareInfoList();
    EXPECT_EQ(shownIds(), (std::vector<std::uint32_t>{7, 11, 21})) << "login before recharge; keys ascending";

    // Index 6 is day 7, the end of the login chain. With no unfinished day left the chain keeps
    // this record instead of vanishing, and being finished it drops below the open ones. Both
    // lists have to be built again after such a change.
    data.week->List[6].CurCount = 1;
    setWelfareInfoList();
    sortWelfareInfoList();
    EXPECT_EQ(shownIds(), (std::vector<std::uint32_t>{11, 21, 7})) << "the finished day 7 stays, last";
    data.reset();
}

// TabNum 2 sends the record to the discount list instead of the task list. Its single tier starts
// at 0 purchases, so the given factor applies from the first one.
pkt::WeekBenefitsItem offer(std::uint32_t id, std::uint32_t bought, std::uint32_t max, float factor) {
    pkt::WeekBenefitsItem item;
    item.DefineID = id;
    item.TabNum = 2;
    item.MaxCount = max;
    item.CurCount = bought;
    item.DisCount = {{0, factor}};
    return item;
}

TEST(WelfareRules, DiscountListOrder) {
    WelfareData& data = WelfareData::get();
    data.reset();
    data.week.emplace();
    // Offer 1 has the strongest discount, 0.5, but 5 of 5 are bought, so being sold out has to
    // outweigh the factor. Offer 2 has factor 0.0, which must not sort as the cheapest.
    data.week->List = {offer(1, 5, 5, 0.5F), offer(2, 0, 5, 0.0F), offer(3, 0, 5, 0.8F),
                       offer(4, 0, 5, 0.5F), offer(5, 2, 5, 0.5F), offer(6, 0, 3, 0.5F)};
    setWelfareInfoList();
    sortWelfareInfoList();
    std::vector<std::uint32_t> ids;
    for (std::size_t position : data.discountList) {
        ids.push_back(data.record(position).DefineID);
    }
    // 0.5: remaining 3 (5 and 6) before 5 (4), 5 before 6 by id; then 0.8; the undiscounted; sold out last.
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{5, 6, 4, 3, 2, 1}));
    data.reset();
}

// Rows for levels 1 to the given count. The id equals the level, so the expected lists below can
// be read as levels.
std::vector<VipGiftRow> vipRows(std::int64_t levels) {
    std::vector<VipGiftRow> rows;
    for (std::int64_t level = 1; level <= levels; ++level) {
        rows.push_back({level, level, 50, "活力礼包", 100 * level, {{52, 0, 60000}}, {{4, 40003, 5}}});
    }
    return rows;
}

// days and weeks are the levels whose daily or weekly gift is already taken; yesterday and
// lastWeek are the levels held then, where the claimable range starts.
pkt::SC_ActivityVipEnc vipState(std::vector<std::uint8_t> days, std::vector<std::uint8_t> weeks,
                                std::uint8_t yesterday, std::uint8_t lastWeek) {
    pkt::SC_ActivityVipEnc state;
    state.daybuylist = std::move(days);
    state.weekbuylist = std::move(weeks);
    state.yesterdayvip = yesterday;
    state.lastweekvip = lastWeek;
    return state;
}

TEST(VipGiftRules, DailyList) {
    const std::vector<VipGiftRow> rows = vipRows(7);
    struct Case {
        pkt::SC_ActivityVipEnc state;
        std::int64_t vip;
        std::int64_t maxVip;
        std::vector<std::int64_t> list;
        bool done;
    };
    // First case: levels 2 to 4 are open, 3 is taken and drops out, and 5 is added as a preview.
    // In the second, level 4 is taken but stays, being the current one. At the top level, 7 of 7,
    // there is no preview, and at level 0 the list still starts with 0.
    const std::vector<Case> cases{
        {vipState({3}, {}, 2, 0), 4, 15, {2, 4, 5}, false},
        {vipState({4}, {}, 4, 0), 4, 15, {4, 5}, true},
        {vipState({}, {}, 7, 0), 7, 7, {7}, false},
        {vipState({}, {}, 0, 0), 0, 15, {0, 1}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VipGiftRules::dailyList(c.state, c.vip, rows, c.maxVip), c.list) << "vip " << c.vip;
        EXPECT_EQ(VipGiftRules::dailyDone(c.state, c.vip), c.done) << "vip " << c.vip;
    }
    EXPECT_EQ(VipGiftRules::dailyRow(rows, 0), nullptr) << "level 0 has no row and its cell hides";
}

TEST(VipGiftRules, WeeklyList) {
    const std::vector<VipGiftRow> rows = vipRows(7);
    const pkt::SC_ActivityVipEnc state = vipState({}, {4}, 0, 3);
    std::vector<std::int64_t> ids;
    // The range runs from last week's level 3 to the current 5. Level 4 is bought, and unlike in
    // the daily list it is kept and moved behind the unbought ones.
    for (const VipGiftRow& row : VipGiftRules::weeklyList(state, 5, rows)) {
        ids.push_back(row.defineid);
    }
    EXPECT_EQ(ids, (std::vector<std::int64_t>{3, 5, 4}));
    EXPECT_FALSE(VipGiftRules::weeklyDone(state, 5, rows));
    // With last week at 3 and the level now 0 the range is empty, which must give an empty list
    // rather than rows counted downwards.
    EXPECT_TRUE(VipGiftRules::weeklyList(state, 0, rows).empty());
    EXPECT_TRUE(VipGiftRules::weeklyDone(state, 0, rows)) << "an empty range is done";
    EXPECT_TRUE(VipGiftRules::weeklyDone(vipState({}, {3, 4, 5}, 0, 3), 5, rows));
}

TEST(VipGiftRules, TimeTextAndTitles) {
    // Unlike the weekly page's text, the units below the first one stay even at zero: 3600 gives
    // the hour with 0 minutes and 0 seconds.
    for (const auto& [seconds, text] : std::vector<std::pair<std::int64_t, std::string>>{
             {90061, "1天1小时1分1秒"}, {59, "59秒"}, {3600, "1小时0分0秒"}, {61, "1分1秒"}}) {
        EXPECT_EQ(VipGiftRules::getTimeStr(seconds), text) << seconds;
    }
    EXPECT_EQ(VipGiftRules::dailyTitle(4), "vip4专属每日福利");
    EXPECT_EQ(VipGiftRules::dailyTitle(14), "GM2专属每日福利");
}

TEST(NewbiesWelfareRules, OnOfferInPositionOrderThenSoldOut) {
    NewbiesWelfareData& data = NewbiesWelfareData::get();
    data.reset();
    data.data.emplace();
    // BuyRecord pairs a product id with the number bought. The sort reads it from the shared data,
    // so it must be filled first. Each product's limit is 2: product 1 is sold out, 3 has one
    // left, and 2 has no record and counts as untouched.
    data.data->BuyRecord = {{1, 2}, {3, 1}};
    std::vector<BeginnerProduct> products{
        {1, 250, 2, 4, 40002, 10}, {2, 250, 2, 4, 40003, 10}, {3, 500, 2, 52, 0, 500000}};
    NewbiesWelfareRules::sortItemList(products);
    std::vector<std::uint32_t> ids;
    for (const BeginnerProduct& product : products) {
        ids.push_back(product.id);
    }
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{2, 3, 1}));
    // The vector was sorted in place, so index 1 is now product 3: limit 2 less 1 bought.
    EXPECT_EQ(data.remaining(products[1]), 1);
    data.reset();
}

}  // namespace
