// The activity notice board on the in-memory client, with a notice table of the test's own (server opened
// on 1 March 2027 at 00:00, UTC+8): which rows apply and their date texts, the 1.2 s check with the guide
// and the hide-for-today keys, and the board's pages, indicator, automatic advance and Go.

#include "support/ProbeWindow.h"
#include "support/TestClient.h"

#include "app/global/helper/TimeFormats.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/SceneServices.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/activityNotice/ActivityNoticeData.h"
#include "app/ui/activityNotice/ActivityNoticeUI.h"
#include "app/ui/activityNotice/ActivityNoticeWindowIds.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/velkaris/VelkarisDataPool.h"

#include "engine/base/Clock.h"
#include "engine/ui/TouchInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

// Local times, UTC+8.
constexpr std::int64_t kOpened = 1803830400;      // 2027-03-01 00:00
// Exactly seven days after kOpened, the moment at which row 2's seven days run out.
constexpr std::int64_t kMarch8 = 1804435200;      // 2027-03-08 00:00
// The same moment as row 1's turetime in the table below.
constexpr std::int64_t kMarch4At10 = 1804125600;  // 2027-03-04 10:00
constexpr std::int64_t kMarch2At9 = 1803949200;   // 2027-03-02 09:00
constexpr std::int64_t kDay = 86400;

// Row 1 starts by its own date; row 2 shows a week, row 3 is open-ended; row 4 previews from day 2 for
// three days; row 5 has no jump; row 11 is the academy pass's.
constexpr const char* kTable = R"([
  {"defineid": 1, "order": 5, "pictureID": 1, "activityopenday": 0, "preheatdays": 0, "hotdays": 3, "turetime": "20270304100000", "jump": 84},
  {"defineid": 2, "order": 1, "pictureID": 2, "activityopenday": 0, "preheatdays": 0, "hotdays": 7, "turetime": "", "jump": 85},
  {"defineid": 3, "order": 3, "pictureID": 3, "activityopenday": 0, "preheatdays": 0, "hotdays": 999, "turetime": "", "jump": 86},
  {"defineid": 4, "order": 2, "pictureID": 4, "activityopenday": 2, "preheatdays": 3, "hotdays": 10, "turetime": "", "jump": 85},
  {"defineid": 5, "order": 4, "pictureID": 5, "activityopenday": 0, "preheatdays": 0, "hotdays": 999, "turetime": "", "jump": 0},
  {"defineid": 11, "order": 6, "pictureID": 11, "activityopenday": 0, "preheatdays": 0, "hotdays": 999, "turetime": "20190826000000", "jump": 94}
])";

