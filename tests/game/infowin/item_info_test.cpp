// The equipment, treasure and wing info windows: what each shows on its two pages and where its buttons
// lead.

#include "InfoWinFixture.h"

#include "app/global/EVT.h"
#include "app/global/helper/Openers.h"
#include "app/public/GuidePacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/CommonWindowIds.h"
#include "app/ui/common/baseInfo/BaseInfoEqupiMainUI.h"
#include "app/ui/common/baseInfo/BaseInfoTreasureMainUI.h"
#include "app/ui/common/baseInfo/BaseInfoWingMainUI.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"
#include "app/ui/guide/Guide.h"
#include "app/ui/guide/GuideEvents.h"
#include "app/ui/guide/GuideManager.h"

#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"

namespace infowin {
namespace {

// Shared rows for the three windows. The rows refer to each other by id: goldID names the upgraded
// piece, sp_target the item a fragment belongs to, getway a row of getWay. Changing one id or
// value therefore tends to affect several tests at once. Tests open a window either through
// open(), which names the page, or through GlobalFun::showInfo, where the item kind decides the
// page.
class ItemInfoTest : public InfoWinTest {
  protected:
    void SetUp() override {
        InfoWinTest::SetUp();
        // 51001 with a fragment and a suit of three (tiers of one and two attributes); 51002 without a
        // fragment; 51101 the quality-7 piece 51001 upgrades into. Treasure 52001 of two parts, 52101 the
        // quality-7 treasure 52002 upgrades into, 52003 a treasure with one base attribute.
        table("equipmentbase", R"({
 "51001": {"defineid": 51001, "name": "铁剑", "typeid": "equip", "pos": "weapon", "color": 4, "icon": 51001,
           "describe": "一把铁剑", "basevalue": {"atk": 200}, "qhlevelvalue": {"atk": 20}, "taozhuangid": 7,
           "goldID": 51101},
 "51002": {"defineid": 51002, "name": "布衣", "typeid": "equip", "pos": "body", "color": 3, "icon": 51002,
           "basevalue": {"maxhp": 1000}, "qhlevelvalue": {"maxhp": 100}, "taozhuangid": 7},
 "51003": {"defineid": 51003, "name": "铁盔", "typeid": "equip", "pos": "head", "color": 2, "icon": 51003,
           "taozhuangid": 7},
 "51101": {"defineid": 51101, "name": "金铁剑", "typeid": "equip", "pos": "weapon", "color": 7, "icon": 51101,
           "basevalue": {"atk": 400}, "qhlevelvalue": {"atk": 40}, "taozhuangid": 7},
 "52001": {"defineid": 52001, "name": "宝印", "typeid": "fabao", "pos": "deffabao", "color": 5, "icon": 52001,
           "describe": "防御灵宝", "basevalue": {"def": 80, "defpercent": 0.05}, "qhlevelvalue": {"def": 8}},
 "52002": {"defineid": 52002, "name": "旧印", "typeid": "fabao", "pos": "atkfabao", "color": 6, "icon": 52002,
           "basevalue": {"atk": 100}, "goldID": 52101},
 "52101": {"defineid": 52101, "name": "金印", "typeid": "fabao", "pos": "atkfabao", "color": 7, "icon": 52101,
           "basevalue": {"atk": 300}},
 "52003": {"defineid": 52003, "name": "小印", "typeid": "fabao", "pos": "expfabao", "color": 3, "icon": 52003,
           "basevalue": {"atk": 10}, "qhlevelvalue": {}}})");
        // Members are placed in the order of zhuangbeiid, so 51002 fills the second slot
        // (Label_name_2). Each entry of taozhuangvalue is one tier, and its attributes go to
        // Label_value_<tier>_<n>: the first tier fills only 1_1, the second fills 2_1 and 2_2.
        table("taozhuang", R"({"7": {"defineid": 7, "name": "铁套", "zhuangbeiid": [51001, 51002, 51003],
                                "taozhuangvalue": [{"atk": 100}, {"atkpercent": 0.05, "maxhp": 1000}]}})");
        // sp_target links a fragment to its item and sp_partid orders the parts. The two parts of
        // 52001 are numbered against their ids on purpose of the check: 43011 is part 2 and 43012
        // is part 1, so picking the lowest id instead of the lowest part would give the wrong
        // fragment. No row targets 51002, and the empty getway of 47001 leaves the wing window
        // without sources.
        table("commoditys", R"({
 "42001": {"defineid": 42001, "name": "铁剑碎片", "describe": "铁剑的碎片", "pos": "equipmentsp", "color": 4,
           "icon": 51001, "iconpath": "equipment", "sp_target": 51001, "sp_partid": 1, "getway": [[9001]]},
 "43011": {"defineid": 43011, "name": "宝印·下", "describe": "宝印的下半", "pos": "fabaosp", "color": 5,
           "icon": 52001, "iconpath": "treasure", "sp_target": 52001, "sp_partid": 2},
 "43012": {"defineid": 43012, "name": "宝印·上", "describe": "宝印的上半", "pos": "fabaosp", "color": 5,
           "icon": 52001, "iconpath": "treasure", "sp_target": 52001, "sp_partid": 1},
 "43021": {"defineid": 43021, "name": "旧印碎片", "pos": "fabaosp", "color": 6, "icon": 52002,
           "iconpath": "treasure", "sp_target": 52002, "sp_partid": 1},
 "43031": {"defineid": 43031, "name": "小印碎片", "pos": "fabaosp", "color": 3, "icon": 52003,
           "iconpath": "treasure", "sp_target": 52003, "sp_partid": 1},
 "47001": {"defineid": 47001, "name": "青羽碎片", "describe": "青羽的碎片", "pos": "wingsp", "color": 5,
           "icon": 80001, "iconpath": "wings", "sp_target": 80001, "sp_partid": 1, "getway": []}})");
        // basevalue has five attributes, one more than the window has panels. The last number of
        // hecheng, 30, is the amount the owned fragments are counted against.
        table("wings",
              R"({"80001": {"defineid": 80001, "name": "青羽", "pos": "wing", "color": 5, "icon": 80001,
            "effect": "qingyu", "wingsname": "青羽之翼", "describe": "轻灵的羽翼", "hecheng": "80001-47001-30",
            "basevalue": {"atk": 300, "def": 50, "maxhp": 3000, "mdef": 50, "speed": 5}}})");
        // The single source that 42001 lists, and that 47001 lists as well once
        // WingSourceRowsGoOnlyByTheirGoButton has rewritten its row.
        table("getWay", R"({"9001": {"defineid": 9001, "name": "主线副本", "desc": "挑战主线", "icon": 101,
                                     "limit": 0, "uiid": 1}})");
    }

    // Opens the window, lets the client run on briefly and returns the window by its own type.
    // Pages count from 1 here, while PageView indexes count from 0, so page 2 normally sits at
    // index 1. The defineid is the item's own id for equipment and wings, but the fragment's id
    // for treasures. Tests that use the returned pointer assert it first.
    template <class Window>
    std::shared_ptr<Window> open(WindowId id, std::int64_t defineid, int page) {
        // The wing window has an Args type of its own and the other two share
        // BaseInfoPagedUI::Args. The choice is made at compile time from the window type, so a
        // further window type falls into the shared branch unless it gets its own.
        if constexpr (std::is_same_v<Window, BaseInfoWingMainUI>) {
            client->open(id, BaseInfoWingMainUI::Args{.defineid = defineid, .page = page});
        } else {
            client->open(id, BaseInfoPagedUI::Args{.defineid = defineid, .page = page});
        }
        client->step();
        client->runFor(0.2);
        return client->window<Window>(id);
    }
};

