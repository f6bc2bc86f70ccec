// The recharge welfare, the recharge ranking and the power ranking pages: their rules as tables, and the
// roads over the devserver (claims, refusals, the ranking's tabs and end panels, the power reward).

#include "game/activitypages/ActivityPagesFixture.h"

#include "devserver/DevServerActivityRanks.h"

#include "app/global/EVT.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/ActivityPagePacket.h"
#include "app/public/AllChargeRankPacket.h"
#include "app/public/AllChargeWelfarePacket.h"
#include "app/public/CommonPacketNightFair.h"
#include "app/public/InfiniteResourcePacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/activity/ActivityAllPeopleCharge.h"
#include "app/ui/activity/ActivityFightRank.h"
#include "app/ui/activity/ActivityQFCongZhiRank.h"
#include "app/ui/activity/RankPageParts.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/sevenDay/SevenDayDataPool.h"

#include "engine/ui/Controls.h"
#include "engine/ui/TouchInput.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// State 1 comes first, then 0, then 2, and equal states are ordered by ascending id. The numeric
// order of the states is therefore not the display order.
TEST(RanksRules, WelfareTiersSortByStateThenId) {
    struct Case {
        std::vector<std::pair<std::uint8_t, std::uint32_t>> tiers;  // id, state
        std::vector<std::uint8_t> order;
    };
    // In the second case tiers 4 and 2 have state 1 and tiers 3 and 1 have state 0, which gives 2,
    // 4 and then 1, 3. The third case has equal states and leaves the id to decide.
    const Case cases[] = {
        {{{1, 2}, {2, 0}, {3, 1}}, {3, 2, 1}},
        {{{4, 1}, {2, 1}, {3, 0}, {1, 0}}, {2, 4, 1, 3}},
        {{{2, 2}, {1, 2}}, {1, 2}},
    };
    for (const Case& c : cases) {
        std::vector<pkt::AllChargeWelfare> tiers;
        for (auto [id, state] : c.tiers) {
            tiers.push_back({id, 100, 0, state});
        }
        std::vector<std::uint8_t> ids;
        for (const pkt::AllChargeWelfare& tier : AllPeopleChargeRules::sorted(tiers)) {
            ids.push_back(tier.id);
        }
        EXPECT_EQ(ids, c.order);
    }
}

// The text is made from the end time plus one second and cut to the hour. An end at 23:59:59 thus
// reads as hour 0 of the following day, while 13:00:59 becomes 13:01:00 and stays at hour 13.
TEST(RanksRules, WelfareEndReadsTheNextSecond) {
    constexpr std::int64_t kDayStart = 1798560000;  // 2026-12-30 00:00 in the server's zone
    EXPECT_EQ(AllPeopleChargeRules::endText(kDayStart - 1), "2026年12月30日0时");
    EXPECT_EQ(AllPeopleChargeRules::endText(kDayStart + 13 * 3600 + 59), "2026年12月30日13时");
}

// The panel depends on the end time minus the current time. Above 0 the ranking is running, from 0
// down to -299 it has just ended, and from -300 on it is ended; the cases sit on both sides of
// each border.
TEST(RanksRules, RankingEndPanelByTimeLeft) {
    const std::pair<std::int64_t, QFEndPanel> cases[] = {
        {100, QFEndPanel::Running},    {1, QFEndPanel::Running},      {0, QFEndPanel::JustEnded},
        {-200, QFEndPanel::JustEnded}, {-299, QFEndPanel::JustEnded}, {-300, QFEndPanel::Ended},
        {-400, QFEndPanel::Ended},
    };
    constexpr std::int64_t kNow = 1798600000;
    for (auto [left, panel] : cases) {
        // endPanel() takes two absolute times, the end first and the present second, so the
        // difference is added to a fixed present.
        EXPECT_EQ(QFCongZhiRankRules::endPanel(kNow + left, kNow), panel) << "left " << left;
    }
}