// Each test gets its own client, a clock set by hand and the table above. The notice data, the
// player data and the scene services are reached through globals, so what a test changes there has
// to be put back or set again by SetUp.
class NoticeBoardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client_ = std::make_unique<TestClient>();
        GlobalFun::setServerUtcOffset(GlobalFun::kDefaultServerUtcOffset);
        // One hour into the opening day. The times in the tests are given relative to this or to
        // the constants above.
        setClock(kOpened + 3600);
        client_->connectGameServer();
        client_->enterMainScene();
        PlayerData::get().starttime = kOpened;
        // Needs the client, since the table is written into its temporary directory.
        writeTable(kTable);
        // The window that jump 85 leads to is replaced by a probe, so the Go test only has to see
        // that it opened.
        probeWindow(eUI::UI_SevenDayUI);
        // The hook reads the member when it is called, so a test can switch the guide on and off
        // between frames.
        SceneServices::get().isGuiding = [this] { return guiding_; };
    }
    void TearDown() override {
        // The hook captured this fixture, which is destroyed after its test; left in place, it
        // would be called through a dangling pointer. It is emptied before the client goes.
        SceneServices::get().isGuiding = {};
        client_.reset();
    }

    void writeTable(const std::string& json) {
        const std::filesystem::path update = client_->tempDir() / "update_data";
        std::filesystem::create_directories(update);
        // The stream is a temporary that is closed at the end of this statement, so the file is
        // complete before the loader reads it. Opening it again replaces the old content, which
        // lets a test swap the table.
        std::ofstream(update / "acgonggao.json") << json;
        gamedata::loader().setUpdateDataFolder(update.string() + "/");
        // Rows already loaded stay in use until this reload, so it has to come after both the file
        // and the folder are set.
        gamedata::loader().reloadConfig(ActivityNoticeData::kTable);
    }
    static void setClock(std::int64_t time) { engine::Clock::setFixed(static_cast<double>(time)); }
    static std::vector<std::int64_t> usefulIds() {
        std::vector<std::int64_t> ids;
        for (const NoticeRow& row : ActivityNoticeData::getUsefulNoticeDatas()) {
            ids.push_back(row.defineid);
        }
        // Sorted by id, so the expectations say which rows apply and not in what order; the
        // board's own order has its own test.
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // Searches all rows, including those that do not apply now. An unknown id records a failure
    // and gives a default row, so the calling test goes on.
    static NoticeRow row(std::int64_t id) {
        for (const NoticeRow& held : ActivityNoticeData::allRows()) {
            if (held.defineid == id) {
                return held;
            }
        }
        ADD_FAILURE() << "no row " << id;
        return {};
    }
    std::shared_ptr<ActivityNoticeUI> board() {
        return client_->window<ActivityNoticeUI>(eUI::UI_ActivityNoticeUI);
    }
    // Builds the main city window's part: the check, and 1.2 s of frames.
    void checkAndWait() {
        ActivityNoticeData::checkIsCanShowUI();
        // A little over the 1.2 s delay, so the check has certainly run by the last frame.
        client_->runFor(1.3);
    }

    std::unique_ptr<TestClient> client_;
    bool guiding_ = false;
};

TEST_F(NoticeBoardTest, RowsApplyByTheOpeningDayOrTheirOwnStartAndTheAcademyRowByThePass) {
    struct Case {
        std::int64_t now;
        std::vector<std::int64_t> ids;
        const char* why;
    };
    // The cases sit on both sides of each boundary, and both ends are inclusive. Row 1 starts on 4
    // March at 10:00 and runs 3 days, so 7 March 10:00:00 still counts and 10:00:01 does not. Row
    // 2 runs 7 days from the opening, which ends at 8 March 00:00:00.
    const std::vector<Case> cases{
        {kOpened + 3600, {2, 3, 4, 5}, "opening day: row 4 counts as active before its preview"},
        {kMarch4At10 - 1, {2, 3, 4, 5}, "row 1 not before its start"},
        {kMarch4At10, {1, 2, 3, 4, 5}, "from its start"},
        {kMarch4At10 + 3 * kDay, {1, 2, 3, 4, 5}, "to exactly three days later"},
        {kMarch4At10 + 3 * kDay + 1, {2, 3, 4, 5}, "then no more"},
        {kMarch8, {2, 3, 4, 5}, "a week's row up to 8 March 00:00 inclusive"},
        {kMarch8 + 1, {3, 4, 5}, "and not a second later"},
    };
    for (const Case& c : cases) {
        setClock(c.now);
        EXPECT_EQ(usefulIds(), c.ids) << c.why;
    }
    // Row 11 follows the pass's season record: listed from its open time on.
    setClock(kMarch4At10);
    pkt::SC_VelkarOpen season;
    season.isopen = 1;
    season.collegeindex = 1;
    // One second after the clock, so the season is on record but has not opened; below, the same
    // record with the time equal to the clock lists the row. Row 11's own date, in 2019, did not
    // list it in any of the cases above.
    season.opentime = static_cast<std::uint32_t>(kMarch4At10 + 1);
    VelkarisDataPool::get().setActivityIsOpen(season);
    EXPECT_EQ(usefulIds(), (std::vector<std::int64_t>{1, 2, 3, 4, 5})) << "a season not yet open";
    season.opentime = static_cast<std::uint32_t>(kMarch4At10);
    VelkarisDataPool::get().setActivityIsOpen(season);
    EXPECT_EQ(usefulIds(), (std::vector<std::int64_t>{1, 2, 3, 4, 5, 11})) << "from the season's open time";
    // The pool is global, so a season left in it would add row 11 to the tests that follow.
    VelkarisDataPool::get().reset();

    // Row 1 starts by its own date and was listed at this very time just above, yet it goes too:
    // without an opening time the offset is -1 and no row applies.
    PlayerData::get().starttime.reset();
    EXPECT_EQ(ActivityNoticeData::getOffsetDays(), -1);
    EXPECT_TRUE(usefulIds().empty()) << "no opening time: nothing applies";
}

