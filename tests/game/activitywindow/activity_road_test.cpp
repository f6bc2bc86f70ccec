// Over the devserver: the stored account enters the main scene, the main screen's activity button opens the
// activity centre on its first entry with that page and its neighbour built, and the seven-day return's
// record pushed at the entry shows top button 24, whose window claims the return.

#include "game/login/LoginRoadFixture.h"

#include "app/ui/GameUI/eUI.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityDataPool.h"
#include "app/ui/activity/ActivityMain.h"
#include "app/ui/activity/SevenDayRetDataPool.h"
#include "app/ui/activityNotice/ActivityNoticeData.h"
#include "app/ui/activityNotice/ActivityNoticeUI.h"
#include "app/ui/activityNotice/ActivityNoticeWindowIds.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/base/Clock.h"
#include "engine/ui/Layout.h"

#include <gtest/gtest.h>

namespace {

// Takes the whole way through the login against the devserver, so lists, records and buttons
// arrive at their own pace. The tests wait for a state before they act on it, and do not run the
// client for a fixed time.
class ActivityRoadTest : public LoginRoadFixture {
  protected:
    // An ASSERT that fails in here leaves only this function, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to end the test as well.
    void enter() {
        // The pages have to be registered before the login, because the entry to the main scene
        // builds the activity list from what is registered by then.
        for (const ActivityType kind : {ActivityType::Daily, ActivityType::Welfare, ActivityType::VipGift}) {
            g_regActivityPage(
                kind,
                [this, kind] {
                    built_.push_back(toInt(kind));
                    return engine::Node::Ptr(engine::ui::Layout::create());
                },
                toInt(kind), "测试页");
        }
        storeAccount("hero001", "246810");
        openLogin();
        ASSERT_TRUE(accountQueried());
        ASSERT_TRUE(client.tap("//Button_login"));
        ASSERT_TRUE(inMainScene());
        // The waiting layer is shown while replies are outstanding. A test starts tapping only
        // once it is gone.
        ASSERT_TRUE(waitFor([this] { return !client.isShown(eUI::UI_WAITINGLAYER); }))
            << "the burst's replies";
    }
    std::vector<std::int64_t> built_;
};

TEST_F(ActivityRoadTest, TheActivityButtonOpensTheCentreOnItsFirstEntry) {
    ASSERT_NO_FATAL_FAILURE(enter());
    ASSERT_TRUE(waitFor([] { return ActivityDataPool::get().getActivityList().size() >= 3; }))
        << "the entry to the main scene listed the pages";
    ASSERT_TRUE(client.tap("//Button_activity"));
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_ActivityMain); }));
    const auto main = client.window<ActivityMain>(eUI::UI_ActivityMain);
    ASSERT_NE(main, nullptr);
    // The first entry has no left neighbour, so exactly two pages are built, its own and the
    // second one's. Waiting for the count also covers the time the building takes.
    ASSERT_TRUE(waitFor([&] { return main->pageView()->getPageCount() == 2; }));
    EXPECT_EQ(main->selectedPosition(), 1u);
    // The id is read from the pool and not written down here, because other registered pages may
    // take part in the sorting and decide which entry is first.
    const std::int64_t first = ActivityDataPool::get().getActivityList().front().id;
    EXPECT_EQ(main->entries().front().id, first) << "the window's first entry is the sorted list's";
    ASSERT_GE(main->entries().size(), 2u);
    EXPECT_TRUE(main->entries()[0].page && main->entries()[1].page) << "the first entry and its neighbour";
    // The neighbour is requested first, yet the entry's own page must end up at index 0 of the
    // view.
    EXPECT_EQ(main->pageView()->getPage(0), main->entries().front().page.get());
}

TEST_F(ActivityRoadTest, TheSevenDayReturnsButtonOpensItsWindowAndTheClaimTakes) {
    ASSERT_NO_FATAL_FAILURE(enter());
    // The record is pushed by the server, and the button depends on it, so the test waits for the
    // record before it looks for the button.
    ASSERT_TRUE(waitFor([] { return SevenDayRetDataPool::getSevenDayRetData().has_value(); }));
    engine::Node* button = client.find("//Button_QiRiFanLi");
    ASSERT_NE(button, nullptr);
    // The button is in the scene even while hidden, so finding it proves nothing yet and its
    // visibility is waited for separately.
    ASSERT_TRUE(waitFor([button] { return button->isVisible(); })) << "top button 24";
    ASSERT_TRUE(client.tap("//Button_QiRiFanLi"));
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_QiRiFanZhuan); }));
    // The tenth is cut off and not rounded: 1239 / 10 is 123.9 and shows as 123.
    EXPECT_EQ(client.text("//Text_return"), "123") << "a tenth of 1239";
    // The button is looked up afresh at each poll, because it may be missing or hidden until the
    // window's first tick.
    ASSERT_TRUE(waitFor([this] {
        engine::Node* get = client.find("//Button_get");
        return get != nullptr && get->isVisible();
    })) << "the claim period: the first tick shows the button";
    ASSERT_TRUE(client.tap("//Button_get"));
    ASSERT_TRUE(waitFor([this] {
        engine::Node* got = client.find("//Image_geted");
        return got != nullptr && got->isVisible();
    })) << "claimed";
    // After the claim the record holds 0 here, so 0 is the state with the return taken and must
    // not be read as "not yet claimed".
    EXPECT_EQ(SevenDayRetDataPool::getSevenDayRetData()->isget, 0);
}

TEST_F(ActivityRoadTest, TheNoticeBoardOpensOverTheMainCityWithTheNoticesOfTheServersFirstDays) {
    // The choice is stored outside the window, and this test itself leaves it at "1". It is put
    // back to "0" before the entry, since the board is decided on after the main city opens.
    GlobalFun::SaveKey(ActivityNoticeData::kHideKey, "0");
    ASSERT_NO_FATAL_FAILURE(enter());
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_ActivityNoticeUI); }))
        << "1.2 s after the main city";
    const auto board = client.window<ActivityNoticeUI>(eUI::UI_ActivityNoticeUI);
    ASSERT_NE(board, nullptr);
    // The devserver opened the server three days ago: the week's row and the open-ended ones, not the
    // rows with their own past dates.
    std::vector<std::int64_t> ids;
    for (const NoticeRow& row : board->rows()) {
        ids.push_back(row.defineid);
    }
    // The comparison covers the order as well as the ids: row 1 is left out and rows 2 to 10
    // follow one another.
    EXPECT_EQ(ids, (std::vector<std::int64_t>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(client.text("//Panel_notice3//Text_date"), ActivityNoticeData::kOpenEndedText);
    // The box is ticked before the board is closed, and the key is read only after both. The test
    // thus fixes the final stored value, not which of the two steps writes it.
    ASSERT_TRUE(client.tap("//CheckBox_hide"));
    ASSERT_TRUE(client.tap("//Button_close"));
    EXPECT_EQ(GlobalFun::GetKey(ActivityNoticeData::kHideKey), "1");
}

}  // namespace
