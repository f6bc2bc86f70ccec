// The opening event's state: the configuration and the data joined in either order, the counters, the
// current day and the offer, the buy records, the top buttons and red points, and a return to login that
// leaves nothing of the last account to join.

#include "game/dayevents/DayEventsFixture.h"

#include "support/ProbeWindow.h"
#include "support/ShownNodes.h"

#include "app/global/CoreHooks.h"
#include "app/global/EVT.h"
#include "app/public/PacketEnum.h"
#include "app/public/SevenDayPacket.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/RedPoint.h"
#include "app/ui/common/CommonWindowIds.h"
#include "app/ui/sevenDay/SevenDay.h"
#include "app/ui/sevenDay/SevenDayDataPool.h"
#include "app/ui/sevenDay/SevenDayEvents.h"
#include "app/ui/sevenDay/SevenDayHelpUI.h"
#include "app/ui/sevenDay/SevenDayMsg.h"
#include "app/ui/sevenDay/SevenDayRewardPreviewUI.h"
#include "app/ui/sevenDay/SevenDayUI.h"
#include "app/ui/sevenDay/SevenDayWindowIds.h"
#include "config/Config.h"

#include "engine/base/Node.h"

#include <algorithm>
#include <vector>

namespace {

using dayevents::DayEventsTest;

// The states a server row can carry. The pool turns them into EncTabShowType values GetEnc,
// Already and Jump, and a configured row that no data has touched reads as Already.
constexpr std::uint32_t kGetEnc = 1;
constexpr std::uint32_t kAlready = 2;
constexpr std::uint32_t kJump = 3;

// Task ids: day × 100 + tab; the offer of a day is day × 100 + 99.
std::uint32_t taskId(int day, int tab) {
    return static_cast<std::uint32_t>(day * 100 + tab);
}
std::uint32_t offerId(int day) {
    // Tabs in these configurations stop at 4, so an offer id never meets a task id: day 1 has
    // tasks 101 to 103 and offer 199.
    return static_cast<std::uint32_t>(day * 100 + 99);
}

// What the parameters mean depends on the row. In an offer row param1 is the full price and param2
// the number of pieces; a task row is built with 10 and 5. Rewards are written as id, type, count,
// so {40100, 4, 2} is two of item 40100.
pkt::Day7_OneItemTb item(std::uint32_t id, std::uint32_t condtype, std::uint32_t param1,
                         std::uint32_t param2 = 0) {
    pkt::Day7_OneItem one;
    one.defineid = id;
    one.condtype = condtype;
    one.param1 = param1;
    one.param2 = param2;
    one.enclist = {{40100, 4, 2}, {0, 52, 1000}};
    return {id, one};
}

pkt::SC_Day7Cfg config(int days) {
    pkt::SC_Day7Cfg cfg;
    for (int day = 1; day <= days; ++day) {
        pkt::Day7_OneDay oneDay;
        // The first seven days have three task tabs with the offer in tab 4, and later days have
        // two task tabs with the offer in tab 3. Tests that loop over tabs or index actlist depend
        // on this layout: actlist[3] is the offer of a first-week day.
        const int offerTab = day <= 7 ? 4 : 3;
        for (int tab = 1; tab < offerTab; ++tab) {
            oneDay.actlist.push_back({0, {item(taskId(day, tab), 10, 5)}});
        }
        oneDay.actlist.push_back({0, {item(offerId(day), 99, 300, 50)}});
        cfg.day7list.push_back(std::move(oneDay));
    }
    return cfg;
}

// The default endtime of 600000 s holds six whole days, which makes the current day 1. Each item
// is written as day, tab, row id, progress and state.
pkt::SC_Day7Data data(std::vector<pkt::Day7DataItem> items, std::uint32_t endtime = 600000,
                      std::uint8_t activityend = 1) {
    pkt::SC_Day7Data message;
    message.datalist = std::move(items);
    message.endtime = endtime;
    message.encendtime = endtime + 100;
    message.endtime2 = 1209600;
    message.encendtime2 = 1300000;
    message.activityend = activityend;
    return message;
}

// Records every row update the pool announces, in order, so a test can tell a silent change from
// an announced one. The pool is a shared singleton and not a member of the fixture, so a test that
// needs a second clean start resets it itself.
class SevenDayPoolTest : public DayEventsTest {
  protected:
    void SetUp() override {
        DayEventsTest::SetUp();
        // No event id is passed here, since the handler's parameter type selects the event.
        // Removal in TearDown does need the id, and must happen because the handler captures this.
        EventManager::registEvent(EventHandler([this](const evt::SEVEN_UPDATEINFO& e) {
                                      updates_.push_back({e.day, e.tabno, e.defineid, e.showReward});
                                  }),
                                  this);
    }
    void TearDown() override {
        EventManager::removeObjectAllFunc(EVT::SEVEN_UPDATEINFO, this);
        DayEventsTest::TearDown();
    }
    struct Update {
        int day;
        int tab;
        std::int64_t id;
        bool showReward;
        // Lets EXPECT_EQ compare whole vectors of updates, so a missing, extra or misplaced one
        // fails the check.
        bool operator==(const Update&) const = default;
    };
    static SevenDayDataPool& pool() { return SevenDayDataPool::get(); }
    std::vector<Update> updates_;
};

TEST_F(SevenDayPoolTest, DataBeforeOrAfterTheConfigBuildsTheSameDaysButOnlyALateDataMessageIsAnnounced) {
    const pkt::SC_Day7Data progress = data(
        {{1, 1, taskId(1, 1), 5, kGetEnc}, {1, 2, taskId(1, 2), -1, kJump}, {1, 4, offerId(1), 12, kGetEnc}});
    struct Seen {
        EncTabShowType firstTask;
        std::int64_t firstCount;
        std::int64_t secondCount;
        std::int64_t offerLeft;
        std::size_t updates;
    };
    std::vector<Seen> seen;
    for (const bool dataFirst : {true, false}) {
        pool().reset();
        // The configuration lives in the pool, while the message module remembers whether it came
        // and which data is waiting. Clearing just one of the two would let the first pass leak
        // into the second.
        SevenDayMsg::resetJoin();
        updates_.clear();
        if (dataFirst) {
            push(PktType::SC_Day7Data, progress);
            EXPECT_EQ(pool().dayCount(), 0U) << "nothing applied before the config";
            push(PktType::SC_Day7Cfg, config(14));
        } else {
            push(PktType::SC_Day7Cfg, config(14));
            push(PktType::SC_Day7Data, progress);
        }
        const auto* first = pool().getItemInfo(1, 1, taskId(1, 1));
        const auto* second = pool().getItemInfo(1, 2, taskId(1, 2));
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        ASSERT_NE(pool().getOfferInfo(1), nullptr);
        // The values are copied out because the next pass resets the pool that first and second
        // point into.
        seen.push_back({first->state, first->curCount, second->curCount, pool().getOfferInfo(1)->curNum,
                        updates_.size()});
        EXPECT_TRUE(lit(RedPoint::key(eUI::UI_SevenDayUI, RedPoint::kSevenDayFirstWeek)).value_or(false));
    }
    EXPECT_EQ(seen[0].firstTask, seen[1].firstTask);
    EXPECT_EQ(seen[0].firstCount, 5);
    EXPECT_EQ(seen[1].firstCount, 5);
    EXPECT_EQ(seen[0].secondCount, 0) << "process -1 stores 0";
    EXPECT_EQ(seen[0].offerLeft, 12);
    EXPECT_EQ(seen[1].offerLeft, 12);
    EXPECT_EQ(seen[0].updates, 0U) << "the held data is applied silently";
    // updates_ is cleared at the start of each pass, so what is left here belongs to the second
    // one, in which the configuration came first.
    EXPECT_EQ(updates_,
              (std::vector<Update>{
                  {1, 1, taskId(1, 1), false}, {1, 2, taskId(1, 2), false}, {1, 4, offerId(1), false}}))
        << "one update per item once the config has come";
}

TEST_F(SevenDayPoolTest, ASecondConfigAppliesTheLastDataAgainOnlyWhenTheConfigCameFirst) {
    push(PktType::SC_Day7Cfg, config(14));
    push(PktType::SC_Day7Data, data({{1, 1, taskId(1, 1), 5, kGetEnc}}));
    push(PktType::SC_Day7Cfg, config(14));
    // A new configuration builds the rows afresh, which alone would leave them at Already. GetEnc
    // shows that the data kept from the earlier push was applied once more.
    EXPECT_EQ(pool().getItemInfo(1, 1, taskId(1, 1))->state, EncTabShowType::GetEnc) << "the kept data again";

    pool().reset();
    SevenDayMsg::resetJoin();
    push(PktType::SC_Day7Data, data({{1, 1, taskId(1, 1), 5, kGetEnc}}));
    push(PktType::SC_Day7Cfg, config(14));
    push(PktType::SC_Day7Cfg, config(14));
    // Data that arrives before any configuration is held for one use. The first configuration
    // consumes it, so the second finds nothing to apply and the row falls back to Already.
    EXPECT_EQ(pool().getItemInfo(1, 1, taskId(1, 1))->state, EncTabShowType::Already)
        << "the held message was used up by the first config";
}

TEST_F(SevenDayPoolTest, AReturnToLoginLeavesNothingOfTheLastAccountToJoinTheNextConfig) {
    // Account A: its data is kept by the message module after being applied.
    push(PktType::SC_Day7Cfg, config(14));
    push(PktType::SC_Day7Data, data({{1, 1, taskId(1, 1), 5, kGetEnc}, {2, 1, taskId(2, 1), 5, kGetEnc}}));
    ASSERT_EQ(pool().getItemInfo(2, 1, taskId(2, 1))->state, EncTabShowType::GetEnc);

    // The event has to empty both the pool and the message module. If the kept data survived, the
    // next account's configuration would apply it at once and show rows of the last account as
    // claimable.
    EventManager::sendEvent(EVT::GOTO_LOGIN);
    EXPECT_EQ(pool().dayCount(), 0U);
    EXPECT_FALSE(SevenDayMsg::joinState().configReceived);
    EXPECT_FALSE(SevenDayMsg::joinState().keptData.has_value());

    // Account B: its config comes first and must wait for B's own data.
    push(PktType::SC_Day7Cfg, config(14));
    // Walks every task tab, three a day in the first week and two after it. Offer tabs are left
    // out.
    for (int day = 1; day <= 14; ++day) {
        const int tabs = day <= 7 ? 3 : 2;
        for (int tab = 1; tab <= tabs; ++tab) {
            EXPECT_EQ(pool().getItemInfo(day, tab, taskId(day, tab))->state, EncTabShowType::Already)
                << "day " << day << " tab " << tab << " shows a row of account A";
        }
    }
    push(PktType::SC_Day7Data, data({{3, 1, taskId(3, 1), 2, kJump}}));
    EXPECT_EQ(pool().getItemInfo(3, 1, taskId(3, 1))->state, EncTabShowType::Jump);
    // Row 201 was claimable for account A and is not mentioned in B's data, so anything but
    // Already here would come from A.
    EXPECT_EQ(pool().getItemInfo(2, 1, taskId(2, 1))->state, EncTabShowType::Already);

    // An account switch empties the pool too.
    MainSceneExit::accountChanged();
    EXPECT_EQ(pool().dayCount(), 0U);
}

TEST_F(SevenDayPoolTest, DaysBeyondFourteenAreIgnoredAndAShortConfigLeavesTheSecondWeekOpen) {
    push(PktType::SC_Day7Cfg, config(15));
    // The fifteenth day is dropped and the fourteen before it are kept; the message as a whole is
    // not refused.
    EXPECT_EQ(pool().dayCount(), 14U);
    pool().reset();
    push(PktType::SC_Day7Cfg, config(7));
    EXPECT_EQ(pool().dayCount(), 7U);
    EXPECT_FALSE(pool().isNextEnd());
}

TEST_F(SevenDayPoolTest, TheCurrentDayFollowsTheWholeDaysLeft) {
    struct Case {
        std::int64_t left;
        int day;
    };
    // The day is 7 less the whole days left: 90000 s holds one whole day, giving 6, and 86399 s
    // holds none, giving 7. The pair 86399 and 86400 checks the edge, where a single second
    // changes the day.
    for (const Case c : {Case{0, 7}, Case{90000, 6}, Case{100000, 6}, Case{86399, 7}, Case{86400, 6},
                         Case{600000, 1}, Case{518400, 1}}) {
        EXPECT_EQ(SevenDayDataPool::currentDay(c.left), c.day) << c.left << " s left";
    }
    // The second argument is the length of the event, 7 when left out. With 14, no time left gives
    // 14 and 90000 s gives 14 - 1 = 13.
    EXPECT_EQ(SevenDayDataPool::currentDay(0, 14), 14);
    EXPECT_EQ(SevenDayDataPool::currentDay(90000, 14), 13);
}

TEST_F(SevenDayPoolTest, AGoButtonTakesTheRoadItsWindowIdNames) {
    // jump is the window id written in the task row and param its shop type. opens is the window
    // expected after the press, empty when none should open, and tips are the exact messages the
    // player should see.
    struct Case {
        std::uint32_t jump;
        std::uint32_t param;
        std::optional<WindowId> opens;
        const char* what;
        std::vector<std::string> tips;
    };
    const std::vector<Case> cases{
        {toInt(eUI::UI_WJTianMing),
         0,
         eUI::UI_HEROSTORESTORE,
         "the hero store stands for the destiny page",
         {}},
        {toInt(eUI::UI_ELITE_CHAPTER),
         0,
         std::nullopt,
         "elite opens at 50, the player is 30",
         {gamedata::getConsStr(110199, {50})}},
        {toInt(eUI::UI_SHOPSCORE), 3, std::nullopt, "the market of the row's shop type", {}},
        {toInt(eUI::UI_CHARGE), 0, eUI::UI_CHARGE, "any other id opens its window", {}},
    };
    probeWindow(eUI::UI_HEROSTORESTORE);
    std::vector<int> markets;
    const auto kept = CoreHooks::helper().openMarket;
    CoreHooks::helper().openMarket = [&markets](int shopType, int) { markets.push_back(shopType); };
    pkt::SC_Day7Cfg cfg = config(1);
    auto& rows = cfg.day7list[0].actlist[0].listitemtb;
    rows.clear();
    std::vector<pkt::Day7DataItem> states;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        pkt::Day7_OneItemTb row = item(static_cast<std::uint32_t>(200 + i), 10, 5);
        // Each case becomes one row of day 1, tab 1, with ids from 200 up. The state kJump is what
        // gives a row its Go button.
        row.listitem.jump = cases[i].jump;
        row.listitem.param3 = cases[i].param;
        rows.push_back(row);
        states.push_back({1, 1, row.defineid, 0, kJump});
    }
    push(PktType::SC_Day7Cfg, cfg);
    push(PktType::SC_Day7Data, data(states));
    client_->open(eUI::UI_SevenDayUI, SevenDayUIArgs{.firstWeek = true});
    client_->step();
    auto window = client_->window<SevenDayUI>(eUI::UI_SevenDayUI);
    ASSERT_TRUE(window);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const auto& shown = window->shownRows();
        // pressGo takes an index into the rows as shown, which need not follow the order of the
        // cases, so the row is looked up by its jump id.
        const auto at = std::find_if(shown.begin(), shown.end(),
                                     [&](const sevenday::TaskRow& r) { return r.jump == c.jump; });
        ASSERT_NE(at, shown.end()) << c.what;
        // Messages pile up across presses, so the list is emptied to compare just those of this
        // case.
        tips_.clear();
        window->pressGo(static_cast<std::size_t>(at - shown.begin()));
        client_->step();
        // The window named by the row must stay shut unless it is the one expected. The destiny
        // page's id has to lead to the hero store and not to itself, while the recharge id opens
        // its own window and passes.
        EXPECT_FALSE(client_->isOpen(static_cast<WindowId>(c.jump)) &&
                     c.opens != static_cast<WindowId>(c.jump))
            << c.what;
        EXPECT_EQ(tips_, c.tips) << c.what;
        if (c.opens) {
            EXPECT_TRUE(client_->isOpen(*c.opens)) << c.what;
            client_->close(*c.opens);
            client_->step();
        }
    }
    EXPECT_EQ(markets, (std::vector<int>{3}));
    CoreHooks::helper().openMarket = kept;
}

