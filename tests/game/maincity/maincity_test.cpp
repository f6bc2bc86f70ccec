// The main city screen: day or night, review mode, the side menu, the buildings, the hero pager, the barrage,
// the team-dungeon invitations and the guide's locators.

#include "game/maincity/MainCityFixture.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/TopBarFields.h"
#include "app/public/BagPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/TeamDupPacket.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/GroupDup/GroupDupDataPool.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/MainModule/RedPoint.h"
#include "app/ui/bag/InventoryMsg.h"
#include "app/ui/bag/InventoryUI.h"
#include "app/ui/common/SSPageView.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/knight/FormationStore.h"
#include "app/ui/knight/FormationTable.h"
#include "app/ui/shenjiangge/Shenjiangge.h"
#include "config/Config.h"

#include "engine/ui/TouchInput.h"

namespace {

// 2023-11-15 00:00 on the server clock (UTC+8).
constexpr double kServerMidnight = 1699977600;

// Adds a lineup and pager helpers to the fixture. The formation table is reached through a global
// accessor, so it is cleared at the end to keep one case's lineup out of the next.
class MainScreenTest : public MainCityTest {
  protected:
    ~MainScreenTest() override { clearFormationTable(); }

    // The heroes of lineup positions 1 to n, the first being the player's own.
    void giveLineup(const std::vector<std::uint32_t>& kinds) {
        pkt::SC_InventoryPartnerList list;
        list.operate = "updateall";
        std::vector<std::string> uuids;
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            pkt::InventoryPartner hero;
            hero.defineid = kinds[i];
            // Uuids follow the lineup position: the first kind becomes hero1, the second hero2.
            // The same strings go into the packet and the lookup below, which is what ties a
            // position to its hero.
            hero.uuid = "hero" + std::to_string(i + 1);
            hero.level = 1;
            list.items.push_back(hero);
            uuids.push_back(hero.uuid);
        }
        client.push(PktType::S2C_InventoryPartnerList, list);
        // The uuids are captured by copy because the callback outlives this function. Positions
        // count from 1: position 2 of two heroes reads element 1 and gives hero2, while position
        // 0, position 3 or another slot type gives an empty string.
        BagServices::get().lineupUuid = [uuids](int position, int slot) {
            if (slot != FormationPosType::partner || position < 1 ||
                position > static_cast<int>(uuids.size())) {
                return std::string();
            }
            return uuids[static_cast<std::size_t>(position - 1)];
        };
        FormationTable::get().setMainPartnerUID(uuids.empty() ? "" : uuids.front());
    }

    std::vector<std::string> pageNames() {
        std::vector<std::string> names;
        for (const auto& page : mainCity()->pager()->getPages()) {
            const auto* name =
                dynamic_cast<const engine::ui::Text*>(engine::ui::findByName(page.get(), "//Text_name"));
            // A page without a name text still adds an entry, so the result keeps one name per
            // page and a mismatch shows at the right place.
            names.push_back(name != nullptr ? name->getString() : "?");
        }
        return names;
    }

    // A drag across the pager once its pages are laid out (at the frame after a change).
    void swipe(float dx) {
        client.step();
        // A negative dx drags left and turns to the next hero, a positive one to the previous
        // hero. The half second afterwards lets the pager settle before a case reads it.
        engine::ui::drag({320, 450}, {320 + dx, 450}, 4);
        client.runFor(0.5);
    }
};

TEST_F(MainScreenTest, TheTownIsNightFrom18To6OnTheServerClockAndStaysAsCreated) {
    struct Case {
        int hour;
        int minute;
        bool night;
    };
    // The cases sit one minute either side of both changes: 5:59 is still night, 6:00 is day,
    // 17:59 is still day and 18:00 is night.
    const Case cases[] = {{5, 59, true}, {6, 0, false}, {17, 59, false}, {18, 0, true}};
    for (const Case& c : cases) {
        // The clock must be set before entering, because the screen decides between day and night
        // when it is created. For 5:59 the offset is 5 * 3600 + 59 * 60 = 21540 seconds after
        // midnight.
        engine::Clock::setFixed(kServerMidnight + c.hour * 3600 + c.minute * 60);
        MainUI& screen = enterMainCity();
        EXPECT_EQ(screen.isNight(), c.night) << c.hour << ":" << c.minute;
        // The panel for the other time of day must be absent from the tree, not just hidden, so
        // these checks compare against null instead of asking for visibility.
        EXPECT_EQ(client.find("//Panel_night") != nullptr, c.night) << c.hour << ":" << c.minute;
        EXPECT_EQ(client.find("//Panel_daytime") != nullptr, !c.night) << c.hour << ":" << c.minute;
    }
    engine::Clock::setFixed(kServerMidnight + 17 * 3600 + 59 * 60);
    enterMainCity();
    // 17:59 plus 120 seconds is 18:01, past the change to night. Covering the screen with a tab
    // and opening it again must not make it decide anew.
    client.runFor(120);
    client.open(eUI::UI_Knight);
    client.close(eUI::UI_Knight);
    client.open(eUI::UI_Main);
    EXPECT_FALSE(mainCity()->isNight()) << "decided once per window";
    EXPECT_NE(client.find("//Panel_daytime"), nullptr);
}

