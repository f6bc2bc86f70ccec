// The bag, sell, compose and decompose windows driven through the test client.

#include "BagFixture.h"
#include "engine/base/SourceRoot.h"

#include "support/TestClient.h"

#include "app/global/EVT.h"
#include "app/public/BagPacket.h"
#include "app/public/BagSalePacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/bag/BagViewRules.h"
#include "app/ui/bag/BagWindowIds.h"
#include "app/ui/bag/ComposeWindows.h"
#include "app/ui/bag/InventoryMsg.h"
#include "app/ui/bag/InventoryUI.h"
#include "app/ui/bag/JXAnalysisUI.h"
#include "app/ui/bag/SellWindows.h"
#include "app/ui/common/dropinfo/DropinfoMsg.h"

#include "engine/ui/Button.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"

#include <array>
#include <filesystem>
#include <string_view>

namespace bagtest {
namespace {

// Drives the bag, sell, decompose and compose windows from server packet to player action and
// back. A test lays down config rows with table(), pushes stacks or heroes through client_, opens
// a window, then reads both the window object and the packets the client has sent. The config rows
// come before the items that refer to them. The fixture shares one client and one list of
// collected tips per test, and the rows written in SetUp serve the tests that do not write their
// own. The last test needs no client and checks the counting rules directly.
class BagWindowsTest : public BagTest {
  protected:
    // The client and the onClient_ flag are in place before the base set-up runs, while folder_
    // and table() are used only after it.
    void SetUp() override {
        client_ = std::make_unique<TestClient>();
        onClient_ = true;
        BagTest::SetUp();
        // Without overwrite_existing, copy_file reports an error when ui.json is already in the
        // folder, and the set-up would stop there.
        std::filesystem::copy_file(std::string(HG_SOURCE_ROOT) + "/data/ui.json", folder_ / "ui.json",
                                   std::filesystem::copy_options::overwrite_existing);
        client_->connectGameServer();
        client_->enterMainScene();
        // Tips are collected instead of shown, so a test can count refusals. The hook holds a
        // pointer to this fixture and is valid only as long as the fixture lives.
        BagServices::get().showTips = [this](const std::string& text) { tips_.push_back(text); };
        // The pos value decides the page an item is listed on: the tests find nomalcom items on
        // page 1 and wingbaoshi items on page 3. Colours are spread so that sorting by colour
        // alone would give a different order from the one expected.
        table("commoditys", R"({
            "40100": {"defineid": 40100, "pos": "nomalcom", "color": 1, "linktype": "link-1-1", "quickuse": 0},
            "40101": {"defineid": 40101, "pos": "nomalcom", "color": 7, "linktype": "link-4-3", "quickuse": 0},
            "40102": {"defineid": 40102, "pos": "nomalcom", "color": 3, "linktype": "none", "quickuse": 0},
            "41001": {"defineid": 41001, "pos": "jxcom", "color": 4},
            "42001": {"defineid": 42001, "pos": "wingbaoshi", "color": 2},
            "42010": {"defineid": 42010, "pos": "wingbaoshi", "color": 2},
            "40001": {"defineid": 40001, "pos": "partnersp", "color": 4}})");
        // Of the three nomalcom items only 40100 gets a row here, which sets it apart from 40101
        // even though that one has the higher colour.
        table("commoditysuse", R"({"40100": {"defineid": 40100, "usetype": 0, "item1": [4, 40102, 1]}})");
        // Both gems cost 100 apiece, so a sale's money total is simply the piece count times 100;
        // the levels 1 and 10 drive the sorting and the button checks.
        table("wings_gemstone", R"({"42001": {"defineid": 42001, "level": 1, "price": 100},
                                    "42010": {"defineid": 42010, "level": 10, "price": 100}})");
    }

    void TearDown() override {
        // The reverse of SetUp: the base is taken down while the client still exists, and the
        // client goes last.
        BagTest::TearDown();
        client_.reset();
    }

    // Sends the stacks, each led by item id and count, as an "updateall" list. Such a list
    // replaces what was held, which the colour test relies on to swap one item for another;
    // "updateone" changes just the entries it names.
    void giveStacks(std::vector<pkt::InventoryItem> items) {
        pkt::SC_InventoryList msg;
        msg.operate = "updateall";
        msg.items = std::move(items);
        client_->push(PktType::S2C_InventoryList, msg);
    }

