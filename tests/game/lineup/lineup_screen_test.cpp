/*
 * A headless client opens the real lineup screen over stores filled by the fixture, taps its
 * widgets, and compares pages, texts, visibility and sent packets with what the game state calls
 * for. Server replies are played in by hand, so a test can look at the screen before the answer,
 * after it, or when it never comes. The selected position is handed over by an event before a
 * show, and the show then turns and redraws the pages. A second fixture raises the player's level
 * for the reinforcement and hidden-weapon pages. Time passes only when a test runs the client
 * forward, so scrolls and openings need that step before they are checked.
 */
#include "game/lineup/LineupFixture.h"

#include "app/global/CoreHooks.h"
#include "app/global/EVT.h"
#include "app/global/helper/ItemDisplay.h"
#include "app/public/AQPacket.h"
#include "app/public/HeartMethodPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/LineupPacket.h"
#include "app/public/config/TextTable.h"
#include "app/ui/MsgBoxMgr/WaitingLayer.h"
#include "app/ui/NightMarket/NightMarket.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"
#include "app/ui/hunbing/Hunbing.h"
#include "app/ui/knight/KnightEvents.h"

#include "app/global/helper/TimeFormats.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/NightMarket/NightFairDataPool.h"
#include "app/ui/boxEquipment/data/BoxEquip_boxData.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/knight/AttrTips.h"
#include "app/ui/knight/ItemTempMgr.h"
#include "app/ui/knight/KnightMsg.h"
#include "app/ui/knight/KnightSelectEquipUI.h"
#include "app/ui/knight/KnightSelectPartnerUI.h"
#include "app/ui/knight/KnightUI.h"
#include "app/ui/knight/KnightWindowIds.h"
#include "app/ui/knight/LineupPickRules.h"
#include "app/ui/xinfaSystem/XinfaDataPool.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <initializer_list>
#include <set>
#include <string>

namespace lineuptest {
namespace {

// These two mark special heads in a strip list, next to the plain numbers 2 to 6 that stand for
// battle positions.
constexpr int kHidden = LineupPick::kHiddenWeaponHead;
constexpr int kBack = LineupPick::kReinforcementHead;

// The layout is worked out without any window, from the unlock total and whether the hidden weapon
// is open. The total is the number of the first position still locked: 3 means that positions 1
// and 2 are open. That locked position still gets a head as long as it is a battle position, but
// no page. Position 1 never appears among the heads.
TEST(LineupStripTest, HeadsFollowTheUnlockedPositionsTheHiddenWeaponAndTheReinforcements) {
    struct Case {
        const char* name;
        int unlockTotal;
        bool hiddenWeapon;
        std::vector<int> heads;
        // One page for each open battle position, at most six: a total of 6 gives 5 pages, and
        // totals of 7 and 13 both give 6. The row with a total of 1 has none.
        int battlePages;
    };
    const Case cases[] = {
        {"the main hero alone", 1, false, {}, 0},
        {"two open, the third locked", 3, false, {2, 3}, 2},
        {"five open: the hidden weapon before the locked sixth", 6, true, {2, 3, 4, 5, kHidden, 6}, 5},
        {"six open: hidden weapon then reinforcements", 7, true, {2, 3, 4, 5, 6, kHidden, kBack}, 6},
        {"everything open without the hidden weapon", 13, false, {2, 3, 4, 5, 6, kBack}, 6},
    };
    for (const Case& c : cases) {
        const LineupPick::StripLayout layout = LineupPick::stripLayout(c.unlockTotal, c.hiddenWeapon);
        EXPECT_EQ(layout.heads, c.heads) << c.name;
        EXPECT_EQ(layout.battlePages, c.battlePages) << c.name;
    }
    // The total is one more than the count of open positions, so even level 1 gives 2.
    EXPECT_EQ(LineupPick::unlockTotal(1), 2);
    EXPECT_EQ(LineupPick::unlockTotal(25), 7) << "positions 1 to 6";
    EXPECT_EQ(LineupPick::unlockTotal(55), 13);
}

// Starts each test with a level 30 main hero and a lineup with a gap, and offers helpers to open
// the screen and to show it again.
class LineupScreenTest : public LineupTest {
  protected:
    void SetUp() override {
        LineupTest::SetUp();
        // Probe windows take the place of these neighbours, so a tap that opens one can be checked
        // without building the real window.
        for (const WindowId other : std::initializer_list<WindowId>{eUI::UI_KnightInfo, eUI::UI_KnightLingYu,
                                                                    eUI::UI_EquipmentInfo}) {
            probeWindow(other);
        }
        // The heroes go in before the lineup, which refers to them by uuid. The medic stays out of
        // the lineup and is the hero free to be placed.
        heroes({hero("main", 20001, 30), hero("sword", 21001, 20), hero("giant", 21003, 20),
                hero("medic", 21004, 20)});
        equipmentList({equipment("blade", 10001, 5)});
        // Position 3 is empty between two filled ones, so a search for the first empty position
        // has to stop at the gap and not go on to 5.
        lineup({slots({"main"}), slots({"sword"}), slots({""}), slots({"giant"})});
    }