// These ids both open a window and select where a node path is searched. That matters for paths
// such as //Button_close, which exist in more than one window.
constexpr WindowId kEquipment = eUI::UI_BaseInfoEqupiMain;
constexpr WindowId kTreasure = eUI::UI_BaseInfoTreasureMain;
constexpr WindowId kWing = eUI::UI_BaseInfoWingMainUI;

// Page 1, the fragment page, is asked for, but no commoditys row has 51002 as its sp_target. The
// window then has only the equipment page to show.
TEST_F(ItemInfoTest, EquipmentWithoutAFragmentOpensOnItsEquipmentPage) {
    const auto window = open<BaseInfoEqupiMainUI>(kEquipment, 51002, 1);
    ASSERT_TRUE(window);
    // Page numbers and indexes part here: the remaining page keeps its number 2 but moves to index
    // 0, because the fragment page no longer stands before it. The first tab shows its unavailable
    // look and the second is marked as current.
    EXPECT_EQ(window->remainingPages(), std::vector<int>{2});
    EXPECT_EQ(window->pageView()->getCurrentPageIndex(), 0);
    EXPECT_TRUE(in(kEquipment, "//Panel_icon_1/Panel_icon_unable")->isVisible());
    EXPECT_TRUE(in(kEquipment, "//Panel_icon_2/Panel_icon_red")->isVisible());
    EXPECT_EQ(textIn(kEquipment, "//Panel_page_2//Label_name"), "布衣");
}