// The end time is counted down first. Once it is at or below zero the text changes to the reward
// time, and when that is used up as well the text is empty.
TEST(RanksRules, PowerCountdownWritesOnlyPartsAboveZero) {
    struct Case {
        std::int64_t endLeft, rewardLeft;
        std::string text;
    };
    // 90061 seconds are 86400 + 3600 + 60 + 1, so all four parts appear. 86460 is one day and one
    // minute; the hour and second parts are zero and are left out, not written as 0.
    const Case cases[] = {
        {90061, 100, "结束时间：1天1时1分1秒"},
        {3600, 100, "结束时间：1时"},
        {0, 86460, "领奖时间：1天1分"},
        {-5, 59, "领奖时间：59秒"},
        {0, 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FightRankRules::countdown(c.endLeft, c.rewardLeft), c.text)
            << c.endLeft << " " << c.rewardLeft;
    }
}

// A claimed reward decides first, even with time left and no rank. Otherwise time left makes the
// button grey, and after the end rank 0 hides it while a real rank activates it. The tip is set in
// the active state alone.
TEST(RanksRules, PowerClaimButtonAndTip) {
    using C = FightRankClaim;
    struct Case {
        bool claimed;
        std::int64_t endLeft, rank;
        C state;
        bool tip;
    };
    const Case cases[] = {
        {false, 100, 3, C::Grey, false}, {false, 0, 0, C::Hidden, false},   {false, 0, 3, C::Active, true},
        {true, 0, 3, C::Claimed, false}, {true, 100, 0, C::Claimed, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FightRankRules::claimState(c.claimed, c.endLeft, c.rank), c.state);
        EXPECT_EQ(FightRankRules::tip(c.claimed, c.endLeft, c.rank), c.tip);
    }
    // Places 7 and 9 share the guid "me", and the later entry wins. A guid that is not in the list
    // gives 0, the same value that hides the claim button after the end.
    const std::vector<pkt::OneDay7Zdl> list{
        {1, "a", 10, 0, "", "", 1, 1}, {7, "me", 5, 0, "", "", 1, 1}, {9, "me", 4, 0, "", "", 1, 1}};
    EXPECT_EQ(FightRankRules::ownRank(list, "me"), 9) << "the last entry of the guid";
    EXPECT_EQ(FightRankRules::ownRank(list, "nobody"), 0);
}

class RanksTablesTest : public RepoTablesTest {};

// The index counts bands, not places: power[3] covers places 4 to 5 and charge[3] covers 4 to 10.
// A band of a single place is written without a range.
TEST_F(RanksTablesTest, BandsReadTheSampleTables) {
    const std::vector<FightRankBand> power = FightRankRules::bands();
    ASSERT_EQ(power.size(), 10u);
    EXPECT_EQ(FightRankRules::bandText(power[0]), "第1名");
    EXPECT_EQ(FightRankRules::bandText(power[3]), "第4-5名");
    EXPECT_EQ(power[9].rewards.front(), CommonAwardTips::make(52, 0, 1000000));
    const std::vector<QFRankBand> charge = QFCongZhiRankRules::bands();
    // Index 3 is the highest one read below, so at least four bands are needed; the exact size of
    // this table is left open, unlike that of the power table.
    ASSERT_GE(charge.size(), 4u);
    EXPECT_EQ(QFCongZhiRankRules::bandText(charge[3]), "第4-10名");
    EXPECT_EQ(QFCongZhiRankRules::bandText(charge[1]), "第2名");
}

// Both pages read their bands through the same walk: rows that are not objects drop out, a table that is
// missing or broken gives no rows rather than an exception, and a field that is not a number reads 0.
TEST(RanksRules, BandTablesKeepTheObjectRowsByKey) {
    // mkdtemp() replaces the six X characters inside the buffer it is given, so the pattern has to
    // be a writable string, and the folder path is taken from it only after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "hg_ranks_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    // The destructor also runs when an ASSERT leaves the test early. It resets the loader before
    // deleting the folder, so that later tests do not go on reading from a path that is gone.
    struct Cleanup {
        std::filesystem::path path;
        ~Cleanup() {
            gamedata::loader().reset();
            std::filesystem::remove_all(path);
        }
    } const cleanup{folder};
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the loader reads it. The keys are out of order and include 10, which a plain text
    // sort would put before 3.
    std::ofstream(folder / "bands.json")
        << R"({"10": {"min": 4, "max": "x"}, "2": 7, "3": {"min": 1.9}, "4": null, "1": {"max": 3}})";
    // The text breaks off inside an object, which makes this a parse failure, unlike the table
    // further down that has no file at all.
    std::ofstream(folder / "broken.json") << R"({"1": {"min": )";
    gamedata::loader().setDataFolder(folder.string() + "/");

    // The rows are returned as raw pointers, and all reads through them happen before the cleanup
    // resets the loader.
    const std::vector<const gamedata::Json*> rows = rankpage::tableRows("bands", "test page");
    ASSERT_EQ(rows.size(), 3u) << "the number row and the null row drop out";
    EXPECT_EQ(rankpage::number(*rows[0], "max"), 3) << "by key: 1, 3, 10";
    EXPECT_EQ(rankpage::number(*rows[0], "min"), 0) << "absent";
    // The value 1.9 becomes 1, so the fraction is dropped and not rounded.
    EXPECT_EQ(rankpage::number(*rows[1], "min"), 1) << "a fraction is cut";
    EXPECT_EQ(rankpage::number(*rows[2], "min"), 4);
    EXPECT_EQ(rankpage::number(*rows[2], "max"), 0) << "a string";
    EXPECT_TRUE(rankpage::tableRows("broken", "test page").empty());
    EXPECT_TRUE(rankpage::tableRows("missing", "test page").empty());
}

