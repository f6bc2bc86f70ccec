/*
 * Plays titles through their windows against the devserver and compares the server's record, the
 * client store and the controls drawn on the rows. Requests go out through taps or the message
 * senders; idle() comes before the checks on a reply, and runFor() moves the client on so that
 * windows can open, close or redraw. The cases cover activating and wearing, swapping one worn
 * title for another, a use period running out, and refused requests. Row nodes fetched once are
 * read again later, so a redraw has to update the existing row.
 */
#include "TitlesFixture.h"

#include "app/global/EVT.h"
#include "app/global/TimerMgr.h"
#include "app/public/DesignationPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/designation/DesignationEvents.h"
#include "app/ui/designation/DesignationWindowIds.h"

#include "engine/ui/ListView.h"

namespace titlestest {
namespace {

TEST_F(TitlesTest, ATitleItemIsActivatedThenWornOverTheDevserver) {
    giveItem(kTimedItem);
    // The item in the bag is enough for Ready; no use period has been started at this point.
    EXPECT_EQ(DesignationData::get().rowOf(kTimed)->State, TitleState::Ready)
        << "the bag update sets state 2";
    EXPECT_TRUE(DesignationData::get().isCanActiveWithTitleID(kTimed));
    auto window = openTitles();
    ASSERT_NE(window, nullptr);
    engine::Node* row = window->rowOfTitle(kTimed);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(control(row), "Button_active");

    // The first press opens the confirmation window, and the tap inside that window sends the
    // request. Both buttons are named Button_active, so the first is looked up within the row and
    // the second is tapped once the new window is shown.
    ASSERT_TRUE(press(row, "//Button_active"));
    client.runFor(0.3);
    ASSERT_TRUE(client.isShown(eUI::UI_DesignationActive));
    ASSERT_TRUE(client.tap("//Button_active"));
    ASSERT_TRUE(idle());
    client.runFor(0.3);
    EXPECT_FALSE(client.isOpen(eUI::UI_DesignationActive)) << "the activation reply closes its window";
    const double end = served().titles[kTimed].UseEndTime;
    EXPECT_GT(end, 0.0) << "the server started the use period";
    // The store must hold the server's own end time, not one worked out on the client, so the two
    // values are compared exactly.
    EXPECT_EQ(DesignationData::get().rowOf(kTimed)->UseEndTime, end);
    EXPECT_EQ(control(row), "Button_dress") << "activating does not wear the title";
    // Drawn when the reply came; the virtual clock may have crossed a second since.
    const auto daysLeft = (static_cast<std::int64_t>(end) - GlobalFun::getServerTime()) / kDay;
    // Division cuts the time left to whole days, so a single second can lower the number: exactly
    // 3 days gives 3, one second less gives 2. The text drawn earlier may therefore be one day
    // above the value computed here.
    const std::string drawn = textOf(row, "//Text_timeValue");
    EXPECT_TRUE(drawn == std::to_string(daysLeft) + "天" || drawn == std::to_string(daysLeft + 1) + "天")
        << drawn;
    EXPECT_EQ(DesignationData::get().getCurTitleID(), 0);

    ASSERT_TRUE(press(row, "//Button_dress"));
    ASSERT_TRUE(idle());
    // Server and client are checked apart: the first shows that the request took effect, the
    // second that the reply reached the store.
    EXPECT_EQ(served().worn, kTimed);
    EXPECT_EQ(DesignationData::get().getCurTitleID(), kTimed);
    EXPECT_EQ(control(row), "Image_already");
    const auto bonus = BagServices::get().wornTitleAttr();
    ASSERT_TRUE(bonus.has_value()) << "the lineup reads the worn title's bonus";
    EXPECT_DOUBLE_EQ(bonus->at("atk"), 100);
    EXPECT_NE(DesignationData::get().expiryTimer(), 0) << "a worn timed title arms its expiry";
}

TEST_F(TitlesTest, WearingBOverARedrawsBothRowsAndTheInfoWindowTakesItOffAgain) {
    serve(kTimed, 3 * kDay, true);
    // From 997 days on the text reads 永久, so 998 leaves a day to spare while the clock moves
    // during the case. The title still has an end time, which is why an expiry timer is expected
    // further down.
    serve(kPermanent, 998 * kDay);
    auto window = openTitles();
    ASSERT_NE(window, nullptr);
    engine::Node* a = window->rowOfTitle(kTimed);
    engine::Node* b = window->rowOfTitle(kPermanent);
    EXPECT_EQ(control(a), "Image_already");
    EXPECT_EQ(control(b), "Button_dress");
    EXPECT_EQ(textOf(b, "//Text_timeValue"), "永久");
    EXPECT_TRUE(window->countDowns().empty()) << "days left do not count down";

    // A touch on a title in use opens its info window with the wear button.
    ASSERT_TRUE(engine::ui::tap(*b));
    client.runFor(0.3);
    auto info = client.window<DesignationInfoUI>(eUI::UI_DesignationInfo);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->titleId(), kPermanent);
    EXPECT_FALSE(info->viewOnly());
    EXPECT_TRUE(client.find("//Button_dress")->isVisible());
    EXPECT_FALSE(client.find("//Button_xiexia")->isVisible());
    auto* rewards = dynamic_cast<engine::ui::ListView*>(client.find("//rewardListView"));
    ASSERT_NE(rewards, nullptr);
    ASSERT_EQ(rewards->getItemCount(), 1u) << "one cell per reward";
    EXPECT_EQ(textOf(rewards->getItem(0), "//Label_count"), "x10");
    EXPECT_FALSE(client.find("//noRewardLabel")->isVisible());

