// The four stores as windows: an empty list opens the not-enough-goods window on the store's page type, a
// fragment stack shows the buttons its count allows and composes through the inventory's request, each
// store acts only on the composition of its own kind, and the hero and equipment stores' arrows open and
// close their one action row.

#include "ItemStoresFixture.h"

#include "app/global/EventManager.h"
#include "app/global/helper/Openers.h"
#include "app/public/BagPacket.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/ui/bag/Bag.h"
#include "app/ui/bag/EquipStoreUI.h"
#include "app/ui/bag/HeroStoreUI.h"
#include "app/ui/bag/InventoryUI.h"
#include "app/ui/bag/TreasureStoreUI.h"
#include "app/ui/bag/WingStoreUI.h"
#include "app/ui/common/transition/NoGoodsUI.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/common/transition/TransitionManager.h"

#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

namespace {

// The sample hero fragment (orange, 80 to a hero) and the sample wing fragment (30 to a wing).
constexpr std::uint32_t kHeroFragment = 49501;
constexpr std::uint32_t kHeroOfFragment = 21001;
constexpr std::uint32_t kWingFragment = 47001;

// Drives the store windows without a devserver: a test pushes the server's messages itself and
// reads what the client would have sent. What the bag holds is therefore exactly what the test has
// pushed.
class StoreWindowsTest : public ItemStoresTest {
  protected:
    // Empty when the window is not shown, so one comparison covers both whether it is up and which
    // store it speaks for.
    std::optional<std::int64_t> noGoodsPage() {
        if (!client->isShown(eUI::UI_NoGoods)) {
            return std::nullopt;
        }
        const auto window = client->window<NoGoodsUI>(eUI::UI_NoGoods);
        return window ? window->pageType() : std::nullopt;
    }
    std::shared_ptr<HeroStoreUI> heroStore() { return client->window<HeroStoreUI>(eUI::UI_HEROSTORESTORE); }
    // The jump must open the window before the event can select its page. The half second then
    // lets the entry animation end, because compose presses made during it are ignored.
    void openHeroStorePage(int page) {
        ASSERT_EQ(TransitionManager::jump_(5), std::nullopt);
        ASSERT_TRUE(heroStore()) << "jump 5 opens the hero store";
        EventManager::sendEvent(evt::HEROSTORE_UPDATE_PAGE{page});
        client->runFor(0.5);
    }
};

TEST_F(StoreWindowsTest, EmptyListsOpenTheNotEnoughGoodsWindowOnEachStoresPageType) {
    struct Case {
        const char* what;
        std::function<void()> open;
        std::int64_t pageType;
    };
    // The cases run in this order and build on each other: the equipment fragments case only sends
    // a page event to the store that the case before it opened, and the wing fragments case
    // fetches the window left by the wings case. Moving one alone would break it.
    const Case cases[] = {
        {"hero fragments",
         [&] {
             client->open(eUI::UI_HEROSTORESTORE,
                          StoreTabs{{"tab1", ItemShowType::partner}, {"tab2", ItemShowType::partnersp}});
             EventManager::sendEvent(evt::HEROSTORE_UPDATE_PAGE{2});
         },
         1},
        {"equipment", [&] { TransitionManager::jump_(6); }, 2},
        {"equipment fragments", [&] { EventManager::sendEvent(evt::EQUIPSTORE_UPDATE_PAGE{2}); }, 3},
        {"treasures", [&] { TransitionManager::jump_(7); }, 4},
        {"wings",
         [&] { client->open(eUI::UI_WingStoreUI, WingStoreUI::Args{.page = WingStoreUI::WingPage}); }, 7},
        {"wing fragments",
         [&] {
             const auto store = client->window<WingStoreUI>(eUI::UI_WingStoreUI);
             // The assertion returns from this lambda only; the page check in the loop still runs.
             ASSERT_TRUE(store);
             store->onFuncEvent(WingStoreUI::WingSpPage);
         },
         8},
    };
    for (const Case& c : cases) {
        c.open();
        client->step();
        // The page types all differ, so a window left over from the case before cannot satisfy the
        // next one.
        EXPECT_EQ(noGoodsPage(), c.pageType) << c.what;
    }
    // The treasure store was opened three cases earlier and is still reachable, so its empty list
    // can be looked at here.
    const auto treasures = client->window<TreasureStoreUI>(eUI::UI_TREASURESTORE);
    ASSERT_TRUE(treasures);
    EXPECT_TRUE(treasures->rows().empty());
    // Only the first two characters are compared, which keeps the bag's limit out of the test.
    EXPECT_EQ(treasures->countText().substr(0, 2), "0/") << "the count reads 0 of the bag's limit";
    const auto wings = client->window<WingStoreUI>(eUI::UI_WingStoreUI);
    ASSERT_TRUE(wings);
    EXPECT_EQ(wings->numberOfCellsInTableView(nullptr), 0u) << "an empty list has no rows at all";
}

TEST_F(StoreWindowsTest, AFragmentStackShowsComposeQuickComposeOrTheSourcesByItsCount) {
    giveStacks({{kHeroFragment, 80, 0}});
    openHeroStorePage(2);
    ASSERT_EQ(heroStore()->fragments().size(), 1u);
    EXPECT_EQ(noGoodsPage(), std::nullopt) << "a list with rows hides the not-enough-goods window";
    constexpr WindowId kStore = eUI::UI_HEROSTORESTORE;
    EXPECT_FALSE(shown(kStore, "Button_quick")) << "80 of 80: no quick compose";
    EXPECT_TRUE(shown(kStore, "Button_lowerSource"));
    EXPECT_FALSE(shown(kStore, "Label_notEnough"));
    ASSERT_TRUE(tapShown(kStore, "Button_compose"));
    const auto sent = client->lastSent<pkt::CS_InventoryItemSPCompose>(PktType::CS_InventoryItemSPCompose);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->defineid, kHeroOfFragment) << "the request names the hero, not the fragment";
    EXPECT_EQ(sent->count, 1);
    // No reply in this case: the waiting layer would keep every touch.
    GlobalFun::closeWAITINGLAYER();