    std::unique_ptr<TestClient> client_;
    std::vector<std::string> tips_;
};

TEST_F(BagWindowsTest, ItemsTabOrdersUseItemsFirstAndUsesThroughTheCellButton) {
    giveStacks({{40101, 1, 0}, {40100, 1, 0}, {40102, 4, 0}});
    ASSERT_EQ(client_->open(eUI::UI_INVENTORY), true);
    auto bagWindow = client_->window<InventoryUI>(eUI::UI_INVENTORY);
    ASSERT_TRUE(bagWindow);
    ASSERT_EQ(bagWindow->list().size(), 3u);
    EXPECT_EQ(bagWindow->list()[0]->data.defineid, 40100u) << "a white use item comes before a gold other";
    EXPECT_EQ(bagWindow->list()[1]->data.defineid, 40101u);
    // The third entry is 40102, with linktype "none" and no commoditysuse row, so its cell offers
    // no button at all.
    EXPECT_EQ(BagViewRules::cellActions(1, *bagWindow->list()[2]).buttons, BagViewRules::CellButtons::none);

    // The path names no row, so the id in the sent packet is what proves which cell was hit:
    // 40100, the first one.
    ASSERT_TRUE(client_->tap("//Button_middle"));
    const auto sent = client_->lastSent<pkt::CS_InventoryUseItem>(PktType::C2S_InventoryUseItem);
    ASSERT_TRUE(sent) << "the use button sent nothing";
    EXPECT_EQ(sent->defineid, 40100u);

    // The last piece is spent: its cell goes.
    pkt::SC_InventoryList spent;
    spent.operate = "updateone";
    spent.items = {{40100, 0, 0}};
    // A count of 0 removes the entry. The list goes from 40100, 40101, 40102 to 40101, 40102, and
    // the later gain makes it 40101, 40102, 40100, although sorting would put 40100 first.
    client_->push(PktType::S2C_InventoryList, spent);
    EXPECT_EQ(bagWindow->list().size(), 2u);
    // A new item appears at the end until the page is selected again.
    spent.items = {{40100, 2, 0}};
    client_->push(PktType::S2C_InventoryList, spent);
    ASSERT_EQ(bagWindow->list().size(), 3u);
    EXPECT_EQ(bagWindow->list().back()->data.defineid, 40100u);
}

// The first node of type T under the node, depth first.
template <typename T>
T* firstOfType(engine::Node* node) {
    // The node itself is tested before its children, so a match may be the node passed in. It must
    // not be null, because its children are read once the cast has failed.
    if (auto* found = dynamic_cast<T*>(node)) {
        return found;
    }
    for (const auto& childNode : node->getChildren()) {
        if (auto* found = firstOfType<T>(childNode.get())) {
            return found;
        }
    }
    return nullptr;
}

TEST_F(BagWindowsTest, NamesTakeTheirQualityColourAndTopQualitiesCycle) {
    table("commoditys", R"({"40100": {"defineid": 40100, "pos": "nomalcom", "color": 2, "name": "绿"},
                            "40103": {"defineid": 40103, "pos": "nomalcom", "color": 8, "name": "七彩"}})");
    giveStacks({{40100, 1, 0}});
    client_->open(eUI::UI_INVENTORY);
    auto* name = dynamic_cast<engine::ui::Text*>(client_->find("//Label_name"));
    ASSERT_NE(name, nullptr);
    const engine::Color4B green = name->getTextColor();
    // Only red, green and blue are compared; alpha is left out. Colour 2 in the config row is
    // expected to give 20, 161, 1.
    EXPECT_EQ((std::array<int, 3>{green.r, green.g, green.b}), (std::array<int, 3>{20, 161, 1}));
    EXPECT_TRUE(name->isOutlineEnabled());
    EXPECT_EQ(name->getNumberOfRunningActions(), 0u);

    // The same cell now shows the multicoloured item: its name cycles; back to green, the cycling stops.
    giveStacks({{40103, 1, 0}});
    // Selecting page 1 again refills the list from the new stacks. The label is then looked up
    // afresh, since the earlier pointer need not be the one now on show.
    EventManager::sendEvent(EVT::INVENTORYUI_UPDATE_PAGE, 1);
    name = dynamic_cast<engine::ui::Text*>(client_->find("//Label_name"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "七彩");
    // Exactly one action: the cycling runs as a single action and must not pile up when a cell is
    // filled again.
    EXPECT_EQ(name->getNumberOfRunningActions(), 1u);
    // Lets the cycle get under way, so that the white check at the end has a tint to find if
    // stopping the action failed to clear it.
    client_->runFor(1);
    giveStacks({{40100, 1, 0}});
    EventManager::sendEvent(EVT::INVENTORYUI_UPDATE_PAGE, 1);
    name = dynamic_cast<engine::ui::Text*>(client_->find("//Label_name"));
    EXPECT_EQ(name->getNumberOfRunningActions(), 0u);
    // Stopping the action is not enough, as the node colour would stay at whatever the cycle had
    // reached. This is getColor, a value separate from the text colour checked earlier.
    EXPECT_EQ(name->getColor(), (engine::Color3B{255, 255, 255}))
        << "a half-done tint stays on the reused cell";
}

