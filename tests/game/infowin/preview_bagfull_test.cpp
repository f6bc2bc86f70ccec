// The item preview window (what a gift holds) and the bag-full window with its two jumps.

#include "InfoWinFixture.h"

#include "app/global/EVT.h"
#include "app/global/helper/Openers.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/bag/BagWindowIds.h"
#include "app/ui/bag/SellWindows.h"
#include "app/ui/common/CommonWindowIds.h"
#include "app/ui/common/baseInfo/BagFullUI.h"
#include "app/ui/common/baseInfo/BaseInfoItemPreviewUI.h"
#include "app/ui/common/dropinfo/DropinfoDropInfoUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/TableView.h"

namespace infowin {
namespace {

// The two windows under test; node lookups below are limited to one of them by these ids.
constexpr WindowId kPreview = eUI::UI_BaseInfoItemPreviewUI;
constexpr WindowId kBagFull = eUI::UI_BagFull;

// Holds two gifts, 60001 with several kinds of entry and 60002 with one, and the rows needed to
// name what is inside them. An entry is a kind, an id and a count, as in [4, 61001, 9999].
class PreviewTest : public InfoWinTest {
  protected:
    void SetUp() override {
        InfoWinTest::SetUp();
        table("partnerbase", R"({"31001": {"defineid": 31001, "pos": "partner", "name": "剑仙", "color": 5,
                                            "faceID": 31001, "heroinfo": "剑仙的介绍"}})");
        // 90052 stands in for the currency entry [52, 0, 10000]. That entry carries id 0, so its
        // name, description and icon have to come from this row.
        table("commoditys", R"({
 "60001": {"defineid": 60001, "name": "礼包", "pos": "nomalcom", "color": 4, "icon": 60001, "iconpath": "item"},
 "60002": {"defineid": 60002, "name": "小礼包", "pos": "nomalcom", "color": 2, "icon": 60002, "iconpath": "item"},
 "61001": {"defineid": 61001, "name": "药水", "describe": "回复体力", "pos": "nomalcom", "color": 3, "icon": 61001,
           "iconpath": "item"},
 "41001": {"defineid": 41001, "name": "剑仙碎片", "describe": "碎片说明", "pos": "partnersp", "color": 5,
           "icon": 31001, "iconpath": "knight", "sp_target": 31001, "sp_partid": 1},
 "90052": {"defineid": 90052, "name": "魂币", "describe": "通用货币", "pos": "autouse", "color": 2, "icon": 90052,
           "iconpath": "item"}})");
        // Entries in item1, item2, item4 and item5; item3 is a gap, and the row ends at item5.
        table("commoditysuse", R"({
 "60001": {"defineid": 60001, "usetype": 0, "item1": [1, 31001, 1], "item2": [4, 61001, 9999], "item3": [],
           "item4": [52, 0, 10000], "item5": [4, 41001, 20000]},
 "60002": {"defineid": 60002, "usetype": 0, "item1": [4, 61001, 2]}})");
    }

    // The table view is the last child of the panel, so a node added after it would hide it from
    // this helper. The result is null when the panel is absent or empty, when the last child is no
    // table view, or when the table has no cell at that index.
    engine::Node* row(std::size_t index) {
        engine::Node* panel = in(kPreview, "//Panel_tableView");
        if (panel == nullptr || panel->getChildrenCount() == 0) {
            return nullptr;
        }
        auto* tableView = dynamic_cast<engine::ui::TableView*>(panel->getChildren().back().get());
        return tableView == nullptr ? nullptr : tableView->cellAtIndex(index);
    }
    // A label that is absent, or is not a text, gives "<missing>", so the test fails with a
    // readable difference instead of following a null pointer.
    static std::string label(engine::Node* root, const char* name) {
        const auto* text =
            dynamic_cast<engine::ui::Text*>(engine::ui::findByName(root, std::string("//") + name));
        return text == nullptr ? "<missing>" : text->getString();
    }
};