    KnightUI& openScreen() {
        // The position is sent before the window opens, because the show reads it to choose the
        // page.
        EventManager::sendEvent(evt::KNIGHT_SET_SELECTPOS{1, true});
        client().open(eUI::UI_Knight);
        client().runFor(1);
        screen_ = client().window<KnightUI>(eUI::UI_Knight);
        if (!screen_) {
            ADD_FAILURE() << "the lineup screen did not open";
            // The function returns a reference, so it cannot leave through an ASSERT, which needs
            // a void function. Throwing ends the test before anyone uses a missing screen.
            throw std::runtime_error("no lineup screen");
        }
        return *screen_;
    }

    // Hides the screen behind another full-screen step and shows it again.
    void showAgain() {
        client().hide(eUI::UI_Knight, true);
        client().open(eUI::UI_Knight);
        client().runFor(1);
    }

    // Holds the window alive for as long as the test uses the reference from openScreen, even
    // while the window is hidden.
    std::shared_ptr<KnightUI> screen_;
};

TEST_F(LineupScreenTest, OpensOnTheMainHeroWithAPagePerUnlockedPosition) {
    KnightUI& screen = openScreen();
    EXPECT_EQ(screen.selectedPosition(), 1);
    EXPECT_EQ(screen.stripHeads(), (std::vector<int>{2, 3, 4, 5, 6, kHidden, kBack}))
        << "level 30: six open, and the hidden weapon from level 20";
    // Six battle pages and the hidden weapon's page, which is last at index 6 because pages count
    // from 0. The reinforcement head adds no page to the count at this point.
    EXPECT_EQ(screen.pageView()->getPageCount(), 7u);
    EXPECT_EQ(screen.boxPageIndex(), 6);
    EXPECT_TRUE(screen.heroPanelsShown());
    EXPECT_EQ(client().text("//Label_name"), "玩家甲");
    // A missing texture or node may only show up as a log line, so the opening must also leave no
    // error in the log.
    for (const engine::LogCapture::Line& line : client().log().lines()) {
        EXPECT_NE(line.level, engine::log::Level::Error) << line.text;
    }
}

TEST_F(LineupScreenTest, TheAddHeadOpensThePickerForTheFirstEmptyPosition) {
    KnightUI& screen = openScreen();
    // The tap lands on head 5, yet the picker must ask for position 3, the first empty one.
    ASSERT_TRUE(client().tap("//Panel_head5//Image_touch"));
    auto picker = client().window<KnightSelectPartnerUI>(eUI::UI_KnightSelectPartner);
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->request().position, 3);
    EXPECT_EQ(picker->request().operate, "up");
    client().runFor(1);
    // A page index is the position less one, so position 3 stands on page 2.
    EXPECT_EQ(screen.pageView()->getCurrentPageIndex(), 2) << "the page of position 3";
}

// A new character at level 1 sees position 2 locked: a tap on its head says what opens it and opens nothing.
TEST_F(LineupScreenTest, ATapOnALockedHeadTellsTheLevelThatOpensIt) {
    // The fixture left the player at level 30, where this head would be open; level and heroes are
    // lowered before the screen is built.
    PlayerData::get().level = 1;
    heroes({hero("main", 20001, 1), hero("sword", 21001, 1)});
    lineup({slots({"main"}), slots({""}), slots({""}), slots({""})});
    openScreen();
    std::vector<std::string> tips;
    // The hook writes into a local list, so it is taken off again right after the tap, before that
    // list goes out of scope.
    CoreHooks::get().showTips = [&tips](const std::string& text) { tips.push_back(text); };
    ASSERT_TRUE(client().tap("//Panel_head2//Image_touch"));
    CoreHooks::get().showTips = nullptr;
    // The expected text comes from the same text table, filled with the opening level 2 and the
    // position's name, so a new wording in the table does not break the test.
    EXPECT_EQ(tips, (std::vector<std::string>{gamedata::getConsStr(110771, {2, "第二上阵位"})}));
    EXPECT_FALSE(client().isOpen(eUI::UI_KnightSelectPartner));
}

// The main hero's outfit button below the outfit's open level names the outfit, not another feature.
TEST_F(LineupScreenTest, TheOutfitButtonBelowItsOpenLevelNamesTheOutfitAndItsLevel) {
    PlayerData::get().level = 10;
    heroes({hero("main", 20001, 10)});
    lineup({slots({"main"})});
    openScreen();
    std::vector<std::string> tips;
    CoreHooks::get().showTips = [&tips](const std::string& text) { tips.push_back(text); };
    // Only the tip text tells which feature the button believes is locked, so it is compared in
    // full, with its level 38.
    ASSERT_TRUE(client().tap("//Button_dress"));
    CoreHooks::get().showTips = nullptr;
    EXPECT_EQ(tips, (std::vector<std::string>{"时装38级开放"}));
    EXPECT_FALSE(client().isOpen(eUI::UI_DressMain));
}

TEST_F(LineupScreenTest, AnEquipmentPickSendsTheChangeAndTheReplyRedrawsTheSlot) {
    KnightUI& screen = openScreen();
    // The blade from the set-up is worn by nobody, so the empty weapon slot invites a change.
    ASSERT_TRUE(client().find("//Button_add_1")->isVisible()) << "a free weapon waits";
    ASSERT_TRUE(client().tap("//Button_1"));
    ASSERT_TRUE(client().isShown(eUI::UI_KnightSelectEquipment));
    ASSERT_TRUE(client().tap("//Button_select"));
    // From the send until the reply the store counts as updating, and the slot is not yet changed.
    ASSERT_TRUE(store().getIsUpdating());
    // The packet is read back as sent, to prove that the window passed on both the position and
    // the uuid of the picked item.
    const auto sent = client().lastSent<pkt::C2S_FormationOperatePacket>(PktType::C2S_FormationOperatePacket);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->partnerpos, 1u);
    EXPECT_EQ(sent->uuid, "blade");

