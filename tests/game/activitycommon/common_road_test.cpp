// The common activities over the devserver: the stored account enters the main scene, the sample activities
// arrive and the activity button is red; claiming the cumulative-recharge row updates the row and its tip,
// and making up the missed sign-in day (20 coupons) claims the last claimable row, after which the red point
// goes out.

#include "game/activitycommon/CommonFixture.h"
#include "game/login/LoginRoadFixture.h"

#include "app/global/EVT.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/MsgBoxMgr/CommonNewMessageBox.h"
#include "app/ui/activity/ActivityEvents.h"
#include "app/ui/activity/ActivityMsg.h"

#include "engine/ui/Text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Each test must call enter() first, because it logs in, waits for the activity data and opens the
// activity window that the other helpers work on. The flag red follows the red point events, tipOf
// reads the data pool, and rowOf, shown and tapIn work on the drawn rows, so a test can compare
// what was announced, what is stored and what is on screen.
class CommonRoadTest : public LoginRoadFixture {
  protected:
    void SetUp() override {
        // Registered here, before a test calls enter(), so that red point events sent during the
        // login are already counted. An event for another window leaves the flag as it was.
        EventManager::registEvent(
            EventHandler([this](const evt::UI_RED_POINT_OPEN& lit) { red = red || isActivityKey(lit.key); }),
            this);
        // Only a close for the activity window clears the flag: with red true and another key, red
        // && !false stays true.
        EventManager::registEvent(EventHandler([this](const evt::UI_RED_POINT_CLOSE& cleared) {
                                      red = red && !isActivityKey(cleared.key);
                                  }),
                                  this);
    }
    // The key is a variant, and get_if gives null when it holds something other than a window id,
    // so such keys count as not being the activity's.
    static bool isActivityKey(const evt::RedPointKey& key) {
        const auto* window = std::get_if<WindowId>(&key);
        return window != nullptr && *window == eUI::UI_ActivityMain;
    }
    // Both handlers capture this, so they are removed by the same owner pointer before the fixture
    // is destroyed.
    void TearDown() override {
        EventManager::removeObjectAllFunc(EVT::UI_RED_POINT_OPEN, this);
        EventManager::removeObjectAllFunc(EVT::UI_RED_POINT_CLOSE, this);
    }
    // A failed ASSERT returns from this function only, which is why the tests wrap the call in
    // ASSERT_NO_FATAL_FAILURE.
    void enter() {
        storeAccount("hero001", "246810");
        openLogin();
        ASSERT_TRUE(accountQueried());
        ASSERT_TRUE(client.tap("//Button_login"));
        ASSERT_TRUE(inMainScene());
        ASSERT_TRUE(waitFor([] { return ActivityDataPool::get().getCommonActList().size() == 6; }))
            << "the sample activities";
        ASSERT_TRUE(waitFor([this] { return !client.isShown(eUI::UI_WAITINGLAYER); }));
        // The row must be in the table before client.open below, as it maps the activity window to
        // the ActivityHostProbe class, which panels_test.cpp registers under that name.
        UiRow host;
        host.defineid = static_cast<std::int64_t>(eUI::UI_ActivityMain);
        host.ClassName = "ActivityHostProbe";
        host.UiType = 3;
        UiTable::setRow(host);
        // The probe stands in for the message box and keeps its opening arguments, so a test can
        // read the question and confirm it by calling the callback.
        probeWindow(eUI::UI_CommonNewMessage);
        client.open(eUI::UI_ActivityMain);
        client.step();
        EventManager::sendEvent(EVT::ACTIVITY_LOADINFO);
    }
    // Initialises the panel again and steps once before reading, so each call may redraw the
    // table. The index is the position in the table, not the row's own number, and the result is
    // null for an activity without a table.
    engine::Node* rowOf(std::int64_t id, std::size_t index) {
        EventManager::sendEvent(evt::ACTIVITY_INITPANEL{id});
        client.step();
        engine::ui::TableView* table = ActivityCommon::get().tableOf(id);
        return table != nullptr ? table->cellAtIndex(index) : nullptr;
    }
    // An id that is not in the list also gives false.
    static bool tipOf(std::int64_t id) {
        const ActivityListEntry* entry = ActivityDataPool::get().findEntry(id);
        return entry != nullptr && entry->tip;
    }
    // A missing node counts as hidden, so a false result does not tell the two apart.
    static bool shown(engine::Node* root, const std::string& name) {
        engine::Node* node = engine::ui::findByName(root, "//" + name);
        return node != nullptr && node->isVisible();
    }
    bool tapIn(engine::Node* root, const std::string& name) {
        engine::Node* node = engine::ui::findByName(root, "//" + name);
        return node != nullptr && engine::ui::tap(*node);
    }

    bool red = false;
};