// Reads page 2 of 51001 against its rows: basevalue 200 and qhlevelvalue 20 appear as bare
// numbers, without the plus sign that the treasure and wing pages put in front.
TEST_F(ItemInfoTest, EquipmentPageShowsPlainAttributesTheSuitInTheEquipmentsLookAndPercentTiers) {
    open<BaseInfoEqupiMainUI>(kEquipment, 51001, 2);
    const std::string page = "//Panel_page_2//";
    EXPECT_EQ(textIn(kEquipment, page + "Text_Type"), "武\n器") << "the slot name stands vertically";
    EXPECT_EQ(textIn(kEquipment, page + "Label_att_name"), "攻击");
    EXPECT_EQ(textIn(kEquipment, page + "Label_att_value"), "200");
    EXPECT_EQ(textIn(kEquipment, page + "Label_att_value_add"), "20");
    EXPECT_EQ(imageIn(kEquipment, page + "Image_equip_icon"), "pic/equipment/51001.png");
    EXPECT_EQ(textIn(kEquipment, page + "Label_taozhuang_name"), "铁套");
    EXPECT_EQ(textIn(kEquipment, page + "Label_name_2"), "布衣");
    // The member's name takes the quality colour of the equipment shown (4), not its own (3).
    const engine::Color4B colour = in<engine::ui::Text>(kEquipment, page + "Label_name_2")->getTextColor();
    EXPECT_EQ((std::vector<int>{colour.r, colour.g, colour.b}), (std::vector<int>{255, 69, 248}));
    // The third slot holds 51003, whose own quality is 2, yet its background is the purple one
    // that goes with quality 4, the quality of 51001.
    EXPECT_EQ(imageIn(kEquipment, page + "Image_diban_3"), "common/kuangd-zi.png");
    EXPECT_EQ(textIn(kEquipment, page + "Label_name_4"), "") << "a fourth slot keeps the layout's";
    EXPECT_EQ(textIn(kEquipment, page + "Label_value_1_1"), "攻击+100");
    EXPECT_EQ(textIn(kEquipment, page + "Label_value_1_2"), "")
        << "a one-attribute tier leaves its second label";
    // A percent attribute is stored as a fraction: 0.05 is shown as 5.0%, with one decimal. The
    // flat maxhp beside it keeps its whole number, 1000.
    EXPECT_EQ(textIn(kEquipment, page + "Label_value_2_1"), "攻击加成+5.0%");
    EXPECT_EQ(textIn(kEquipment, page + "Label_value_2_2"), "生命+1000");
    EXPECT_EQ(textIn(kEquipment, page + "Label_title_3"), "(4件)") << "tier titles keep the layout's text";
    EXPECT_EQ(textIn(kEquipment, page + "Label_equip_desc"), "一把铁剑");

    // The button passes on the equipment itself, 51001 with the equipment kind, and not its
    // fragment 42001.
    ASSERT_TRUE(tapIn(kEquipment, page + "Button_get"));
    // The size has to be asserted before element 0 is read below; a failed ASSERT ends the test
    // instead of indexing an empty list.
    ASSERT_EQ(openings(eUI::UI_DropinfoAcquire).size(), 1u);
    EXPECT_EQ(openings(eUI::UI_DropinfoAcquire)[0].get<DropinfoAcquireUI::Args>(0).defineid, 51001);
    EXPECT_EQ(openings(eUI::UI_DropinfoAcquire)[0].get<DropinfoAcquireUI::Args>(0).showType,
              ItemShowType::equipment);
}