TEST_F(SevenDayPoolTest, TheOfferSellsAtHalfPriceToItsFirstBuyersAndTheLastItemOfItsTabMakesIt) {
    pkt::SC_Day7Cfg cfg = config(1);
    // Adds a second row to the offer tab of day 1. The page is taken from this last row: 777
    // replaces 199, the price is 500 with a half price of 250, and the text speaks of 20 buyers
    // instead of 50.
    cfg.day7list[0].actlist[3].listitemtb.push_back(item(777, 99, 500, 20));
    push(PktType::SC_Day7Cfg, cfg);
    const sevenday::OfferPage* offer = pool().getOfferInfo(1);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->defineId, 777);
    EXPECT_EQ(offer->pirce, 500);
    EXPECT_EQ(offer->curPirce, 250);
    // The %d is still in the text: the stored string is a format, and the number of pieces left
    // has yet to be filled in.
    EXPECT_EQ(offer->explain, "仅前20人可购买（剩余%d件）");
    pool().reset();
    push(PktType::SC_Day7Cfg, config(1));
    EXPECT_EQ(pool().getOfferInfo(1)->curPirce, 150);
    EXPECT_EQ(pool().getOfferInfo(1)->explain, "仅前50人可购买（剩余%d件）");
}

TEST_F(SevenDayPoolTest, BuysAddUpPerRowAndARefusedBuyChangesNothingButIsStillReported) {
    std::vector<int> reported;
    EventManager::registEvent(
        EventHandler([&](const evt::SEVEN_SHOPUPDATECELL& e) { reported.push_back(e.reply.err); }),
        &reported);
    push(PktType::SC_Day7BuyOneRet, pkt::SC_Day7BuyOneRet{0, 3, 0, 3});
    push(PktType::SC_Day7BuyOneRet, pkt::SC_Day7BuyOneRet{0, 3, 0, 2});
    push(PktType::SC_Day7BuyOneRet, pkt::SC_Day7BuyOneRet{1, 3, 0, 4});
    // Replies are added up under their second field, here 3: 3 + 2 = 5. The third reply carries
    // error 1, so its 4 is not counted, yet it still reaches the listeners, who need it to report
    // the refusal.
    EXPECT_EQ(pool().getBuyNum(3), 5);
    EXPECT_EQ(pool().getBuyNum(4), 0);
    EXPECT_EQ(reported, (std::vector<int>{0, 0, 1}));
    EventManager::removeObjectAllFunc(EVT::SEVEN_SHOPUPDATECELL, &reported);
}