TEST_F(PreviewTest, ShowPreviewListsTheGiftsEntriesInColumnOrderWithCountsNamesAndDescriptions) {
    GlobalFun::showPreview(60001);
    const auto window = client->window<BaseInfoItemPreviewUI>(kPreview);
    ASSERT_TRUE(window);
    ASSERT_EQ(window->itemList().size(), 4u) << "the gap in item3 is skipped";
    struct Shown {
        const char* name;
        const char* count;
        const char* description;
    };
    // Rows follow item1, item2, item4, item5. The counts sit on both sides of the point where the
    // short form starts: 9999 is written out, 10000 becomes 1万 and 20000 becomes 2万. The hero's
    // description comes from heroinfo, the others from describe.
    const Shown expected[] = {
        {"剑仙", "x1", "剑仙的介绍"},
        {"药水", "x9999", "回复体力"},
        {"魂币", "x1万", "通用货币"},
        {"剑仙碎片", "x2万", "碎片说明"},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        // The cell is asserted before it is searched. SCOPED_TRACE adds the row number to a
        // failure, which would otherwise look the same for each row.
        engine::Node* cell = row(i);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(label(cell, "Text_name"), expected[i].name);
        EXPECT_EQ(label(cell, "Text_num"), expected[i].count);
        EXPECT_EQ(label(cell, "Text_des"), expected[i].description);
    }
    EXPECT_TRUE(engine::ui::findByName(row(3), "//Image_icon/frag")->isVisible()) << "a fragment is marked";
    // Row 2 is the currency, quality 2, and its name is written in the green of that quality.
    const engine::Color4B green =
        dynamic_cast<engine::ui::Text*>(engine::ui::findByName(row(2), "//Text_name"))->getTextColor();
    EXPECT_EQ((std::vector<int>{green.r, green.g, green.b}), (std::vector<int>{20, 161, 1}));
}

// Uses two rows of the same gift to show that the kind of entry decides which window opens.
TEST_F(PreviewTest, AnEntrysIconOpensItsInfoWindowACurrencyAsItsStandingCommodity) {
    GlobalFun::showPreview(60001);
    // Row 2 holds the currency entry with id 0. The window must be asked for 90052, because 0
    // names no commodity.
    ASSERT_TRUE(engine::ui::tap(*engine::ui::findByName(row(2), "//Image_icon")));
    ASSERT_EQ(openings(eUI::UI_DropinfoDropInfo).size(), 1u);
    EXPECT_EQ(openings(eUI::UI_DropinfoDropInfo)[0].get<DropinfoDropInfoUI::Args>(0).defineid, 90052);
    // Closes the first info window before the icon in row 0 of the preview is tapped.
    client->close(eUI::UI_DropinfoDropInfo);

    ASSERT_TRUE(engine::ui::tap(*engine::ui::findByName(row(0), "//Image_icon")));
    client->step();
    const auto hero = client->window(eUI::UI_BaseInfoKnightMain);
    ASSERT_TRUE(hero) << "a hero entry opens the hero info window";
}

TEST_F(PreviewTest, ALaterEventRefillsTheOpenWindowAndCloseClosesAtOnce) {
    GlobalFun::showPreview(60001);
    const auto window = client->window<BaseInfoItemPreviewUI>(kPreview);
    // The id is wrapped as std::int64_t because a bare 60002 would be sent as an int, while item
    // ids have the wider type.
    EventManager::sendEvent(EVT::BASEINFO_ITEMPREVIEW, std::int64_t{60002});
    ASSERT_EQ(window->itemList().size(), 1u);
    EXPECT_EQ(label(row(0), "Text_num"), "x2");
    // Refilling goes from four rows to one, so no cell of the first gift may remain behind it.
    EXPECT_EQ(row(1), nullptr);

    // A gift without contents shows an empty list.
    EventManager::sendEvent(EVT::BASEINFO_ITEMPREVIEW, std::int64_t{61001});
    EXPECT_TRUE(window->itemList().empty());

    ASSERT_TRUE(tapIn(kPreview, "//Button_close"));
    EXPECT_FALSE(client->isOpen(kPreview));
    // The shared pointer keeps the window object alive after closing, so its list can still be
    // read. 60001 would fill it with four entries if the handler were still registered.
    EventManager::sendEvent(EVT::BASEINFO_ITEMPREVIEW, std::int64_t{60001});
    EXPECT_TRUE(window->itemList().empty()) << "the closed window no longer listens";
}

