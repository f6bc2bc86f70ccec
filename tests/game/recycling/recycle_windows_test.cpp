// The recycling window, its picker, the previews and the per-kind windows, with the server's replies pushed
// by the case: tabs, picks of another kind, the preview and its confirmation, a full bag, the prices.

#include "RecycleFixture.h"

#include "app/public/RecyclePacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/boxEquipment/data/BoxEquip_boxData.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/recuperation/CSAwardUI.h"
#include "app/ui/recuperation/DecomposeWindows.h"
#include "app/ui/recuperation/FJAwardUI.h"
#include "app/ui/recuperation/MagicStoneRecoverUI.h"
#include "app/ui/recuperation/RebirthWindows.h"
#include "app/ui/recuperation/RecoverChooseUI.h"
#include "app/ui/recuperation/RecoverMainUI.h"
#include "app/ui/recuperation/Recuperation.h"
#include "app/ui/recuperation/RecuperationWindowIds.h"
#include "app/ui/recuperation/RecycleView.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace recycletest {
namespace {

// Runs the recycling windows with the case itself playing the server: it fills the bag, chooses by
// tap or event, pushes a reply and then looks at windows, tips and sent packets. Choices travel in
// HUISHOU_UPDATE_CHECKBOXLIST together with a kind, and a tab window takes those of its own kind.
// A tab change empties the choice, so the tab is opened before the choice is sent. The OK reply
// carries no kind of its own, so the cases push a preview before it, and the completion is
// announced with that preview's kind.
class RecycleWindowsTest : public RecycleTest {
  protected:
    // The message box and the award tips become probes that keep the arguments they were opened
    // with. The wing-gem cases read the text, the confirm callback and the rewards from them.
    void SetUp() override {
        RecycleTest::SetUp();
        probeWindow(eUI::UI_CommonUIMsgBox);
        probeWindow(eUI::UI_CommonAwardTips);
    }

    // Opens the frame only when it is not open yet, so tab windows loaded earlier in the case are
    // kept. Tabs count from 1 and kTabWindows from 0, hence the tab - 1: tab 5 is entry 4.
    void openTab(int tab) {
        if (!client_->isOpen(eUI::UI_RecoverMain)) {
            ASSERT_EQ(client_->open(eUI::UI_RecoverMain), true);
        }
        EventManager::sendEvent(evt::HUISHOU_UPDATE_MAINPAGE{tab});
        client_->step();
        ASSERT_TRUE(client_->isShown(RecoverMainUI::kTabWindows[static_cast<std::size_t>(tab - 1)]));
    }
    std::shared_ptr<WJRecoverUI> heroWindow() { return client_->window<WJRecoverUI>(eUI::UI_WJRecover); }