    // Plays the server's reply by hand; it ends the wait, fills the slot and brings up the popup
    // checked below.
    oneChange(1, FormationPosType::weapon, "blade");
    EXPECT_FALSE(store().getIsUpdating());
    EXPECT_EQ(client().text("//Label_equip_name_1"), "玄铁剑");
    EXPECT_FALSE(client().find("//Button_add_1")->isVisible());
    EXPECT_TRUE(client().isOpen(eUI::UI_AttrTips)) << "the attribute-change popup";
    EXPECT_EQ(screen.selectedPosition(), 1);
}

TEST_F(LineupScreenTest, AWaitingChangeKeepsTheShowFromScrollingUntilTheWaitRunsOut) {
    KnightUI& screen = openScreen();
    // Sent without a reply, so the store stays in its updating state through the first show.
    KnightMsg::SendC2S_FormationOperatePacket("up", 3, FormationPosType::partner, "medic");
    ASSERT_TRUE(store().getIsUpdating());
    EventManager::sendEvent(evt::KNIGHT_SET_SELECTPOS{2, false});
    showAgain();
    // Position 2 was asked for, but the page stays at index 0 while the change is pending.
    EXPECT_EQ(screen.pageView()->getCurrentPageIndex(), 0) << "the reply's redraw would do the scroll";

    // The reply never comes: the waiting layer's time-out ends the wait, and the next show scrolls.
    client().runFor(WaitingLayer::kTimeoutSeconds + 1);
    EXPECT_FALSE(store().getIsUpdating());
    showAgain();
    // The position asked for before the wait was not lost: position 2 is page index 1.
    EXPECT_EQ(screen.pageView()->getCurrentPageIndex(), 1);
    EXPECT_EQ(screen.selectedPosition(), 2);
}

TEST_F(LineupScreenTest, TheShowRedrawsThePageItAlreadyStandsOn) {
    KnightUI& screen = openScreen();
    // First the blade is put on through a normal reply, so the slot is drawn as filled and the
    // later redraw has something to change.
    oneChange(1, FormationPosType::weapon, "blade");
    client().runFor(1);
    // The slot is redrawn by the show even though the page view does not turn.
    EventManager::sendEvent(evt::KNIGHT_SET_SELECTPOS{1, false});
    // This writes to the store alone, with no reply that would redraw the screen, so the page
    // shows the old weapon until the next show.
    store().applyOneChange(1, FormationPosType::weapon, "");
    showAgain();
    EXPECT_EQ(screen.pageView()->getCurrentPageIndex(), 0);
    EXPECT_TRUE(client().find("//Button_add_1")->isVisible()) << "redrawn from the store at the show";
}

