// The hidden-weapon main window: the order of its owned rows, the one action a piece row offers, the full
// bag, the composition reply (tip or one got-show window), the pieces tab's red point, menus that stay open
// across a reload and close on a tab change, and the sets page.

#include "game/boxequip/BoxEquipFixture.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/public/HiddenWeaponPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/boxEquipment/BoxEquipEvents.h"
#include "app/ui/boxEquipment/BoxEquipmentWindowIds.h"
#include "app/ui/boxEquipment/ui/BoxEquip_GotShowUI.h"
#include "app/ui/boxEquipment/ui/BoxEquip_MainLayerUI.h"
#include "app/ui/handbook/NewHandBookData.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace {

using namespace boxequiptest;
namespace S = BoxEquip_Service;
using MainUI = BoxEquip_MainLayerUI;

// Opens the main window on a page and records the text of every tip shown, in order, so that tests
// can check refusals that send nothing.
class BoxEquipMainTest : public BoxEquipTest {
  protected:
    void SetUp() override {
        BoxEquipTest::SetUp();
        // Registered under this fixture as owner, the key TearDown uses to remove it. Other
        // windows raise the same event, so the handler filters by window id.
        EventManager::registEvent(EVT::UI_SHOW, EventHandler([this](const EventArgs& args) {
                                      if (args.get<int>(0) == static_cast<int>(eUI::UI_CommonUIShowTips)) {
                                          tips_.push_back(client_->text("//Text_1"));
                                      }
                                  }),
                                  this);
    }
    void TearDown() override {
        // The handler captures the fixture and reads client_, so it has to go before the base
        // class tears down and the fixture is destroyed.
        EventManager::removeObjectAllFunc(EVT::UI_SHOW, this);
        BoxEquipTest::TearDown();
    }
    // Page 1 lists the owned weapons, 2 the pieces and 3 the sets.
    std::shared_ptr<MainUI> open(int page = 1) {
        client_->open(eUI::BoxEquip_MainLayerUI, MainUI::Args{.page = page});
        return client_->window<MainUI>(eUI::BoxEquip_MainLayerUI);
    }
    static std::vector<std::string> uuids(const MainUI& window) {
        std::vector<std::string> list;
        for (const pkt::AQItem& item : window.weaponRows()) {
            list.push_back(item.uuid);
        }
        return list;
    }
    std::vector<std::string> tips_;
};

// The action depends on how many whole weapons the pieces make: none gives get, one gives compose,
// two or more give quickCompose.
TEST(BoxEquipMainRules, APieceRowOffersOneActionByItsCount) {
    struct Case {
        std::int64_t held;
        std::int64_t needed;
        boxequipmain::PieceAction action;
    };
    using A = boxequipmain::PieceAction;
    // With 30 needed the steps fall at 30 and 60, so 59 still composes one. A need of 0 gives get,
    // whatever is held, instead of counting as always payable.
    const Case cases[] = {{0, 30, A::get},      {29, 30, A::get},          {30, 30, A::compose},
                          {59, 30, A::compose}, {60, 30, A::quickCompose}, {200, 30, A::quickCompose},
                          {5, 0, A::get}};
    for (const Case& c : cases) {
        EXPECT_EQ(boxequipmain::pieceActionFor(c.held, c.needed), c.action) << c.held << " of " << c.needed;
    }
}

TEST(BoxEquipMainRules, BonusTextsAndMemberColumns) {
    // A percent attribute is stored as a fraction and shown times 100 with one decimal; a flat one
    // is shown as it is.
    EXPECT_EQ(boxequipmain::bonusText("atkpercent", 0.05), "+5.0%");
    EXPECT_EQ(boxequipmain::bonusText("atk", 1000), "+1000");
    EXPECT_EQ(boxequipmain::memberCentres(600, 2), (std::vector<float>{150, 450}))
        << "two members centred in the two halves";
    // Four members make columns of 600 / 4 = 150, with centres at 75, 225, 375 and 525; the fourth
    // is dropped and the others do not spread out.
    EXPECT_EQ(boxequipmain::memberCentres(600, 4), (std::vector<float>{75, 225, 375}))
        << "only the first three, in the columns of four";
    // No members must give an empty list, without a division by the count.
    EXPECT_TRUE(boxequipmain::memberCentres(600, 0).empty());
}