TEST_F(MainScreenTest, ReviewModeShowsTheFixedBackdropAndNoVipButton) {
    // The flag is set before entering, so the screen is built with review mode already on.
    Config::get().IOSTISHEN = true;
    enterMainCity();
    ASSERT_NE(client.find("//Image_reviewBackdrop"), nullptr);
    EXPECT_TRUE(visible("//Image_reviewBackdrop"));
    // Unlike the town panel of the other time of day, these widgets stay in the tree during review
    // and are only made invisible.
    EXPECT_FALSE(client.find("//Panel_daytime")->isVisible());
    EXPECT_FALSE(client.find("//Button_Vip")->isVisible());
    EXPECT_FALSE(client.find("//Panel_vip")->isVisible());
}

// Closes the menu in three ways: by a touch on empty space, by an entry whose function is still
// locked, and by an entry that opens a window.
TEST_F(MainScreenTest, TheSideMenuOpensClosesOnATouchBesideItsButtonsAndBeforeEachAction) {
    probeRow(eUI::UI_Friend, {.layer = 2});
    enterMainCity();
    MainUI& screen = *mainCity();
    EXPECT_FALSE(screen.isSideMenuOpen());
    ASSERT_TRUE(client.tap("//Button_More"));
    // The quarter second lets the menu's movement finish; the arrow's rotation is compared with
    // its end values, 180 when open and 0 when closed.
    client.runFor(0.25);
    EXPECT_TRUE(screen.isSideMenuOpen());
    EXPECT_FLOAT_EQ(client.find("//Image_btn")->getRotation(), 180);
    EXPECT_FALSE(client.find("//Image_Tips_shenyi")->isVisible()) << "no wing can be made";

    // This point lies beside the menu's buttons, so the touch closes the menu without starting an
    // action.
    ASSERT_TRUE(client.tapAt({20, 150}));
    client.runFor(0.25);
    EXPECT_FALSE(screen.isSideMenuOpen());
    EXPECT_FLOAT_EQ(client.find("//Image_btn")->getRotation(), 0);

    ASSERT_TRUE(client.tap("//Button_More"));
    client.runFor(0.25);
    ASSERT_TRUE(client.tap("//Button_Designation"));
    client.runFor(0.25);
    EXPECT_FALSE(screen.isSideMenuOpen());
    EXPECT_EQ(tips, (std::vector<std::string>{"40级开启称号"})) << "function 44 is closed at level 1";
    // A locked entry still closes the menu, but its tip is the sole outcome: no window may open.
    EXPECT_FALSE(client.isOpen(eUI::UI_Designation));

    ASSERT_TRUE(client.tap("//Button_More"));
    client.runFor(0.25);
    ASSERT_TRUE(client.tap("//Button_Friend"));
    client.runFor(0.25);
    EXPECT_FALSE(screen.isSideMenuOpen());
    EXPECT_TRUE(client.isShown(eUI::UI_Friend));
}

TEST_F(MainScreenTest, ThePavilionButtonOpensThePavilionOnItsForgingPage) {
    probeRow(eUI::UI_SHENJIANGGEMANAGEUI, {.layer = 2});
    enterMainCity();
    // The level is assigned directly while the screen is already open, with no event sent, so a
    // level check has to read it at the time of the tap.
    PlayerData::get().level = 85;
    ASSERT_TRUE(client.tap("//Button_More"));
    client.runFor(0.25);
    ASSERT_TRUE(client.tap("//Button_sjg"));
    client.runFor(0.25);
    const auto opened = MainCityProbeUI::openingsOf(eUI::UI_SHENJIANGGEMANAGEUI);
    ASSERT_EQ(opened.size(), 1u);
    // The pointer refers into the copied opening, so it is valid as long as the local list lives.
    // It is null-checked before the page is read.
    const auto* forging = opened[0].args.single<shenjiangge::ManageArgs>();
    ASSERT_NE(forging, nullptr) << "the pavilion's own arguments";
    EXPECT_EQ(forging->page, 1);
}