    EventLog log({EVT::UPDATE_DESIGNATION_CELL, EVT::NOTICE_DESIGNATIONINFO_CLOSE2});
    ASSERT_TRUE(client.tap("//Button_dress"));
    ASSERT_TRUE(idle());
    client.runFor(0.5);
    EXPECT_FALSE(client.isOpen(eUI::UI_DesignationInfo));
    // Further redraws may follow, so only a lower bound and the first two entries are fixed. The
    // size is asserted because the next lines index into the list.
    ASSERT_GE(log.redraws().size(), 2u);
    EXPECT_EQ(log.redraws()[0], kTimed) << "the row of the title taken off first";
    EXPECT_EQ(log.redraws()[1], kPermanent);
    EXPECT_EQ(log.count(EVT::NOTICE_DESIGNATIONINFO_CLOSE2), 1u);
    // Both nodes were found before the swap; reading them again shows that the rows were redrawn
    // in place.
    EXPECT_EQ(control(a), "Button_dress");
    EXPECT_EQ(control(b), "Image_already");
    EXPECT_EQ(DesignationData::get().getCurTitleID(), kPermanent);
    EXPECT_EQ(DesignationData::get().expiryTimer() != 0, true) << "998 days still end one day";

    // Taking it off from the info window.
    ASSERT_TRUE(engine::ui::tap(*b));
    client.runFor(0.3);
    ASSERT_TRUE(client.isShown(eUI::UI_DesignationInfo));
    EXPECT_TRUE(client.find("//Button_xiexia")->isVisible());
    EXPECT_FALSE(client.find("//Button_dress")->isVisible());
    ASSERT_TRUE(client.tap("//Button_xiexia"));
    ASSERT_TRUE(idle());
    client.runFor(0.5);
    EXPECT_FALSE(client.isOpen(eUI::UI_DesignationInfo));
    // An id of 0 stands for no worn title, just as a timer id of 0 stands for no armed timer.
    EXPECT_EQ(DesignationData::get().getCurTitleID(), 0);
    EXPECT_EQ(served().worn, 0u);
    EXPECT_EQ(control(b), "Button_dress");
    EXPECT_EQ(DesignationData::get().expiryTimer(), 0);
    EXPECT_FALSE(BagServices::get().wornTitleAttr().has_value());
}

// The worn title runs out: by the store's own one-shot timer, and with the titles window counting it down.
TEST_F(TitlesTest, AWornTitleRunningOutFallsBackToStateOneAndIsTakenOff) {
    for (const bool windowOpen : {false, true}) {
        SCOPED_TRACE(windowOpen ? "window open" : "no window");
        serve(kTimed, 3, true);
        ASSERT_NE(DesignationData::get().expiryTimer(), 0);
        std::shared_ptr<DesignationUI> window;
        engine::Node* row = nullptr;
        if (windowOpen) {
            window = openTitles();
            ASSERT_NE(window, nullptr);
            row = window->rowOfTitle(kTimed);
            EXPECT_EQ(control(row), "Image_already");
            ASSERT_EQ(window->countDowns().size(), 1u) << "under a day counts down";
            // A redraw sets up the row's time display again. The earlier countdown has to be
            // replaced, or the list would grow to 2.
            EventManager::sendEvent(evt::UPDATE_DESIGNATION_CELL{kTimed});
            EXPECT_EQ(window->countDowns().size(), 1u) << "a redrawn row must not count down twice";
            const std::string first = textOf(row, "//Text_timeValue");
            // Takes in one full tick with a little over. Of the 3 seconds served less than 2 are
            // then left, so hours and minutes must be zero, while the last two digits are left
            // open.
            client.runFor(1.1);
            EXPECT_NE(textOf(row, "//Text_timeValue"), first) << "the countdown ticks once a second";
            EXPECT_EQ(textOf(row, "//Text_timeValue").substr(0, 6), "00:00:");
        }
        // Listening starts after the title was put on, so a model update counted here belongs to
        // the expiry and not to the wearing.
        EventLog log({EVT::UPDATE_MAIN_HERO_MODEL});
        // Longer than the whole 3-second period, so it has run out in either pass.
        client.runFor(5);
        EXPECT_EQ(DesignationData::get().getCurTitleID(), 0);
        EXPECT_EQ(DesignationData::get().rowOf(kTimed)->State, TitleState::NotOwned) << "no item in the bag";
        EXPECT_GE(log.count(EVT::UPDATE_MAIN_HERO_MODEL), 1u);
        EXPECT_EQ(DesignationData::get().expiryTimer(), 0);
        EXPECT_FALSE(BagServices::get().wornTitleAttr().has_value());
        if (windowOpen) {
            EXPECT_EQ(control(row), "Button_goto");
            EXPECT_FALSE(shown(row, "//Text_timeValue"));
            EXPECT_TRUE(window->countDowns().empty());
            client.close(eUI::UI_Designation);
            client.step();
        }
    }
}

// Refused replies change nothing: no state, no worn title, no closed window.
TEST_F(TitlesTest, RefusedRepliesLeaveEverythingAsItWas) {
    giveItem(kTimedItem + 1);
    // Set up before the refusals are switched on. One title is now worn and the other has its item
    // in the bag, so both activating and taking off would change something if a refusal were
    // ignored.
    serve(kTimed, 3 * kDay, true);
    devserver::titles::state(server).refuseTitles = true;
    devserver::titles::state(server).refuseBadges = true;
    auto window = openTitles();
    engine::Node* permanent = window->rowOfTitle(kPermanent);
    ASSERT_EQ(control(permanent), "Button_active");
    ASSERT_TRUE(press(permanent, "//Button_active"));
    client.runFor(0.3);
    ASSERT_TRUE(client.tap("//Button_active"));
    ASSERT_TRUE(idle());
    client.runFor(0.3);
    EXPECT_TRUE(client.isShown(eUI::UI_DesignationActive)) << "a refusal leaves the window open";
    EXPECT_EQ(DesignationData::get().rowOf(kPermanent)->State, TitleState::Ready);
    // The refused title still waits for activation, so the one entry its item gave stays on the
    // list.
    EXPECT_EQ(DesignationData::get().getNoActiveData().size(), 1u);
    client.close(eUI::UI_DesignationActive);
    client.step();

    // An unchanged title would also be seen if nothing had been sent. The count going up by one
    // shows that the request arrived and that the refusal kept the title on.
    const int before = server.countReceived(packetId(PktType::C2S_TitleOperate));
    DesignationMsg::SendC2S_TitleOperate(kTimed, TitleOperate::TakeOff);
    ASSERT_TRUE(idle());
    EXPECT_EQ(server.countReceived(packetId(PktType::C2S_TitleOperate)), before + 1);
    EXPECT_EQ(DesignationData::get().getCurTitleID(), kTimed);
    EXPECT_EQ(control(window->rowOfTitle(kTimed)), "Image_already");

    BadgeData::send_C2S_BadgeOperate(BadgeData::OP_ACTIVE, 3);
    ASSERT_TRUE(idle());
    // An accepted activation opens the player card; a refused one must neither open it nor add a
    // badge to the list.
    EXPECT_TRUE(BadgeData::get().hasList().empty());
    EXPECT_FALSE(client.isOpen(eUI::UI_RoleInfo));
}

}  // namespace
}  // namespace titlestest