// Takes the three ranking pages through the devserver. Each test calls open() before login(),
// because the pages register from the states that arrive with the login.
class RanksRoadTest : public ActivityPagesTest {
  protected:
    void open() { server.featureState<devserver::ActivityRanksState>().open = true; }
    // Returns the server's own state by reference, so a test can change the reply codes, lists and
    // times that later answers are built from.
    devserver::ActivityRanksState& ranks() { return server.featureState<devserver::ActivityRanksState>(); }
    // Keeps the display order of the page, which is what the tests compare.
    std::vector<std::uint8_t> tierIds(const ActivityAllPeopleCharge& welfare) const {
        std::vector<std::uint8_t> ids;
        for (const pkt::AllChargeWelfare& tier : welfare.shownTiers()) {
            ids.push_back(tier.id);
        }
        return ids;
    }
    // Being listed is not the same as being registered: this looks for the entry in the activity
    // list, while isActivityPageRegistered() asks about the page.
    bool listed(ActivityType kind) const { return ActivityDataPool::get().findEntry(toInt(kind)) != nullptr; }
};

TEST_F(RanksRoadTest, WelfareRegistersOnTheFirstStateAndClaimsATier) {
    open();
    login();
    ASSERT_TRUE(isActivityPageRegistered(ActivityType::AllPeopleCharge))
        << "the enter-main state registered it";
    EXPECT_TRUE(listed(ActivityType::AllPeopleCharge));
    // The login may already have shown the waiting layer, so the count is noted here and only its
    // growth is checked.
    const std::size_t waited = shows(eUI::UI_WAITINGLAYER);
    // The login has already sent one such request, which is why this one is awaited as the second.
    send_CS_AllChargeWelfareMain(false);
    ASSERT_TRUE(answered(PktType::CS_AllChargeWelfareMain, 2));
    EXPECT_EQ(shows(eUI::UI_WAITINGLAYER), waited) << "the enter-main and new-day requests do not wait";
    auto welfare = page<ActivityAllPeopleCharge>(ActivityType::AllPeopleCharge);
    ASSERT_TRUE(welfare);
    EXPECT_TRUE(welfare->shownTiers().empty()) << "rows come with a state reply";
    // This is the event for showing the page. It sends the request itself, and its reply fills the
    // tiers that were empty until now.
    EventManager::sendEvent(evt::ACTIVITY_SETUPDATE{toInt(ActivityType::AllPeopleCharge)});
    ASSERT_TRUE(answered(PktType::CS_AllChargeWelfareMain, 3));
    EXPECT_GT(shows(eUI::UI_WAITINGLAYER), waited) << "showing the page waits for the state";
    // By the sort rule the order 1, 3, 2 fits tier 1 being claimable, tier 3 not yet and tier 2
    // already claimed.
    EXPECT_EQ(tierIds(*welfare), (std::vector<std::uint8_t>{1, 3, 2}));
    EXPECT_EQ(welfare->moneyLabel()->getString(), "6480元");
    EXPECT_NE(welfare->endTimeLabel()->getString(), "活动已结束");
    ASSERT_EQ(welfare->list()->getItemCount(), 3u);

    // Tier 3 is refused by the server. Checking the rewards as well shows that a refusal brings a
    // tip but no award window content.
    sendCS_AllChargeReward(3, 10000);
    ASSERT_TRUE(answered(PktType::CS_AllChargeReward, 1));
    EXPECT_EQ(lastTip(), "充值额度不足，奖励领取失败") << "a tier the server does not mark claimable";
    EXPECT_EQ(lastRewards(), std::vector<RewardEntry>{});

    sendCS_AllChargeReward(1, 1000);
    ASSERT_TRUE(answered(PktType::CS_AllChargeReward, 2));
    EXPECT_EQ(lastRewards(), (std::vector<RewardEntry>{CommonAwardTips::make(4, 40012, 100),
                                                       CommonAwardTips::make(52, 0, 200000)}));
    // Tier 1 now has the same state as tier 2, so the two are ordered by id behind tier 3.
    EXPECT_EQ(tierIds(*welfare), (std::vector<std::uint8_t>{3, 1, 2})) << "the claimed tier sinks";
    // The list entry itself stays after the last claim; only its tip goes out.
    const ActivityListEntry* entry = ActivityDataPool::get().findEntry(toInt(ActivityType::AllPeopleCharge));
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->tip) << "nothing is left to claim";
}