    // Just enough heroes to fill the five slots, each with a level of its own and spread over two
    // green ids.
    void fiveGreenHeroes() {
        give({hero("g1", kGreen, 1), hero("g2", kGreen, 2), hero("g3", kGreen, 3), hero("g4", kGreen2, 4),
              hero("g5", kGreen2, 5)});
    }
    // Delivers a preview reply whether or not a request went out before it, so a case can pick a
    // kind, items and uuids that no tap has led to.
    void pushPreview(int kind, std::vector<pkt::RecycleItem> items, std::vector<std::string> uuids) {
        push(PktType::SC_Recycle,
             pkt::SC_Recycle{static_cast<std::uint8_t>(kind), std::move(items), std::move(uuids)});
    }
};

TEST_F(RecycleWindowsTest, ATabChangeEmptiesTheChoiceAndTheFrameStaysOnTop) {
    fiveGreenHeroes();
    openTab(1);
    ASSERT_TRUE(heroWindow());
    EventManager::sendEvent(evt::HUISHOU_UPDATE_CHECKBOXLIST{RecycleData::candidates(1), 1});
    ASSERT_EQ(heroWindow()->chooselist().size(), 5u);
    EXPECT_FALSE(client_->find("//Button_add1")->isVisible()) << "a filled slot hides its add button";

    ASSERT_TRUE(client_->tap("//Button_tab6"));
    EXPECT_TRUE(client_->isShown(eUI::UI_WJReborn));
    // The front window comes first in order(), so the smaller index means that the frame lies
    // above the tab window.
    const std::vector<WindowId> order = client_->order();
    EXPECT_LT(std::find(order.begin(), order.end(), eUI::UI_RecoverMain) - order.begin(),
              std::find(order.begin(), order.end(), eUI::UI_WJReborn) - order.begin())
        << "the frame raised itself above the tab";
    ASSERT_TRUE(client_->tap("//Button_tab1"));
    EXPECT_TRUE(heroWindow()->chooselist().empty()) << "coming back shows empty slots";
    EXPECT_EQ(client_->window<RecoverMainUI>(eUI::UI_RecoverMain)->pageIndex(), 1);
}

// A tab window stays loaded behind the one shown and still hears the choice event, so the kind
// must decide who takes it. The case tries both directions: kind 2 with the hero window hidden,
// then kind 1 with the equipment window shown.
TEST_F(RecycleWindowsTest, PicksOfAnotherKindLeaveAKeptTabWindowAlone) {
    fiveGreenHeroes();
    giveEquipment("sword", kGreenSword);
    openTab(1);
    EventManager::sendEvent(evt::HUISHOU_UPDATE_CHECKBOXLIST{RecycleData::candidates(1), 1});
    openTab(2);
    ASSERT_TRUE(client_->isOpen(eUI::UI_WJRecover)) << "the hero tab stays loaded behind";
    EventManager::sendEvent(evt::HUISHOU_UPDATE_CHECKBOXLIST{RecycleData::candidates(2), 2});
    EXPECT_EQ(client_->window<ZBRecoverUI>(eUI::UI_ZBRecover)->chooselist().size(), 1u);
    EXPECT_TRUE(heroWindow()->chooselist().empty()) << "emptied by the tab change, not filled by equipment";
    EventManager::sendEvent(evt::HUISHOU_UPDATE_CHECKBOXLIST{RecycleData::candidates(1), 1});
    EXPECT_EQ(client_->window<ZBRecoverUI>(eUI::UI_ZBRecover)->chooselist().size(), 1u)
        << "hero picks do not replace the equipment choice";
}

TEST_F(RecycleWindowsTest, TabsOneAndTwoShowTheirRedPointsWhenNotSelected) {
    fiveGreenHeroes();
    // Tab 3 is opened first so that neither tab 1 nor tab 2 is selected. Point 1 then depends on
    // the heroes alone, and point 2 stays dark because the bag holds no equipment.
    openTab(3);
    EXPECT_TRUE(client_->find("//Image_redPoint1")->isVisible());
    EXPECT_FALSE(client_->find("//Image_redPoint2")->isVisible()) << "no equipment";
    openTab(1);
    EXPECT_FALSE(client_->find("//Image_redPoint1")->isVisible()) << "the selected tab hides its own";
}

// Ten green heroes with levels 1 to 10 and one purple hero compete for five slots. The list puts
// the higher level first among the green ones, so green9 (level 10) down to green5 (level 6) are
// taken and the purple hero finds no slot left.
TEST_F(RecycleWindowsTest, TheAutomaticFillTakesGreenToPurpleInTheListOrder) {
    std::vector<pkt::InventoryPartner> heroes;
    for (int i = 0; i < 10; ++i) {
        heroes.push_back(hero("green" + std::to_string(i), kGreen, static_cast<std::uint8_t>(i + 1)));
    }
    heroes.push_back(hero("purple", kPurple));
    give(heroes);
    openTab(1);
    ASSERT_TRUE(client_->tap("//Button_auto"));
    EXPECT_EQ(uuidsOf(heroWindow()->chooselist()),
              (std::vector<std::string>{"green9", "green8", "green7", "green6", "green5"}));

    // Orange and red heroes are outside the range of the automatic fill, so it finds nothing. It
    // must still replace the old choice, or the slots would keep five heroes that are no longer in
    // the bag.
    InventoryData::get().initData();
    give({hero("o", kOrange), hero("r", kRed)});
    ASSERT_TRUE(client_->tap("//Button_auto"));
    EXPECT_TRUE(heroWindow()->chooselist().empty()) << "the earlier five are replaced by nothing";
    EXPECT_TRUE(tipShown(text(110144)));
}

TEST_F(RecycleWindowsTest, TheAddButtonSeesHeroesGainedSinceTheWindowWasMade) {
    openTab(1);
    ASSERT_TRUE(client_->tap("//Button_add1"));
    EXPECT_TRUE(tipShown(text(110143))) << "nothing to decompose yet";
    EXPECT_FALSE(client_->isOpen(eUI::UI_RecoverChoose));

    // The tab window is kept while the player recruits; back on it, the add button offers the new heroes.
    fiveGreenHeroes();
    // The tip of the first tap would otherwise still be on record and fail the last check of this
    // case.
    tips_.clear();
    ASSERT_TRUE(client_->tap("//Button_add1"));
    EXPECT_TRUE(client_->isOpen(eUI::UI_RecoverChoose));
    EXPECT_FALSE(tipShown(text(110143)));
}

TEST_F(RecycleWindowsTest, CancellingASlotMovesTheOthersUp) {
    fiveGreenHeroes();
    openTab(1);
    RecycleSelection four = RecycleData::candidates(1);
    // With four picks the fifth slot is empty from the start. Cancelling slot 2 moves picks 3 and
    // 4 into slots 2 and 3, which leaves slot 4 free to show its add button again.
    four.resize(4);
    EventManager::sendEvent(evt::HUISHOU_UPDATE_CHECKBOXLIST{four, 1});
    ASSERT_TRUE(client_->tap("//Button_cancel2"));
    EXPECT_EQ(uuidsOf(heroWindow()->chooselist()),
              (std::vector<std::string>{four[0].uuid, four[2].uuid, four[3].uuid}));
    EXPECT_TRUE(client_->find("//Button_add4")->isVisible());
}

TEST_F(RecycleWindowsTest, ThePickerTicksUpToFiveAndTheBackButtonKeepsTheOpenersChoice) {
    std::vector<pkt::InventoryPartner> heroes;
    for (int i = 0; i < 7; ++i) {
        heroes.push_back(hero("h" + std::to_string(i), kGreen, static_cast<std::uint8_t>(i + 1)));
    }
    give(heroes);
    openTab(1);
    RecycleSelection three = RecycleData::candidates(1);
    three.resize(3);
    EventManager::sendEvent(evt::HUISHOU_UPDATE_CHECKBOXLIST{three, 1});
    ASSERT_TRUE(client_->tap("//Image_pic1"));
    auto picker = client_->window<RecoverChooseUI>(eUI::UI_RecoverChoose);
    ASSERT_TRUE(picker);
    EXPECT_EQ(client_->text("//Text_count"), "3");
    EXPECT_TRUE(client_->find("//Cell_1//Image_tick")->isVisible()) << "the opener's picks show ticked";
    // toggle() takes an index into the candidate list, counted from 0. The opener's picks are
    // entries 0 to 2, so 3 and 4 reach the limit of five, and entry 5 is turned away with the tip.
    picker->toggle(3);
    picker->toggle(4);
    EXPECT_EQ(client_->text("//Text_count"), "5");
    picker->toggle(5);
    EXPECT_EQ(picker->workingSelection().size(), 5u);
    EXPECT_TRUE(tipShown("英雄，每次最多可分解五位英雄"));
    picker->toggle(0);
    EXPECT_EQ(picker->workingSelection().size(), 4u) << "a ticked entry unticks";
    // The picker's working choice has four entries at this point and the opener's has three, so a
    // choice handed over by the back button would show in the count.
    ASSERT_TRUE(client_->tap("//Button_back"));
    EXPECT_EQ(heroWindow()->chooselist().size(), 3u) << "nothing sent";

    ASSERT_TRUE(client_->tap("//Image_pic1"));
    // The count also proves that the picker starts again from the opener's three. Had the dropped
    // entries 1 to 4 survived, toggling 3 would untick it and leave three; from entries 0 to 2 it
    // makes four.
    client_->window<RecoverChooseUI>(eUI::UI_RecoverChoose)->toggle(3);
    ASSERT_TRUE(client_->tap("//Button_confirm"));
    EXPECT_FALSE(client_->isOpen(eUI::UI_RecoverChoose));
    EXPECT_EQ(heroWindow()->chooselist().size(), 4u);
}

TEST_F(RecycleWindowsTest, ThePickerRefusesInlaidWingsAndLevelOneGems) {
    pkt::InventoryWing inlaid;
    inlaid.uuid = "inlaid";
    inlaid.defineid = 80001;
    inlaid.level = 2;
    inlaid.gem = {0, 42001, 0};
    // A copy that differs only in its uuid and its empty gem places. Both wings must be offered:
    // the refusal comes when one is taken, not by leaving it out of the list.
    pkt::InventoryWing free = inlaid;
    free.uuid = "free";
    free.gem = {0, 0, 0};
    InventoryData::get().onRecvWingList("updateone", {inlaid, free});
    ASSERT_EQ(
        client_->open(eUI::UI_RecoverChoose, RecoverChooseUI::Args{.kind = RecycleType::WingChongSheng}),
        true);
    auto picker = client_->window<RecoverChooseUI>(eUI::UI_RecoverChoose);
    const RecycleSelection& wings = picker->candidateList();
    ASSERT_EQ(wings.size(), 2u);
    // The order of the two wings is not taken for granted, so the inlaid one is looked up by its
    // uuid.
    const std::size_t inlaidAt = wings[0].uuid == "inlaid" ? 0 : 1;
    // take() chooses a single entry. An accepted one is sent to the opener and closes the picker,
    // as the gem below does; a refused one shows its tip and leaves the picker open.
    picker->take(inlaidAt);
    EXPECT_TRUE(tipShown("Vashtor，镶嵌神石的神翼无法重生"));
    EXPECT_TRUE(client_->isOpen(eUI::UI_RecoverChoose)) << "the picker stays open";
    client_->close(eUI::UI_RecoverChoose);

    // The higher level comes first in the list whatever the order given here: 42002 is entry 0,
    // and the level-one gem is entry 1.
    giveStacks({{kGem1, 3, 0}, {42002, 1, 0}});
    client_->open(eUI::UI_RecoverChoose, RecoverChooseUI::Args{.kind = RecycleType::WingGemFenJie});
    picker = client_->window<RecoverChooseUI>(eUI::UI_RecoverChoose);
    ASSERT_EQ(picker->candidateList().size(), 2u);
    picker->take(1);
    EXPECT_TRUE(tipShown("一级神石不可分解"));
    // An empty optional means that no event has come, which keeps "nothing sent" apart from a kind
    // with any number.
    std::optional<int> kind;
    EventManager::registEvent(
        EventHandler([&kind](const evt::HUISHOU_UPDATE_CHECKBOXLIST& list) { kind = list.kind; }), &kind);
    picker->take(0);
    // The handler writes to a local variable, so it has to be removed before the case returns; a
    // later event would otherwise write to a variable that no longer exists.
    EventManager::removeObjectAllFunc(EVT::HUISHOU_UPDATE_CHECKBOXLIST, &kind);
    EXPECT_EQ(kind, RecycleType::WingGemFenJie) << "the level-2 gem goes back with its kind";
    EXPECT_FALSE(client_->isOpen(eUI::UI_RecoverChoose));
}

TEST_F(RecycleWindowsTest, APreviewOpensItsWindowWithTheWarningAndAGridOfFive) {
    // Four green heroes and one purple: a single hero of high quality is enough to bring up the
    // warning.
    give(
        {hero("g1", kGreen), hero("g2", kGreen), hero("g3", kGreen), hero("g4", kGreen), hero("p", kPurple)});
    std::vector<pkt::RecycleItem> seven;
    // Six pill entries of the same id with counts 1 to 6. Each keeps a slot of its own, so
    // together with the essence there are seven entries.
    for (std::uint32_t i = 0; i < 6; ++i) {
        seven.push_back({4, 40007, 1 + i});
    }
    seven.push_back({static_cast<std::uint8_t>(RewardType::jh), 0, 250000});
    pushPreview(RecycleType::WuJiangFenJie, seven, {"g1", "g2", "g3", "g4", "p"});
    auto preview = client_->window<FJAwardUI>(eUI::UI_FJAward);
    ASSERT_TRUE(preview) << "the decompose preview opens";
    EXPECT_TRUE(preview->highQuality());
    EXPECT_EQ(client_->text("//Text_warning"), text(110177));
    // Slots are made in whole rows of five, so 7 entries need 10 slots, and slots 8 to 10 stay
    // hidden.
    ASSERT_EQ(preview->slots().size(), 10u) << "two rows";
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(preview->slots()[i]->isVisible(), i < 7) << "slot " << i + 1;
    }
    // 250000 / 10000 = 25, followed by the unit's text from the string table. Panels count from 1,
    // so the essence, added last, sits in panel 7.
    EXPECT_EQ(client_->text("//Panel_item7//Text_count"), "x25" + text(110021)) << "250000 in ten-thousands";
    client_->close(eUI::UI_FJAward);