TEST_F(SevenDayPoolTest, AClaimReplyUpdatesItsRowAndARefusedOneShowsNoReward) {
    push(PktType::SC_Day7Cfg, config(14));
    push(PktType::SC_Day7Data, data({{1, 1, taskId(1, 1), 5, kGetEnc}}));
    // The data push has already announced its row, so the list is emptied to leave just the
    // updates caused by the claim replies.
    updates_.clear();
    push(PktType::SC_Day7GetEnc, pkt::SC_Day7GetEnc{{1, 1, taskId(1, 1), 5, kAlready}});
    push(PktType::SC_Day7GetEnc, pkt::SC_Day7GetEnc{{1, 2, taskId(1, 2), -1, kJump}});
    // Whether a reward is shown follows from the state in the reply: kAlready means the claim went
    // through, while kJump means the row is still unfinished. The row is updated in both cases,
    // and a progress of -1 is stored as 0.
    EXPECT_EQ(updates_, (std::vector<Update>{{1, 1, taskId(1, 1), true}, {1, 2, taskId(1, 2), false}}));
    EXPECT_EQ(pool().getItemInfo(1, 1, taskId(1, 1))->state, EncTabShowType::Already);
    EXPECT_EQ(pool().getItemInfo(1, 2, taskId(1, 2))->curCount, 0);
}