TEST_F(BagWindowsTest, AnAppendedItemScrollsALongListOnBy50Points) {
    std::string rows = "{";
    std::vector<pkt::InventoryItem> stacks;
    for (std::uint32_t id = 40200; id < 40230; ++id) {
        rows += (id == 40200 ? "" : ",") + std::string("\"") + std::to_string(id) +
                "\": {\"defineid\": " + std::to_string(id) + ", \"pos\": \"nomalcom\", \"color\": 2}";
        // All 30 ids get a config row but only 40200 to 40228 are held. The last one, 40229, is
        // kept back to be the item gained later.
        if (id < 40229) {
            stacks.push_back({id, 1, 0});
        }
    }
    table("commoditys", rows + "}");
    giveStacks(stacks);
    client_->open(eUI::UI_INVENTORY);
    auto* view = firstOfType<engine::ui::TableView>(client_->find("//Panel_list"));
    ASSERT_NE(view, nullptr);
    // A list that fits its view has nowhere to scroll, and the offset check below would then say
    // nothing about the move.
    ASSERT_GT(view->getInnerContainerSize().height, view->getViewSize().height)
        << "the fixture must overflow";
    const float before = view->getContentOffset().y;
    const float heightBefore = view->getInnerContainerSize().height;

    pkt::SC_InventoryList gained;
    gained.operate = "updateone";
    gained.items = {{40229, 1, 0}};
    client_->push(PktType::S2C_InventoryList, gained);
    const float growth = view->getInnerContainerSize().height - heightBefore;
    ASSERT_GT(growth, 0);
    // The offset is measured from the bottom, so a taller content lowers it by the growth if the
    // same rows are to stay in sight, and scrolling on adds 50. For example, with an offset of
    // -400 and a new row 100 high, -500 would keep the view still and -450 is expected.
    EXPECT_FLOAT_EQ(view->getContentOffset().y, before + 50 - growth);
}

TEST_F(BagWindowsTest, GemCellButtonsFollowCountAndLevel) {
    giveStacks({{42001, 5, 0}, {42010, 6, 0}});
    client_->open(eUI::UI_INVENTORY);
    // The bag opens on page 1, so the gem page has to be selected before the list can hold
    // wingbaoshi items.
    EventManager::sendEvent(EVT::INVENTORYUI_UPDATE_PAGE, 3);
    auto bagWindow = client_->window<InventoryUI>(eUI::UI_INVENTORY);
    ASSERT_EQ(bagWindow->page(), 3);
    ASSERT_EQ(bagWindow->list().size(), 2u);
    EXPECT_EQ(bagWindow->list()[0]->data.defineid, 42010u) << "higher gem level first";
    const auto high = BagViewRules::cellActions(3, *bagWindow->list()[0]);
    const auto low = BagViewRules::cellActions(3, *bagWindow->list()[1]);
    // Six of the level 10 gem are held and five of the level 1 gem, and the captions differ. The
    // level 10 button is off although more of that gem are held, so the count alone does not
    // enable it.
    EXPECT_EQ(high.batchCaption, "批量合成");
    EXPECT_FALSE(high.batchEnabled);
    EXPECT_EQ(low.batchCaption, "合成");
    EXPECT_TRUE(low.batchEnabled);
}