    // The update replaces the stack's count, it does not add to it: 160 is twice the need of 80.
    // The window stays open and must change its buttons by itself.
    client->push(PktType::S2C_InventoryList, pkt::SC_InventoryList{"updateone", {{kHeroFragment, 160, 0}}});
    client->runFor(0.5);
    EXPECT_FALSE(shown(kStore, "Button_compose")) << "twice the need: quick compose instead";
    ASSERT_TRUE(tapShown(kStore, "Button_quick"));
    EXPECT_TRUE(client->isOpen(eUI::UI_QuickCompose));
    // Closed again so that the next taps reach the store.
    client->close(eUI::UI_QuickCompose);

    // 79 is the other edge, one below the need: both compose buttons and the lower source give way
    // to the label and the source button.
    client->push(PktType::S2C_InventoryList, pkt::SC_InventoryList{"updateone", {{kHeroFragment, 79, 0}}});
    client->runFor(0.5);
    EXPECT_FALSE(shown(kStore, "Button_compose"));
    EXPECT_FALSE(shown(kStore, "Button_quick"));
    EXPECT_FALSE(shown(kStore, "Button_lowerSource"));
    EXPECT_TRUE(shown(kStore, "Label_notEnough"));
    ASSERT_TRUE(tapShown(kStore, "Button_source")) << "one short: the item sources";
    EXPECT_TRUE(client->isOpen(eUI::UI_DropinfoAcquire));
}

TEST_F(StoreWindowsTest, ComposePressesDuringTheEntryAnimationAreIgnored) {
    giveStacks({{kHeroFragment, 80, 0}});
    // Opened by hand because openHeroStorePage() would run the clock past the entry animation,
    // which is the state this test needs.
    client->open(eUI::UI_HEROSTORESTORE,
                 StoreTabs{{"tab1", ItemShowType::partner}, {"tab2", ItemShowType::partnersp}});
    EventManager::sendEvent(evt::HEROSTORE_UPDATE_PAGE{2});
    ASSERT_TRUE(heroStore()->entryAnimationRunning());
    // The press is made on the store itself, not through a tap, so it is the store's own check
    // that must refuse it.
    heroStore()->pressCompose(0);
    EXPECT_EQ(client->sentCount(PktType::CS_InventoryItemSPCompose), 0u);
    client->runFor(0.5);
    heroStore()->pressCompose(0);
    // The same press works once the animation is over, which shows that the first was held back by
    // the animation and not by a missing row or stack.
    EXPECT_EQ(client->sentCount(PktType::CS_InventoryItemSPCompose), 1u);
}