TEST_F(RanksRoadTest, WelfareErrorsTipOnlyWhenAskedAndDropTheListEntry) {
    open();
    login();
    auto welfare = page<ActivityAllPeopleCharge>(ActivityType::AllPeopleCharge);
    ASSERT_TRUE(welfare);
    // The code is changed after the login, so the page was registered and listed by a good state
    // before the error arrives.
    ranks().welfareCode = 2;
    // With true the request counts as asked for by the player, and an error in the reply may show
    // a tip.
    send_CS_AllChargeWelfareMain(true);
    ASSERT_TRUE(answered(PktType::CS_AllChargeWelfareMain, 2));
    EXPECT_EQ(lastTip(), "跨服未连接");
    EXPECT_EQ(welfare->endTimeLabel()->getString(), "活动已结束");
    EXPECT_FALSE(listed(ActivityType::AllPeopleCharge));

    ranks().welfareCode = 1;
    // The event makes the client send the request on its own, so the server sees a third one
    // without a call from the test.
    EventManager::sendEvent(EVT::TIME_TO_NEW_DAY);
    ASSERT_TRUE(answered(PktType::CS_AllChargeWelfareMain, 3));
    EXPECT_EQ(lastTip(), "") << "the new-day reply is quiet";
    EXPECT_FALSE(listed(ActivityType::AllPeopleCharge));

    // A good state alone does not bring the entry back. The window has to be closed first, and
    // then another good state has to arrive.
    ranks().welfareCode = 0;
    send_CS_AllChargeWelfareMain(true);
    ASSERT_TRUE(answered(PktType::CS_AllChargeWelfareMain, 4));
    EXPECT_FALSE(listed(ActivityType::AllPeopleCharge)) << "the open window keeps it out";
    // Sending this event marks the activity window as closed; only the reply after it can list the
    // entry again.
    EventManager::sendEvent(EVT::ACTIVITY_REMOVEPAGE);
    send_CS_AllChargeWelfareMain(true);
    ASSERT_TRUE(answered(PktType::CS_AllChargeWelfareMain, 5));
    EXPECT_TRUE(listed(ActivityType::AllPeopleCharge))
        << "after the window closed, a good state lists it again";
}

TEST_F(RanksRoadTest, WelfareAskAgainOnlyWhileThePageExists) {
    open();
    login();
    // The page is taken away before the error code is set, so the reply to the next request finds
    // none.
    EventManager::sendEvent(EVT::ACTIVITY_REMOVEPAGE);
    ranks().welfareCode = 4;
    send_CS_AllChargeWelfareMain(true);
    ASSERT_TRUE(answered(PktType::CS_AllChargeWelfareMain, 2));
    // The two requests are the one from the login and the one above. A third would mean that the
    // dropped reply had caused a new request.
    EXPECT_EQ(received(PktType::CS_AllChargeWelfareMain), 2u) << "no page: the reply is dropped";
    auto welfare = page<ActivityAllPeopleCharge>(ActivityType::AllPeopleCharge);
    ASSERT_TRUE(welfare);
    ranks().welfareCode = 4;
    send_CS_AllChargeWelfareMain(true);
    // The third request is the one just sent and the fourth comes from the page in answer to code
    // 4. The check uses at least four because the asking can go on while the code stands.
    ASSERT_TRUE(waitFor([&] { return received(PktType::CS_AllChargeWelfareMain) >= 4; }));
    // A good code takes away the reason for asking again before the test ends.
    ranks().welfareCode = 0;
}