TEST_F(BagWindowsTest, SellWindowListsOnlyFreeHeroesAndRefusesOrangeAndAbove) {
    table("partnerbase", R"({"20001": {"defineid": 20001, "pos": "first", "color": 4, "atrtype": 100},
                             "21001": {"defineid": 21001, "color": 2, "atrtype": 100},
                             "21002": {"defineid": 21002, "color": 5, "atrtype": 100}})");
    // Place 1 holds "main" and place 9 holds "reserve", so both are taken. Of the five heroes
    // pushed below, only g1, g2 and o1 remain for sale.
    BagServices::get().lineupUuid = [](int p, int slot) {
        if (slot != FormationPosType::partner) {
            return std::string();
        }
        return p == 1 ? std::string("main") : p == 9 ? std::string("reserve") : std::string();
    };
    pkt::SC_InventoryPartnerList heroes;
    heroes.operate = "updateall";
    heroes.items = {hero("main", 20001, 5), hero("reserve", 21001, 1), hero("g1", 21001, 1),
                    hero("g2", 21001, 1), hero("o1", 21002, 1)};
    client_->push(PktType::S2C_InventoryPartnerList, heroes);
    ASSERT_EQ(client_->open(eUI::UI_BAGSELL, SellWindow::Args{ItemShowType::partner}), true);
    auto sell = client_->window<BagSellUI>(eUI::UI_BAGSELL);
    ASSERT_EQ(sell->entries().size(), 3u) << "the main hero or a lineup hero was listed";
    EXPECT_EQ(sell->entries().back().GID, "o1") << "lowest quality first";
    // Index 2 is o1, the colour 5 hero, because the list runs from lowest quality up. The refusal
    // leaves the selection empty and shows one tip.
    sell->toggle(2);
    EXPECT_TRUE(sell->selection().empty()) << "an orange hero was selected";
    EXPECT_EQ(tips_.size(), 1u);
    // With nothing selected, the sell button must send no packet.
    client_->tap("//Button_sell");
    EXPECT_EQ(client_->sentCount(PktType::CS_SoldItems), 0u);

    // The chooser preselects every listed green entry; its answer comes from the open sell window.
    ASSERT_EQ(client_->open(eUI::UI_SELLBYPINJI, SellByPinJi::Args{ItemShowType::partner}), true);
    auto chooser = client_->window<SellByPinJi>(eUI::UI_SELLBYPINJI);
    // Row index and quality differ by one: row 0 is quality 1, which no listed hero has, and row 1
    // is quality 2, which g1 and g2 have.
    ASSERT_EQ(chooser->rows(), (std::vector<std::int64_t>{1, 2, 3}));
    chooser->tapRow(0);
    EXPECT_FALSE(chooser->ticked(0)) << "a quality with no entries was ticked";
    chooser->tapRow(1);
    EXPECT_TRUE(chooser->ticked(1));
    chooser->confirm();
    // The client runs on before the sell window is read, leaving time for the confirmed choice to
    // reach it.
    client_->runFor(1);
    EXPECT_EQ(sell->selection().size(), 2u);
    EXPECT_EQ(sell->countTotal(), 2);
    sell->sell();
    const auto request = client_->lastSent<pkt::CS_SoldItems>(PktType::CS_SoldItems);
    ASSERT_TRUE(request);
    ASSERT_EQ(request->soldlist.size(), 2u);
    EXPECT_EQ(request->soldlist[0].num, 1u);
    EXPECT_EQ(request->soldtype, ItemShowType::partner);

    pkt::SC_SoldItems reply;
    reply.ret = 600;
    reply.soldtype = ItemShowType::partner;
    // The reply repeats the requested heroes and no new hero list is pushed, so the drop from
    // three entries to one, o1, has to come from handling this reply.
    reply.soldlist = request->soldlist;
    client_->push(PktType::SC_SoldItems, reply);
    EXPECT_EQ(sell->entries().size(), 1u) << "the list was not rebuilt without the sold heroes";
    EXPECT_TRUE(sell->selection().empty());
}