TEST_F(NoticeBoardTest, DateTextsCountFromTheOpeningOrTheRowsStartAndOpenEndedRowsSaySo) {
    setClock(kMarch2At9);
    // 2 March 09:00 is 33 hours after the opening, which counts as one day.
    EXPECT_EQ(ActivityNoticeData::getOffsetDays(), 1);
    // The end shown is the last day covered: seven days from 1 March end at 8 March 00:00, and the
    // text says 7 March.
    EXPECT_EQ(ActivityNoticeData::getHotDayStr(row(2)), "2027.3.1 - 2027.3.7");
    // A row with hotdays 999 gets this set sentence instead of a date span.
    EXPECT_EQ(ActivityNoticeData::getHotDayStr(row(3)), "活动持续开放中");
    EXPECT_EQ(ActivityNoticeData::getHotDayStr(row(1)), "2027.3.4 - 2027.3.7");
    // Opening day plus 2 is 3 March, plus 3 days of preview is 6 March. Here the end shown is the
    // day the preview gives way, so the same date begins the active span checked next, whose ten
    // days end with 15 March.
    EXPECT_EQ(ActivityNoticeData::getPreheatDayStr(row(4)), "2027.3.3 - 2027.3.6");
    EXPECT_EQ(ActivityNoticeData::getHotDayStr(row(4)), "2027.3.6 - 2027.3.15");

    // The preview includes its first second and excludes its end: it holds from day 2 at 00:00
    // until one second before day 5 at 00:00. This differs from the listing of rows, where the end
    // itself still counts.
    const std::vector<std::pair<std::int64_t, bool>> preview{{kOpened + kDay + 10, false},
                                                             {kOpened + 2 * kDay, true},
                                                             {kOpened + 5 * kDay - 1, true},
                                                             {kOpened + 5 * kDay, false}};
    for (const auto& [now, previewing] : preview) {
        setClock(now);
        EXPECT_EQ(ActivityNoticeData::isPreheat(row(4)), previewing) << now - kOpened;
    }
}