TEST_F(SevenDayPoolTest, TopButtonsAndRedPointsFollowTheCountersTheStatesAndReviewMode) {
    push(PktType::SC_Day7Cfg, config(14));
    // One claimable row in each week: day 1 for the first week's point and day 9 for the second's.
    push(PktType::SC_Day7Data, data({{1, 1, taskId(1, 1), 5, kGetEnc}, {9, 1, taskId(9, 1), 5, kGetEnc}}));
    EXPECT_EQ(button(4), true);
    EXPECT_EQ(button(12), true);
    const int firstWeek = RedPoint::key(eUI::UI_SevenDayUI, RedPoint::kSevenDayFirstWeek);
    const int secondWeek = RedPoint::key(eUI::UI_SevenDayUI, RedPoint::kSevenDaySecondWeek);
    EXPECT_EQ(lit(firstWeek), true);
    EXPECT_EQ(lit(secondWeek), true);

    // activityend 0: the first week's point is left as it was, whatever the rows say.
    push(PktType::SC_Day7Data, data({{1, 1, taskId(1, 1), 5, kAlready}}, 600000, 0));
    // The first week's only claimable row has just become kAlready, so working the point out again
    // would put it out. That it stays lit comes from the 0 in activityend.
    EXPECT_EQ(lit(firstWeek), true);

    Config::get().IOSTISHEN = true;
    pool().showRedPoint();
    // The flag sits in the shared configuration, so it is put back right after the one call that
    // should see it.
    Config::get().IOSTISHEN = false;
    EXPECT_EQ(button(4), false);
    EXPECT_EQ(button(12), false);
    EXPECT_EQ(lit(secondWeek), true) << "red points still follow the rules in review mode";
}