    InventoryData::get().initData();
    // The same bag with a blue hero in the purple one's place, which shows that the warning begins
    // above blue.
    give({hero("g1", kGreen), hero("g2", kGreen), hero("g3", kGreen), hero("g4", kGreen), hero("b", kBlue)});
    pushPreview(RecycleType::WuJiangFenJie, {}, {"g1", "g2", "g3", "g4", "b"});
    preview = client_->window<FJAwardUI>(eUI::UI_FJAward);
    ASSERT_TRUE(preview) << "an empty return list still opens the preview";
    EXPECT_FALSE(preview->highQuality()) << "blue is not high quality";
    EXPECT_TRUE(preview->slots().empty());
}

TEST_F(RecycleWindowsTest, AFullBagForAnyReturnedEntryDropsThePreview) {
    // bagLimit_1 is the limit that matters here: the three heroes given next already reach it,
    // while the other limits leave plenty of room.
    merge("viptimes", R"({"0": {"defineid": 0, "bagLimit_1": 3, "bagLimit_3": 100, "bagLimit_5": 100,
                                "bagLimit_7": 50, "bagLimit_19": 50}})");
    give({hero("a", kGreen), hero("b", kGreen), hero("c", kBlue)});
    // The returned pill has room even though the hero bag is full, so this preview opens and is
    // stored. Its uuid "c" and count 1 are what the last checks must still find.
    pushPreview(RecycleType::WuJiangChongSheng, {{4, 40007, 1}}, {"c"});
    ASSERT_TRUE(client_->isOpen(eUI::UI_CSAward));
    client_->close(eUI::UI_CSAward);

    // The pills would fit and the hero would not, and that one entry is enough to drop the whole
    // reply. Count 2 and uuid "b" differ from the stored preview, so an overwritten record would
    // be noticed.
    pushPreview(RecycleType::WuJiangChongSheng,
                {{4, 40007, 2}, {static_cast<std::uint8_t>(RewardType::partner), kBlue, 1}}, {"b"});
    EXPECT_FALSE(client_->isOpen(eUI::UI_CSAward)) << "the hero bag is at its limit";
    EXPECT_TRUE(client_->isOpen(eUI::UI_BagFull));
    EXPECT_EQ(RecycleData::getGuidList(), (std::vector<std::string>{"c"})) << "the stored preview stays";
    ASSERT_EQ(RecycleData::getRecord().size(), 1u);
    EXPECT_EQ(RecycleData::getRecord().front().count, 1);
}