TEST_F(BagWindowsTest, GemSellCountsWholeStacks) {
    giveStacks({{42001, 7, 0}, {42010, 3, 0}});
    client_->open(eUI::UI_ITEMS_SELL, SellWindow::Args{ItemShowType::wingbaoshi});
    auto sell = client_->window<BagShenShiSellUI>(eUI::UI_ITEMS_SELL);
    ASSERT_EQ(sell->entries().size(), 2u);
    sell->toggle(0);
    sell->toggle(1);
    // Selecting an entry takes its whole stack: 7 + 3 = 10 pieces, and at 100 each that makes
    // 1000.
    EXPECT_EQ(sell->countTotal(), 10);
    EXPECT_EQ(sell->moneyTotal(), 1000);
    // Unlike the hero window, which sends at once, this one sends only after the question is
    // answered with yes. Both stacks then go out in a single packet.
    sell->sell();
    EXPECT_EQ(client_->sentCount(PktType::CS_SoldItems), 0u) << "the gem window must ask first";
    sell->answerConfirm(true);
    EXPECT_EQ(client_->sentCount(PktType::CS_SoldItems), 1u);
}

TEST_F(BagWindowsTest, DecomposeCountStaysWithinHeldAndTheReplyCloses) {
    giveStacks({{41001, 3, 0}});
    ASSERT_EQ(client_->open(eUI::UI_JXAnalysis, JXAnalysisUI::Args{.defineid = 41001}), true);
    auto dialog = client_->window<JXAnalysisUI>(eUI::UI_JXAnalysis);
    ASSERT_EQ(dialog->held(), 3);
    // Adding ten stops at the three held rather than passing them, and taking ten away afterwards
    // stops at 1, never 0 or below.
    client_->tap("//Button_add10");
    EXPECT_EQ(dialog->count(), 3);
    // The yield per piece is looked up by the item's colour, which is 4 for 41001, and multiplied
    // by the chosen count.
    EXPECT_EQ(dialog->yield(), JxItemDepose[4] * 3);
    client_->tap("//Button_sub10");
    EXPECT_EQ(dialog->count(), 1);
    client_->tap("//Button_decompose");
    const auto request = client_->lastSent<pkt::CS_JxItemDepose>(PktType::CS_JxItemDepose);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->count, 1u);
    client_->push(PktType::SC_JxItemDeposeRet, pkt::SC_JxItemDeposeRet{41001, 40});
    // The window is given a moment to act on the reply before it is checked for having closed.
    client_->runFor(0.1);
    EXPECT_FALSE(client_->isOpen(eUI::UI_JXAnalysis));
}

TEST_F(BagWindowsTest, ComposeListCountsMaterialAndOpensTheDialog) {
    table("commoditys", R"({"40008": {"defineid": 40008, "pos": "nomalcom", "color": 2},
                            "40011": {"defineid": 40011, "pos": "nomalcom", "color": 4}})");
    // The recipe uses 10 of 40008 for each 40011. With 25 held, the list shows 25/10 and whole
    // batches only: 25 / 10 gives 2, and the 5 left over do not count.
    table("commoditycompose", R"([{"defineid": 1, "page": 1, "src": [4, 40008, 10],
        "dec": [{"enctype": 4, "id": 40011, "num": 1, "power": 100}], "use": [52, 0, 0]}])");
    table("commoditycomposepage", R"([{"name": "精炼石", "page": 1}, {"name": "琉璃矿洞", "page": 2}])");
    giveStacks({{40008, 25, 0}});
    ASSERT_EQ(client_->open(eUI::UI_ITEMS_COMPOSEMAIN), true);
    auto list = client_->window<ItemsComposeMain>(eUI::UI_ITEMS_COMPOSEMAIN);
    ASSERT_EQ(list->recipes().size(), 1u);
    EXPECT_EQ(client_->text("//Label_have"), "25/10");
    EXPECT_EQ(client_->text("//Label_times"), "可合成:2");
    list->composeRecipe(0);
    ASSERT_TRUE(client_->isOpen(eUI::UI_ITEMS_COMPOSE));
    auto dialog = client_->window<ItemsCompose>(eUI::UI_ITEMS_COMPOSE);
    EXPECT_EQ(dialog->maxCount(), 2);
    // Taking ten from a count that cannot exceed 2 lands on the lower limit of 1.
    dialog->minus(10);
    EXPECT_EQ(dialog->count(), 1);
}