// Repeats the set-up at player level 75, where the reinforcement page can be opened.
class HighLevelScreenTest : public LineupScreenTest {
  protected:
    void SetUp() override {
        // The base set-up has to run first: its hero and lineup lists set the player's level from
        // the main hero, which would overwrite the 75.
        LineupScreenTest::SetUp();
        PlayerData::get().level = 75;
    }

    // The reinforcement head stands at the strip's right end.
    void openReinforcements() {
        // The strip is moved to its right end first, so that the head can be reached by a tap.
        ASSERT_TRUE(client().tap("//Button_right"));
        ASSERT_TRUE(client().tap("//Panel_headYuanJun//Image_touch"));
        client().runFor(1);
    }
};

TEST_F(HighLevelScreenTest, TheHiddenWeaponPageStandsSeventhAndTheReinforcementsFollow) {
    KnightUI& screen = openScreen();
    EXPECT_EQ(screen.stripHeads(), (std::vector<int>{2, 3, 4, 5, 6, kHidden, kBack}));
    EXPECT_EQ(screen.boxPageIndex(), 6);
    openReinforcements();
    // The hidden weapon keeps index 6 and the reinforcements follow at 7, so the two indexes must
    // not be mixed up when a page is looked up by number.
    EXPECT_EQ(screen.partnerPageIndex(), 7);
    EXPECT_EQ(screen.pageView()->getCurrentPageIndex(), 7);
    EXPECT_FALSE(screen.heroPanelsShown());
    // A rebuild at the next show keeps the order.
    showAgain();
    EXPECT_EQ(screen.boxPageIndex(), 6);
    EXPECT_EQ(screen.partnerPageIndex(), 7);
}

TEST_F(HighLevelScreenTest, TheDomainWindowComesBackOnTheReinforcementPageNotTheHiddenWeaponPage) {
    KnightUI& screen = openScreen();
    openReinforcements();
    ASSERT_TRUE(client().tap("//Button_lingyu"));
    EXPECT_TRUE(screen.domainWindowOpen());
    ASSERT_TRUE(client().isOpen(eUI::UI_KnightLingYu));
    // Closing the window this way does not send the report event, so the screen still remembers it
    // as open and must bring it back at the next show.
    client().close(eUI::UI_KnightLingYu);

    showAgain();
    EXPECT_TRUE(client().isOpen(eUI::UI_KnightLingYu)) << "reopened on the reinforcement page (the eighth)";
    client().close(eUI::UI_KnightLingYu);

    // Leaves the reinforcement page while the screen still remembers the domain window, so the
    // next show tests the page condition alone.
    screen.pageView()->scrollToPage(screen.boxPageIndex());
    client().runFor(1);
    // Position 7 leads to page index 6, which is the hidden weapon's page here and not a
    // reinforcement's.
    EventManager::sendEvent(evt::KNIGHT_SET_SELECTPOS{7, false});
    showAgain();
    EXPECT_FALSE(client().isOpen(eUI::UI_KnightLingYu)) << "the seventh page is the hidden weapon's";

    // The event is what clears the memory of the open window; after it no show has a reason to
    // reopen it.
    EventManager::sendEvent(EVT::REPORT_LINGYU_LAYER_CLOSE);
    EXPECT_FALSE(screen.domainWindowOpen());
}

TEST_F(HighLevelScreenTest, AReinforcementChangeHandsThePopupBothDomainLevels) {
    KnightUI& screen = openScreen();
    openReinforcements();
    // Position 9 is one of the six reinforcement positions, 7 to 12, so this single change leaves
    // five of them empty.
    oneChange(9, FormationPosType::partner, "medic");
    const auto* temp = ItemTempMgr::get().tempAs<KnightLingYuTemp>();
    // The popup gets its values through a shared holder; a null here would mean that none were
    // handed over in this type.
    ASSERT_NE(temp, nullptr);
    EXPECT_EQ(temp->oldlevel, 0);
    EXPECT_EQ(temp->curlevel, 0) << "five reinforcement positions are still empty";
    EXPECT_FALSE(temp->isOpenLingYu);
    // Panels carry the position number, so the medic at level 20 shows on panel 9.
    EXPECT_EQ(client().text("//Panel_yj9//Text_level"), "20级");
    EXPECT_EQ(client().text("//Panel_yj8//Text_unlock"), "") << "position 8 is open at level 60";

    // A change in a battle position must not leave the earlier domain values in the holder, or the
    // popup would show them for the wrong change.
    oneChange(2, FormationPosType::weapon, "blade");
    EXPECT_EQ(ItemTempMgr::get().tempAs<KnightLingYuTemp>(), nullptr) << "a battle position hands nothing";
    EXPECT_EQ(screen.selectedPosition(), 2);
}