TEST_F(RecycleWindowsTest, TheDecomposePreviewTestsFiftyCouponsThenConfirmsTheServersList) {
    fiveGreenHeroes();
    openTab(1);
    EventManager::sendEvent(evt::HUISHOU_UPDATE_CHECKBOXLIST{RecycleData::candidates(1), 1});
    ASSERT_TRUE(client_->tap("//Button_decompose"));
    const auto asked = client_->lastSent<pkt::CS_Recycle>(PktType::CS_Recycle);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->recycletype, RecycleType::WuJiangFenJie);
    EXPECT_EQ(asked->guidlist, uuidsOf(heroWindow()->chooselist()));
    pushPreview(RecycleType::WuJiangFenJie, {{4, 40007, 5}}, {"g1", "g2", "g3", "g4", "g5"});
    ASSERT_TRUE(client_->isShown(eUI::UI_FJAward));

    // The price is 50, so 49 is the highest balance that must fail. The preview survives the
    // prompt, and the same button is tapped again once the balance is 50.
    setCoupons(49);
    ASSERT_TRUE(client_->tap("//Button_ok"));
    EXPECT_TRUE(client_->isOpen(eUI::UI_ShopGoldNotEnough));
    EXPECT_EQ(client_->sentCount(PktType::CS_RecycleConfirm), 0u);
    client_->close(eUI::UI_ShopGoldNotEnough);
    setCoupons(50);
    ASSERT_TRUE(client_->tap("//Button_ok"));
    // The confirm repeats the uuids in the order the preview gave them, g1 to g5, and does not
    // build the list anew from the slots.
    const auto confirmed = client_->lastSent<pkt::CS_RecycleConfirm>(PktType::CS_RecycleConfirm);
    ASSERT_TRUE(confirmed);
    EXPECT_EQ(confirmed->guidlist, (std::vector<std::string>{"g1", "g2", "g3", "g4", "g5"}))
        << "the server's list";

    // Another kind's completion changes nothing here.
    EventManager::sendEvent(evt::HUISHOU_FJ_OPERATOR_COMPLETE{{"x"}, {}, RecycleType::ZhuangBeiFenJie});
    EXPECT_EQ(heroWindow()->chooselist().size(), 5u);
    // The positions are noted before the OK reply, because that reply sends the pictures flying. A
    // second later each must be back at its start and at full scale, or the next heroes put in
    // would appear in the wrong place or size.
    std::vector<engine::Vec2> starts;
    for (std::size_t i = 0; i < 5; ++i) {
        starts.push_back(heroWindow()->picture(i)->getPosition());
    }
    push(PktType::SC_RecycleOk, pkt::SC_RecycleOk{{{4, 40007, 5}}, {"g1", "g2", "g3", "g4", "g5"}});
    EXPECT_FALSE(client_->isOpen(eUI::UI_FJAward)) << "the confirm reply closes the preview";
    EXPECT_TRUE(heroWindow()->chooselist().empty());
    EXPECT_TRUE(tipShown(text(110403)));
    client_->runFor(1);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(heroWindow()->picture(i)->getPosition(), starts[i]) << "the flight ends where it started";
        EXPECT_FLOAT_EQ(heroWindow()->picture(i)->getScale(), 1.0f);
    }
    EXPECT_TRUE(client_->find("//Button_add1")->isVisible());
}