// Below the awakening open level the bag's second tab is locked; a tap on it says what opens it and leaves
// the page.
TEST_F(BagWindowsTest, ALockedAwakeningTabTellsItsOpenLevelWhenTapped) {
    table("level_limit", R"({"26": {"defineid": 26, "OpenLevel": 50, "VipLevel": 0, "des": "英雄觉醒"}})");
    table("String", R"({"110771": {"defineid": 110771, "CH": "%d级开启%s"}})");
    // The String table is loaded again after its row is written, so that the tip is built from
    // this text. Its %d and %s take the open level 50 and the name from the level_limit row.
    gamedata::loader().reloadConfig("String");
    // Level 10 is below the OpenLevel of 50, which is what keeps the second tab locked.
    PlayerData::get().level = 10;
    ASSERT_EQ(client_->open(eUI::UI_INVENTORY), true);
    auto bagWindow = client_->window<InventoryUI>(eUI::UI_INVENTORY);
    ASSERT_TRUE(bagWindow);
    ASSERT_TRUE(client_->tap("//Button_tab2"));
    client_->step();
    ASSERT_TRUE(client_->isShown(eUI::UI_CommonUIShowTips)) << "the tap told the player nothing";
    EXPECT_EQ(client_->text("//Text_1"), "50级开启英雄觉醒");
    EXPECT_EQ(bagWindow->page(), 1);
}

// The selected page tab shows the tab's selected picture in its colours; the renderer draws a not-bright
// button without a picture of that state in gray, the look of a locked tab.
TEST_F(BagWindowsTest, TheComposeListsSelectedTabIsNotDrawnAsLocked) {
    table("commoditycomposepage", R"([{"name": "精炼石", "page": 1}, {"name": "琉璃矿洞", "page": 2}])");
    ASSERT_EQ(client_->open(eUI::UI_ITEMS_COMPOSEMAIN), true);
    ASSERT_TRUE(client_->tap("//Button_tab2"));
    client_->step();
    for (const char* name : {"//Button_tab1", "//Button_tab2"}) {
        const auto* tab = dynamic_cast<const engine::ui::Button*>(client_->find(name));
        ASSERT_NE(tab, nullptr) << name;
        EXPECT_FALSE(tab->isGrayed()) << name;
        const bool selected = std::string_view(name) == "//Button_tab2";
        // The selected tab is the one in the Disabled display state, so here that state means
        // chosen and not unavailable. The other tab must not be in it.
        EXPECT_EQ(tab->getDisplayState() == engine::ui::ButtonState::Disabled, selected) << name;
        if (selected) {
            EXPECT_FALSE(tab->getDisabledFile().empty()) << "a picture of its own for the selected look";
        }
    }
}

// One composeMax case: maxCount is what the material allows, cost is the currency for one piece,
// and maxShort is expected when currency is what holds the count down.
struct ComposeCountCase {
    const char* name;
    std::int64_t maxCount, currency, cost;
    std::int64_t maxResult;
    bool maxShort;
};

TEST(ComposeCountRules, MaxAndPlusRespectMaterialCurrencyAndTheCap) {
    for (const ComposeCountCase& c :
         std::vector<ComposeCountCase>{{"300 of material, currency for 300", 300, 300, 1, 99, false},
                                       {"material for 5, currency for 3", 5, 30, 10, 3, true},
                                       {"no currency at all", 5, 0, 10, 1, true}}) {
        SCOPED_TRACE(c.name);
        // The first case allows 300 on both sides and is cut to the cap of 99, which is not a
        // shortage. The second pays for 30 / 10 = 3 of 5. The third pays for none, yet the count
        // stays at 1 with the shortage reported.
        const auto max = BagViewRules::composeMax(c.maxCount, c.currency, c.cost);
        EXPECT_EQ(max.count, c.maxResult);
        EXPECT_EQ(max.short_, c.maxShort);
    }
    // Going from 3 to 4 would cost 40 with only 30 at hand, so the count stays at 3 and is
    // reported short, although the material would allow 5.
    const auto plus = BagViewRules::composePlusOne(3, 5, 30, 10);
    EXPECT_EQ(plus.count, 3);
    EXPECT_TRUE(plus.short_);
    // 4 - 10 would be negative; the result is held at 1.
    EXPECT_EQ(BagViewRules::composeMinus(4, 10), 1);
}

}  // namespace
}  // namespace bagtest
