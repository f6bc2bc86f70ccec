// The fifty top buttons of the main city screen: shown, hidden and packed by events from any module.

#include "game/maincity/MainCityFixture.h"

#include "app/global/EVT.h"
#include "app/global/helper/Checks.h"
#include "app/public/ShopPacket.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityDataPool.h"
#include "app/ui/activity/ActivityGoldDay.h"
#include "app/ui/activity/KaiFuJJ.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/mail/MailDataPool.h"
#include "config/Config.h"

#include "engine/platform/Native.h"

namespace {

// Drives the strip through the events that modules send and reads the result from the widgets. The
// helpers that go through strip() need an existing city screen; setState() only sends an event and
// can also run without one.
class TopBtnTest : public MainCityTest {
  protected:
    const TopBtnStrip& strip() { return mainCity()->topBtns(); }
    void setState(int index, bool visible) {
        EventManager::sendEvent(EVT::UPDATE_MAIN_TOPBTN, index, visible);
    }
    // Where the button stands, as the number of the slot it occupies; 0 when it stands in no slot.
    std::size_t slotOf(int index) {
        const engine::ui::Widget* button = strip().button(index);
        if (button == nullptr) {
            return 0;
        }
        // Coordinates are compared for equality, so a button that is even slightly off its slot
        // gives 0. Visibility is not looked at: a hidden button may still report a slot.
        const auto& slots = strip().slots();
        for (std::size_t k = 0; k < slots.size(); ++k) {
            if (slots[k].x == button->getPosition().x && slots[k].y == button->getPosition().y) {
                return k + 1;
            }
        }
        return 0;
    }
    // An index without a button counts as hidden, so false does not tell the two cases apart.
    bool isShown(int index) {
        const engine::ui::Widget* button = strip().button(index);
        return button != nullptr && button->isVisible();
    }
    // A missing button gives false without recording a failure, so callers have to assert the
    // result.
    bool press(int index) {
        engine::ui::Widget* button = strip().button(index);
        return button != nullptr && engine::ui::tap(*button);
    }
};

TEST_F(TopBtnTest, AtCreationOnlyTheButtonsNobodyReportsAndTheFixedOnesShowPackedInIndexOrder) {
    enterMainCity();
    ASSERT_EQ(strip().slots().size(), 50u) << "every index has its button";
    // Six buttons show and leave no gaps between them: 15 is the fourth visible index and stands
    // in slot 4, 49 follows in slot 5 and 50 in slot 6.
    EXPECT_EQ(strip().visibleIndexes(), (std::vector<int>{1, 2, 3, 15, 49, 50}));
    EXPECT_EQ(slotOf(15), 4u);
    EXPECT_EQ(slotOf(49), 5u);
    EXPECT_EQ(slotOf(50), 6u);
    EXPECT_FALSE(visible("//ArmatureNode_tip_light"));
    // Button 35 is not among the visible indexes above, so this reads the tip's own flag and not
    // whether the player can see it.
    EXPECT_TRUE(strip().button(35)->getChildByName("Image_shouchongTip")->isVisible()) << "set shown";
}

TEST_F(TopBtnTest, StateEventsPackTheVisibleButtonsIntoTheFirstSlots) {
    enterMainCity();
    // Clearing the three higher buttons leaves 1, 2 and 3, so the next button shown has to land in
    // slot 4.
    setState(15, false);
    setState(49, false);
    setState(50, false);
    ASSERT_EQ(strip().visibleIndexes(), (std::vector<int>{1, 2, 3}));

    setState(6, true);
    EXPECT_EQ(slotOf(6), 4u) << "button 6 takes the place of button 4";
    // With 2 gone the visible list is 1, 3, 6: button 3 moves from slot 3 to 2 and button 6 from
    // slot 4 to 3.
    setState(2, false);
    EXPECT_EQ(slotOf(3), 2u);
    EXPECT_EQ(slotOf(6), 3u);
    setState(40, true);
    setState(9, true);
    EXPECT_EQ(strip().visibleIndexes(), (std::vector<int>{1, 3, 6, 9, 40}));
    EXPECT_EQ(slotOf(9), 4u) << "index order, not arrival order";
    EXPECT_EQ(slotOf(40), 5u);

    // Indexes run from 1 to 50, so these two are the nearest misses on either side; both must
    // leave the list as it was.
    setState(0, true);
    setState(51, true);
    EXPECT_EQ(strip().visibleIndexes(), (std::vector<int>{1, 3, 6, 9, 40})) << "an index without a button";
}

TEST_F(TopBtnTest, StatesReportedBeforeTheScreenExistsAreNotRemembered) {
    client.enterMainScene();
    client.close(eUI::UI_Main);
    // No city screen is open to receive this event, so the state is lost. A module that reported
    // early has to report again once the screen exists, as the second event does.
    setState(21, true);
    client.open(eUI::UI_Main);
    EXPECT_FALSE(isShown(21));
    setState(21, true);
    EXPECT_TRUE(isShown(21));
}

TEST_F(TopBtnTest, ReviewModeKeepsTheRouletteAndTheBeginnerGiftHidden) {
    Config::get().IOSTISHEN = true;
    enterMainCity();
    // The two buttons stay hidden even though events ask to show them. Button 11 is the control:
    // it proves that events still work under the flag.
    setState(13, true);
    setState(18, true);
    setState(11, true);
    EXPECT_FALSE(isShown(13));
    EXPECT_FALSE(isShown(18));
    EXPECT_TRUE(isShown(11));
}

TEST_F(TopBtnTest, EveryShowHidesTheFundButtonOnceTheFundCannotBeBought) {
    enterMainCity();
    // Covers the city screen with the lineup and brings it back, so that its show step runs again.
    const auto showAgain = [this] {
        client.open(eUI::UI_Knight);
        client.close(eUI::UI_Knight);
        client.open(eUI::UI_Main);
    };
    setState(5, true);
    showAgain();
    EXPECT_FALSE(isShown(5)) << "before the first fund info the fund is not on sale";
    KaiFuJJData::get().canbuy = 1;
    // The show before this one hid the button, so it has to be reported again; with canbuy at 1
    // the next show leaves it alone.
    setState(5, true);
    showAgain();
    EXPECT_TRUE(isShown(5));
    KaiFuJJData::get().canbuy = 0;
    // No event is sent this time: the show alone has to remove the button after canbuy has dropped
    // to 0.
    showAgain();
    EXPECT_FALSE(isShown(5));
}

TEST_F(TopBtnTest, ACountdownGoesOnlyToAButtonWithALabel) {
    enterMainCity();
    setState(23, true);
    // The arguments are the button's index, whether its label shows, and the text.
    EventManager::sendEvent(EVT::UPDATE_MAIN_TOPBTNCD, 23, true, std::string("00:10:00"));
    ASSERT_NE(strip().countdown(23), nullptr);
    EXPECT_TRUE(strip().countdown(23)->isVisible());
    EXPECT_EQ(strip().countdown(23)->getString(), "00:10:00");
    EventManager::sendEvent(EVT::UPDATE_MAIN_TOPBTNCD, 23, false, std::string(""));
    EXPECT_FALSE(strip().countdown(23)->isVisible());
    // Button 2 has no countdown label, so the lookup gives null. A countdown sent to it has to be
    // dropped without disturbing the button.
    EXPECT_EQ(strip().countdown(2), nullptr);
    EventManager::sendEvent(EVT::UPDATE_MAIN_TOPBTNCD, 2, true, std::string("ignored"));
    EXPECT_TRUE(isShown(2));
}

TEST_F(TopBtnTest, TheDataBonusButtonFollowsItsTwoLocalKeys) {
    struct Case {
        const char* url;
        const char* taken;
        bool shown;
    };
    // For one and the same address the taken flag decides: "false" leaves the button shown and
    // "true" hides it.
    const Case cases[] = {
        {"", "", false},
        {"", "false", false},
        {"http://bonus.example/a", "", true},
        {"http://bonus.example/a", "false", true},
        {"http://bonus.example/a", "true", false},
    };
    for (const Case& c : cases) {
        // Both keys are written on each pass, because a stored value would otherwise carry over
        // from the row before.
        GlobalFun::SaveKey("liuliang_url", std::string_view(c.url));
        GlobalFun::SaveKey("liuliang_url_geted", std::string_view(c.taken));
        EXPECT_EQ(TopBtn::liuliangVisible(), c.shown) << "'" << c.url << "' / '" << c.taken << "'";
    }
}

TEST_F(TopBtnTest, TheDataBonusButtonOpensTheAddressOnceAndStaysHiddenForGood) {
    enterMainCity();
    EXPECT_FALSE(isShown(7));
    GlobalFun::SaveKey("liuliang_url", std::string_view("https://bonus.example/get"));
    // The event carries no data. The strip takes the address from the stored key, which therefore
    // has to be written first.
    EventManager::sendEvent(EVT::UPDATE_LIULIANG_ACTIVITY);
    ASSERT_TRUE(isShown(7));
    // One press has three effects: the button hides, the taken key becomes "true", and the stored
    // address goes to the browser once.
    ASSERT_TRUE(press(7));
    EXPECT_FALSE(isShown(7));
    EXPECT_EQ(GlobalFun::GetKey("liuliang_url_geted"), "true");
    const auto opened = engine::Native::get().callsNamed("openURL");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].args["url"], "https://bonus.example/get") << "the browser opens the stored address";

    GlobalFun::SaveKey("liuliang_url", std::string_view("https://bonus.example/new"));
    // Only the address has changed; the taken key still says "true", and that outweighs the new
    // address.
    EventManager::sendEvent(EVT::UPDATE_LIULIANG_ACTIVITY);
    EXPECT_FALSE(isShown(7)) << "a new address does not bring it back";
}