TEST_F(LineupScreenTest, TheHeroPanelShowsNameStarsAndThePositionsButtons) {
    pkt::InventoryPartner sword = hero("sword", 21001, 60);
    // Breakthrough 3 and awakening 35 are picked so that the title and the stars below each have a
    // value that can be told from the default.
    sword.tplevel = 3;
    sword.jxlevel = 35;
    heroes({hero("main", 20001, 30), sword});
    lineup({slots({"main"}), slots({"sword"})});
    KnightUI& screen = openScreen();
    // The main hero is shown under the player's name, not under the name of its hero kind.
    EXPECT_EQ(client().text("//Label_name"), "玩家甲");
    EXPECT_FALSE(client().find("//Image_faction")->isVisible()) << "never for the main hero";
    EXPECT_TRUE(client().find("//Button_dress")->isVisible());
    EXPECT_TRUE(client().find("//Button_master")->isVisible());
    // The main hero cannot be swapped out of position 1, so the change button shows only for other
    // heroes.
    EXPECT_FALSE(client().find("//Button_change")->isVisible());

    ASSERT_TRUE(client().tap("//Panel_head2//Image_touch"));
    EXPECT_EQ(screen.selectedPosition(), 2);
    EXPECT_EQ(client().text("//Label_name"), "二阶·青云剑客+3") << "the breakthrough title of level 3";
    // A set drops equal names, so 17 entries for the levels 2 to 18 prove that no two levels share
    // a title.
    std::set<std::string> titled;
    for (std::int64_t level = 2; level <= 18; ++level) {
        titled.insert(GlobalFun::getNameByTpLevel("甲", level));
    }
    EXPECT_EQ(titled.size(), 17u) << "levels 2 to 18 each have a title of their own";
    // The bare name must not be among them, which shows that each of these levels adds something
    // to it.
    EXPECT_EQ(titled.count("甲"), 0u);
    EXPECT_TRUE(client().find("//Image_faction")->isVisible());
    EXPECT_TRUE(client().find("//Button_change")->isVisible());
    EXPECT_FALSE(client().find("//Button_dress")->isVisible());
    EXPECT_FALSE(client().find("//Button_xinfa")->isVisible()) << "heart method from level 120";
    ASSERT_TRUE(client().find("//Panel_awake")->isVisible()) << "awakening opens at 40";
    // Looks the star up again at each call and returns the picture it draws now, so a redraw
    // between two calls is seen.
    const auto star = [this](int i) {
        return static_cast<engine::ui::ImageView*>(client().find("//Image_star" + std::to_string(i)))
            ->getRenderFile();
    };
    EXPECT_EQ(star(3), "zhengrong/star_on.png") << "awakening 35: three stars";
    EXPECT_EQ(star(4), "zhengrong/star_off.png");

    // Position 2 wears no equipment, so the button explains what is missing and must not open its
    // window.
    ASSERT_TRUE(client().tap("//Button_master"));
    EXPECT_TRUE(client().isOpen(eUI::UI_CommonUIShowTips))
        << "four pieces are missing: the tip, not the window";
    EXPECT_FALSE(client().isOpen(eUI::UI_StrengthenMaster));
}