TEST_F(NoticeBoardTest, TheCheckWaitsForTheMainCityAndHonoursTheGuideAndTheHideKeys) {
    ActivityNoticeData::checkIsCanShowUI();
    // Two runs of 1.1 s and 0.2 s put the 1.2 s mark between them, so the board must be closed
    // after the first and open after the second.
    client_->runFor(1.1);
    EXPECT_FALSE(client_->isOpen(eUI::UI_ActivityNoticeUI)) << "not before 1.2 s";
    client_->runFor(0.2);
    ASSERT_TRUE(client_->isOpen(eUI::UI_ActivityNoticeUI));
    client_->close(eUI::UI_ActivityNoticeUI);
    client_->runFor(3);
    EXPECT_FALSE(client_->isOpen(eUI::UI_ActivityNoticeUI)) << "one call, one check";

    guiding_ = true;
    ActivityNoticeData::checkIsCanShowUI();
    client_->runFor(1.3);
    // The guide ends right after the check, and the further second shows that a check refused by
    // the guide is dropped and not put off until later.
    guiding_ = false;
    client_->runFor(1);
    EXPECT_FALSE(client_->isOpen(eUI::UI_ActivityNoticeUI)) << "a guide step at the time of the check";

    struct Case {
        std::string hidden;
        std::string hiddenAt;
        bool opens;
        const char* why;
    };
    const std::int64_t now = kOpened + 3600;
    // The clock stands at 01:00, so 600 seconds earlier is 00:50 of the same day, while a whole
    // day earlier is 28 February. Only the flag "1" together with a time of today keeps the board
    // closed.
    const std::vector<Case> cases{
        {"1", std::to_string(now - 600), false, "hidden earlier today"},
        {"1", std::to_string(now - kDay), true, "hidden yesterday"},
        {"1", "soon", false, "a stored time that is no number counts as now"},
        {"0", std::to_string(now - 600), true, "not hidden"},
    };
    for (const Case& c : cases) {
        GlobalFun::SaveKey(ActivityNoticeData::kHideKey, c.hidden);
        GlobalFun::SaveKey(ActivityNoticeData::kHideTimeKey, c.hiddenAt);
        checkAndWait();
        EXPECT_EQ(client_->isOpen(eUI::UI_ActivityNoticeUI), c.opens) << c.why;
        // Of the four cases, only the one hidden yesterday gets here: the outdated flag is reset
        // to "0" and the time brought up to now, so the box in the board starts unticked.
        if (c.opens && c.hidden == "1") {
            EXPECT_EQ(GlobalFun::GetKey(ActivityNoticeData::kHideKey), "0")
                << "rewritten before the board opens";
            // The check ran within the last frames.
            EXPECT_NEAR(std::stod(GlobalFun::GetKey(ActivityNoticeData::kHideTimeKey)),
                        static_cast<double>(GlobalFun::getServerTime()), 2);
            const auto* box = dynamic_cast<engine::ui::CheckBox*>(client_->find("//CheckBox_hide"));
            ASSERT_NE(box, nullptr);
            EXPECT_FALSE(box->isSelected());
        }
        // Closed and stepped once, so that a board left from this case does not count as opened by
        // the next.
        client_->close(eUI::UI_ActivityNoticeUI);
        client_->step();
    }
}

