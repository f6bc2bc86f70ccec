// The slot windows: the selection list, its marks and what it sends; the blessing window's take-off and
// replace; the got-show window; the piece and weapon info window.

#include "game/boxequip/BoxEquipFixture.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/public/HiddenWeaponPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/boxEquipment/BoxEquipmentWindowIds.h"
#include "app/ui/boxEquipment/ui/BaseInfoAnqiMainUI.h"
#include "app/ui/boxEquipment/ui/BoxEquip_Bless.h"
#include "app/ui/boxEquipment/ui/BoxEquip_EquipSelectUI.h"
#include "app/ui/boxEquipment/ui/BoxEquip_GotShowUI.h"

namespace {

using namespace boxequiptest;
using SelectUI = BoxEquip_EquipSelectUI;

// The tests seed the state with `own`, whose second list gives the placed uuids from slot 1
// onwards, the seventh being the battle slot. They then work the windows directly and look at the
// packets sent, so a slot changes here only when a test seeds it anew.
class BoxEquipSlotWindowsTest : public BoxEquipTest {
  protected:
    // Opens the selection for one slot and hands back the window. Callers check it for null before
    // use.
    std::shared_ptr<SelectUI> select(int slot) {
        client_->open(eUI::BoxEquip_EquipSelectUI, LineupOpen::Position{slot});
        return client_->window<SelectUI>(eUI::BoxEquip_EquipSelectUI);
    }
};

TEST(BoxEquipSelectRules, AProtectionRowShowsWhatTheHeroGainsAndTheBattleSlotTheValue) {
    EXPECT_EQ(boxequipselect::attrValueText(1200, 0.05, true), "+60");
    EXPECT_EQ(boxequipselect::attrValueText(1210, 0.05, true), "+60") << "rounded down";
    EXPECT_EQ(boxequipselect::attrValueText(1200, 0.05, false), "1200");
}

TEST_F(BoxEquipSlotWindowsTest, WithEveryWeaponPlacedTheListIsEmptyUntilTheBoxIsUnchecked) {
    // Weapon a protects in slot 1 and b fights in slot 7, so nothing is left for slot 3 while
    // placed weapons are hidden, which is how the window starts.
    own({weapon("a"), weapon("b", kChain)}, {"a", "", "", "", "", "", "b"});
    auto window = select(3);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->hidePlaced());
    EXPECT_TRUE(window->rows().empty());
    window->setHidePlaced(false);
    ASSERT_EQ(window->rows().size(), 2u);
    EXPECT_EQ(window->rows()[0].uuid, "b") << "quality descending";
    EXPECT_FALSE(window->canChoose(0));
    EXPECT_FALSE(window->canChoose(1));
    // Choosing a blocked row does nothing at all: no packet goes out and the window stays open,
    // whereas a valid choice closes it.
    window->choose(0);
    EXPECT_EQ(client_->sentCount(PktType::CS_AQSetPos), 0u) << "a placed weapon cannot be chosen";
    EXPECT_TRUE(client_->isOpen(eUI::BoxEquip_EquipSelectUI));
}

TEST_F(BoxEquipSlotWindowsTest, ChoosingForTheBattleSlotSendsItAndClosesAtOnce) {
    own({weapon("fighting"), weapon("spare", kChain)}, {"", "", "", "", "", "", "fighting"});
    auto window = select(7);
    ASSERT_NE(window, nullptr);
    window->setHidePlaced(false);
    ASSERT_EQ(window->rows().size(), 2u);
    // The row order goes by quality even when the weaker weapon is the one fighting. The owned
    // list on the main page differs, as it puts placed weapons first.
    EXPECT_EQ(window->rows()[1].uuid, "fighting");
    EXPECT_FALSE(window->canChoose(1));
    window->choose(0);
    const auto sent = client_->lastSent<pkt::CS_AQSetPos>(PktType::CS_AQSetPos);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->uuid, "spare");
    EXPECT_EQ(sent->pos, 7);
    // The window closes on sending and does not wait for an answer; none has been given at this
    // point.
    EXPECT_FALSE(client_->isOpen(eUI::BoxEquip_EquipSelectUI));
}

// Both weapons are of the same type, yet the twin can be chosen: the window blocks a row for being
// placed, not for its type. Refusing a second protector of one type is left to the server, as the
// devserver road shows.
TEST_F(BoxEquipSlotWindowsTest, AWeaponOfATypeAlreadyProtectingIsOfferedForAnotherSlot) {
    own({weapon("protecting"), weapon("twin")}, {"protecting"});
    auto window = select(2);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->rows().size(), 1u);
    EXPECT_EQ(window->rows()[0].uuid, "twin");
    EXPECT_TRUE(window->canChoose(0));
}