TEST_F(LineupScreenTest, TheHeartMethodButtonShowsTheWindowsStepsAndItsRedPoint) {
    pkt::InventoryPartner sage = hero("sage", 21001, 120);
    // Level 120 opens the heart method, and 10 is the level the hero record brings along before
    // any step is made.
    sage.xinfalevel = 10;
    heroes({hero("main", 20001, 120), sage});
    lineup({slots({"main"}), slots({"sage"})});
    openScreen();
    ASSERT_TRUE(client().tap("//Panel_head2//Image_touch"));
    // The button's picture stands for the breakthrough step, so the file name is read fresh after
    // each change.
    const auto button = [this] {
        return static_cast<engine::ui::Button*>(client().find("//Button_xinfa"))->getNormalFile();
    };
    ASSERT_TRUE(client().find("//Button_xinfa")->isVisible());
    EXPECT_EQ(client().text("//Text_xinfa_lv"), "Lv.10");
    EXPECT_FALSE(client().find("//Image_xinfa_dot")->isVisible()) << "no material held";

    // A level step and a breakthrough made in the heart-method windows; the hero record keeps its levels.
    client().push(PktType::SC_HeartSystemUpRet, pkt::SC_HeartSystemUpRet{1, "sage", 11, 0, {}});
    // The first field tells the kind of step: 1 carried the new level 11, and 2 carries the new
    // breakthrough 1.
    client().push(PktType::SC_HeartSystemUpRet, pkt::SC_HeartSystemUpRet{2, "sage", 1, 0, {}});
    stacks({{40601, 5}});
    // A second tap on the head redraws the panel, so that it picks up the new steps and the
    // material.
    ASSERT_TRUE(client().tap("//Panel_head2//Image_touch"));
    EXPECT_EQ(client().text("//Text_xinfa_lv"), "Lv.11");
    // The level shows 11 and the picture follows breakthrough 1, although the hero record still
    // says level 10: the panel takes both from the heart-method data.
    EXPECT_EQ(button(), "xinfa/ui_xinfa_02.png");
    EXPECT_TRUE(client().find("//Image_xinfa_dot")->isVisible()) << "five level materials: a level step";
    EXPECT_TRUE(XinfaDataPool::get().getXinFaRed(2));

    // Breakthrough 2 is the last one. The five materials are still in the bag, so the dot can only
    // go out because no step is left.
    client().push(PktType::SC_HeartSystemUpRet, pkt::SC_HeartSystemUpRet{2, "sage", 2, 0, {}});
    ASSERT_TRUE(client().tap("//Panel_head2//Image_touch"));
    EXPECT_FALSE(client().find("//Image_xinfa_dot")->isVisible()) << "never after the last breakthrough";
    EXPECT_FALSE(XinfaDataPool::get().getXinFaRed(2));
}

TEST_F(LineupScreenTest, EmptySlotsFollowTheFreeItemsAndThePlayerLevel) {
    probeWindow(eUI::UI_DropinfoAcquire);
    // Set after the fixture's lists, which would have raised it to 30. Level 5 lies just below the
    // belt's limit of 6.
    PlayerData::get().level = 5;
    // Takes the blade away as well, so no slot has a free item and the add marks depend on the
    // level alone.
    equipmentList({});
    openScreen();
    EXPECT_FALSE(client().find("//Button_add_4")->isVisible()) << "no free belt below level 6";
    EXPECT_FALSE(client().find("//Image_dot_4")->isVisible());
    ASSERT_TRUE(client().tap("//Button_4"));
    auto source = client().window<ProbeWindowUI>(eUI::UI_DropinfoAcquire);
    ASSERT_TRUE(source);
    // The probe keeps the arguments it was opened with, which shows that an empty belt slot asks
    // for the sources of item 10004.
    EXPECT_EQ(source->opened.get<DropinfoAcquireUI::Args>(0).defineid, 10004);
    client().close(eUI::UI_DropinfoAcquire);
    auto* treasureSlot = static_cast<engine::ui::Button*>(client().find("//Button_5"));
    EXPECT_EQ(treasureSlot->getNormalFile(), "ui/zhengrong/suo2.png") << "the lock background below level 15";

    PlayerData::get().level = 6;
    treasureList({treasure("seal", 15001)});
    // The event redraws the open screen in place, with no hide and show.
    EventManager::sendEvent(EVT::KNIGHT_UI_UPDATE);
    client().runFor(1);
    // There is still no free belt in the bag; level 6 alone brings up the mark.
    EXPECT_TRUE(client().find("//Button_add_4")->isVisible()) << "from level 6 the add button blinks anyway";
    EXPECT_TRUE(client().find("//Button_add_5")->isVisible()) << "a free treasure";
    EXPECT_TRUE(client().find("//Image_dot_5")->isVisible());
    // With a free treasure in the bag the same kind of tap leads to the picker and not to the
    // item's sources.
    ASSERT_TRUE(client().tap("//Button_5"));
    EXPECT_TRUE(client().isOpen(eUI::UI_KnightSelectEquipment));
}