TEST_F(NoticeBoardTest, TheBoardOrdersItsPagesAdvancesEveryTwoSecondsUntilTouchedAndGoJumps) {
    setClock(kMarch2At9 + kDay);  // 3 March: row 4 previews
    checkAndWait();
    const auto main = board();
    ASSERT_NE(main, nullptr);
    std::vector<std::int64_t> order;
    for (const NoticeRow& r : main->rows()) {
        order.push_back(r.defineid);
    }
    // The order values are 1 for row 2, 2 for row 4, 3 for row 3 and 4 for row 5, which gives page
    // indexes 0 to 3 in that sequence.
    EXPECT_EQ(order, (std::vector<std::int64_t>{2, 4, 3, 5}))
        << "by order; row 1 not yet, row 11 without the pass";
    ASSERT_EQ(main->pageView()->getPageCount(), 4u);
    // The number in the panel's name belongs to the row and not to the page's place: Panel_notice4
    // is the second page.
    EXPECT_EQ(client_->text("//Panel_notice2//Text_date"), "2027.3.1 - 2027.3.7");
    EXPECT_EQ(client_->text("//Panel_notice4//Text_date"), "2027.3.3 - 2027.3.6") << "its preview span";
    EXPECT_FALSE(client_->find("//Panel_notice4//Button_go")->isVisible()) << "no Go in the preview";
    EXPECT_TRUE(client_->find("//Panel_notice2//Button_go")->isVisible());
    EXPECT_EQ(main->indicator(0)->getRenderFile(), "activitynotice/xuanzhong.png");
    EXPECT_EQ(main->indicator(1)->getRenderFile(), "activitynotice/weixuanzhong.png");
    // Indicator items count from 0, so four pages have items 0 to 3 and a request past the end
    // gives null.
    EXPECT_EQ(main->indicator(4), nullptr);

    // Just over one interval of two seconds, so exactly one advance is due. The 6.05 s further
    // down hold three more, taking the index from 1 through 2 and 3 back to 0.
    client_->runFor(2.05);
    EXPECT_EQ(main->pageView()->getCurrentPageIndex(), 1);
    EXPECT_EQ(main->indicator(1)->getRenderFile(), "activitynotice/xuanzhong.png");
    EXPECT_EQ(dynamic_cast<engine::ui::ImageView*>(client_->find("//Image_phase"))->getRenderFile(),
              "activitynotice/yu.png")
        << "the preview's phase";
    client_->runFor(6.05);
    EXPECT_EQ(main->pageView()->getCurrentPageIndex(), 0) << "from the last page back to the first";

    ASSERT_TRUE(engine::ui::tap(*main->pageView()));
    EXPECT_FALSE(main->autoAdvancing());
    // Two intervals pass; had the advance still been running, the board would now stand on page 2.
    client_->runFor(4.1);
    EXPECT_EQ(main->pageView()->getCurrentPageIndex(), 0) << "the player's now";

    // Page 3 is row 5, the one with jump 0. It is brought into view first so that its button can
    // be touched, and page 0 is set again below for row 2.
    main->pageView()->setCurrentPageIndex(3);
    ASSERT_TRUE(client_->tap("//Panel_notice5//Button_go"));
    client_->step();
    EXPECT_TRUE(client_->isOpen(eUI::UI_ActivityNoticeUI)) << "jump 0: nothing";
    main->pageView()->setCurrentPageIndex(0);
    ASSERT_TRUE(client_->tap("//Panel_notice2//Button_go"));
    client_->step();
    EXPECT_FALSE(client_->isOpen(eUI::UI_ActivityNoticeUI));
    EXPECT_TRUE(client_->isOpen(eUI::UI_SevenDayUI)) << "jump 85";
}

TEST_F(NoticeBoardTest, TheHideBoxWritesBothKeysAndASingleRowKeepsReturningToItsPage) {
    // Replaces the table from SetUp before the check runs, so the board is built from this single
    // row.
    writeTable(
        R"([{"defineid": 3, "order": 1, "pictureID": 3, "activityopenday": 0, "preheatdays": 0, "hotdays": 999, "turetime": "", "jump": 86}])");
    checkAndWait();
    const auto main = board();
    ASSERT_NE(main, nullptr);
    ASSERT_EQ(main->pageView()->getPageCount(), 1u);
    EXPECT_EQ(main->indicator(1), nullptr) << "one indicator item";
    // Two advances fall into this time. With one page, each leads back to index 0, and its
    // indicator has to stay the selected one.
    client_->runFor(4.1);
    EXPECT_EQ(main->pageView()->getCurrentPageIndex(), 0);
    EXPECT_EQ(main->indicator(0)->getRenderFile(), "activitynotice/xuanzhong.png");

    // The clock is moved on to 02:00 before the tap, so the stored time can only match if it is
    // taken at the moment of the tap. It is still the same day, which is why the check at the end
    // keeps the board closed.
    setClock(kOpened + 7200);
    ASSERT_TRUE(client_->tap("//CheckBox_hide"));
    EXPECT_EQ(GlobalFun::GetKey(ActivityNoticeData::kHideKey), "1");
    EXPECT_EQ(GlobalFun::GetKey(ActivityNoticeData::kHideTimeKey), std::to_string(kOpened + 7200));
    client_->close(eUI::UI_ActivityNoticeUI);
    client_->step();
    checkAndWait();
    EXPECT_FALSE(client_->isOpen(eUI::UI_ActivityNoticeUI)) << "hidden today";
}

}  // namespace