// No fragment targets 51101 directly. The link runs backwards: 51001 has goldID 51101, and 42001
// has sp_target 51001, so 42001 is the fragment shown.
TEST_F(ItemInfoTest, AGoldEquipmentShowsTheFragmentOfThePieceItIsUpgradedFrom) {
    // The seven owned pieces become the left number of 7/40. The stack is given before the window
    // opens, so the first fill of the page already counts it.
    giveStacks({{42001, 7, 0}});
    const auto window = open<BaseInfoEqupiMainUI>(kEquipment, 51101, 1);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->fragID(), 42001);
    // One entry, from the single source 9001 in the getway of 42001.
    EXPECT_EQ(window->gotoData().size(), 1u);
    EXPECT_EQ(textIn(kEquipment, "//Panel_page_1//Label_name"), "铁剑碎片");
    EXPECT_EQ(textIn(kEquipment, "//Panel_page_1//Label_count_title_value"), "7/40");
    // The same slot name that page 2 writes with a line break between its characters stands here
    // on one line.
    EXPECT_EQ(textIn(kEquipment, "//Panel_page_1//Label_hurt_type"), "武器");
    EXPECT_EQ(imageIn(kEquipment, "//Panel_page_1//Image_frame"), "common/yanse_zi.png")
        << "the plain quality frame of the fragment";
    // Only the fragment comes from the lower piece; page 2 still describes the gold equipment that
    // was asked for. The treasure window differs, as the 52101 case of the next test shows.
    EXPECT_EQ(textIn(kEquipment, "//Panel_page_2//Label_name"), "金铁剑");
}

// Follows three ids through showInfo. A treasure leads to page 2 of the window for its fragment, a
// fragment leads to page 1 for exactly that fragment, and a gold treasure leads to the fragment of
// the treasure it is upgraded from.
TEST_F(ItemInfoTest, ShowInfoKeysTheTreasureWindowByFragment) {
    // The two parts get different amounts, so the count label also proves which part the page is
    // showing: 2 for 43012 and 5 for 43011.
    giveStacks({{43011, 5, 0}, {43012, 2, 0}});
    GlobalFun::showInfo(52001, ItemShowType::fabao);
    client->step();
    auto window = client->window<BaseInfoTreasureMainUI>(kTreasure);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->fragID(), 43012) << "a treasure shows its fragment with the lowest part number";
    EXPECT_EQ(window->pageView()->getCurrentPageIndex(), 1);
    EXPECT_EQ(textIn(kTreasure, "//Panel_page_1//Label_count_title_value"), "2") << "the owned count only";
    // Closing and stepping before the next showInfo makes the next case start from a newly opened
    // window, not from one still holding the previous fragment and page.
    client->close(kTreasure);
    client->step();

    // Asking for part 2 by its own id keeps part 2. The lowest-part rule applies only when the
    // request names the treasure.
    GlobalFun::showInfo(43011, ItemShowType::fabaosp);
    client->step();
    window = client->window<BaseInfoTreasureMainUI>(kTreasure);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->fragID(), 43011);
    EXPECT_EQ(window->pageView()->getCurrentPageIndex(), 0);
    EXPECT_EQ(textIn(kTreasure, "//Panel_page_1//Label_name"), "宝印·下");
    EXPECT_EQ(textIn(kTreasure, "//Panel_page_1//Label_count_title_value"), "5");
    EXPECT_EQ(textIn(kTreasure, "//Panel_page_1//Label_hurt_type"), "防御灵宝");
    client->close(kTreasure);
    client->step();

    // 52002 has goldID 52101 and 43021 has sp_target 52002, which gives 43021. Since the window is
    // keyed by that fragment, page 2 then shows 52002, the fragment's target, and not the gold
    // treasure requested.
    GlobalFun::showInfo(52101, ItemShowType::fabao);
    client->step();
    window = client->window<BaseInfoTreasureMainUI>(kTreasure);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->fragID(), 43021) << "a gold treasure is keyed by the fragment of the one it comes from";
    EXPECT_EQ(textIn(kTreasure, "//Panel_page_2//Label_name"), "旧印");
}

