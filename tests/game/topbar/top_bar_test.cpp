// The status bar bound by host windows: styles, count-ups, the special slots, the tap and the binding rules.

#include "TopBarFixture.h"

#include "app/global/EVT.h"
#include "app/public/config/ShopTables.h"
#include "app/scene/MainScene.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "config/Config.h"

#include "engine/base/Crash.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"

#include <map>
#include <string>

namespace topbartest {

// Drives the status bar through host windows that a test client opens, closes and shows again. A
// test usually writes the shared PlayerData, opens kHostA or kHostB with a style number, then
// reads the bar's widgets back by slot number. Binding draws the slots once; after that a test
// changes the data and sends EVT::UPDATE_PRO with the list of fields to redraw, and runs the
// client's time forward where a change is animated. One bar serves both hosts, so the order in
// which windows open, close and reappear decides which of them holds it.
HG_REGISTER_WINDOW(TopBarHostUI);

namespace {

// The expected text is keyed by field and not by slot, so the order of the slots comes from
// styleFields alone. Most fields have a text of their own, so two swapped slots show up as a wrong
// text.
TEST_F(TopBarTest, EveryStyleFillsItsSlotsInOrder) {
    PlayerData& player = PlayerData::get();
    player.level = 7;
    player.name = "阿飞";
    player.MoneyBag[MoneyType::bind] = 1234;
    // Amounts from 100000 up are shown in ten-thousands: 250000 / 10000 gives "25万", while the
    // 1234 above stays as it is.
    player.MoneyBag[MoneyType::liquan] = 250000;
    player.AutoIncValue[RewardType::stamina].curcount = 40;
    player.AutoIncValue[RewardType::jingli].curcount = 8;
    player.vip = VipRecord{3};
    // What each field's slot shows, through the widget the field names.
    const std::map<TopBarUI::TYPE, std::pair<std::string, std::string>> shown{
        {TopBarUI::LEVEL, {"Label_level", "7级"}},   {TopBarUI::POWER, {"Label_value", "0"}},
        {TopBarUI::BIND, {"Label_value", "1234"}},   {TopBarUI::liquan, {"Label_value", "25万"}},
        {TopBarUI::TILI, {"Label_value", "40/100"}}, {TopBarUI::JINGLI, {"Label_value", "8/30"}},
        {TopBarUI::NAME, {"Label_Name", "阿飞"}},    {TopBarUI::MAINPOWER, {"Label_value", "0"}},
    };
    for (int style = 1; style <= TopBarUI::kStyleCount; ++style) {
        ASSERT_EQ(client_.open(kHostA, style), true);
        ASSERT_EQ(TopBarUI::get().boundStyle(), style);
        // The list counts from 0 and the slots from 1, so fields[0] belongs to slot 1; hence the
        // slot + 1 below.
        const auto& fields = TopBarUI::styleFields(style);
        for (std::size_t slot = 0; slot < fields.size(); ++slot) {
            const auto found = shown.find(fields[slot]);
            if (found == shown.end()) {
                // Fields whose slot is not a plain text, such as the head icon or the experience
                // bar, have no entry in the map and are checked in tests of their own.
                continue;
            }
            EXPECT_EQ(slotText(static_cast<int>(slot + 1), found->second.first), found->second.second)
                << "style " << style << " slot " << slot + 1;
            // LEVEL and NAME show through other labels and MAINPOWER is left out, so Label_add is
            // looked up, and dereferenced at once, only for the remaining fields.
            if (found->second.first == "Label_value" && fields[slot] != TopBarUI::MAINPOWER) {
                EXPECT_FALSE(slotWidget(static_cast<int>(slot + 1), "Label_add")->isVisible())
                    << "style " << style << ": a tag shows after binding";
            }
        }
        // Closing the host releases the bar, so the next round binds afresh. A root that is still
        // bound keeps its old style, and the boundStyle check would then fail from style 2 on.
        client_.close(kHostA);
    }
}

// The main city's bar names its figures in its layout: each caption sits on the slot whose field it names,
// as every window that charges names the currencies (礼券 the coupons, 钻石 the diamonds).
TEST_F(TopBarTest, TheMainCitysCaptionsNameTheFieldsOfTheirSlots) {
    const std::map<TopBarUI::TYPE, std::string> names{{TopBarUI::JINGLI, "精力"},
                                                      {TopBarUI::TILI, "体力"},
                                                      {TopBarUI::BIND, "银币"},
                                                      {TopBarUI::liquan, "钻石"}};
    const engine::Node::Ptr layout = engine::ui::LayoutLoader::load("MainUI.csb");
    ASSERT_NE(layout, nullptr);
    engine::Node* bar = engine::ui::findByName(layout.get(), "//Panel_RoleInfo/Panel_Root");
    ASSERT_NE(bar, nullptr);
    const auto& fields = TopBarUI::styleFields(7);
    int captions = 0;
    for (std::size_t slot = 0; slot < fields.size(); ++slot) {
        // The cast gives null both for a slot without a caption node and for a node that is not a
        // Text; either way the slot is passed over.
        const auto* caption = dynamic_cast<engine::ui::Text*>(
            engine::ui::findByName(bar, "//Content_" + std::to_string(slot + 1) + "/Text_caption"));
        if (caption == nullptr) {
            continue;
        }
        ++captions;
        const auto name = names.find(fields[slot]);
        // Stops here because the next line dereferences the iterator.
        ASSERT_NE(name, names.end()) << "slot " << slot + 1 << " has a caption for a field without one";
        EXPECT_EQ(caption->getString(), name->second) << "slot " << slot + 1;
    }
    // Without the count the test would pass on a layout where no caption was found at all.
    EXPECT_EQ(captions, 4);
}

// Slot 5 of style 1 shows liquan. The count lasts about half a second: it is looked at once half
// way and once after its end.
TEST_F(TopBarTest, ALossCountsDownInRedWhileTheLabelSwells) {
    PlayerData::get().MoneyBag[MoneyType::liquan] = 100;
    client_.open(kHostA, 1);
    auto* value = dynamic_cast<engine::ui::Text*>(slotWidget(5, "Label_value"));
    auto* tag = dynamic_cast<engine::ui::Text*>(slotWidget(5, "Label_add"));
    ASSERT_NE(value, nullptr);
    ASSERT_NE(tag, nullptr);
    ASSERT_EQ(value->getString(), "100");

    // The two amounts are the value to count from and the value to reach, and the tag shows their
    // difference: 70 - 100 = -30. The bar draws the change when the event below names the field.
    changeMoney(MoneyType::liquan, 100, 70);
    EventManager::sendEvent(EVT::UPDATE_PRO, std::vector<int>{TopBarUI::liquan});
    EXPECT_TRUE(tag->isVisible());
    EXPECT_EQ(tag->getString(), "-30");
    EXPECT_EQ(tag->getTextColor(), (engine::Color4B{255, 0, 0, 255}));

    // The scale has a tolerance because time advances in frames and need not hit the peak exactly.
    client_.runFor(0.25);
    EXPECT_NEAR(value->getScale(), 1.6, 0.1) << "half way the label is at its largest";
    const int midway = std::stoi(value->getString());
    EXPECT_LT(midway, 100);
    EXPECT_GT(midway, 70) << "the label jumped instead of counting";
    // 0.25 + 0.3 = 0.55 seconds have now passed, just over the length of the count, so the number,
    // the scale and the tag must all be at rest.
    client_.runFor(0.3);
    EXPECT_EQ(value->getString(), "70");
    EXPECT_FLOAT_EQ(value->getScale(), 1);
    EXPECT_FALSE(tag->isVisible());
}

TEST_F(TopBarTest, AGainIsGreenAndAnUnchangedValueShowsNothing) {
    client_.open(kHostA, 2);
    auto* tag = dynamic_cast<engine::ui::Text*>(slotWidget(3, "Label_add"));
    auto* value = dynamic_cast<engine::ui::Text*>(slotWidget(3, "Label_value"));
    ASSERT_NE(tag, nullptr);

    // An update can arrive for a field whose amount did not move. Time runs on for a moment so
    // that a swell started by mistake would be visible in the scale.
    changeMoney(MoneyType::bind, 0, 0);
    EventManager::sendEvent(EVT::UPDATE_PRO, std::vector<int>{TopBarUI::BIND});
    client_.runFor(0.1);
    EXPECT_FALSE(tag->isVisible()) << "old equals new: no tag";
    EXPECT_FLOAT_EQ(value->getScale(), 1) << "old equals new: no swell";

    changeMoney(MoneyType::bind, 0, 500);
    EventManager::sendEvent(EVT::UPDATE_PRO, std::vector<int>{TopBarUI::BIND});
    // The tag is read before time moves on, because it is hidden again once the count ends. A gain
    // carries an explicit plus sign.
    EXPECT_EQ(tag->getString(), "+500");
    EXPECT_EQ(tag->getTextColor(), (engine::Color4B{0, 255, 0, 255}));
    client_.runFor(0.6);
    EXPECT_EQ(value->getString(), "500");
}

TEST_F(TopBarTest, ANewChangeRestartsTheCountFromTheNewlySavedValue) {
    client_.open(kHostA, 1);
    auto* value = dynamic_cast<engine::ui::Text*>(slotWidget(5, "Label_value"));
    // The first count is cut off at 0.2 of its roughly 0.5 seconds, when at an even pace it would
    // show about 400 of 1000.
    changeMoney(MoneyType::liquan, 0, 1000);
    EventManager::sendEvent(EVT::UPDATE_PRO, std::vector<int>{TopBarUI::liquan});
    client_.runFor(0.2);
    changeMoney(MoneyType::liquan, 1000, 400);
    EventManager::sendEvent(EVT::UPDATE_PRO, std::vector<int>{TopBarUI::liquan});
    // A single frame is enough to tell the starting points apart. At an even pace a half-second
    // count from 1000 to 400 loses 600 * (1/30) / 0.5 = 40, so about 960 shows, well above the
    // limit of 900.
    client_.step(1.0 / 30);
    const int shown = std::stoi(value->getString());
    EXPECT_GT(shown, 900) << "the second count starts at the saved 1000, not where the first one was";
    // Runs past the end of both counts: a first count still alive would go on writing numbers on
    // its way to 1000.
    client_.runFor(0.6);
    EXPECT_EQ(value->getString(), "400") << "the first count's step was not replaced";
}

TEST_F(TopBarTest, FieldsTheStyleLacksAndUpdatesOutOfPlaceAreIgnored) {
    PlayerData::get().level = 3;
    client_.open(kHostA, 2);
    // Slot 1 of style 2 holds stamina where style 1 has the level, so a level drawn by slot number
    // instead of by field would overwrite this text.
    const std::string stamina = slotText(1, "Label_value");
    PlayerData::get().level = 9;
    // LEVEL is a real field that style 2 does not show, while 99 and -1 lie outside the fields;
    // none of them may touch a slot or stop the handler.
    EventManager::sendEvent(EVT::UPDATE_PRO, std::vector<int>{TopBarUI::LEVEL, 99, -1});
    // The event can also come with no list at all.
    EventManager::sendEvent(EVT::UPDATE_PRO);
    EXPECT_EQ(slotText(1, "Label_value"), stamina);

    // Before the main scene is entered nothing is drawn.
    client_.open(kHostB, 1);
    // The label keeps the 9 it was given when kHostB was bound. The same event with the flag set
    // again draws 11, which shows that the flag held the update back.
    Game::get().enterMain = false;
    PlayerData::get().level = 11;
    EventManager::sendEvent(EVT::UPDATE_PRO, std::vector<int>{TopBarUI::LEVEL});
    EXPECT_EQ(slotText(1, "Label_level"), "9级");
    Game::get().enterMain = true;
    EventManager::sendEvent(EVT::UPDATE_PRO, std::vector<int>{TopBarUI::LEVEL});
    EXPECT_EQ(slotText(1, "Label_level"), "11级");

    // A list of the wrong type is a sender's mistake: logged, nothing drawn.
    PlayerData::get().level = 12;
    EventManager::sendEvent(EVT::UPDATE_PRO, std::string("LEVEL"));
    EXPECT_EQ(slotText(1, "Label_level"), "11级");
    EXPECT_TRUE(client_.log().containsError("UPDATE_PRO"));
}

TEST_F(TopBarTest, CountersShowCurrentSlashMaximumAndCurrenciesInTenThousands) {
    PlayerData& player = PlayerData::get();
    // Large enough that the currency rule would turn it into "12万", so the full number proves that
    // counters do not go through that rule.
    player.AutoIncValue[RewardType::stamina].curcount = 123456;
    const struct {
        double amount;
        std::string text;
    } cases[] = {{99999, "99999"}, {100000, "10万"}, {1234567, "123万"}, {-5, "-5"}};
    client_.open(kHostA, 6);
    EXPECT_EQ(slotText(3, "Label_value"), "123456/100") << "stamina is never shortened";
    for (const auto& c : cases) {
        player.MoneyBag[MoneyType::bind] = c.amount;
        // Writing the bag directly sends no event, so the window is shown again to make the bar
        // read the new amount.
        reshow(kHostA, 6);
        EXPECT_EQ(slotText(4, "Label_value"), c.text) << c.amount;
    }
}

TEST_F(TopBarTest, VipAboveTheGmThresholdShowsSvipAndReviewModeHidesTheSlot) {
    // The threshold itself still counts as VIP and shows its own number. Above it the image
    // changes and the digits start over: first + 3 shows 3.
    const std::int64_t first = gamedata::VIPGMFIRST;
    const struct {
        std::int64_t level;
        std::string digits;
        std::string image;
    } cases[] = {{first, std::to_string(first), "text/txt-common/VIP.png"},
                 {first + 3, "3", "text/txt-common/SVIP.png"},
                 {2, "2", "text/txt-common/VIP.png"}};
    for (const auto& c : cases) {
        PlayerData::get().vip = VipRecord{c.level};
        reshow(kHostA, 4);
        auto* digits = dynamic_cast<engine::ui::TextAtlas*>(slotWidget(2, "LabelAtlas_VIP"));
        auto* background = dynamic_cast<engine::ui::ImageView*>(slotWidget(2, "Image_vipBg"));
        ASSERT_NE(digits, nullptr);
        EXPECT_EQ(digits->getString(), c.digits) << "VIP " << c.level;
        EXPECT_EQ(background->getRenderFile(), c.image) << "VIP " << c.level;
        EXPECT_TRUE(slotWidget(2, "LabelAtlas_VIP")->getParent()->isVisible());
    }
    // The cases above have just seen the slot visible, so a hidden slot now comes from this flag.
    // The whole Content_2 node is checked, not only the digits.
    Config::get().IOSTISHEN = true;
    reshow(kHostA, 4);
    EXPECT_FALSE(engine::ui::findByName(TopBarUI::get().boundRoot(), "//Content_2")->isVisible())
        << "review mode shows a VIP level";
}

TEST_F(TopBarTest, TheHeadShowsTheSpecialAvatarBeforeTheIcon) {
    PlayerData& player = PlayerData::get();
    player.icon = 20001;
    client_.open(kHostA, 7);
    auto* head = dynamic_cast<engine::ui::ImageView*>(slotWidget(10, "ImageView_Head"));
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->getRenderFile(), "icon/knight/20001.png");
    // The icon keeps its 20001, so the new picture shows that a special avatar, when set, wins
    // over it.
    player.specialavatar = 2003;
    EventManager::sendEvent(EVT::UPDATE_PRO, std::vector<int>{TopBarUI::ICON});
    EXPECT_EQ(head->getRenderFile(), "icon/knight/2003.png");
}

TEST_F(TopBarTest, TheExperienceBarRunsOverTheNextLevelsNeed) {
    client_.open(kHostA, 1);
    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(slotWidget(2, "LoadingBar_Exp"));
    ASSERT_NE(bar, nullptr);
    // The need is looked up from the main hero's level, so without a hero there is nothing to
    // divide by and the bar stays at 0.
    PlayerData::get().exp = 50;
    EventManager::sendEvent(EVT::UPDATE_PRO, std::vector<int>{TopBarUI::EXP});
    EXPECT_FLOAT_EQ(bar->getPercent(), 0) << "without a main hero the bar is left alone";

    giveMainHero(2);
    // The cached 1 is where the bar's run starts and the 30 below is where it ends. Over a need of
    // 40 that is 2.5% to 75%, so half way an even run stands near 39%, inside the two bounds
    // below.
    PlayerDataCache::get().exp = 1;
    PlayerData::get().exp = 30;
    EventManager::sendEvent(EVT::UPDATE_PRO, std::vector<int>{TopBarUI::EXP});
    client_.runFor(0.25);
    EXPECT_GT(bar->getPercent(), 10);
    EXPECT_LT(bar->getPercent(), 75) << "level 3 needs 40: the bar jumped to 30/40";
    client_.runFor(0.3);
    EXPECT_FLOAT_EQ(bar->getPercent(), 75);
}

TEST_F(TopBarTest, ATapOnTheBarOpensTheCardThenAsksItToFill) {
    EventRecorder events({EVT::UI_SHOW, EVT::OPEN_ROLEINFO});
    client_.open(kHostA, 1);
    // Drops what opening the host recorded, so the counts and positions below belong to the tap.
    events.calls.clear();
    tapBar();
    ASSERT_TRUE(client_.isOpen(eUI::UI_RoleInfo));
    ASSERT_EQ(events.count(EVT::OPEN_ROLEINFO), 1u);
    // Other windows may be announced with the same event, so the window id in its first argument
    // is compared too.
    const auto opened = std::find_if(events.calls.begin(), events.calls.end(), [](const auto& call) {
        return call.first == EVT::UI_SHOW && call.second.template get<int>(0) == toInt(eUI::UI_RoleInfo);
    });
    const auto filled = std::find_if(events.calls.begin(), events.calls.end(),
                                     [](const auto& call) { return call.first == EVT::OPEN_ROLEINFO; });
    // Positions in the recording stand for time. If the card had never been shown, the first
    // search would give the end of the list, which is not before the fill, and the check would
    // fail.
    EXPECT_LT(opened - events.calls.begin(), filled - events.calls.begin()) << "filled before it was open";
}

TEST_F(TopBarTest, DuringTheSlideInTheBarIgnoresTaps) {
    client_.open(kHostA, 1);
    auto host = client_.window<TopBarHostUI>(kHostA);
    // The last argument asks for the slide-in: the root starts at x = -640 and moves to 0.
    TopBarUI::entrance(host->topBar, host.get(), 1, true);
    engine::Node* root = TopBarUI::get().boundRoot();
    EXPECT_FLOAT_EQ(root->getPositionX(), -640);
    client_.runFor(0.2);
    tapBar();
    EXPECT_FALSE(client_.isOpen(eUI::UI_RoleInfo)) << "a tap went through during the slide-in";
    // 0.6 seconds after the start the slide is over. The second tap shows that the block on taps
    // ends with it.
    client_.runFor(0.4);
    EXPECT_FLOAT_EQ(root->getPositionX(), 0);
    tapBar();
    EXPECT_TRUE(client_.isOpen(eUI::UI_RoleInfo));
}

TEST_F(TopBarTest, TheBarFollowsTheWindowShownLastAndLetsGoWhenItsHostCloses) {
    client_.open(kHostA, 1);
    client_.open(kHostB, 2);
    EXPECT_EQ(TopBarUI::get().host(), client_.window(kHostB).get());
    EXPECT_EQ(TopBarUI::get().boundStyle(), 2);

    // Window A was not hidden by B, so B's closing does not show it again, and the bar is left
    // without a host instead of falling back to A.
    client_.close(kHostB);
    EXPECT_FALSE(TopBarUI::get().isBound()) << "B closed while it held the bar";
    // An update with no bar bound must do no harm. Nothing draws the 10 now; it appears below
    // because binding reads the current data.
    PlayerData::get().MoneyBag[MoneyType::bind] = 10;
    EventManager::sendEvent(EVT::UPDATE_PRO, std::vector<int>{TopBarUI::BIND});

    reshow(kHostA, 1);
    EXPECT_EQ(TopBarUI::get().host(), client_.window(kHostA).get()) << "A shown again takes the bar back";
    EXPECT_EQ(slotText(4, "Label_value"), "10");

    // A window that lost the bar leaves the binding alone when it goes.
    client_.open(kHostB, 2);
    client_.close(kHostA);
    EXPECT_EQ(TopBarUI::get().host(), client_.window(kHostB).get());
}

TEST_F(TopBarTest, AWindowThatHidItsHostGivesTheBarBackWhenItCloses) {
    // With this set, opening B hides A and closing B shows A again. That showing is what binds the
    // bar back to A, unlike in the test above, where A stayed visible throughout.
    UiTable::row(kHostB)->HideOther = 1;
    client_.open(kHostA, 1);
    client_.open(kHostB, 2);
    ASSERT_FALSE(client_.isShown(kHostA));
    client_.close(kHostB);
    ASSERT_TRUE(client_.isShown(kHostA));
    EXPECT_EQ(TopBarUI::get().host(), client_.window(kHostA).get());
    EXPECT_EQ(TopBarUI::get().boundStyle(), 1);
}

TEST_F(TopBarTest, BindingTheSameRootAgainKeepsItAndRedraws) {
    PlayerData::get().level = 2;
    client_.open(kHostA, 1);
    engine::Node* root = TopBarUI::get().boundRoot();
    auto host = client_.window<TopBarHostUI>(kHostA);
    PlayerData::get().level = 5;
    // Style 3 is asked for on purpose: for a root that is already bound the style is ignored, but
    // the fields are drawn again, so the level goes from 2 to 5.
    TopBarUI::entrance(host->topBar, host.get(), 3);
    EXPECT_EQ(TopBarUI::get().boundRoot(), root);
    EXPECT_EQ(TopBarUI::get().boundStyle(), 1) << "the same root keeps its style";
    EXPECT_EQ(slotText(1, "Label_level"), "5级");
}

TEST_F(TopBarTest, AMisusedEntranceIsAProgrammingError) {
    client_.open(kHostA, 1);
    auto host = client_.window<TopBarHostUI>(kHostA);
    EXPECT_THROW(TopBarUI::entrance(nullptr, host.get(), 1), engine::ScriptError);
    EXPECT_THROW(TopBarUI::entrance(host->topBar, nullptr, 1), engine::ScriptError);
    // 0 and 8 lie just outside the valid styles, which run from 1 to 7.
    EXPECT_THROW(TopBarUI::entrance(host->topBar, host.get(), 0), engine::ScriptError);
    EXPECT_THROW(TopBarUI::entrance(host->topBar, host.get(), 8), engine::ScriptError);

    // A layout without the bar's panel is logged and leaves the binding as it was.
    auto bare = engine::Node::create();
    // Unlike the wrong arguments above, this does not throw: a layout is data, so the error goes
    // to the log and kHostA keeps the bar.
    TopBarUI::entrance(bare.get(), host.get(), 1);
    EXPECT_TRUE(client_.log().containsError("no Panel_Root"));
    EXPECT_EQ(TopBarUI::get().host(), host.get());
}

TEST_F(TopBarTest, LeavingTheMainSceneUnbindsTheBar) {
    // The main scene is entered first so that going to the login scene really leaves it.
    client_.enterMainScene();
    client_.open(kHostA, 1);
    ASSERT_TRUE(TopBarUI::get().isBound());
    client_.enterLoginScene();
    EXPECT_FALSE(TopBarUI::get().isBound());
}

}  // namespace
}  // namespace topbartest
