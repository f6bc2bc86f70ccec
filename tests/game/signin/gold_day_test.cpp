// The gold-week window: the states of the days and of the cumulative rows, the tabs, the red point and top
// button 32, a closed event, choose-one and plain claims with what their pop-ups show, and the dates.

#include "game/signin/SignInFixture.h"

#include "support/DataFolder.h"

#include "app/global/EVT.h"
#include "app/public/GoldWeekPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/activity/ActivityGoldDay.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchInput.h"

#include <array>

namespace {

// Opens the gold-week window on lists built here and follows it through tabs, rows, claims and
// closing. Each entry pairs a day or a cumulative requirement with its state: 1 can be claimed, 2
// is claimed, 3 has expired, and a missing entry means that the recharge has not been made. The
// window asks for the list when it opens and again after a successful claim, so the tests push a
// list as the answer each time. A choose-one claim goes through the chooser window and an event
// before its request is sent.
pkt::SC_GoldDayList goldList(std::uint8_t today, std::vector<pkt::GoldState> daily,
                             std::vector<pkt::GoldState> cumulative = {}, std::uint8_t open = 1) {
    pkt::SC_GoldDayList list;
    list.OpenFlag = open;
    list.defineid = 1;
    list.curday = today;
    list.OneGetEncState = std::move(daily);
    list.TwoGetEncState = std::move(cumulative);
    return list;
}

class GoldDayTest : public signintest::SignInTest {
  protected:
    // The base set-up runs first and the handler is added on top of it; TearDown undoes both in
    // the opposite order, so that no handler holding this object outlives the test.
    void SetUp() override {
        SignInTest::SetUp();
        EventManager::registEvent(EVT::UPDATE_MAIN_TOPBTN,
                                  EventHandler([this](const evt::UPDATE_MAIN_TOPBTN& e) {
                                      // The event serves other top buttons as well, so those with
                                      // another index are ignored.
                                      if (e.index == ActivityGoldDay::kTopButton) {
                                          button32_ = e.visible;
                                      }
                                  }),
                                  this);
    }
    void TearDown() override {
        EventManager::removeObjectAllFunc(EVT::UPDATE_MAIN_TOPBTN, this);
        SignInTest::TearDown();
    }
    // Puts the state in place, opens the window and answers the request that opening sends. The
    // request count is taken after the first push and must grow by exactly one, so a window left
    // open from an earlier pass would upset the check.
    std::shared_ptr<ActivityGoldDay> open(const pkt::SC_GoldDayList& list) {
        push(PktType::SC_GoldDayList, list);
        const std::size_t asked = client_->sentCount(PktType::CS_GoldDayMain);
        client_->open(eUI::UI_ActivityGoldDay);
        client_->step();
        EXPECT_EQ(client_->sentCount(PktType::CS_GoldDayMain), asked + 1)
            << "each opening asks for fresh state";
        // Answers the window's own request with the same list, so what it shows no longer depends
        // on the state from before it opened.
        push(PktType::SC_GoldDayList, list);
        return client_->window<ActivityGoldDay>(eUI::UI_ActivityGoldDay);
    }
    // The cumulative row of that requirement in the window's list.
    engine::Node* cumulativeRow(int days) {
        // If the window is not there the cast gives null, the loop does not run and the result is
        // null. Rows are matched by their label, such as "5天" for 5, not by their place in the
        // list.
        auto* list = dynamic_cast<engine::ui::ListView*>(client_->find("//ListView_LeiJi"));
        for (std::size_t k = 0; list != nullptr && k < list->getItems().size(); ++k) {
            engine::Node* row = list->getItem(k);
            auto* label = dynamic_cast<engine::ui::Text*>(under(*row, "Text_36"));
            if (label != nullptr && label->getString() == std::to_string(days) + "天") {
                return row;
            }
        }
        return nullptr;
    }
    // Gives the first visible node in the order listed, so two shown at once would be reported as
    // the earlier one. "none" is a valid answer: it is how a day not yet due looks.
    static std::string shownStateOf(engine::Node& panel) {
        for (const char* name : {"Button_charge", "Button_get", "Image_yidacheng", "Image_yiguoqi"}) {
            if (engine::Node* node = under(panel, name); node != nullptr && node->isVisible()) {
                return name;
            }
        }
        return "none";
    }
    // Empty until the event for this button arrives, so a comparison with true or false also fails
    // when no event came.
    std::optional<bool> button32_;
};

TEST_F(GoldDayTest, DayThreeWithoutItsRechargeAsksForOneAndLightsTheButton) {
    // Day 1 is claimed, day 2 has expired and day 3, today, has no entry, which is read as a
    // recharge still to be made.
    auto window = open(goldList(3, {{1, 2}, {2, 3}}));
    ASSERT_TRUE(window);
    const ActivityGoldDay::State& state = ActivityGoldDay::get();
    EXPECT_TRUE(state.showRedPoint) << "today has no entry";
    // Counts the days whose recharge was made, claimed or not: day 1 counts, the expired day 2
    // does not.
    EXPECT_EQ(state.chongzhiCount, 1);
    EXPECT_EQ(button32_, true);
    EXPECT_EQ(client_->text("//Text_Day_3"), "今天");
    EXPECT_EQ(client_->text("//Text_Day_1"), "第一天");
    EXPECT_EQ(client_->text("//Text_Day_7"), "第七天");
    // Days before today are grey, and today alone has its own picture, so tabs 1 and 2 are grey
    // while 4 to 7 share the picture of the past days in colour.
    for (int n = 1; n <= 7; ++n) {
        auto* tab = dynamic_cast<engine::ui::ImageView*>(client_->find("//Image_day_" + std::to_string(n)));
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->isGrayed(), n < 3) << "tab " << n;
        EXPECT_EQ(tab->getRenderFile(),
                  n == 3 ? "activity/goldday/jintian.png" : "activity/goldday/mingtian.png");
    }
    // One panel serves all tabs: despite its name it shows the tab tapped last, so the same
    // pointer is read again after each tap.
    engine::Node* today = client_->find("//Panel_TodayState");
    ASSERT_NE(today, nullptr);
    EXPECT_EQ(shownStateOf(*today), "Button_charge");
    EXPECT_EQ(client_->text("//BFont_Yuan"), "30");