// Two treasures cover the rows: 52001 has two base attributes but only one that grows by level,
// and 52003 has one base attribute and an empty qhlevelvalue. Both are opened by the id of a
// fragment.
TEST_F(ItemInfoTest, TreasureAttributesFillTheRowsThroughTheValueTextAndHideTheRest) {
    open<BaseInfoTreasureMainUI>(kTreasure, 43012, 2);
    const std::string page = "//Panel_page_2//";
    // The slot name is split after each character, so four characters take four lines.
    EXPECT_EQ(textIn(kTreasure, page + "Text_Type"), "防\n御\n灵\n宝");
    EXPECT_EQ(textIn(kTreasure, page + "Label_att_name_1"), "物防");
    EXPECT_EQ(textIn(kTreasure, page + "Label_att_value_1"), "+80");
    EXPECT_EQ(textIn(kTreasure, page + "Label_att_name_2"), "物防加成");
    EXPECT_EQ(textIn(kTreasure, page + "Label_att_value_2"), "+5.0%") << "a percentage through text 110233";
    // qhlevelvalue of 52001 holds def only. The first row therefore shows its growth, while the
    // second row, defpercent, hides both the name and the value of its growth.
    EXPECT_TRUE(in(kTreasure, page + "Label_att_value_add_1")->isVisible());
    EXPECT_FALSE(in(kTreasure, page + "Label_att_name_add_2")->isVisible());
    EXPECT_FALSE(in(kTreasure, page + "Label_att_value_add_2")->isVisible());
    EXPECT_EQ(imageIn(kTreasure, page + "Image_icon"), "pic/treasure/52001.png");
    EXPECT_EQ(textIn(kTreasure, page + "Label_desc"), "防御灵宝");

    ASSERT_TRUE(tapIn(kTreasure, page + "Button_get"));
    ASSERT_EQ(openings(eUI::UI_DropinfoAcquire).size(), 1u);
    // The window was opened with fragment 43012, but the button asks for sources of the treasure,
    // 52001.
    EXPECT_EQ(openings(eUI::UI_DropinfoAcquire)[0].get<DropinfoAcquireUI::Args>(0).defineid, 52001);
    EXPECT_EQ(openings(eUI::UI_DropinfoAcquire)[0].get<DropinfoAcquireUI::Args>(0).showType,
              ItemShowType::fabao);
    // The acquire window opened by the button is closed as well, so that neither window is left
    // over when the treasure window opens for another fragment.
    client->close(eUI::UI_DropinfoAcquire);
    client->close(kTreasure);
    client->step();

    // 43031 belongs to 52003, whose only base attribute is atk. The second row has nothing to show
    // and is hidden instead of keeping the text of the layout.
    open<BaseInfoTreasureMainUI>(kTreasure, 43031, 2);
    EXPECT_TRUE(in(kTreasure, page + "Label_att_name_1")->isVisible());
    EXPECT_FALSE(in(kTreasure, page + "Label_att_name_2")->isVisible()) << "one base attribute, one row";
    EXPECT_FALSE(in(kTreasure, page + "Label_att_value_2")->isVisible());
}

TEST_F(ItemInfoTest, TheGuideFindsTheTreasureWindowsCloseButton) {
    const auto window = open<BaseInfoTreasureMainUI>(kTreasure, 43012, 1);
    ASSERT_TRUE(window);
    // The guide asks for a node by function name, the same name the locator ":getBackBtn()" uses
    // in the guide table of the next test.
    engine::Node* back = GuideTargets::find(kTreasure, "getBackBtn", *window, GuideTargetArgs());
    ASSERT_NE(back, nullptr);
    // Comparing pointers shows that the guide gets the real button of the window, and the tap
    // below then works on that node.
    EXPECT_EQ(back, in(kTreasure, "//Button_close"));
    ASSERT_TRUE(engine::ui::tap(*back));
    // The treasure window plays a closing animation, so it needs time before it counts as closed.
    // The wing window is checked without this wait.
    client->runFor(0.3);
    EXPECT_FALSE(client->isOpen(kTreasure));
}