TEST_F(RanksRoadTest, RankingTabsEndPanelsAndRows) {
    open();
    login();
    // This page is created directly, not through the fixture's page(), so the test adds it to the
    // scene and also has to remove it at the end.
    auto made = std::dynamic_pointer_cast<ActivityQFCongZhiRank>(ActivityQFCongZhiRank::create());
    ASSERT_TRUE(made);
    GameScene::current()->addChild(made);
    EXPECT_EQ(made->currentTab(), 1);
    EXPECT_EQ(made->shownPanel(), QFEndPanel::Ended) << "before any record";
    pkt::ActivityOneItem record;
    // The end time is an absolute number of seconds. An end 200 seconds ago lies within the 300
    // that still count as just ended; the 400 used further down do not.
    record.endtime = static_cast<std::uint32_t>(GlobalFun::getServerTime() - 200);
    // The static call reaches the page on screen and also sends a ranking request, so each later
    // call raises the number of requests by one.
    ActivityQFCongZhiRank::updateInfo(record, 77);
    ASSERT_TRUE(answered(PktType::CS_AllChargeRankMain, 1));
    EXPECT_EQ(made->shownPanel(), QFEndPanel::JustEnded);
    EXPECT_EQ(made->rankLabel()->getString(), GlobalFun::getConsStr(110200)) << "rank 0";
    EXPECT_EQ(made->rankList()->getItemCount(), 3u);
    EXPECT_FALSE(made->emptyLabel()->isVisible());
    // The list is compared with the page's own bands, so the test does not depend on how many the
    // table holds.
    EXPECT_EQ(made->rewardList()->getItemCount(), made->rankBands().size());

    record.endtime = static_cast<std::uint32_t>(GlobalFun::getServerTime() - 400);
    // The server's ranking is emptied before the update, because the update is what requests the
    // list again.
    ranks().chargeRanks.clear();
    ActivityQFCongZhiRank::updateInfo(record, 77);
    ASSERT_TRUE(answered(PktType::CS_AllChargeRankMain, 2));
    EXPECT_EQ(made->shownPanel(), QFEndPanel::Ended);
    EXPECT_TRUE(made->emptyLabel()->isVisible()) << "an empty ranking on tab 1";
    // The label for an empty ranking belongs to tab 1 and must vanish here although the ranking is
    // still empty.
    made->onFuncEvent(2);
    EXPECT_FALSE(made->emptyLabel()->isVisible());
    EXPECT_TRUE(made->rewardList()->isVisible());
    // A reply that arrives while tab 2 is open must not bring back the label or the ranking list
    // of tab 1.
    ActivityQFCongZhiRank::updateInfo(record, 77);
    ASSERT_TRUE(answered(PktType::CS_AllChargeRankMain, 3));
    EXPECT_EQ(made->currentTab(), 2) << "a reply leaves tab 2 on screen";
    EXPECT_FALSE(made->emptyLabel()->isVisible());
    EXPECT_FALSE(made->rankList()->isVisible());
    // Returning to tab 1 shows the label again without waiting for a further reply.
    made->onFuncEvent(1);
    EXPECT_TRUE(made->emptyLabel()->isVisible());
    made->removeFromParent();
}