    ASSERT_TRUE(client_->tap("//Button_Day_1"));
    EXPECT_EQ(shownStateOf(*today), "Image_yidacheng") << "day 1 was claimed";
    ASSERT_TRUE(client_->tap("//Button_Day_2"));
    EXPECT_EQ(shownStateOf(*today), "Image_yiguoqi");
    ASSERT_TRUE(client_->tap("//Button_Day_5"));
    EXPECT_EQ(shownStateOf(*today), "none") << "not yet due";
}

TEST_F(GoldDayTest, CumulativeRowsFollowTheDayAndCapTheirProgress) {
    struct Case {
        std::uint8_t today;
        int days;
        const char* shown;
    };
    // With no recharge made, the five-day row shows nothing on day 4, asks for a recharge on day 5
    // and has expired on day 6.
    const Case cases[] = {{4, 5, "none"}, {5, 5, "Button_charge"}, {6, 5, "Image_yiguoqi"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today);
        auto window = open(goldList(c.today, {}));
        ASSERT_TRUE(window);
        engine::Node* row = cumulativeRow(c.days);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(shownStateOf(*row), c.shown);
        // Closed in each pass, because open() expects a fresh request from a newly opened window.
        client_->close(eUI::UI_ActivityGoldDay);
        client_->step();
    }
    // Six days are in state 1 or 2 and day 7 has no entry, so the count is 6. The three-day row
    // caps it to (3/3), while the seven-day row shows it in full as (6/7).
    auto window = open(goldList(7, {{1, 2}, {2, 2}, {3, 1}, {4, 2}, {5, 1}, {6, 2}}, {{3, 1}}));
    ASSERT_TRUE(window);
    engine::Node* row = cumulativeRow(3);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(under(*row, "Label_discribe_0"))->getString(), "(3/3)");
    // Reaching the requirement is not what is tested here: the row has its own entry, {3, 1},
    // which makes it claimable.
    EXPECT_EQ(shownStateOf(*row), "Button_get");
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(under(*cumulativeRow(7), "Label_discribe_0"))->getString(),
              "(6/7)");
}

TEST_F(GoldDayTest, AClosedEventHidesTheButtonAndTheWindow) {
    auto window = open(goldList(2, {{1, 1}}));
    ASSERT_TRUE(window);
    // The event closes while the window is open. Nothing here closes the window, so it has to go
    // by itself on this packet.
    push(PktType::SC_GoldDayList, goldList(2, {}, {}, 0));
    EXPECT_EQ(button32_, false);
    EXPECT_FALSE(ActivityGoldDay::get().openFlag);
    EXPECT_FALSE(client_->isShown(eUI::UI_ActivityGoldDay));
}