TEST_F(MainScreenTest, TheMoreButtonShowsWhileAnyOfItsMenusKeysIsLit) {
    enterMainCity();
    EXPECT_FALSE(client.find("//Image_tip_new")->isVisible());
    // Two keys are lit and then put out one after the other. The mark on the More button must stay
    // until the second goes out, while the friend mark follows its own key alone.
    EventManager::sendEvent(EVT::UI_RED_POINT_OPEN, toInt(eUI::UI_Friend));
    EventManager::sendEvent(EVT::UI_RED_POINT_OPEN, toInt(eUI::UI_SHENHE_MAINUI));
    EXPECT_TRUE(client.find("//Image_tip_new")->isVisible());
    EXPECT_TRUE(client.find("//Image_friendTip")->isVisible());
    EventManager::sendEvent(EVT::UI_RED_POINT_CLOSE, toInt(eUI::UI_Friend));
    EXPECT_TRUE(client.find("//Image_tip_new")->isVisible()) << "still lit by the soul-master cards";
    EXPECT_FALSE(client.find("//Image_friendTip")->isVisible());
    EventManager::sendEvent(EVT::UI_RED_POINT_CLOSE, toInt(eUI::UI_SHENHE_MAINUI));
    EXPECT_FALSE(client.find("//Image_tip_new")->isVisible());

    // One key drives two marks here, so lighting the recycling window's key must show both.
    EventManager::sendEvent(EVT::UI_RED_POINT_OPEN, toInt(eUI::UI_RecoverMain));
    EXPECT_TRUE(client.find("//Image_readPoint_recycle")->isVisible());
    EXPECT_TRUE(client.find("//Image_readPoint_anqi")->isVisible())
        << "the hidden weapons follow the recycling";
    EventManager::sendEvent(EVT::UI_RED_POINT_OPEN, toInt(eUI::UI_TREASURESTORE));
    EXPECT_FALSE(client.find("//Image_readPoint_treasure")->isVisible()) << "bound to no key";
}

TEST_F(MainScreenTest, BuildingsOpenTheirWindowsAndAClosedOneShowsOneTipOnly) {
    probeRow(eUI::UI_EQUIPMENTSTORE, {.layer = 1, .hideOther = 1});
    probeRow(eUI::UI_RecoverMain, {.layer = 1, .hideOther = 1});
    probeRow(eUI::UI_XingMingUI, {.layer = 1, .hideOther = 1});
    enterMainCity();
    // Watching starts after the screen has opened, so events sent while entering are not counted
    // and the sizes checked below belong to the taps.
    auto& storePage = watch(EVT::EQUIPSTORE_UPDATE_PAGE);
    auto& recyclePage = watch(EVT::HUISHOU_UPDATE_MAINPAGE);

    ASSERT_TRUE(client.tap("//Button_shenge"));
    EXPECT_FALSE(client.isOpen(eUI::UI_XingMingUI));
    // Comparing the whole list, not just its last entry, is what proves that a locked building
    // shows its tip once.
    EXPECT_EQ(tips, (std::vector<std::string>{"13级开启星宿"}));
    ASSERT_TRUE(client.tap("//Button_army"));
    EXPECT_EQ(tips.back(), "英雄，38级开放公会，请努力提升等级再来吧！");

    ASSERT_TRUE(client.tap("//Button_equipment"));
    const auto store = MainCityProbeUI::openingsOf(eUI::UI_EQUIPMENTSTORE);
    ASSERT_EQ(store.size(), 1u);
    // The opening carries a pair of tabs, equipment first and its special kind second; the order
    // is part of the check.
    EXPECT_EQ(store[0].args.get<StoreTabs>(0).first.itemtype, ItemShowType::equipment);
    EXPECT_EQ(store[0].args.get<StoreTabs>(0).second.itemtype, ItemShowType::equipmentsp);
    ASSERT_EQ(storePage.size(), 1u);
    // The page event goes out beside the window opening and carries its own argument, page 1.
    EXPECT_EQ(storePage[0].get<int>(0), 1);

    // The store probe hides what lies below it, so it is closed and the main screen shown again
    // before the next building can be tapped.
    client.close(eUI::UI_EQUIPMENTSTORE);
    client.open(eUI::UI_Main);
    ASSERT_TRUE(client.tap("//Button_recycle"));
    EXPECT_TRUE(client.isShown(eUI::UI_RecoverMain));
    ASSERT_EQ(recyclePage.size(), 1u);
}