TEST_F(RanksRoadTest, PowerRankingRegistersAndPaysAfterTheEnd) {
    open();
    login();
    ASSERT_TRUE(isActivityPageRegistered(ActivityType::FightRank)) << "SC_TopZdlMain with reward time left";
    auto power = page<ActivityFightRank>(ActivityType::FightRank);
    ASSERT_TRUE(power);
    // Opening the page sends the list request; the test itself sends none.
    ASSERT_TRUE(answered(PktType::CS_Day7ZdlGetList, 1));
    EXPECT_EQ(power->rankLabel()->getString(), "5");
    // Place 5 is a valid rank and time is left, so the button is visible but cannot be touched.
    EXPECT_TRUE(power->claimButton()->isVisible());
    EXPECT_FALSE(power->claimButton()->isTouchEnabled()) << "grey while the ranking runs";
    EXPECT_EQ(power->rankList()->getItemCount(), 4u) << "three players and the spacer";
    // The table has ten bands, so this list too holds one item more than its data.
    EXPECT_EQ(power->rewardList()->getItemCount(), 11u);

    // The end is set in two places: in the devserver's state, and below in the client's own pool,
    // which feeds the countdown.
    ranks().powerEndLeft = 0;
    // The first number is the time to the end and the second the reward time. With 0 and 90000 the
    // label changes to the reward text, and 86400 + 3600 reads as one day and one hour.
    SevenDayDataPool::get().setDayThreeEndTime(0, 90000);
    EventManager::sendEvent(EVT::SEVEN_UPDATETIME);
    EXPECT_EQ(power->timeLabel()->getString(), "领奖时间：1天1时");
    // Refreshes the page from the new times, after which the grey button has to be active.
    power->setBaseInfo();
    ASSERT_TRUE(power->claimButton()->isTouchEnabled());
    sendDay7ZdlGetRewardsEvent();
    ASSERT_TRUE(answered(PktType::CS_Day7ZdlGetRewards, 1));
    const std::vector<RewardEntry> rewards = lastRewards();
    ASSERT_EQ(rewards.size(), 4u);
    // The player is fifth, which falls in the band for places 4 and 5 that
    // BandsReadTheSampleTables reads as power[3].
    EXPECT_EQ(rewards.front(), CommonAwardTips::make(52, 0, 2500000)) << "the band of places 4 and 5";
    EXPECT_TRUE(power->claimedImage()->isVisible());
    EXPECT_FALSE(power->claimButton()->isVisible());
}

TEST_F(RanksRoadTest, PowerRankingWaitsForRewardTime) {
    open();
    ranks().loaded = false;
    login();
    ASSERT_TRUE(isActivityPageRegistered(ActivityType::FightRank));
    // The login has registered the page, so both the page and the flag in FightRankData are
    // undone. Otherwise the packets below could not show whether they register it.
    removeActivityByType(ActivityType::FightRank);
    FightRankData::get().registered = false;
    devserver::Session* session = server.latestSession(devserver::Side::Game);
    ASSERT_NE(session, nullptr);
    // The second number is the reward time left. With 0 nothing may be registered, and with 50 in
    // the second packet the page has to appear.
    server.send(*session, packetId(PktType::SC_TopZdlMain), pkt::SC_TopZdlMain{0, 0});
    client.step();
    // The client must have finished with the first packet before the page is checked, or a late
    // registration would go unnoticed.
    ASSERT_TRUE(idle());
    EXPECT_FALSE(isActivityPageRegistered(ActivityType::FightRank)) << "no reward time left";
    server.send(*session, packetId(PktType::SC_TopZdlMain), pkt::SC_TopZdlMain{0, 50});
    ASSERT_TRUE(waitFor([] { return isActivityPageRegistered(ActivityType::FightRank); }));
}

// A tap on a tab selects its box alone and shows its list: the rewards on tab 1, the ranking on tab 2.
TEST_F(RanksRoadTest, PowerRankingTabsSelectTheirBoxAndList) {
    open();
    login();
    auto power = page<ActivityFightRank>(ActivityType::FightRank);
    ASSERT_TRUE(power);
    // Raises the page above its siblings so that a tap at the position of a box reaches that box.
    // The step lets the change take effect before the first tap.
    power->setLocalZOrder(100000);
    client.step();
    // Looks the box up by its name at each call and gives null when the node is missing or of
    // another type, which the assertion below rules out for both tabs.
    const auto box = [&](int tab) {
        return dynamic_cast<engine::ui::CheckBox*>(under(*power, "CheckBox_pageBtn" + std::to_string(tab)));
    };
    ASSERT_TRUE(box(1) && box(2));
    // The sequence covers the change in both directions, and each pass checks both boxes and both
    // lists, so a box that stayed selected would show up.
    for (const int tab : {2, 1, 2}) {
        SCOPED_TRACE(tab);
        ASSERT_TRUE(engine::ui::tap(*box(tab)));
        EXPECT_EQ(box(1)->isSelected(), tab == 1);
        EXPECT_EQ(box(2)->isSelected(), tab == 2);
        EXPECT_EQ(power->rewardList()->isVisible(), tab == 1);
        EXPECT_EQ(power->rankList()->isVisible(), tab == 2);
    }
}

}  // namespace