TEST_F(RecycleWindowsTest, AHiddenWeaponDecomposeLeavesTheStoreBeforeItsCompletionIsAnnounced) {
    BoxEquip_boxData& store = BoxEquip_boxData::getInstance();
    store.refleshSet({pkt::AQItem{"aq1", 1, 1, 0}, pkt::AQItem{"aq2", 1, 2, 0}, pkt::AQItem{"aq3", 1, 3, 0}});
    pushPreview(RecycleType::AQFenJie, {}, {"aq1", "aq2"});
    ASSERT_TRUE(client_->isOpen(eUI::UI_FJAward));
    // Takes the size of the store at the moment of the announcement. A single entry of 1 proves
    // two things: the event came once, and 3 - 2 weapons were left by then. A removal after the
    // event would have noted 3.
    std::vector<std::size_t> heldAtCompletion;
    EventManager::registEvent(EventHandler([&](const evt::HUISHOU_FJ_OPERATOR_COMPLETE& done) {
                                  EXPECT_EQ(done.kind, RecycleType::AQFenJie);
                                  heldAtCompletion.push_back(store.count());
                              }),
                              &heldAtCompletion);
    push(PktType::SC_RecycleOk, pkt::SC_RecycleOk{{}, {"aq1", "aq2"}});
    // The handler holds references to locals of this case, so it must not outlive them.
    EventManager::removeObjectAllFunc(EVT::HUISHOU_FJ_OPERATOR_COMPLETE, &heldAtCompletion);
    EXPECT_EQ(heldAtCompletion, (std::vector<std::size_t>{1})) << "both left the store first";
    EXPECT_FALSE(client_->isOpen(eUI::UI_FJAward));

    // A hidden-weapon rebirth removes only the first uuid of the reply.
    pushPreview(RecycleType::AQChongSheng, {}, {"aq3"});
    push(PktType::SC_RecycleOk, pkt::SC_RecycleOk{{}, {"aq3", "aq-other"}});
    EXPECT_EQ(store.count(), 0u);
    EXPECT_FALSE(client_->isOpen(eUI::UI_CSAward));
    // The store is one instance shared by the whole process, so it is emptied here to keep this
    // case's state out of later ones.
    store.reset();
}