TEST_F(SevenDayPoolTest, TheCountersFallByOnePerTickFromTheStoredValuesAndStopAtZero) {
    push(PktType::SC_Day7Cfg, config(14));
    pkt::SC_Day7Data message = data({});
    message.endtime = 2;
    message.encendtime = 3;
    push(PktType::SC_Day7Data, message);
    int ticks = 0;
    EventManager::registEvent(EVT::SEVEN_UPDATETIME, EventHandler([&](const EventArgs&) { ++ticks; }),
                              &ticks);
    // The two counters fall side by side, 2, 1, 0, 0 and 3, 2, 1, 0. The third call finds the
    // first counter already at zero, leaves it there and still sends the tick event.
    pool().updateEndTime();
    pool().updateEndTime();
    pool().updateEndTime();
    EXPECT_EQ(pool().getEndTime(), (std::pair<std::int64_t, std::int64_t>{0, 0}));
    EXPECT_EQ(ticks, 3);
    pool().setDayThreeEndTime(-5, 1);
    // A negative time is stored as 0 and the other value is kept, so readers do not meet a time
    // below zero.
    EXPECT_EQ(pool().getDayThreeTime(), (std::pair<std::int64_t, std::int64_t>{0, 1}));
    EventManager::removeObjectAllFunc(EVT::SEVEN_UPDATETIME, &ticks);
}