TEST_F(StoreWindowsTest, EachStoreActsOnlyOnTheCompositionOfItsOwnKind) {
    ASSERT_EQ(client->open(eUI::UI_WingStoreUI, WingStoreUI::Args{.page = WingStoreUI::WingSpPage}), true);
    const auto wings = client->window<WingStoreUI>(eUI::UI_WingStoreUI);
    ASSERT_TRUE(wings);
    EXPECT_EQ(wings->page(), WingStoreUI::WingSpPage);
    EXPECT_TRUE(wings->fragments().empty());
    // The store keeps its copies until a compose of its kind (or a show) rebuilds them.
    giveStacks({{kWingFragment, 30, 0}});
    // The id is that of the wing the fragments make, so only the kind differs from the event that
    // counts. An empty kind must be ignored like a foreign one.
    for (const char* other : {"partner", "equip", "fabao", ""}) {
        EventManager::sendEvent(evt::UPDATE_FRAGECOMPOSE{80001, other});
        EXPECT_TRUE(wings->fragments().empty())
            << "a \"" << other << "\" compose leaves the wing store alone";
    }
    EventManager::sendEvent(evt::UPDATE_FRAGECOMPOSE{80001, "wing"});
    // The bag already held the 30 fragments during the loop; it is the matching event that makes
    // the store read them. 30 of 30 marks the row as composable.
    ASSERT_EQ(wings->fragments().size(), 1u);
    EXPECT_TRUE(wings->fragments()[0].compose);
}

TEST_F(StoreWindowsTest, OneActionRowMovesBetweenHeroesAndClosesOnItsOwnArrow) {
    // The two heroes are of one kind, so uuid and level tell them apart: level 10 puts hero-a in
    // the first row and hero-b in the second.
    pkt::InventoryPartner first;
    first.defineid = 21001;
    first.uuid = "hero-a";
    first.level = 10;
    pkt::InventoryPartner second = first;
    second.uuid = "hero-b";
    second.level = 5;
    giveHeroes({first, second});
    openHeroStorePage(1);
    const auto store = heroStore();
    ASSERT_EQ(store->heroRows().size(), 2u);
    // Rows are either a hero or an action row. The bound is checked first, so a row past the end
    // answers false.
    const auto actionAt = [&](std::size_t row) {
        return row < store->heroRows().size() &&
               std::holds_alternative<HeroStoreUI::ActionRow>(store->heroRows()[row]);
    };
    store->toggleActionRow(0);
    ASSERT_EQ(store->heroRows().size(), 3u);
    EXPECT_TRUE(actionAt(1));
    // The guide's lookups count from 1 while toggleActionRow() counts from 0, so 1 here is the row
    // that was opened with 0.
    EXPECT_NE(store->getMenuBtn(1), nullptr) << "the guide finds the first row's arrow";
    EXPECT_NE(store->getSubMenuBtn(1), nullptr) << "and the action row's first button";
    // Indexes refer to the list as it stands, with the action row in it. The rows are hero-a,
    // action, hero-b, so 2 is the second hero. The old action row goes away and the list becomes
    // hero-a, hero-b, action.
    store->toggleActionRow(2);
    ASSERT_EQ(store->heroRows().size(), 3u) << "still one action row";
    EXPECT_TRUE(actionAt(2)) << "now under the second hero";
    // With the first action row gone hero-b has moved up to index 1, so this is the arrow of the
    // hero whose row is open.
    store->toggleActionRow(1);
    EXPECT_EQ(store->heroRows().size(), 2u) << "its own arrow closes it";
    EXPECT_EQ(store->countText(),
              "2/" + std::to_string(InventoryData::get().getBagLimit(ItemShowType::partner)));
}