// The real item-source window behind an empty slot: the item's name and picture, and its sources, or the
// empty hint for an item that no dungeon drops.
TEST_F(LineupScreenTest, AnEmptySlotsItemSourceWindowShowsTheItemAndItsSources) {
    // Level 60 is past the treasure slot's limit of 15, so both taps reach the source window.
    PlayerData::get().level = 60;
    equipmentList({});
    openScreen();
    struct Case {
        const char* slot;
        std::int64_t defineid;
        bool anySource;
    };
    // One item without any source and one with at least one, so both faces of the window are
    // covered.
    for (const Case c : {Case{"//Button_4", 10004, false}, Case{"//Button_5", 11005, true}}) {
        ASSERT_TRUE(client().tap(c.slot)) << c.slot;
        client().runFor(0.5);
        auto source = client().window<DropinfoAcquireUI>(eUI::UI_DropinfoAcquire);
        ASSERT_TRUE(source) << c.slot;
        EXPECT_EQ(source->defineid(), c.defineid);
        EXPECT_FALSE(client().text("//Label_item_name").empty()) << c.slot << ": the item is named";
        EXPECT_TRUE(client().find("//Image_item_icon")->isVisible()) << c.slot;
        EXPECT_EQ(!source->sources().empty(), c.anySource) << c.slot;
        // The hint and the list exclude each other: the hint shows exactly when there is no
        // source.
        EXPECT_EQ(client().find("//Label_not_open_tip")->isVisible(), !c.anySource) << c.slot;
        // The window has to be gone before the next round, or that round could find the one left
        // over from this slot.
        EXPECT_TRUE(client().tap("//Button_close")) << c.slot;
        client().runFor(1);
        EXPECT_FALSE(client().isOpen(eUI::UI_DropinfoAcquire)) << c.slot;
    }
}

// How many effects the battle pages' wing layers hold.
std::size_t wingEffects(const engine::Node& node) {
    // Counts the children of a node named Panel_effect and then goes down into every child,
    // whatever its name. A tree with one such layer holding one effect gives 1, and a tree without
    // any gives 0.
    std::size_t count = node.getName() == "Panel_effect" ? node.getChildrenCount() : 0;
    for (const engine::Node::Ptr& child : node.getChildren()) {
        count += wingEffects(*child);
    }
    return count;
}

TEST_F(LineupScreenTest, AWornSoulWeaponOpensItsDescriptionWithItsUuidAndButtons) {
    probeWindow(eUI::UI_HunBingDescInfoUI);
    // Soul weapons open at level 85; the full lineup takes the player's level from the main hero.
    heroes({hero("main", 20001, 85)});
    // The uuid equals that of the fixture's sword, but the two come from different lists; the soul
    // slot must find this one.
    pkt::InventorySoulWp blade{};
    blade.uuid = "blade";
    blade.defineid = 16001;
    client().push(PktType::SC_InventorySoulWpList, pkt::SC_InventorySoulWpList{"updateall", {blade}});
    // The list is just long enough to reach the soul slot: its first entry is the hero and its
    // last, at index soulwp less one, is the weapon.
    std::vector<std::string> worn(FormationPosType::soulwp, "");
    worn.front() = "main";
    worn.back() = "blade";
    lineup({slots(worn)});
    openScreen();
    ASSERT_TRUE(client().tap("//Button_hunbing"));
    auto description = client().window<ProbeWindowUI>(eUI::UI_HunBingDescInfoUI);
    ASSERT_TRUE(description);
    const auto* args = description->opened.single<SoulWeaponOpen::DescInfo>();
    // A null would mean that the window was opened with arguments of another type.
    ASSERT_NE(args, nullptr) << "the description window's own arguments";
    EXPECT_EQ(args->uuid, "blade");
    EXPECT_TRUE(args->withButtons) << "take-off and swap from the lineup";
    EXPECT_EQ(args->position, 1);
    EXPECT_EQ(args->slot, FormationPosType::soulwp);
}

TEST_F(LineupScreenTest, AWornWingShowsItsWingNameAndPutsItsEffectOnTheHeroPage) {
    // Wings open at level 85; the full lineup takes the player's level from the main hero.
    heroes({hero("main", 20001, 85), hero("sword", 21001, 20), hero("giant", 21003, 20)});
    // The second wing names an effect that does not exist, to test the empty result. The first
    // gets a new name only, so its effect comes from the table already loaded.
    merge("wings", R"({"80001": {"wingsname": "青羽之翼"},
                       "80002": {"wingsname": "赤羽之翼", "effect": "no_such_effect"}})");
    wingList({wing("plume", 80001), wing("ember", 80002)});
    // The eighth entry of a position is its wing, and the six empty strings keep the slots between
    // hero and wing free.
    lineup(
        {slots({"main", "", "", "", "", "", "", "plume"}), slots({"sword"}), slots({""}), slots({"giant"})});
    KnightUI& screen = openScreen();
    EXPECT_EQ(static_cast<engine::ui::Text*>(client().find("//Label_equip_name_wing"))->getString(),
              "青羽之翼");
    // The count runs over the whole screen, so 1 also shows that no other page holds an effect.
    EXPECT_EQ(wingEffects(*screen.frameNode), 1U) << "the worn wing's effect stands on the hero's page";

    // Replaces the wing through a reply on the open page, so the old effect has to be removed and
    // not merely covered.
    oneChange(1, FormationPosType::wing, "ember");
    client().runFor(1);
    EXPECT_EQ(static_cast<engine::ui::Text*>(client().find("//Label_equip_name_wing"))->getString(),
              "赤羽之翼");
    EXPECT_EQ(wingEffects(*screen.frameNode), 0U)
        << "the old effect goes; a wing whose effect no animation holds shows none";
}