TEST_F(SevenDayPoolTest, ThePreviewListsEachRewardOnceSplitBySignInRows) {
    pkt::SC_Day7Cfg cfg = config(1);
    auto& tab1 = cfg.day7list[0].actlist[0].listitemtb;
    // Turning this row into a sign-in row sends its rewards to the first list; the rest go to the
    // second. Repeats are looked for within each list, which is why 40100 appears in both.
    tab1[0].listitem.condtype = static_cast<std::uint32_t>(Day7CondType::Login);
    tab1[0].listitem.enclist = {{40100, 4, 1}, {0, 52, 10}};
    cfg.day7list[0].actlist[1].listitemtb[0].listitem.enclist = {
        {40100, 4, 3}, {0, 52, 5}, {0, RewardType::unbind, 7}};
    cfg.day7list[0].actlist[2].listitemtb[0].listitem.enclist = {{0, 52, 9}, {40101, 4, 1}};
    push(PktType::SC_Day7Cfg, cfg);
    const auto info = pool().getRewardInfo(1);
    const auto& signIn = info.first;
    const auto& other = info.second;
    EXPECT_EQ(signIn.size(), 2U);
    // Tab 2 gives 40100, type 52 and the unbind type. Tab 3 repeats type 52 and adds just 40101,
    // which makes four. The offer row still has the rewards set by item(), 40100 and type 52, and
    // both would be repeats here. With id 0 the type tells rewards apart.
    ASSERT_EQ(other.size(), 4U) << "a repeated id, and id 0 of a listed type, are left out";
    const auto has = [&](std::int64_t id, std::int64_t type, std::int64_t num) {
        // Reward is written as id, count, type, while the configuration's entries go id, type,
        // count, so the last two change places here.
        return std::find(other.begin(), other.end(), sevenday::Reward{id, num, type}) != other.end();
    };
    EXPECT_TRUE(has(40100, 4, 3)) << "the first of a kind keeps its count";
    EXPECT_TRUE(has(0, 52, 5));
    EXPECT_TRUE(has(0, RewardType::unbind, 7));
    EXPECT_TRUE(has(40101, 4, 1));
    // The configuration has one day, and asking for a day it lacks gives empty lists.
    EXPECT_TRUE(pool().getRewardInfo(9).first.empty());
}