TEST_F(BoxEquipMainTest, OwnedRowsPutTheBattleSlotFirstThenProtectionThenQualityStageLevel) {
    struct Case {
        const char* name;
        std::vector<std::string> slots;
        std::vector<std::string> order;
    };
    // The seventh slot is the battle slot and the first a protection slot. Unplaced weapons sort
    // by quality, then stage, then level: white-staged at stage 1, level 1 comes before
    // white-levelled at stage 0, level 5.
    const Case cases[] = {
        {"nothing placed: quality, stage, level", {}, {"orange", "white-staged", "white-levelled", "white"}},
        {"the lowest weapon in battle still leads",
         {"", "", "", "", "", "", "white"},
         {"white", "orange", "white-staged", "white-levelled"}},
        {"battle, then protection, then the rest",
         {"white-levelled", "", "", "", "", "", "white"},
         {"white", "white-levelled", "orange", "white-staged"}},
    };
    for (const Case& c : cases) {
        own({weapon("white"), weapon("white-levelled", kCrossbow, 5), weapon("white-staged", kCrossbow, 1, 1),
             weapon("orange", kChain)},
            c.slots);
        // Opened after the list is pushed and closed at the end of the round, so each case builds
        // its rows from its own slots.
        auto window = open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(uuids(*window), c.order) << c.name;
        EXPECT_EQ(window->weaponTable()->numberOfCells(), 4u) << c.name;
        client_->close(eUI::BoxEquip_MainLayerUI);
    }
}

TEST_F(BoxEquipMainTest, ComposeSendsOneAndAFullBagRefusesEveryCompose) {
    own({weapon("w")});
    // Exactly the 50 pieces one crossbow takes, which makes the row offer a single compose.
    hold({{kPiece, 50}}, 0);
    auto window = open(2);
    ASSERT_NE(window, nullptr);
    // An assertion rather than an expectation, because the press below addresses row 0.
    ASSERT_EQ(window->pieceRows(), (std::vector<std::int64_t>{kPiece}));
    window->pressPiece(0);
    const auto sent = client_->lastSent<pkt::CS_AQCompose>(PktType::CS_AQCompose);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->count, 1);
    EXPECT_EQ(sent->target, kCrossbow);

    std::vector<pkt::AQItem> full;
    for (int i = 0; i < AQ_BAG_MAX_SIZE; ++i) {
        // Each weapon gets its own uuid, so the bag really holds AQ_BAG_MAX_SIZE separate entries.
        full.push_back(weapon("w" + std::to_string(i)));
    }
    own(full);
    // 50 pieces take the compose branch and 100 the quickCompose branch, so both have to check the
    // bag: one must not send, the other must not open its window.
    for (const std::uint32_t held : {50u, 100u}) {
        hold({{kPiece, held}}, 0);
        window->selectPage(1);
        // Leaving the pieces page and coming back rebuilds its rows from the new count before the
        // press.
        window->selectPage(2);
        const std::size_t before = client_->sentCount(PktType::CS_AQCompose);
        // Cleared per round, so the comparison below proves exactly one tip for this press.
        tips_.clear();
        window->pressPiece(0);
        EXPECT_EQ(client_->sentCount(PktType::CS_AQCompose), before) << held << " pieces, bag full";
        EXPECT_FALSE(client_->isOpen(eUI::UI_QuickCompose));
        EXPECT_EQ(tips_, (std::vector<std::string>{"匣兵器背包已满"})) << held;
    }
}