TEST_F(MainScreenTest, TheBarrageFollowsTheScreenOnlyFromLevel15) {
    probeRow(eUI::UI_CHATBARRAGE, {.layer = 3});
    enterMainCity();
    EXPECT_FALSE(client.isOpen(eUI::UI_CHATBARRAGE));
    EventManager::sendEvent(EVT::BRRRAGE_CONTROL, true);
    EXPECT_FALSE(client.isOpen(eUI::UI_CHATBARRAGE)) << "below level 15 nothing happens";

    // 15 is the lowest level that qualifies. The new level alone opens nothing; the next control
    // event does.
    PlayerData::get().level = 15;
    EventManager::sendEvent(EVT::BRRRAGE_CONTROL, true);
    ASSERT_TRUE(client.isShown(eUI::UI_CHATBARRAGE));
    const auto opened = MainCityProbeUI::openingsOf(eUI::UI_CHATBARRAGE);
    ASSERT_EQ(opened.size(), 1u);
    // The argument is read as a double, the type it was stored with, so the expected value is 1.5
    // exactly.
    EXPECT_DOUBLE_EQ(opened[0].args.get<double>(0), 1.5);
    EventManager::sendEvent(EVT::BRRRAGE_CONTROL, true);
    // A second window object would have added its own entry, so a count of 1 shows that the
    // repeated event left the open barrage alone.
    EXPECT_EQ(MainCityProbeUI::openingsOf(eUI::UI_CHATBARRAGE).size(), 1u) << "not opened twice";
    EventManager::sendEvent(EVT::BRRRAGE_CONTROL, false);
    EXPECT_FALSE(client.isOpen(eUI::UI_CHATBARRAGE));
    // The barrage was just switched off by event. Covering and showing the screen sends no control
    // event from the case, so its return comes from the show itself.
    client.open(eUI::UI_Knight);
    client.close(eUI::UI_Knight);
    client.open(eUI::UI_Main);
    EXPECT_TRUE(client.isShown(eUI::UI_CHATBARRAGE)) << "every show of the screen turns it on";
}

TEST_F(MainScreenTest, EventsDriveTheInvitationTheOnlineGiftAndTheWindowsTheScreenOpens) {
    probeRow(eUI::UI_CHAT, {.layer = 3});
    probeRow(eUI::UI_WorldMainUI, {.layer = 2});
    enterMainCity();
    EXPECT_FALSE(client.find("//Button_GroupDup_invitation")->isVisible());
    // Changing the pool does not touch the button by itself in this case; the event makes the
    // screen look at the list again. Hence the event is sent after the insertion and again after
    // the clearing.
    GroupDupDataPool::get().insertInvitation(
        pkt::SC_TeamDupInviteSys{.guid = "room", .sendpid = "friend", .dupid = 1});
    EventManager::sendEvent(EVT::GROUPDUP_INVITATION_TIPS);
    EXPECT_TRUE(client.find("//Button_GroupDup_invitation")->isVisible());
    GroupDupDataPool::get().recvedInvitationList.clear();
    EventManager::sendEvent(EVT::GROUPDUP_INVITATION_TIPS);
    EXPECT_FALSE(client.find("//Button_GroupDup_invitation")->isVisible());

    EventManager::sendEvent(EVT::ONLINEGIFT_ICON, false);
    EXPECT_FALSE(client.find("//Button_OnlineGift")->isVisible());
    EventManager::sendEvent(EVT::ONLINEGIFT_ICON, true);
    EXPECT_TRUE(client.find("//Button_OnlineGift")->isVisible());

    // Both target windows have probe rows from the start of the case, so the events open probes
    // and not the real windows.
    EventManager::sendEvent(EVT::CHAT_OPEN, 0);
    EXPECT_TRUE(client.isShown(eUI::UI_CHAT));
    EventManager::sendEvent(EVT::SHOW_WORLDMAIN_UI);
    EXPECT_TRUE(client.isShown(eUI::UI_WorldMainUI));
}