TEST_F(RecycleWindowsTest, PicturesFromTablesLoadOnlyFromResourcePaths) {
    auto image = engine::ui::ImageView::create();
    EXPECT_TRUE(RecycleView::setPicture(image.get(), "icon/equipment/19002.png"));
    // A path that climbs upwards, an absolute path and a web address: setPicture answers each with
    // false instead of loading it.
    for (const char* path : {"../../etc/passwd", "/tmp/x.png", "http://host/x.png"}) {
        EXPECT_FALSE(RecycleView::setPicture(image.get(), path)) << path;
    }
}

// The rebirth price of each window: one coupon short opens the prompt, the price itself sends the request.
TEST_F(RecycleWindowsTest, EachRebirthWindowTestsItsPriceBeforeAskingForAPreview) {
    struct Case {
        int tab;
        int kind;
        std::int64_t price;
    };
    // Tabs and kinds are numbered separately, so a case names both. Tab 8, for example, works with
    // choices of kind 5.
    const Case cases[] = {{6, RecycleType::WuJiangChongSheng, 20},
                          {8, RecycleType::ZhuangBeiChongSheng, 20},
                          {9, RecycleType::AQChongSheng, 100},
                          {11, RecycleType::SoulWpChongSheng, 100}};
    giveEquipment("sword", kGreenSword, 3);
    pkt::InventoryPartner levelled = hero("levelled", kGreen, 10);
    give({levelled});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        openTab(c.tab);
        // The four windows share a base class, which lets one loop ask them for the price, the
        // choice and reborn(). A window of another class would give null here and stop the case.
        auto window = std::dynamic_pointer_cast<RecycleRebirthUI>(
            client_->window(RecoverMainUI::kTabWindows[static_cast<std::size_t>(c.tab - 1)]));
        ASSERT_TRUE(window);
        EXPECT_EQ(window->price(), c.price);
        // An invented entry is enough: the window takes its choice from the event, and this case
        // ends at the request, with no reply that would have to find the item.
        RecycleEntry entry{"item-" + std::to_string(c.kind), 1, 2, {}};
        EventManager::sendEvent(evt::HUISHOU_UPDATE_CHECKBOXLIST{RecycleSelection{entry}, c.kind});
        ASSERT_EQ(window->chooselist().size(), 1u);
        // The counter goes on through all rounds of the loop, so each round compares with the
        // value at its own start.
        const std::size_t before = client_->sentCount(PktType::CS_Recycle);
        setCoupons(static_cast<double>(c.price - 1));
        window->reborn();
        EXPECT_TRUE(client_->isOpen(eUI::UI_ShopGoldNotEnough));
        EXPECT_EQ(client_->sentCount(PktType::CS_Recycle), before);
        client_->close(eUI::UI_ShopGoldNotEnough);
        setCoupons(static_cast<double>(c.price));
        window->reborn();
        ASSERT_EQ(client_->sentCount(PktType::CS_Recycle), before + 1);
        EXPECT_EQ(client_->lastSent<pkt::CS_Recycle>(PktType::CS_Recycle)->recycletype, c.kind);
    }
}