TEST_F(TopBtnTest, TheNewYearGiftShowsOnlyOnTheFirstThreeDaysOf2018) {
    struct Case {
        int year, month, day;
        bool shown;
    };
    // Tests both edges and a near miss in each field: 3 January 2018 is in and 4 January is out,
    // while 1 January 2019 has the wrong year and 1 February 2018 the wrong month.
    const Case cases[] = {{2017, 12, 31, false}, {2018, 1, 1, true},  {2018, 1, 3, true},
                          {2018, 1, 4, false},   {2019, 1, 1, false}, {2018, 2, 1, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(TopBtn::isNewYearGiftDay(c.year, c.month, c.day), c.shown)
            << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST_F(TopBtnTest, OnNewYearsDayTheGiftButtonShowsWithItsRedPoint) {
    // 2018-01-02 10:00 on the server clock (UTC+8).
    engine::Clock::setFixed(1514736000 + 86400 + 10 * 3600);
    // The clock must be fixed before entry, since no event follows and the button gets its state
    // during creation. 1514736000 is midnight of 1 January 2018 at UTC+8; one day and ten hours
    // more give the second of the three gift days.
    enterMainCity();
    EXPECT_TRUE(isShown(26));
    EXPECT_TRUE(strip().button(26)->getChildByName("Button_yuanDanTips")->isVisible());
}

TEST_F(TopBtnTest, TheGoldWeekButtonAndItsRedPointStartAsTheirFlagsSay) {
    ActivityGoldDay::get().openFlag = true;
    ActivityGoldDay::get().showRedPoint = true;
    // Entered only after both flags are set: no event is sent later, so the strip has to read them
    // while it is built.
    enterMainCity();
    EXPECT_TRUE(isShown(32));
    EXPECT_TRUE(strip().button(32)->getChildByName("Button_userRedTips")->isVisible());
}

TEST_F(TopBtnTest, UnreadMailShowsTheBubbleAndButton19UntilTheMailButtonIsPressed) {
    enterMainCity();
    EXPECT_FALSE(isShown(19));
    MailDataPool::setUnRead(3);
    // Changing the count and telling the screen are separate steps: the event makes the screen
    // read the new number.
    EventManager::sendEvent(EVT::UPDATE_MAIN_MAILBTN);
    EXPECT_TRUE(isShown(19));
    EXPECT_TRUE(client.find("//ImageView_newMailBubble")->isVisible());
    EXPECT_EQ(client.text("//Label_newMailTxt_0"), "3");

    probeRow(eUI::UI_MailUI, {.layer = 3});
    ASSERT_TRUE(client.tap("//Button_More"));
    client.runFor(0.3);
    ASSERT_TRUE(client.tap("//Button_Mail"));
    EXPECT_EQ(MailDataPool::getUnRead(), 0);
    EXPECT_FALSE(isShown(19));
    EXPECT_FALSE(client.find("//ImageView_newMailBubble")->isVisible());
    EXPECT_EQ(MainCityProbeUI::openingsOf(eUI::UI_MailUI).size(), 1u);

    // The press cleared the count but did not switch the button off for good, so one new mail has
    // to bring it back.
    MailDataPool::setUnRead(1);
    EventManager::sendEvent(EVT::UPDATE_MAIN_MAILBTN);
    EXPECT_TRUE(isShown(19));
}

TEST_F(TopBtnTest, TheActivityButtonsOpenTheActivityWindowOnTheirPage) {
    probeRow(eUI::UI_ActivityMain, {.layer = 2});
    enterMainCity();
    ActivityDataPool& activities = ActivityDataPool::get();
    // Starting from an empty list leaves two known entries. Button 1 has to land on 501 and button
    // 16 on 502, the entry of the first-charge type, while buttons 5 and 18 send the number of
    // their activity type itself.
    activities.clearActivityList();
    activities.addActivityToList(501, 7);
    activities.addActivityToList(502, toInt(ActivityType::ZRKFirstCharge));
    auto& pages = watch(EVT::ACTIVITY_OPENACT);
    const std::pair<int, std::int64_t> cases[] = {
        {1, 501}, {5, toInt(ActivityType::KaiFuJJ)}, {16, 502}, {18, toInt(ActivityType::TimeGift)}};
    for (const auto& [index, page] : cases) {
        setState(index, true);
        // Cleared right before the press, so the single entry expected below belongs to this
        // button.
        pages.clear();
        ASSERT_TRUE(press(index)) << index;
        ASSERT_EQ(pages.size(), 1u) << index;
        EXPECT_EQ(pages[0].get<std::int64_t>(0), page) << index;
        EXPECT_TRUE(client.isShown(eUI::UI_ActivityMain)) << index;
        client.close(eUI::UI_ActivityMain);
    }

    // The activity disappears while button 16 is still shown. The button looks for it when
    // pressed, finds none, and neither sends a page nor opens the window.
    activities.delActivityToList(502);
    pages.clear();
    ASSERT_TRUE(press(16));
    EXPECT_TRUE(pages.empty()) << "no first-recharge activity: nothing happens";
    EXPECT_FALSE(client.isOpen(eUI::UI_ActivityMain));
}

TEST_F(TopBtnTest, TheMysteryRealmBelowItsOpenLevelShowsOnlyTheTip) {
    probeRow(eUI::UI_MysteryMain, {.layer = 2});
    enterMainCity();
    setState(9, true);
    ASSERT_TRUE(press(9));
    EXPECT_FALSE(client.isOpen(eUI::UI_MysteryMain));
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0], "秘境30级开放");

    // The level is set to exactly the required one, which shows that the limit is inclusive. The
    // tip count stays at 1, so this press adds no second tip.
    PlayerData::get().level = GlobalFun::getOpenLevel(51);
    ASSERT_TRUE(press(9));
    EXPECT_TRUE(client.isShown(eUI::UI_MysteryMain));
    EXPECT_EQ(tips.size(), 1u);
}

TEST_F(TopBtnTest, TheTwoShopButtonsAskForTheirMarketWithTheSharedShopKind) {
    enterMainCity();
    // Starts as true so that the final false proves one of the presses has reset it.
    GmShopData::get().isBuyAll = true;
    const std::pair<int, ShopType> cases[] = {
        {47, ShopType::GMSHOP}, {48, ShopType::InfiniteShop}, {49, ShopType::LiQuanShop}};
    for (const auto& [index, type] : cases) {
        setState(index, true);
        ASSERT_TRUE(press(index)) << index;
        answerMarket();
        // Takes the newest market request. If a press sent nothing, the packet of the previous row
        // would be found and its shop type would not match.
        const auto sent = client.lastSent<pkt::CS_OpenMarket>(PktType::CS_OpenMarket);
        ASSERT_TRUE(sent) << index;
        EXPECT_EQ(sent->shoptype, toInt(type)) << index;
    }
    EXPECT_FALSE(GmShopData::get().isBuyAll) << "the VIP shop opens for browsing, not for buying all";
}

}  // namespace