TEST_F(MainScreenTest, APageMapWrapsRoundTheLineup) {
    struct Case {
        std::size_t i, n;
        std::vector<std::size_t> map;
    };
    // A map holds previous, current and next, counted from 1. Hero 1 of 6 gives 6, 1, 2 and hero 6
    // of 6 gives 5, 6, 1. A lone hero gives just itself, with no neighbours, and an index of 0 or
    // above the count gives an empty map.
    const Case cases[] = {{1, 1, {1}},       {1, 2, {2, 1, 2}}, {2, 2, {1, 2, 1}}, {6, 6, {5, 6, 1}},
                          {1, 6, {6, 1, 2}}, {3, 6, {2, 3, 4}}, {7, 6, {}},        {0, 6, {}}};
    for (const Case& c : cases) {
        EXPECT_EQ(MainUI::makePreviousAndNextData(c.i, c.n), c.map) << c.i << " of " << c.n;
    }
}

TEST_F(MainScreenTest, OneHeroHasOnePageAndItsBubble) {
    giveLineup({20001});
    enterMainCity();
    EXPECT_EQ(mainCity()->pager()->getPageCount(), 1);
    // The first lineup position is the player's own hero, so its page shows the player's name
    // instead of a name belonging to the hero kind.
    EXPECT_EQ(pageNames(), (std::vector<std::string>{PlayerData::get().getName()}));
    EXPECT_TRUE(client.find("//Image_qi_pao")->isVisible());
    EXPECT_EQ(client.text("//Text_talk"), "出发！");

    // A rename's answer redraws the plate at once.
    PlayerData::get().name = "新的名号";
    // Assigning the name redraws nothing; the event lists the changed fields, and the name field
    // in it makes the pager rebuild its plate.
    EventManager::sendEvent(evt::UPDATE_PRO{std::vector<int>{TopBarField::NAME}});
    client.step();
    EXPECT_EQ(pageNames(), (std::vector<std::string>{"新的名号"}));
}

TEST_F(MainScreenTest, TwoHeroesMakeThreePagesWithTheOtherHeroOnBothSides) {
    giveLineup({20001, 21001});
    PlayerData::get().name = "勇者";
    enterMainCity();
    EXPECT_EQ(mainCity()->pager()->getPageCount(), 3);
    // Page indices count from 1, so 2 is the middle of three pages. It has to be the selected one
    // so that a drag finds a neighbour on either side.
    EXPECT_EQ(mainCity()->pager()->getCurPageIndex(), 2);
    EXPECT_EQ(pageNames(), (std::vector<std::string>{"青云剑客", "勇者", "青云剑客"}));
    // Dragging left moves from hero 1 to hero 2. The map for 2 of 2 is 1, 2, 1, so the player's
    // name now stands on both sides.
    swipe(-150);
    EXPECT_EQ(mainCity()->curShowIndex(), 2u);
    EXPECT_EQ(pageNames(), (std::vector<std::string>{"勇者", "青云剑客", "勇者"}));
    EXPECT_EQ(mainCity()->pager()->getPageCount(), 3);
}

TEST_F(MainScreenTest, SixHeroesTurnRoundWithThreePagesAndTheMiddleOneSelected) {
    giveLineup({20001, 21001, 21002, 21003, 21004, 21005});
    PlayerData::get().name = "勇者";
    enterMainCity();
    EXPECT_EQ(mainCity()->pageViewData(), (std::vector<std::size_t>{6, 1, 2}));
    // Dragging right from hero 1 wraps back to hero 6. The pages are then rebuilt around it as 5,
    // 6, 1 instead of growing to six.
    swipe(150);
    EXPECT_EQ(mainCity()->curShowIndex(), 6u);
    EXPECT_EQ(mainCity()->pageViewData(), (std::vector<std::size_t>{5, 6, 1}));
    EXPECT_EQ(pageNames(), (std::vector<std::string>{"妙手医仙", "灵童", "勇者"}));
    // The opposite drag crosses the same seam forwards, from 6 to 1, and must restore the first
    // map with the middle page selected.
    swipe(-150);
    EXPECT_EQ(mainCity()->curShowIndex(), 1u);
    EXPECT_EQ(mainCity()->pageViewData(), (std::vector<std::size_t>{6, 1, 2}));
    EXPECT_EQ(mainCity()->pager()->getPageCount(), 3);
    EXPECT_EQ(mainCity()->pager()->getCurPageIndex(), 2);
    EXPECT_EQ(pageNames(), (std::vector<std::string>{"灵童", "勇者", "青云剑客"}));
    // 20 units are too few to turn the page, so the shown hero must not change.
    swipe(-20);
    EXPECT_EQ(mainCity()->curShowIndex(), 1u) << "a short drag slides back";
}