TEST_F(RecycleWindowsTest, TheRebirthPreviewShowsItsPageSPrice) {
    // These are pages of the preview, not tabs of the frame. Pages 7 and 10 cost 100 and the other
    // listed ones 20.
    const std::pair<int, std::int64_t> pages[] = {{4, 20}, {5, 20}, {6, 20}, {7, 100}, {9, 20}, {10, 100}};
    for (const auto& [page, price] : pages) {
        EXPECT_EQ(CSAwardUI::priceOfPage(page), price) << "page " << page;
    }
    // No tab is open in this case, so the price on show can only follow from the kind in the
    // reply.
    pushPreview(RecycleType::AQChongSheng, {}, {"weapon"});
    ASSERT_TRUE(client_->isShown(eUI::UI_CSAward));
    EXPECT_EQ(client_->text("//Text_price"), "100");
    setCoupons(99);
    ASSERT_TRUE(client_->tap("//Button_ok"));
    EXPECT_EQ(client_->sentCount(PktType::CS_RecycleConfirm), 0u);
    client_->close(eUI::UI_CSAward);
    // A second preview of another kind must bring its own price; a label left over from the first
    // would still read 100.
    pushPreview(RecycleType::ZhuangBeiChongSheng, {}, {"sword"});
    EXPECT_EQ(client_->text("//Text_price"), "20");
    EXPECT_EQ(client_->text("//Text_des"), "") << "equipment rebirth has no description";
}

TEST_F(RecycleWindowsTest, ARebirthCompletionEmptiesItsOwnSlotOnly) {
    giveEquipment("sword", kGreenSword, 3);
    openTab(8);
    auto window = client_->window<ZBRebornUI>(eUI::UI_ZBReborn);
    EventManager::sendEvent(evt::HUISHOU_UPDATE_CHECKBOXLIST{RecycleData::candidates(5), 5});
    ASSERT_EQ(window->chooselist().size(), 1u);
    EventManager::sendEvent(evt::HUISHOU_CS_OPERATOR_COMPLETE{
        std::vector<std::string>{"x"}, std::vector<RecyclePreviewRecord>{}, RecycleType::WuJiangChongSheng});
    // The wing-gem completion uses the same event in another shape: items where the uuids would
    // be, and neither records nor a kind. A rebirth window must therefore accept an absent kind
    // and leave its slot as it is.
    EventManager::sendEvent(
        evt::HUISHOU_CS_OPERATOR_COMPLETE{std::vector<pkt::RecycleItem>{}, std::nullopt, std::nullopt});
    EXPECT_EQ(window->chooselist().size(), 1u) << "another kind and the wing-gem completion are ignored";
    EventManager::sendEvent(evt::HUISHOU_CS_OPERATOR_COMPLETE{std::vector<std::string>{"sword"},
                                                              std::vector<RecyclePreviewRecord>{},
                                                              RecycleType::ZhuangBeiChongSheng});
    EXPECT_TRUE(window->chooselist().empty());
    EXPECT_TRUE(tipShown(text(110404)));
}

// 10 x (L^2 + 1) coupons for a gem of level L.
TEST_F(RecycleWindowsTest, WingGemPricesFollowTheLevel) {
    // Worked out, level 2 costs 10 x (4 + 1) = 50 and level 6 costs 10 x (36 + 1) = 370.
    const std::pair<std::int64_t, std::int64_t> prices[] = {{2, 50}, {3, 100}, {4, 170}, {5, 260}, {6, 370}};
    for (const auto& [level, price] : prices) {
        EXPECT_EQ(RecycleData::wingGemPrice(level), price) << "level " << level;
        // The level is the distance of the gem's id from 42000, so 42003 is a gem of level 3.
        EXPECT_EQ(RecycleData::wingGemLevel(42000 + static_cast<std::uint32_t>(level)), level);
    }
}