// Makes each bag count as full and records four kinds of event, so a test can compare what a
// button did and in which order.
class BagFullTest : public InfoWinTest {
  protected:
    void SetUp() override {
        InfoWinTest::SetUp();
        // No bag room at any VIP level: every check finds its bag full.
        table("viptimes", R"({"0": {"defineid": 0, "bagLimit_1": 0, "bagLimit_3": 0, "bagLimit_5": 0}})");
        for (EvtId event :
             {EVT::INVENTORY_FULL_JUMP, EVT::HUISHOU_UPDATE_MAINPAGE, EVT::UI_CLOSE, EVT::UI_SHOW}) {
            // Each record is the event name, a space and the first argument as a number, for
            // example "INVENTORY_FULL_JUMP 3". An event added to this list needs a whole number as
            // its first argument, and has to be added in TearDown too.
            EventManager::registEvent(event, EventHandler([this, event](const EventArgs& args) {
                                          effects.push_back(EventManager::eventName(event) + " " +
                                                            std::to_string(args.get<std::int64_t>(0)));
                                      }),
                                      this);
        }
    }
    // The handlers capture this, so they are removed before the fixture goes away, and before the
    // base class takes down its own part.
    void TearDown() override {
        for (EvtId event :
             {EVT::INVENTORY_FULL_JUMP, EVT::HUISHOU_UPDATE_MAINPAGE, EVT::UI_CLOSE, EVT::UI_SHOW}) {
            EventManager::removeObjectAllFunc(event, this);
        }
        InfoWinTest::TearDown();
    }

    // Records of all four events in the order they were sent. Opening windows adds records as
    // well, so tests clear it just before the action they check.
    std::vector<std::string> effects;
};

TEST_F(BagFullTest, TheTitleAndButtonImagesComeFromTheOpenerAndTheLayoutTitleStaysWithoutOne) {
    // The actions are empty because only the images matter here. The window puts "Equip/" in front
    // of each name.
    const std::vector<BagFullButton> jumps{{"a.png", [] {}}, {"b.png", [] {}}};
    client->open(kBagFull, BagFullUI::Args{.jumps = jumps});
    EXPECT_EQ(textIn(kBagFull, "//Label_title"), "背包已满") << "no title keeps the layout's";
    // The image node differs by button: the first button uses its Image_2 and the second its
    // Image_1.
    EXPECT_EQ(imageIn(kBagFull, "//Button_01/Image_2"), "Equip/a.png");
    EXPECT_EQ(imageIn(kBagFull, "//Button_02/Image_1"), "Equip/b.png");
    client->close(kBagFull);
    client->step();

    // The check does more than answer: when the bag is full it also opens this window, with the
    // title and images for that bag.
    ASSERT_TRUE(InventoryData::get().HeroStoreFull());
    EXPECT_EQ(textIn(kBagFull, "//Label_title"), "英雄背包已满，请整理后再来");
    EXPECT_EQ(imageIn(kBagFull, "//Button_01/Image_2"), "Equip/chushouhunshi.png");
    EXPECT_EQ(imageIn(kBagFull, "//Button_02/Image_1"), "Equip/hunshishengji.png");
}