TEST_F(HighLevelScreenTest, TheHiddenWeaponInBattleTurnsToItsPageOrRedrawsIt) {
    BoxEquip_boxData& boxes = BoxEquip_boxData::getInstance();
    // Level 23 is chosen because the page shows a different number, 21, so a raw level on the
    // label would be noticed.
    const pkt::AQItem bow{"bow", 70001, 23, 1};
    boxes.refleshSet({bow});
    // The formation starts with seven empty entries, so the weapon set below is the only one in
    // battle.
    boxes.setFormationData(std::vector<std::string>(7, ""));
    KnightUI& screen = openScreen();
    ASSERT_EQ(screen.pageView()->getCurrentPageIndex(), 0);

    // The weapon data is changed before the event goes out, because the page that the event turns
    // to is drawn from it.
    boxes.onFormationUp(7, "bow");
    // No earlier weapon is given, and the screen stands on the main hero's page, so the event must
    // turn the page first.
    EventManager::sendEvent(evt::on_box_battle_on{7, std::nullopt, bow});
    client().runFor(1);
    EXPECT_EQ(screen.pageView()->getCurrentPageIndex(), screen.boxPageIndex())
        << "turned to the weapon's page";
    EXPECT_FALSE(client().isOpen(eUI::UI_AttrTips)) << "no popup on the way";
    EXPECT_EQ(client().text("//Text_aq_level"), "21") << "level 23 shows as 21";
    EXPECT_EQ(client().text("//Text_aq_name"), "破风弩");
    EXPECT_FALSE(screen.heroPanelsShown());

    // The page is already in view, so the same event now has nothing to scroll and shows the popup
    // instead.
    EventManager::sendEvent(evt::on_box_battle_on{7, bow, bow});
    EXPECT_TRUE(client().isOpen(eUI::UI_AttrTips)) << "already on the page: the weapon's attribute popup";
    client().close(eUI::UI_AttrTips);

    client().open(eUI::UI_BuZhen);
    // Moves off the weapon's page with the battle order open; otherwise a missing scroll could not
    // be told from one that had no way to go.
    screen.pageView()->scrollToPage(0);
    client().runFor(1);
    EventManager::sendEvent(evt::on_box_battle_on{7, bow, bow});
    client().runFor(1);
    EXPECT_EQ(screen.pageView()->getCurrentPageIndex(), 0) << "the battle order is open: no scroll";
    EXPECT_FALSE(client().isOpen(eUI::UI_AttrTips));
}

TEST_F(LineupScreenTest, FoodBuffIconsFollowTheActiveBuffs) {
    NightFairDataPool& fair = NightFairDataPool::get();
    const auto now = static_cast<std::uint32_t>(GlobalFun::getServerTime());
    // Each entry is a buff and its end in server time, so both are still running when the screen
    // opens.
    fair.setBuffData({{1, now + 65}, {2, now + 120}});
    openScreen();
    EXPECT_TRUE(client().find("//Panel_foodBuff")->isVisible());
    EXPECT_TRUE(client().find("//Panel_foodBuff//Image_icon1")->isVisible());
    EXPECT_TRUE(client().find("//Panel_foodBuff//Image_icon2")->isVisible());
    EXPECT_FALSE(client().find("//Panel_foodBuff//Image_icon3")->isVisible());

    // Sends the time tick for the first icon; the text only has to be filled, since the exact rest
    // depends on the clock.
    EventManager::sendEvent(EVT::NIGHTFAIR_BUFFTIME, 1);
    EXPECT_FALSE(client().text("//Text_time1").empty());

    fair.setBuffData({{2, now + 119}});
    EventManager::sendEvent(EVT::UPDATE_FOODBUFF);
    // Only buff 2 is left, yet it shows on icon 1: the icons fill from the front and are not tied
    // to a buff's number.
    EXPECT_TRUE(client().find("//Panel_foodBuff//Image_icon1")->isVisible());
    EXPECT_FALSE(client().find("//Panel_foodBuff//Image_icon2")->isVisible());

    // With no buff left the whole panel goes, not just its icons.
    fair.setBuffData({});
    EventManager::sendEvent(EVT::UPDATE_FOODBUFF);
    EXPECT_FALSE(client().find("//Panel_foodBuff")->isVisible());
}

}  // namespace
}  // namespace lineuptest