TEST_F(MainScreenTest, TheGuideFindsItsTenTargetsByNumber) {
    enterMainCity();
    MainUI& screen = *mainCity();
    // Guide numbers start at 1, so target n is found at names[n - 1]. The order of this array is
    // the contract with the guide: moving an entry would send a step to another widget.
    const char* names[] = {"Panel_armyGuide", "Panel_roleGuide",    "Button_equipment", "Panel_treasureGuide",
                           "Button_shenge",   "Panel_recycleGuide", "Button_More",      "Button_chongzhi",
                           "Button_wxzy",     "Button_OnlineGift"};
    for (std::size_t n = 1; n <= 10; ++n) {
        ASSERT_NE(screen.getBtn(n), nullptr) << n;
        EXPECT_EQ(screen.getBtn(n)->getName(), names[n - 1]) << n;
    }
    // Numbers just outside 1 to 10 give null, so a caller has to check the result.
    EXPECT_EQ(screen.getBtn(0), nullptr);
    EXPECT_EQ(screen.getBtn(11), nullptr);
    // The guide passes its number as a 64-bit argument. Number 3 must lead to the same node as a
    // direct call, here Button_equipment.
    const GuideTargetArgs three({gamedata::GuideArg(std::int64_t{3})});
    EXPECT_EQ(GuideTargets::find(eUI::UI_Main, "getBtn", screen, three), screen.getBtn(3));
    // This locator takes no number and finds the button itself, whereas target 6 is the guide
    // panel for recycling.
    EXPECT_EQ(GuideTargets::find(eUI::UI_Main, "getRecycleBtn", screen, {}), client.find("//Button_recycle"));

    // The resting position is read before the animation starts, because showBtnAnim moves the
    // button to x = 800 at once.
    const engine::Vec2 home = screen.getBtn(10)->getPosition();
    screen.showBtnAnim();
    EXPECT_FLOAT_EQ(screen.getBtn(10)->getPositionX(), 800);
    // The tenth button waits nine steps of 0.05 s and then slides for 0.15 s, 0.6 s in total; the
    // last 0.05 s is a margin.
    client.runFor(0.15 + 0.05 * 9 + 0.05);
    EXPECT_FLOAT_EQ(screen.getBtn(10)->getPositionX(), home.x) << "each slides in after the one before";
}

}  // namespace

namespace {

// The bar's four figures at their widest usual strings (three-digit stamina and energy over a limit of 100,
// silver and diamonds just below the ten-thousands form) lie apart on the screen, left to right.
TEST_F(MainScreenTest, TheBarsFiguresStandApartAtTheirWidest) {
    // The figures are set before the screen opens, so the bar is first drawn with them and needs
    // no update event.
    PlayerData& player = PlayerData::get();
    player.AutoIncValue[RewardType::stamina].curcount = 152;
    player.AutoIncValue[RewardType::jingli].curcount = 152;
    player.MoneyBag[MoneyType::bind] = 99999;
    player.MoneyBag[MoneyType::liquan] = 99999;
    enterMainCity();
    const char* slots[] = {"Content_1", "Content_2", "Content_3", "Content_4"};
    std::vector<engine::Rect> boxes;
    for (const char* slot : slots) {
        const engine::Node* value = client.find("//Panel_RoleInfo//" + std::string(slot) + "/Label_value");
        ASSERT_NE(value, nullptr) << slot;
        boxes.push_back(value->getWorldBoundingBox());
    }
    // These two checks confirm that the wide strings are really on display; with shorter texts the
    // gaps below would prove nothing.
    EXPECT_EQ(client.text("//Panel_RoleInfo//Content_2/Label_value"), "152/100");
    EXPECT_EQ(client.text("//Panel_RoleInfo//Content_3/Label_value"), "99999");
    // Figures that merely touch read as one number ("152/10079700"): at least a space between them.
    constexpr float kSpace = 8;
    // Compares neighbours, three pairs for four figures. Taking the right box's left edge minus
    // the left box's right edge also checks the order: a box ending at 200 needs the next to start
    // at 208 or later, and swapped boxes give a negative gap.
    for (std::size_t k = 0; k + 1 < boxes.size(); ++k) {
        EXPECT_GE(boxes[k + 1].minX() - boxes[k].maxX(), kSpace) << slots[k] << " runs into " << slots[k + 1];
    }
}

}  // namespace