TEST_F(RecycleWindowsTest, TheWingGemWindowChecksLevelAndTheChosenGemsPrice) {
    giveStacks({{42002, 2, 0}, {42003, 1, 0}});
    openTab(5);
    auto window = client_->window<MagicStoneRecoverUI>(eUI::UI_MAGICSTONE_RECOVERUI);
    // 84 is the last level at which the add button answers with the tip; at 85 the same press
    // opens the picker.
    PlayerData::get().level = 84;
    window->pressAdd();
    EXPECT_TRUE(tipShown("85级开启神石分解"));
    EXPECT_FALSE(client_->isOpen(eUI::UI_RecoverChoose));
    PlayerData::get().level = 85;
    window->pressAdd();
    ASSERT_TRUE(client_->isOpen(eUI::UI_RecoverChoose));
    // Entry 0 is the level-3 gem although the level-2 stack was given first, as the list puts the
    // higher level in front. Its price is 10 x (9 + 1) = 100.
    client_->window<RecoverChooseUI>(eUI::UI_RecoverChoose)->take(0);
    EXPECT_EQ(window->price(), 100) << "the level-3 gem";
    EXPECT_EQ(client_->text("//Text_price"), "100");
    EventManager::sendEvent(
        evt::HUISHOU_UPDATE_CHECKBOXLIST{RecycleSelection{RecycleData::candidates(15)[1]}, 15});
    EXPECT_EQ(window->price(), 50) << "then the level-2 gem";

    // 40 is below even the 50 of the level-2 gem that is chosen now.
    setCoupons(40);
    window->decompose();
    EXPECT_TRUE(client_->isOpen(eUI::UI_ShopGoldNotEnough));
    client_->close(eUI::UI_ShopGoldNotEnough);

    EventManager::sendEvent(
        evt::HUISHOU_UPDATE_CHECKBOXLIST{RecycleSelection{RecycleData::candidates(15)[0]}, 15});
    // 60 lies between the two prices: it would pay the level-2 gem chosen a moment ago but not the
    // level-3 gem chosen now. A price kept from the earlier choice would let this pass.
    setCoupons(60);
    window->decompose();
    EXPECT_TRUE(client_->isOpen(eUI::UI_ShopGoldNotEnough)) << "60 coupons do not pay a level-3 gem";
    EXPECT_FALSE(client_->isOpen(eUI::UI_CommonUIMsgBox));
    client_->close(eUI::UI_ShopGoldNotEnough);

    setCoupons(100);
    window->decompose();
    ASSERT_TRUE(client_->isOpen(eUI::UI_CommonUIMsgBox));
    const auto box =
        client_->window<ProbeWindowUI>(eUI::UI_CommonUIMsgBox)->opened.get<CommonUIMsBox::Args>(0);
    EXPECT_NE(box.text.find("消耗100钻石"), std::string::npos) << box.text;
    EXPECT_EQ(box.kind, 2);
    // Calling the stored callback stands for the player's yes in the message box; the request is
    // looked for after it.
    box.confirm();
    const auto sent = client_->lastSent<pkt::CS_WingGemFenJie>(PktType::CS_WingGemFenJie);
    ASSERT_TRUE(sent);
    // Gems are named by their item id and not by a uuid as heroes are, because they lie in stacks.
    EXPECT_EQ(sent->idlist, (std::vector<std::uint32_t>{42003}));
    EXPECT_EQ(sent->recycletype, RecycleType::WingGemFenJie);
}

TEST_F(RecycleWindowsTest, TheWingGemCompletionShowsTheGemsHalfASecondAfterItsTip) {
    giveStacks({{42003, 1, 0}});
    openTab(5);
    auto window = client_->window<MagicStoneRecoverUI>(eUI::UI_MAGICSTONE_RECOVERUI);
    EventManager::sendEvent(evt::HUISHOU_UPDATE_CHECKBOXLIST{RecycleData::candidates(15), 15});
    ASSERT_EQ(window->chooselist().size(), 1u);

    // The first field is the result: 3 is a refusal here and 0 below is success. Both replies
    // carry the same gems, so nothing but the result can explain the different outcome.
    push(PktType::SC_WingGemFenJie, pkt::SC_WingGemFenJie{3, {{4, 42002, 3}}});
    EXPECT_EQ(window->chooselist().size(), 1u) << "a refused decompose changes nothing";
    EXPECT_FALSE(tipShown(text(110403)));
    // This window listens to the completion event that the rebirths share. A hero rebirth brings a
    // kind and uuids, where the wing-gem completion has neither, and must not set off the tip.
    EventManager::sendEvent(evt::HUISHOU_CS_OPERATOR_COMPLETE{
        std::vector<std::string>{"h"}, std::vector<RecyclePreviewRecord>{}, RecycleType::WuJiangChongSheng});
    EXPECT_FALSE(tipShown(text(110403))) << "a rebirth completing shows nothing here";

    push(PktType::SC_WingGemFenJie, pkt::SC_WingGemFenJie{0, {{4, 42002, 3}}});
    EXPECT_TRUE(tipShown(text(110403)));
    EXPECT_EQ(window->chooselist().size(), 1u) << "not yet";
    EXPECT_FALSE(client_->isOpen(eUI::UI_CommonAwardTips));
    // The tip comes at once, while the emptied slot and the award window follow half a second
    // later; 0.6 seconds is just past that delay.
    client_->runFor(0.6);
    EXPECT_TRUE(window->chooselist().empty());
    ASSERT_TRUE(client_->isOpen(eUI::UI_CommonAwardTips));
    const auto rewards =
        client_->window<ProbeWindowUI>(eUI::UI_CommonAwardTips)->opened.get<CommonAwardTips::Args>(0).rewards;
    // The award window gets the reply's own entry, three gems of id 42002, and nothing reckoned by
    // the client.
    EXPECT_EQ(rewards, (std::vector<RewardEntry>{{4, 42002, 3}}));
}

}  // namespace
}  // namespace recycletest