TEST_F(BoxEquipMainTest, TheCompositionReplyShowsItsErrorOrOneGotShowWindow) {
    own({});
    hold({{kPiece, 150}}, 0);
    auto window = open(2);
    ASSERT_NE(window, nullptr);
    // A code other than 0 is a failure and appears in the tip. The count and target in the same
    // reply must not open a got-show window.
    client_->push(PktType::SC_AQComposeRet, pkt::SC_AQComposeRet{7, 1, kCrossbow});
    EXPECT_EQ(tips_, (std::vector<std::string>{"匣兵器合成失败, 错误码：7"}));
    EXPECT_FALSE(client_->isOpen(eUI::BoxEquip_GotShowUI));

    // Counts how often the window is shown, since looking at the open window afterwards could not
    // tell one show from three.
    int shows = 0;
    EventManager::registEvent(EVT::UI_SHOW, EventHandler([&](const EventArgs& args) {
                                  shows +=
                                      args.get<int>(0) == static_cast<int>(eUI::BoxEquip_GotShowUI) ? 1 : 0;
                              }),
                              &shows);
    // The holdings change while the page is open, and the reply that follows is what must bring
    // the new count into the row.
    hold({{kPiece, 20}}, 0);
    client_->push(PktType::SC_AQComposeRet, pkt::SC_AQComposeRet{0, 3, kCrossbow});
    // The handler holds a reference to the local counter, so it is removed before the test ends,
    // under the same key it was registered with.
    EventManager::removeObjectAllFunc(EVT::UI_SHOW, &shows);
    EXPECT_EQ(shows, 1) << "one window for a count of three";
    auto got = client_->window<BoxEquip_GotShowUI>(eUI::BoxEquip_GotShowUI);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->defineid(), kCrossbow);
    engine::ui::TableViewCell* row = window->pieceTable()->cellAtIndex(0);
    ASSERT_NE(row, nullptr);
    auto* count = dynamic_cast<engine::ui::Text*>(engine::ui::findByName(row, "//Text_count"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getString(), "20/50") << "the pieces page is redrawn";
}

TEST_F(BoxEquipMainTest, OnlyThePiecesTabCarriesARedPointAndNotWhileItIsCurrent) {
    own({});
    // 50 pieces are enough for one weapon, which is the reason for the point; on the current tab
    // it is hidden although the reason still holds.
    hold({{kPiece, 50}}, 0);
    auto window = open(2);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isRedPointShown(2));
    window->selectPage(1);
    EXPECT_TRUE(window->isRedPointShown(2));
    EXPECT_FALSE(window->isRedPointShown(1));
    EXPECT_FALSE(window->isRedPointShown(3));
}

TEST_F(BoxEquipMainTest, AnOpenMenuStaysOpenAcrossAReloadAndATabChangeClosesIt) {
    own({weapon("a"), weapon("b"), weapon("c"), weapon("d")});
    auto window = open();
    ASSERT_NE(window, nullptr);
    // Opening a second menu does not close the first: both rows stay in the set.
    window->showMenu(2);
    window->showMenu(0);
    EXPECT_EQ(window->expandedRows(), (std::set<std::size_t>{0, 2}));
    // At level 3, weapon b now sorts ahead of its equals, so the rows change places. Open menus
    // are kept by position and not by weapon, and rows 0 and 2 stay open whichever weapons they
    // now show.
    client_->push(PktType::SC_AQAlter, pkt::SC_AQAlter{"qianghua", weapon("b", kCrossbow, 3)});
    EXPECT_EQ(window->expandedRows(), (std::set<std::size_t>{0, 2})) << "position 3 stays open";
    window->hideMenu(0);
    EXPECT_EQ(window->expandedRows(), (std::set<std::size_t>{2}));
    // Going to another page and back is enough to forget the open rows, unlike the reload above.
    window->selectPage(3);
    window->selectPage(1);
    EXPECT_TRUE(window->expandedRows().empty());
}

TEST_F(BoxEquipMainTest, TheSetsPageCountsASetOnceEveryMemberIsCollected) {
    data_->table(
        "anqi_taozhuang",
        R"([{"defineid": 1, "Name": "机关套", "AddType": 3, "AddValue": {"atk": 300, "atkpercent": 0.05}}])");
    // Owning a crossbow does not collect it for the set; the set waits for the handbook records.
    own({weapon("a")});
    auto window = open(3);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->setRows().size(), 1u);
    EXPECT_FALSE(window->setRows()[0].isActive);
    EXPECT_EQ(window->setTotals().activeCount, 0);
    EXPECT_EQ(window->setPages()->getPageCount(), 1u);

    // The records arrive with the sets page already open, so the page has to refresh its rows and
    // totals by itself. Both members of the set are now collected.
    g_getNewHandBookData().RecvRecordData(HandBook::aq, {kCrossbow, kChain});
    ASSERT_EQ(window->setRows().size(), 1u);
    EXPECT_TRUE(window->setRows()[0].isActive);
    EXPECT_EQ(window->setTotals().activeCount, 1);
}

}  // namespace