TEST_F(GoldDayTest, AChooseOneRowSendsTheChoiceAndShowsOnlyIt) {
    // The replaced table must be in place before the window opens. Day 1 has param2 1 and is a
    // choose-one row; day 2 has param2 0 and pays both of its rewards.
    DataFolder data(client_->tempDir() / "goldday-data");
    data.table("goldday", R"({"1": {"defineid": 1, "conditions": 30, "startime": 0, "endtime": 20270103235500,
        "reward1": [{"param1": 1, "param2": 1, "enclist": [{"enctype": 51, "id": 0, "num": 20},
                                                           {"enctype": 4, "id": 40043, "num": 3}]},
                    {"param1": 2, "param2": 0, "enclist": [{"enctype": 51, "id": 0, "num": 40},
                                                           {"enctype": 4, "id": 40007, "num": 2}]}],
        "reward2": []}})");
    auto window = open(goldList(2, {{1, 1}, {2, 1}}));
    ASSERT_TRUE(window);
    EXPECT_FALSE(client_->find("//Text_StartDate")->isVisible()) << "start 0 hides the date";
    // The end value 20270103235500 is cut down to month, day and hour; the year and the minutes
    // are not shown.
    EXPECT_EQ(client_->text("//Text_EndDate"), "活动结束日期:01月03日23时");

    ASSERT_TRUE(client_->tap("//Button_Day_1"));
    ASSERT_TRUE(client_->tap("//Panel_TodayState//Button_get"));
    EXPECT_TRUE(client_->isOpen(eUI::UI_XingMingReward));
    EXPECT_EQ(client_->sentCount(PktType::CS_GoldGetEnc), 0u) << "the chooser decides first";
    // The event carries the position counted from 1, so 2 picks the second item of day 1, three of
    // 40043.
    EventManager::sendEvent(EVT::GOLDDAY_SEL_REWARD, std::int64_t{2});
    client_->step();
    auto sent = client_->lastSent<pkt::CS_GoldGetEnc>(PktType::CS_GoldGetEnc);
    ASSERT_TRUE(sent);
    ASSERT_EQ(sent->OneAward.size(), 1u);
    EXPECT_TRUE(sent->TwoAward.empty());
    // Choice is a flag, not the position: the picked item itself travels in enctype, id and num.
    EXPECT_EQ(sent->OneAward[0].Choice, 1);
    EXPECT_EQ(sent->OneAward[0].enctype, 4u);
    EXPECT_EQ(sent->OneAward[0].id, 40043u);
    EXPECT_EQ(sent->OneAward[0].num, 3u);
    // Here 1 means success and 0 refusal, the reverse of the sign-in reply's code. The pop-up must
    // hold the chosen item alone.
    push(PktType::SC_GoldDayEncRet, pkt::SC_GoldDayEncRet{1, 0});
    auto awards = takeAwards();
    ASSERT_EQ(awards.size(), 1u);
    EXPECT_EQ(awards[0].defineid, 40043);
    // One request came from opening the window and one from this reply.
    EXPECT_EQ(client_->sentCount(PktType::CS_GoldDayMain), 2u) << "a reply asks for the state again";
    push(PktType::SC_GoldDayList, goldList(2, {{1, 2}, {2, 1}}));
    EXPECT_EQ(window->shownDay(), 2) << "back on today";

    // The earlier claim is finished, so this choice has nothing to complete and must not send a
    // second request.
    EventManager::sendEvent(EVT::GOLDDAY_SEL_REWARD, std::int64_t{1});
    client_->step();
    EXPECT_EQ(client_->sentCount(PktType::CS_GoldGetEnc), 1u) << "no claim waits for the chooser";

    ASSERT_TRUE(client_->tap("//Button_Day_2"));
    ASSERT_TRUE(client_->tap("//Panel_TodayState//Button_get"));
    sent = client_->lastSent<pkt::CS_GoldGetEnc>(PktType::CS_GoldGetEnc);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->OneAward[0].day, 2);
    // A plain row leaves the choice and the item fields at zero; the day alone names what is
    // claimed.
    EXPECT_EQ(sent->OneAward[0].Choice, 0);
    EXPECT_EQ(sent->OneAward[0].enctype, 0u);
    EXPECT_EQ(sent->OneAward[0].num, 0u);
    push(PktType::SC_GoldDayEncRet, pkt::SC_GoldDayEncRet{0, 0});
    EXPECT_TRUE(takeAwards().empty()) << "a refused claim shows nothing";
    // No new tap comes before this reply, and it still shows both rewards of day 2.
    push(PktType::SC_GoldDayEncRet, pkt::SC_GoldDayEncRet{1, 0});
    EXPECT_EQ(takeAwards().size(), 2u);
}

TEST_F(GoldDayTest, DatesKeepTheirLeadingZeros) {
    // Month, day and hour keep two digits each: 20210927000000 gives 09, 27 and 00. A value of 0
    // stands for no date and gives an empty text.
    EXPECT_EQ(ActivityGoldDay::dateText("活动开始日期:", 20210927000000), "活动开始日期:09月27日00时");
    EXPECT_EQ(ActivityGoldDay::dateText("活动结束日期:", 20211003235500), "活动结束日期:10月03日23时");
    EXPECT_EQ(ActivityGoldDay::dateText("活动开始日期:", 0), "");
}

}  // namespace