// The second week's help names each featured hero's camp, as the contest windows name the camps.
TEST_F(SevenDayPoolTest, TheSecondWeeksHelpNamesTheHeroesCamps) {
    client_->open(eUI::UI_SevenDayHelpUI, SevenDayHelpUI::Args{.firstWeek = false});
    client_->step();
    // Each pair puts the camp before the hero's name, and the check covers the order of the four
    // heroes as well as the wording.
    EXPECT_EQ(client_->text("//Label_heroes"), "善良破军、邪恶青鸾、中立白泽、兽族玄武");
}

// A preview icon is tapped as a finger does and opens its item's info window; a hero (here of quality 4) and
// a quality 6 item glow, a quality 5 item does not.
TEST_F(SevenDayPoolTest, ThePreviewIconsOpenTheirInfoAndHeroesAndRareItemsGlow) {
    probeWindow(eUI::UI_BaseInfoKnightMain);
    probeWindow(eUI::UI_DropinfoDropInfo);
    pkt::SC_Day7Cfg cfg = config(1);
    for (auto& act : cfg.day7list[0].actlist) {
        // All four tabs get the same three rewards. Repeats are left out of the preview, so area 2
        // ends up with three icons.
        act.listitemtb[0].listitem.enclist = {{21011, RewardType::partner, 1},
                                              {40539, RewardType::commodity, 1},
                                              {40007, RewardType::commodity, 1}};
    }
    push(PktType::SC_Day7Cfg, cfg);
    client_->open(eUI::UI_SevenDayRewardPreviewUI, SevenDayRewardPreviewUI::Args{.day = 1});
    client_->runFor(1);
    auto preview = client_->window<SevenDayRewardPreviewUI>(eUI::UI_SevenDayRewardPreviewUI);
    ASSERT_TRUE(preview);
    engine::Node* area = client_->find("//ScrollView_area2");
    ASSERT_NE(area, nullptr);
    std::vector<const engine::Node*> icons;
    // Collects the icons in the order they are shown. The loop below matches them to the rewards
    // by index, so both lists must have the same order and size, and the two size checks stop the
    // test before an index could run past the end.
    forEachShownNode(*area, [&](const engine::Node& node) {
        if (node.getName() == "Panel_item") {
            icons.push_back(&node);
        }
    });
    const std::vector<sevenday::Reward>& rewards = preview->area(2);
    ASSERT_EQ(icons.size(), 3U);
    ASSERT_EQ(rewards.size(), 3U);
    struct Case {
        std::int64_t id;
        bool glows;
        WindowId opens;
    };
    for (const Case c :
         {Case{21011, true, eUI::UI_BaseInfoKnightMain}, Case{40539, true, eUI::UI_DropinfoDropInfo},
          Case{40007, false, eUI::UI_DropinfoDropInfo}}) {
        SCOPED_TRACE(c.id);
        const auto at = std::find_if(rewards.begin(), rewards.end(),
                                     [&](const sevenday::Reward& reward) { return reward.id == c.id; });
        ASSERT_NE(at, rewards.end());
        const engine::Node& icon = *icons[static_cast<std::size_t>(at - rewards.begin())];
        const engine::Node* glow = icon.getChildByName("Effect_glow");
        // Checks both directions: the hero and item 40539 must have the glow node, and item 40007
        // must not have one at all.
        EXPECT_EQ(glow != nullptr, c.glows);
        if (glow != nullptr) {
            EXPECT_EQ(glow->getPosition(),
                      (engine::Vec2{icon.getContentSize().width / 2, icon.getContentSize().height / 2}))
                << "centred on the icon";
        }
        const engine::Node* image = icon.getChildByName("Image_icon");
        ASSERT_NE(image, nullptr);
        // The tap goes to a point on the screen, so the middle of the image is converted from its
        // own coordinates first. Going through a touch also proves that nothing lies over the icon
        // and takes it.
        ASSERT_TRUE(client_->tapAt(image->convertToWorldSpace(
            {image->getContentSize().width / 2, image->getContentSize().height / 2})));
        client_->step();
        EXPECT_TRUE(client_->isOpen(c.opens));
        // The two items open the same info window, so it has to be closed between them, or the
        // last case would pass on the window left by the one before.
        client_->close(c.opens);
        client_->runFor(1);
    }
}

}  // namespace