TEST_F(StoreWindowsTest, TheEquipmentRowsArrowsOpenAndCloseTheActionRowTheGuideFinds) {
    pkt::InventoryEquipment piece;
    piece.defineid = 10001;
    piece.uuid = "piece-a";
    piece.level = 5;
    client->push(PktType::S2C_InventoryEquipmentList, pkt::SC_InventoryEquipmentList{"updateall", {piece}});
    ASSERT_EQ(TransitionManager::jump_(6), std::nullopt);
    const auto store = client->window<EquipmentStoreUI>(eUI::UI_EQUIPMENTSTORE);
    ASSERT_TRUE(store) << "jump 6 opens the equipment store";
    // Lets the entry animation pass before the arrow is tapped on screen.
    client->runFor(0.5);
    ASSERT_EQ(store->equipRows().size(), 1u);
    constexpr WindowId kStore = eUI::UI_EQUIPMENTSTORE;
    // Checked before the tap, so that the panel seen later is known to come from the expand
    // button.
    EXPECT_FALSE(shown(kStore, "Panel_action"));
    ASSERT_TRUE(tapShown(kStore, "Button_expand"));
    ASSERT_EQ(store->equipRows().size(), 2u);
    EXPECT_TRUE(std::holds_alternative<EquipmentStoreUI::ActionRow>(store->equipRows()[1]));
    EXPECT_TRUE(shown(kStore, "Panel_action")) << "the action row is drawn under the piece";
    EXPECT_NE(store->getMenuBtn(1), nullptr) << "the guide finds the piece's arrow";
    EXPECT_NE(store->getSubMenuBtn(5), nullptr) << "the guide finds the action row's fifth button";
    // Asking past the last button gives null, so the lookup checks its range.
    EXPECT_EQ(store->getSubMenuBtn(6), nullptr) << "there are five";
    // The open row shows a collapse button for closing, where the closed one was opened with
    // Button_expand.
    ASSERT_TRUE(tapShown(kStore, "Button_collapse"));
    EXPECT_EQ(store->equipRows().size(), 1u) << "the piece's own arrow closes it";
    EXPECT_FALSE(shown(kStore, "Panel_action"));
}

TEST_F(StoreWindowsTest, AGoldTreasuresSpiritButtonSaysFullAtTheTemperingCap) {
    PlayerData::get().level = 200;  // every development function open
    // Two treasures of the same definition that differ only in dclevel, 24 and 25, on either side
    // of the cap, so any difference in the tip comes from that level.
    pkt::InventoryFabao below;
    below.defineid = 11021;
    below.uuid = "gold-below";
    below.level = 1;
    below.dclevel = 24;
    pkt::InventoryFabao top = below;
    top.uuid = "gold-top";
    top.dclevel = 25;
    client->push(PktType::S2C_InventoryFabaoList, pkt::SC_InventoryFabaoList{"updateall", {below, top}});
    TransitionManager::jump_(7);
    const auto store = client->window<TreasureStoreUI>(eUI::UI_TREASURESTORE);
    ASSERT_TRUE(store) << "jump 7 opens the treasure store";
    client->runFor(0.5);
    // The shown tip of the spirit button in the action row under the treasure (empty when hidden).
    const auto spiritTip = [&](const std::string& uuid) -> std::optional<std::string> {
        // The row is looked up by uuid on each call, because opening an action row shifts the rows
        // below it and an index from an earlier call may no longer fit.
        for (std::size_t row = 0; row < store->rows().size(); ++row) {
            const auto* entry = std::get_if<TreasureStoreRules::TreasureEntry>(&store->rows()[row]);
            if (entry == nullptr || entry->treasure->data.uuid != uuid) {
                continue;
            }
            store->toggleActionRow(row);
            client->runFor(0.1);
            engine::Node* spirit = shown(eUI::UI_TREASURESTORE, "Button_spirit");
            // A missing button or treasure gives no value, while a button without a visible tip
            // gives an empty string. The check below the cap expects the empty string, so it
            // cannot pass just because the button was not found.
            if (spirit == nullptr) {
                return std::nullopt;
            }
            // The search starts at the button, so tips of the same name on other buttons are not
            // read.
            for (engine::Node* tip : engine::ui::findAllByName(spirit, "Label_tip")) {
                if (tip->isVisibleInTree()) {
                    return static_cast<engine::ui::Text*>(tip)->getString();
                }
            }
            return std::string();
        }
        return std::nullopt;
    };
    EXPECT_EQ(spiritTip("gold-below"), std::optional<std::string>("")) << "below the cap the tip is hidden";
    EXPECT_EQ(spiritTip("gold-top"), std::optional<std::string>("已满级"));
}

}  // namespace