// Checks the order of events around closing: the window must report UI_CLOSE first and only then
// tell the guide that the button it pointed at is gone.
TEST_F(ItemInfoTest, TheCloseButtonTellsTheGuideOnlyOnceTheWindowHasClosed) {
    // The text stops right after "pos": so that each use can add its own number and closing brace.
    // The delimiter named step is needed because the locator contains a bracket followed by a
    // quote, which would end a plain raw string too early.
    const std::string step =
        R"step({"command": 1, "locatorUI": 153, "locatorNode": ":getBackBtn()", "textHint": "",
                                 "cd": 0, "hand": 1, "group": 0, "func": "", "pro": 0, "pos": )step";
    // Joins the text into two steps that differ only in pos, 1 and 2. The type 7 and param 1 are
    // what checkBeginGuide(7, 1) looks for below.
    table("guide", R"([{"type": 7, "param": 1, "progress": [)" + step + "1}, " + step + "2}]}]");
    // Puts the client into the state the guide starts from: connected, in the main scene, with the
    // player's level and guide values set, the initial guide data received and the main UI
    // reported as shown. checkBeginGuide is called only after all of this.
    client->connectGameServer();
    client->enterMainScene();
    PlayerData::get().level = 1;
    PlayerData::get().guide = 1;
    client->push(PktType::SC_InitGuideData, pkt::SC_InitGuideData{});
    GuideManager::get().mainUIOnShow();

    std::vector<std::string> order;
    // Only the address of owner is used. It marks the two handlers as belonging together, so they
    // can be removed at the end without touching handlers of others.
    const int owner = 0;
    for (EvtId event : {EVT::UI_CLOSE, EVT::GUIDE_NODEHIDE}) {
        EventManager::registEvent(
            event, EventHandler([&order, event](const EventArgs& args) {
                // UI_CLOSE can come from other windows too, so it is recorded only when its first
                // argument is the treasure window. For GUIDE_NODEHIDE the test on the left is
                // already true and the arguments are not read.
                if (event == EVT::GUIDE_NODEHIDE || args.get<int>(0) == toInt(kTreasure)) {
                    order.push_back(EventManager::eventName(event));
                }
            }),
            &owner);
    }
    open<BaseInfoTreasureMainUI>(kTreasure, 43012, 1);
    // The window is opened first because the step points at a button inside it.
    ASSERT_TRUE(GuideManager::get().checkBeginGuide(7, 1));
    client->runFor(0.6);
    ASSERT_TRUE(tapIn(kTreasure, "//Button_close"));
    // The tap has started the closing animation, but neither event may have been sent yet. An
    // early report would move the guide on while the button is still on screen.
    EXPECT_TRUE(order.empty()) << "nothing is reported while the closing animation runs";
    client->runFor(0.3);
    EXPECT_EQ(order, (std::vector<std::string>{"UI_CLOSE", "GUIDE_NODEHIDE"}));
    // 1 is the pos of the first step, so a flag other than zero there means closing the window
    // completed that step.
    EXPECT_NE(GuideManager::get().getPosFlag(1), 0u) << "the step pointing at the close button is done";
    // The handlers write to the local order by reference, so they are removed here while it still
    // exists.
    for (EvtId event : {EVT::UI_CLOSE, EVT::GUIDE_NODEHIDE}) {
        EventManager::removeObjectAllFunc(event, &owner);
    }
}

// Page 2 is the wing itself and page 1 its fragment. The red marker sits on the icon of the
// current page and is absent from the other.
TEST_F(ItemInfoTest, WingWindowOpensOnThePageAskedWithItsMarkerAndShowsFourAttributes) {
    auto window = open<BaseInfoWingMainUI>(kWing, 80001, 2);
    ASSERT_TRUE(window);
    EXPECT_EQ(in<engine::ui::PageView>(kWing, "//content_pageView")->getCurrentPageIndex(), 1);
    EXPECT_TRUE(in(kWing, "//Panel_icon_wing/Panel_icon_red")->isVisible());
    EXPECT_FALSE(in(kWing, "//Panel_icon_wing_sp/Panel_icon_red")->isVisible());
    EXPECT_EQ(textIn(kWing, "//Label_wing_name"), "青羽之翼");
    EXPECT_EQ(textIn(kWing, "//Label_wing_desc"), "轻灵的羽翼");
    // Counts the visible panels. The five entries of basevalue meet four panels, so one attribute
    // has no place and must not cause an error.
    int shown = 0;
    for (int panel = 1; panel <= 4; ++panel) {
        shown += in(kWing, "//Attr_panel_" + std::to_string(panel))->isVisible() ? 1 : 0;
    }
    EXPECT_EQ(shown, 4) << "five attributes show four";
    // Here the name label carries a colon and the value a plus sign, unlike the equipment page.
    EXPECT_EQ(textIn(kWing, "//Attr_panel_1/Label_key"), "攻击:");
    EXPECT_EQ(textIn(kWing, "//Attr_panel_1/Label_value"), "+300");
    EXPECT_EQ(in(kWing, "//Wing_panel")->getChildrenCount(), 1u) << "the wing's animation";

    // A turn by button: the page number and the markers follow.
    ASSERT_TRUE(tapIn(kWing, "//Button_left"));
    // Gives the page turn time to finish before the page number and the markers are read.
    client->runFor(0.5);
    EXPECT_EQ(window->pageIndex(), 1);
    EXPECT_TRUE(in(kWing, "//Panel_icon_wing_sp/Panel_icon_red")->isVisible());
    EXPECT_FALSE(in(kWing, "//Panel_icon_wing/Panel_icon_red")->isVisible());
    // On page 1 the left button has nowhere to go, and the number must stay 1 instead of dropping
    // to 0.
    ASSERT_TRUE(tapIn(kWing, "//Button_left"));
    client->runFor(0.5);
    EXPECT_EQ(window->pageIndex(), 1) << "nothing before the first page";
}