TEST_F(BoxEquipSlotWindowsTest, TakeOffSendsSlotZeroAndReplaceOpensTheSelectionForThePosition) {
    own({weapon("w")}, {"", "", "w"});
    client_->open(eUI::BoxEquip_Bless, LineupOpen::Position{3});
    auto bless = client_->window<BoxEquip_Bless>(eUI::BoxEquip_Bless);
    ASSERT_NE(bless, nullptr);
    bless->takeOff();
    const auto sent = client_->lastSent<pkt::CS_AQSetPos>(PktType::CS_AQSetPos);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->uuid, "w");
    // Taking off uses the same packet as placing, with the weapon's uuid and position 0 in place
    // of a slot.
    EXPECT_EQ(sent->pos, 0);
    EXPECT_FALSE(client_->isOpen(eUI::BoxEquip_Bless));

    // The window can open for slot 3 again because the take-off was only sent. Without an answer
    // the client still has the weapon in that slot.
    client_->open(eUI::BoxEquip_Bless, LineupOpen::Position{3});
    client_->window<BoxEquip_Bless>(eUI::BoxEquip_Bless)->replace();
    EXPECT_FALSE(client_->isOpen(eUI::BoxEquip_Bless));
    auto chooser = client_->window<SelectUI>(eUI::BoxEquip_EquipSelectUI);
    ASSERT_NE(chooser, nullptr);
    // Replace closes the blessing window and passes its own slot on, so the choice made next goes
    // to the same position.
    EXPECT_EQ(chooser->slot(), 3);

    client_->open(eUI::BoxEquip_Bless, LineupOpen::Position{4});
    EXPECT_FALSE(client_->isOpen(eUI::BoxEquip_Bless)) << "an empty protection slot has nothing to bless";
}

TEST_F(BoxEquipSlotWindowsTest, TheGotShowWindowClosesOnATouch) {
    // The window is given the weapon's type id and not the uuid of an owned weapon, so nothing has
    // to be seeded first.
    client_->open(eUI::BoxEquip_GotShowUI, BoxEquip_GotShowUI::Args{kCrossbow});
    ASSERT_TRUE(client_->isShown(eUI::BoxEquip_GotShowUI));
    EXPECT_TRUE(client_->tap("//Panel_touch"));
    EXPECT_FALSE(client_->isOpen(eUI::BoxEquip_GotShowUI));
}

TEST_F(BoxEquipSlotWindowsTest, TheInfoWindowOpensOnTheGivenPageAndNamesItsSkills) {
    client_->open(eUI::BaseInfoAnqiMainUI, BaseInfoAnqiMainUI::Args{kPiece, 2});
    auto info = client_->window<BaseInfoAnqiMainUI>(eUI::BaseInfoAnqiMainUI);
    ASSERT_NE(info, nullptr);
    client_->runFor(0.5);
    // The window was opened with a piece id, and its target is the weapon which that piece
    // composes into.
    EXPECT_EQ(info->target(), kCrossbow);
    EXPECT_TRUE(info->isMarkLit(2));
    EXPECT_FALSE(info->isMarkLit(1));
    // Pages and marks count from 1 while the page view counts from 0, so page 2 is index 1.
    EXPECT_EQ(info->pageView()->getCurrentPageIndex(), 1);
    EXPECT_EQ(info->skillLines().size(), 2u) << "the weapon's own skill and the stage-0 skill";
    info->turnTo(1);
    client_->runFor(0.5);
    EXPECT_TRUE(info->isMarkLit(1));
    // Page 0 lies before the first page, so the turn is ignored and mark 1 stays lit.
    info->turnTo(0);
    client_->runFor(0.5);
    EXPECT_TRUE(info->isMarkLit(1)) << "nothing before the first page";
    client_->close(eUI::BaseInfoAnqiMainUI);

    // Opened afresh without a page number, the window starts on page 1.
    client_->open(eUI::BaseInfoAnqiMainUI, BaseInfoAnqiMainUI::Args{kPiece});
    client_->runFor(0.5);
    EXPECT_EQ(client_->window<BaseInfoAnqiMainUI>(eUI::BaseInfoAnqiMainUI)->page(), 1);
}

TEST_F(BoxEquipSlotWindowsTest, APieceWithoutSourcesShowsTheTipInsteadOfTheShop) {
    // Replaces the table with a row whose `getway` is empty, so that the piece has no sources to
    // offer.
    data_->table("commoditys",
                 R"({"45001": {"defineid": 45001, "name": "破风弩碎片", "describe": "d", "color": 4,
        "icon": 45001, "iconpath": "anqi", "pos": "aq", "typeid": "commoditys", "getway": [], "sp_target": 70001}})");
    std::vector<std::string> tips;
    // UI_SHOW is raised for other windows too, so the handler first compares the window id in
    // argument 0. It reads the text at the moment the tip is shown. The address of `tips` serves
    // as the owner key for removing the handler.
    EventManager::registEvent(EVT::UI_SHOW, EventHandler([&](const EventArgs& args) {
                                  if (args.get<int>(0) == static_cast<int>(eUI::UI_CommonUIShowTips)) {
                                      tips.push_back(client_->text("//Text_1"));
                                  }
                              }),
                              &tips);
    client_->open(eUI::BaseInfoAnqiMainUI, BaseInfoAnqiMainUI::Args{kPiece, 2});
    auto info = client_->window<BaseInfoAnqiMainUI>(eUI::BaseInfoAnqiMainUI);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->sources().empty());
    info->pressGet();
    EventManager::removeObjectAllFunc(EVT::UI_SHOW, &tips);
    EXPECT_EQ(tips, (std::vector<std::string>{"暂无获取途径"}));
    EXPECT_TRUE(client_->isOpen(eUI::BaseInfoAnqiMainUI));
}

}  // namespace