// Compares the complete list of records, so a missing, extra or moved effect fails the test.
TEST_F(BagFullTest, EquipmentButtonTwoRunsItsEffectsBeforeTheWindowCloses) {
    // Gives the jump a checkpoint window to close; its UI_CLOSE is part of the expected list.
    client->open(eUI::UI_CHECKPOINT);
    ASSERT_TRUE(InventoryData::get().EquipStoreFull());
    ASSERT_TRUE(client->isShown(kBagFull));
    // Opening the two windows has sent events of its own, which would otherwise stand before those
    // of the button.
    effects.clear();
    ASSERT_TRUE(tapIn(kBagFull, "//Button_02"));
    const std::string bagFull = std::to_string(static_cast<int>(kBagFull));
    // The jump is announced first, then the checkpoint window closes, the recover window shows and
    // is sent to page 2, and the bag-full window closes last. Closing it earlier would change the
    // order that listeners see.
    EXPECT_EQ(effects,
              (std::vector<std::string>{"INVENTORY_FULL_JUMP 3",
                                        "UI_CLOSE " + std::to_string(static_cast<int>(eUI::UI_CHECKPOINT)),
                                        "UI_SHOW " + std::to_string(static_cast<int>(eUI::UI_RecoverMain)),
                                        "HUISHOU_UPDATE_MAINPAGE 2", "UI_CLOSE " + bagFull}));
    EXPECT_FALSE(client->isOpen(kBagFull));
}

// Runs the three bag checks through one loop. The jump codes for the first button are 0, 2 and 4;
// the second equipment button in the test above sends 3.
TEST_F(BagFullTest, ButtonOneOfEachBagOpensTheSellWindowForItsKind) {
    struct Case {
        // A pointer to a const member function, so each case can name its own check and the loop
        // can call it on the shared InventoryData.
        bool (InventoryData::*check)() const;
        std::int64_t code;
        std::int64_t showType;
    };
    const Case cases[] = {{&InventoryData::HeroStoreFull, 0, ItemShowType::partner},
                          {&InventoryData::EquipStoreFull, 2, ItemShowType::equipment},
                          {&InventoryData::FabaoStoreFull, 4, ItemShowType::fabao}};
    for (const Case& c : cases) {
        SCOPED_TRACE("code " + std::to_string(c.code));
        effects.clear();
        // The log of openings is emptied each round, so the size of 1 below counts only the sell
        // window of this bag.
        openedLog().clear();
        ASSERT_TRUE((InventoryData::get().*c.check)());
        ASSERT_TRUE(tapIn(kBagFull, "//Button_01"));
        ASSERT_EQ(openings(eUI::UI_BAGSELL).size(), 1u);
        EXPECT_EQ(openings(eUI::UI_BAGSELL)[0].get<SellWindow::Args>(0).showType, c.showType);
        // Looks for the jump anywhere in the records, since the windows opening and closing around
        // it are recorded too.
        EXPECT_NE(std::find(effects.begin(), effects.end(), "INVENTORY_FULL_JUMP " + std::to_string(c.code)),
                  effects.end());
        EXPECT_FALSE(client->isOpen(kBagFull));
        // Removes the sell window before the next bag is checked.
        client->close(eUI::UI_BAGSELL);
        client->step();
    }
}

TEST_F(BagFullTest, ACancelledPressDoesNothingAndAFailingActionStillCloses) {
    int pressed = 0;
    // The first action counts its presses and the second throws, so one window serves both halves
    // of the test.
    const std::vector<BagFullButton> jumps{{"a.png", [&pressed] { ++pressed; }},
                                           {"b.png", [] { throw engine::ScriptError("jump failed"); }}};
    client->open(kBagFull, BagFullUI::Args{.title = "满", .jumps = jumps});
    EXPECT_EQ(textIn(kBagFull, "//Label_title"), "满");
    engine::Node* button = in(kBagFull, "//Button_01");
    const engine::Vec2 centre = engine::ui::worldCenter(*button);
    // The touch starts in the middle of the button and ends 400 units away on both axes, outside
    // it, so the release must not count as a press.
    engine::ui::drag(centre, {centre.x + 400, centre.y + 400});
    EXPECT_EQ(pressed, 0) << "a touch that leaves the button is cancelled";
    EXPECT_TRUE(client->isOpen(kBagFull));

    // The action throws, yet the tap returns normally and the window closes. The exception must
    // not reach the test or leave the window open.
    ASSERT_TRUE(tapIn(kBagFull, "//Button_02"));
    EXPECT_FALSE(client->isOpen(kBagFull)) << "the player is not left without a way out";
}

}  // namespace
}  // namespace infowin