TEST_F(CommonRoadTest, ClaimsPutOutTheActivityRedPoint) {
    ASSERT_NO_FATAL_FAILURE(enter());
    EXPECT_TRUE(red) << "the activity button is red";
    EXPECT_TRUE(tipOf(101)) << "a day to make up";
    EXPECT_TRUE(tipOf(102)) << "a recharge tier reached";
    EXPECT_FALSE(tipOf(103)) << "exchanges are no tip";

    // This node is kept through the claim and read again afterwards, so the checks below see the
    // row change in place.
    engine::Node* tier = rowOf(102, 0);
    ASSERT_TRUE(tier);
    ASSERT_TRUE(tapIn(tier, "Button_getBtn"));
    ASSERT_TRUE(waitFor([&] { return shown(tier, "Image_yilingqu"); })) << "the row shows claimed";
    EXPECT_FALSE(shown(tier, "Button_getBtn"));
    EXPECT_FALSE(tipOf(102));
    EXPECT_TRUE(red) << "the sign-in day is still to make up";
    ASSERT_TRUE(waitFor([this] { return !client.isShown(eUI::UI_WAITINGLAYER); }));

    // The table's first row here is record number 2, the one checked through getCommonActItem(101,
    // 2) further down: position and number differ because of the sorting.
    engine::Node* day = rowOf(101, 0);
    ASSERT_TRUE(day) << "the make-up day sorts first";
    ASSERT_TRUE(tapIn(day, "Button_BuQian"));
    ASSERT_TRUE(waitFor([this] { return client.isOpen(eUI::UI_CommonNewMessage); }));
    // The arguments are copied out of the probe, so the text and the confirm callback can be used
    // from the local copy.
    auto ask =
        client.window<ProbeWindowUI>(eUI::UI_CommonNewMessage)->opened.get<CommonNewMessageBox::Args>(0);
    // The question names the currency the make-up takes: coupons, not diamonds.
    EXPECT_NE(ask.text.find("20礼券"), std::string::npos) << ask.text;
    EXPECT_EQ(ask.text.find("钻石"), std::string::npos) << ask.text;
    // Read before confirming, so that the comparison at the end would show any diamonds taken by
    // the make-up.
    const double diamonds = PlayerData::get().getNewUnBind();
    ask.confirm();
    ASSERT_TRUE(waitFor([] { return !ActivityDataPool::get().findEntry(101)->tip; }))
        << "the last claimable row is claimed";
    // The red point follows every entry of the list: the client's own pages may still have something.
    const auto& list = ActivityDataPool::get().getActivityList();
    const bool anyTip =
        std::any_of(list.begin(), list.end(), [](const ActivityListEntry& entry) { return entry.tip; });
    EXPECT_EQ(red, anyTip);
    // getCommonAct returns null for the client's own pages, so only the server's activities are
    // required to have no tip left.
    for (const ActivityListEntry& entry : list) {
        EXPECT_FALSE(entry.tip && ActivityDataPool::get().getCommonAct(entry.id) != nullptr)
            << "common activity " << entry.id << " has nothing left to claim";
    }
    EXPECT_EQ(ActivityDataPool::get().getCommonActItem(101, 2)->show, toInt(EncTabShowType::Already));
    // With 20 coupons taken, a balance of 80 means the account held 100 before.
    EXPECT_TRUE(waitFor([] { return PlayerData::get().getUnbind() == 80; })) << "20 coupons for the day";
    EXPECT_EQ(PlayerData::get().getNewUnBind(), diamonds) << "and no diamonds";
    // The made-up day reads signed, drawn from the reply and again from the server's own record.
    const auto progresses = [this] {
        std::vector<std::string> texts;
        for (std::size_t index = 0; index < 3; ++index) {
            // A missing row adds nothing and a hidden label adds an empty string, so the counts
            // below see only progress that is really shown.
            if (engine::Node* row = rowOf(101, index)) {
                auto* label =
                    dynamic_cast<engine::ui::Text*>(engine::ui::findByName(row, "//Label_progress"));
                texts.push_back(label != nullptr && label->isVisible() ? label->getString() : "");
            }
        }
        return texts;
    };
    // The first round reads the rows as the claim reply left them, the second after activity 101
    // has been fetched again. Both must show exactly one "2/2" and no "0/2".
    for (const bool fetched : {false, true}) {
        if (fetched) {
            ActivityMsg::sendGetActivityEvent(101, 1);
            ASSERT_TRUE(waitFor([this] { return !client.isShown(eUI::UI_WAITINGLAYER); }));
        }
        const std::vector<std::string> texts = progresses();
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "2/2"), 1) << "fetched " << fetched;
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "0/2"), 0) << "fetched " << fetched;
    }
}

TEST_F(CommonRoadTest, TheServerRefusesAClaimTheRowDoesNotAllow) {
    ASSERT_NO_FATAL_FAILURE(enter());
    // The second tier is not reached: the server refuses and the client keeps the row as the server has it.
    ActivityMsg::sendGetRewardEvent(102, 2, 0, 1);
    ASSERT_TRUE(waitFor([this] { return server.countReceived(packetId(PktType::CS_ActivityDataList)) > 0; }))
        << "the refusal has the activity fetched again";
    ASSERT_TRUE(waitFor([this] { return !client.isShown(eUI::UI_WAITINGLAYER); }));
    // The null check lets the wait go on while the row is absent. Ending in the Jump state shows
    // that the refused claim did not leave the row marked as claimed.
    ASSERT_TRUE(waitFor([] {
        const pkt::ActivityListItem* row = ActivityDataPool::get().getCommonActItem(102, 2);
        return row != nullptr && row->show == toInt(EncTabShowType::Jump);
    }));
    EXPECT_TRUE(tipOf(102)) << "the first tier is still claimable";
}

}  // namespace