// The fragment kind makes showInfo open page 1, which is index 0 of the page view.
TEST_F(ItemInfoTest, WingFragmentPageCountsAgainstHechengAndShowsTheEmptyHintWithoutSources) {
    GlobalFun::showInfo(47001, ItemShowType::wingsp);
    client->step();
    const auto window = client->window<BaseInfoWingMainUI>(kWing);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->pageIndex(), 1);
    EXPECT_EQ(in<engine::ui::PageView>(kWing, "//content_pageView")->getCurrentPageIndex(), 0);
    EXPECT_TRUE(in(kWing, "//Panel_icon_wing_sp/Panel_icon_red")->isVisible());
    // No fragments were given, so 0 are owned; 30 is the last part of the wing's hecheng,
    // "80001-47001-30".
    EXPECT_EQ(textIn(kWing, "//Label_wingsp_count"), "0/30");
    EXPECT_EQ(textIn(kWing, "//Label_wingsp_name"), "青羽碎片");
    // The path is built from the fragment's iconpath and icon, and the frame below follows its
    // quality, 5.
    EXPECT_EQ(imageIn(kWing, "//Image_head/Image_icon"), "icon/wings/80001.png");
    EXPECT_EQ(imageIn(kWing, "//Image_head/Image_frame"), "common/yanse_cheng.png");
    // An empty getway swaps the list for the hint: exactly one of the two is visible.
    EXPECT_TRUE(in(kWing, "//Label_empty_tip")->isVisible());
    EXPECT_FALSE(in(kWing, "//ListView_1")->isVisible());

    ASSERT_TRUE(tapIn(kWing, "//Button_close"));
    // Checked directly after the tap, with no step between, so a closing animation would make this
    // fail.
    EXPECT_FALSE(client->isOpen(kWing)) << "the wing window closes at once";
}

TEST_F(ItemInfoTest, WingSourceRowsGoOnlyByTheirGoButton) {
    // Gives 47001 the source 9001 in place of its empty getway. The table has to be set before the
    // window opens, as the list is read right after opening.
    std::string rows = R"({"47001": {"defineid": 47001, "name": "青羽碎片", "pos": "wingsp", "color": 5,
        "icon": 80001, "iconpath": "wings", "sp_target": 80001, "sp_partid": 1, "getway": [[9001]]}})";
    table("commoditys", rows);
    open<BaseInfoWingMainUI>(kWing, 80001, 1);
    auto* list = in<engine::ui::ListView>(kWing, "//ListView_1");
    ASSERT_EQ(list->getItemCount(), 1u);
    EXPECT_FALSE(in(kWing, "//Label_empty_tip")->isVisible());
    // Taps the screen position of the title instead of the title node, so the touch goes to
    // whatever takes input at that spot on the row. The row itself must not react.
    ASSERT_TRUE(
        engine::ui::tapAt(engine::ui::worldCenter(*engine::ui::findByName(list->getItem(0), "Label_title"))));
    client->step();
    EXPECT_TRUE(openings(eUI::UI_CHAPTER).empty()) << "a tap elsewhere on a row does nothing";
    // The button both opens the chapter window and closes the wing window, again without a step in
    // between.
    ASSERT_TRUE(engine::ui::tap(*engine::ui::findByName(list->getItem(0), "Button_go")));
    EXPECT_EQ(openings(eUI::UI_CHAPTER).size(), 1u);
    EXPECT_FALSE(client->isOpen(kWing));
}

}  // namespace
}  // namespace infowin
