// Awakening items: the compose views and their stack, the info window's pages, the compose window walking
// the material tree, its results and marks, and the compose and decompose messages.

#include "game/jumps/JumpsFixture.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/helper/HeroRules.h"
#include "app/public/BagPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/ScoreShopPacket.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/CommonWindowIds.h"
#include "app/ui/common/dropinfo/DropInfoJueXingUI.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"
#include "app/ui/common/dropinfo/DropinfoComposeUI.h"
#include "app/ui/common/dropinfo/DropinfoMsg.h"
#include "app/ui/midas/MidasWindowIds.h"

#include "engine/net/Codec.h"
#include "engine/ui/Controls.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TouchInput.h"

namespace jumps {
namespace {

// The tree: 41001 needs 2 x 41002, 41003 and 41004 for 2000 coins; 41002 needs four basic materials for 500;
// 41003's recipe has exactly three entries (price and two materials), so it cannot be composed.
constexpr std::uint32_t kRoot = 41001;
// The first makeID entry, with id 0, is the price and the others are materials. This recipe has
// five entries, so it gives a price of 500 and four materials.
constexpr std::uint32_t kFourSlot = 41002;
constexpr std::uint32_t kThreeEntries = 41003;
// 41005 has no makeID at all, so it ends a branch of the tree: a level showing it can only list
// sources.
constexpr std::uint32_t kBasic = 41005;

// Drives the real info and compose windows over a small material tree. Replies are pushed by hand,
// and the bag and coins are set directly, so a case decides the order in which data and replies
// arrive.
class AwakeningTest : public JumpsTest {
  protected:
    // The base goes first because table() writes into the folder of the running case, and the rows
    // below must replace the copied ones there.
    void SetUp() override {
        JumpsTest::SetUp();
        // Several rows are odd on purpose. 41001 names a material as the text "41002" and has a
        // fractional attribute, 41002 has one attribute only, 41003 names a get-way 7777 that has
        // no row, and 41009 has another pos, so it is not an awakening item.
        table("commoditys", R"({
            "41001": {"defineid": 41001, "name": "觉醒·剑", "pos": "jxcom", "color": 4, "describe": "剑之觉醒",
                      "attribute": [120.7, 35, 20, 99], "makeID": [[0, 2000], ["41002", 2], [41003, 1], [41004, 1]],
                      "getway": [[6101]]},
            "41002": {"defineid": 41002, "name": "觉醒·甲", "pos": "jxcom", "color": 3, "attribute": [10],
                      "makeID": [[0, 500], [41005, 1], [41006, 1], [41007, 1], [41008, 1]], "getway": [[6101]]},
            "41003": {"defineid": 41003, "name": "觉醒·盾", "pos": "jxcom", "color": 2,
                      "makeID": [[0, 100], [41005, 1], [41006, 1]], "getway": [[6101], [7777]]},
            "41004": {"defineid": 41004, "name": "觉醒·符", "pos": "jxcom", "color": 2, "getway": [[6101]]},
            "41005": {"defineid": 41005, "name": "原石·一", "pos": "jxcom", "color": 1, "getway": [[6101]]},
            "41006": {"defineid": 41006, "name": "原石·二", "pos": "jxcom", "color": 1, "getway": [[6101]]},
            "41007": {"defineid": 41007, "name": "原石·三", "pos": "jxcom", "color": 1, "getway": [[6101]]},
            "41008": {"defineid": 41008, "name": "原石·四", "pos": "jxcom", "color": 8, "getway": [[6101]]},
            "41009": {"defineid": 41009, "name": "杂物", "pos": "nomalcom", "color": 1}})");
        // Only 6101 exists, so any awakening item with a usable source lists exactly one row.
        // Limit 0 keeps that row free of the level gate.
        table("getWay", R"({
            "6101": {"defineid": 6101, "name": "充值", "desc": "进行钻石充值", "icon": 140, "limit": 0, "uiid": 83}})");
        // Only the windows that the two awakening windows lead to are replaced. The info and
        // compose windows themselves stay real, so their nodes can be tapped and read.
        recordWindows({eUI::UI_DropinfoAcquire, eUI::UI_MidasShortcutUI, eUI::UI_CHARGE});
        // This is the lowest level at which the gated shortcut opens. A case that needs it closed
        // goes one below, to 29.
        setLevel(kGateLevel);
    }

    // Writes the balance straight into the player data and pushes no packet, so a case can change
    // it while a window is open and the next tap on compose works with the new value.
    void setCoins(double coins) { PlayerData::get().MoneyBag[RewardType::bind] = coins; }

    std::shared_ptr<DropInfoJueXingUI> info() {
        return client->window<DropInfoJueXingUI>(eUI::UI_DropInfoJueXing);
    }
    std::shared_ptr<DropinfoComposeUI> composer() {
        return client->window<DropinfoComposeUI>(eUI::UI_DropinfoCompose);
    }

    // Tests what a player would see: the node and all its parents must be visible, since a hidden
    // panel leaves the flags of its children untouched. A path that finds no node counts as not
    // shown.
    bool shown(std::string_view path) {
        engine::Node* node = client->find(path);
        if (node == nullptr) {
            return false;
        }
        for (const engine::Node* step = node; step != nullptr; step = step->getParent()) {
            if (!step->isVisible()) {
                return false;
            }
        }
        return true;
    }

    // The row of heads, one for each level walked down. It is searched for inside the compose
    // window's own tree and comes back null when that window is not open or the node is not a
    // list.
    engine::ui::ListView* levels() {
        auto window = composer();
        return window ? dynamic_cast<engine::ui::ListView*>(
                            engine::ui::findByName(window->frameNode.get(), "//ListView_level"))
                      : nullptr;
    }

    // Level 0 is the root's head. The bound is checked before getItem, so a level that is not in
    // the row gives false instead of reading past the end.
    bool tapHead(std::size_t level) {
        engine::ui::ListView* row = levels();
        return row != nullptr && level < row->getItemCount() && engine::ui::tap(*row->getItem(level));
    }

    // Every mark request sent since the last read of the connection, in order.
    std::vector<pkt::CS_MarkItem> marksSent() {
        std::vector<pkt::CS_MarkItem> marks;
        // Taking the frames empties the connection's record, frames of other types included. Cases
        // therefore call this once before a tap, ignoring the result, so that the next call
        // returns only what the tap sent.
        for (const engine::net::Frame& frame : client->peer().takeSentFrames()) {
            pkt::CS_MarkItem mark;
            std::string error;
            // The type is compared first, so other payloads are never decoded as marks. A mark
            // that fails to decode is left out and shows up as a wrong count in the caller.
            if (frame.typeId == packetId(PktType::CS_MarkItem) &&
                engine::net::decodePayload(frame.payload, mark, error)) {
                marks.push_back(mark);
            }
        }
        return marks;
    }

    // Plays the server's success reply, which carries nothing but the id. It does not touch the
    // bag, so a case that expects new counts must call giveItems before it.
    void pushComposed(std::uint32_t id) {
        pkt::SC_JxItemCOmposeRet reply;
        reply.defineid = id;
        client->push(PktType::SC_JxItemCOmposeRet, reply);
    }
};

TEST_F(AwakeningTest, ComposeViewsReadTheRecipeAndTouchNoState) {
    giveItems({{kFourSlot, 1}, {kRoot, 3}});
    // One level is put on the stack beforehand so that the size check has something to lose: a
    // makeData that pushed would give 2, one that cleared would give 0.
    DropinfoComposeData::get().insert(DropinfoComposeData::makeData(kBasic, 1));
    const ComposeView root = DropinfoComposeData::makeData(kRoot, 1);
    EXPECT_EQ(DropinfoComposeData::get().size(), 1u) << "makeData leaves the stack alone";
    EXPECT_EQ(InventoryData::get().GetItemCount(ItemShowType::jxcom, kRoot), 3);
    EXPECT_TRUE(root.isCompose);
    // Taken from the entry [0, 2000]. The remaining three of the four recipe entries become the
    // materials, in recipe order.
    EXPECT_EQ(root.price, 2000);
    EXPECT_EQ(root.item.haveCount, 3);
    EXPECT_EQ(root.item.shouldCount, 1);
    ASSERT_EQ(root.materials.size(), 3u);
    EXPECT_EQ(root.materials[0].defineid, kFourSlot) << "a material id written as text";
    EXPECT_EQ(root.materials[0].shouldCount, 2);
    EXPECT_EQ(root.materials[0].haveCount, 1);
    EXPECT_EQ(root.materials[2].haveCount, 0);
    // One 41002 is held where two are needed, and neither 41003 nor 41004 is held, so the recipe
    // falls short on every material.
    EXPECT_FALSE(root.materialsEnough());

    EXPECT_EQ(DropinfoComposeData::makeData(kFourSlot, 2).materials.size(), 4u);
    // The needed count is simply what the caller passes in; it does not come from the item's row.
    EXPECT_EQ(DropinfoComposeData::makeData(kFourSlot, 2).item.shouldCount, 2);
    const ComposeView three = DropinfoComposeData::makeData(kThreeEntries, 1);
    EXPECT_FALSE(three.isCompose) << "a recipe of exactly three entries";
    // The row does name two materials, 41005 and 41006, but a view that cannot be composed leaves
    // them out rather than offering a partial recipe.
    EXPECT_TRUE(three.materials.empty());
    EXPECT_FALSE(DropinfoComposeData::makeData(99999, 1).isCompose) << "an item without a row";
}

TEST_F(AwakeningTest, TheStackHoldsLevelsAndRereadsCountsOnRequest) {
    DropinfoComposeData& stack = DropinfoComposeData::get();
    stack.insert(DropinfoComposeData::makeData(kRoot, 1));
    stack.insert(DropinfoComposeData::makeData(kFourSlot, 2));
    stack.insert(DropinfoComposeData::makeData(kBasic, 1));
    ASSERT_EQ(stack.size(), 3u);
    // getData counts levels from 1, so both 0 and size + 1 give null. The compose window's
    // curItemIndex counts from 0, which makes its index 1 the level 2 here.
    EXPECT_EQ(stack.getData(2)->item.defineid, kFourSlot);
    EXPECT_EQ(stack.getData(0), nullptr);
    EXPECT_EQ(stack.getData(4), nullptr);
    giveItems({{kFourSlot, 2}, {41005, 1}});
    EXPECT_EQ(stack.getData(1)->materials[0].haveCount, 0) << "counts are kept until asked again";
    stack.updateData(1);
    EXPECT_EQ(stack.getData(1)->materials[0].haveCount, 2);
    // giveItems states the whole holding instead of adding to it, so an empty list takes away the
    // two 41002 given above.
    giveItems({});
    stack.updateData(1);
    EXPECT_EQ(stack.getData(1)->materials[0].haveCount, 0) << "no longer held";
    // The argument is the level to keep: everything above it goes. With three levels, remove(1)
    // leaves only the root, and remove(5) on a stack of one finds nothing to drop.
    stack.remove(1);
    EXPECT_EQ(stack.size(), 1u);
    stack.remove(5);
    EXPECT_EQ(stack.size(), 1u);
    stack.clearData();
    EXPECT_EQ(stack.size(), 0u);
}

TEST_F(AwakeningTest, TheHelperLibraryAsksTheComposeViews) {
    giveItems({{41005, 1}, {41006, 1}, {41007, 1}, {41008, 1}});
    // Exactly the price of 41002, so this also fixes the boundary: 500 coins are enough for 500,
    // and 499 below are not.
    setCoins(500);
    EXPECT_TRUE(GlobalFun::getJXComIsCompose(kFourSlot));
    // None of the root's own materials is held and 500 coins are far below its price of 2000. The
    // answer still is true, because it looks one step down at 41002.
    EXPECT_TRUE(GlobalFun::getJXComIsCompose(kRoot)) << "its first missing material can be made";
    setCoins(499);
    EXPECT_FALSE(GlobalFun::getJXComIsCompose(kFourSlot)) << "only the coins are short";
    // Both of its materials are held and 499 coins cover its price of 100, so only the length of
    // the recipe can make this false.
    EXPECT_FALSE(GlobalFun::getJXComIsCompose(kThreeEntries));
}

TEST_F(AwakeningTest, TheInfoWindowShowsTheButtonsOfItsPage) {
    struct Case {
        std::uint32_t id;
        int page;
        std::vector<bool> buttons;  // OK, equip, get, compose
    };
    // Page 1 offers OK, page 2 equip and page 3 the ways to obtain the item. The fourth case
    // repeats page 3 with an item that cannot be composed, where the compose button must be
    // missing.
    for (const Case& page :
         {Case{kRoot, 1, {true, false, false, false}}, Case{kRoot, 2, {false, true, false, false}},
          Case{kRoot, 3, {false, false, true, true}}, Case{kThreeEntries, 3, {false, false, true, false}}}) {
        SCOPED_TRACE(std::to_string(page.id) + " page " + std::to_string(page.page));
        client->open(eUI::UI_DropInfoJueXing,
                     DropInfoJueXingUI::Args{.defineid = page.id, .pageType = page.page, .slot = 2});
        const std::vector<bool> buttons{shown("//Button_ok"), shown("//Button_equip"), shown("//Button_get"),
                                        shown("//Button_compose")};
        EXPECT_EQ(buttons, page.buttons);
        auto* get = client->find("//Button_get");
        if (page.id == kThreeEntries) {
            EXPECT_FLOAT_EQ(get->getPositionX(), get->getParent()->getContentSize().width / 2)
                << "the get button alone moves to the centre";
        } else {
            // With compose beside it, or on a page that hides it, the get button keeps its place
            // at 150. Only the case where it stands alone moves it.
            EXPECT_FLOAT_EQ(get->getPositionX(), 150);
        }
        client->close(eUI::UI_DropInfoJueXing);
        client->step();
    }

    giveItems({{kRoot, 4}});
    client->open(eUI::UI_DropInfoJueXing, DropInfoJueXingUI::Args{.defineid = kRoot});
    EXPECT_EQ(info()->pageType(), 1) << "page 1 when none is given";
    // The attribute is 120.7 in the table. The fraction is cut off, as rounding would have given
    // 121.
    EXPECT_EQ(client->text("//Label_attr_1"), "生命 +120");
    EXPECT_EQ(client->text("//Label_attr_2"), "攻击 +35");
    EXPECT_EQ(client->text("//Label_attr_3"), "防御 +20");
    EXPECT_EQ(client->text("//Label_have_value"), "4");
    EXPECT_EQ(client->text("//Label_desc"), "剑之觉醒");
    EXPECT_EQ(client->text("//Label_mark_name"), "觉醒·剑");
    client->close(eUI::UI_DropInfoJueXing);
    client->step();
    // 41002 lists a single attribute, so asking for its second one runs past the end of the row's
    // list.
    client->open(eUI::UI_DropInfoJueXing, DropInfoJueXingUI::Args{.defineid = kFourSlot});
    EXPECT_EQ(client->text("//Label_attr_2"), "攻击 +0") << "a missing attribute shows 0";
}

TEST_F(AwakeningTest, TheEquipPageEquipsIntoTheHerosSlotAndClosesOnceEquipped) {
    client->open(eUI::UI_DropInfoJueXing,
                 DropInfoJueXingUI::Args{.defineid = kRoot, .pageType = 2, .slot = 3});
    // The hero does not come with the window's arguments but with this event, so it has to be sent
    // after the window opened and before the tap, or the request would have no hero to name.
    EventManager::sendEvent(EVT::OPEN_JXITEM_DATA, std::string("hero-9"));
    ASSERT_TRUE(client->tap("//Button_equip"));
    const auto sent = client->lastSent<pkt::CS_PartnerAddJXItem>(PktType::C2S_PartnerAddJXItem);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->uuid, "hero-9");
    // The field carries the slot, 3 from the arguments, and not the id of the item.
    EXPECT_EQ(sent->jxitem, 3u);
    EXPECT_TRUE(client->isOpen(eUI::UI_DropInfoJueXing)) << "it waits for the hero update";
    // This event closes the window at once, so no time has to run before the check, unlike a close
    // by button.
    EventManager::sendEvent(EVT::CLOSE_JXITEM);
    EXPECT_FALSE(client->isOpen(eUI::UI_DropInfoJueXing));
}

TEST_F(AwakeningTest, CloseRedrawsTheAwakeningTabButOkOnlyCloses) {
    watch({EVT::UPDATE_JUEXING_UI});
    client->open(eUI::UI_DropInfoJueXing, DropInfoJueXingUI::Args{.defineid = kRoot});
    ASSERT_TRUE(client->tap("//Button_ok"));
    // Lets the closing animation run out. Only after it is the window gone, and only then would a
    // late redraw event have been seen.
    client->runFor(0.3);
    EXPECT_FALSE(client->isOpen(eUI::UI_DropInfoJueXing));
    EXPECT_TRUE(events.empty());
    client->open(eUI::UI_DropInfoJueXing, DropInfoJueXingUI::Args{.defineid = kRoot});
    ASSERT_TRUE(client->tap("//Button_close"));
    EXPECT_TRUE(events.empty()) << "only after the closing animation";
    client->runFor(0.3);
    EXPECT_FALSE(client->isOpen(eUI::UI_DropInfoJueXing));
    // The same wait after the close button brings exactly one redraw event, which shows that the
    // silence after OK was not just a matter of timing.
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(AwakeningTest, TheSourcePageLeadsToSourcesAndToTheComposeWindow) {
    client->open(eUI::UI_DropInfoJueXing, DropInfoJueXingUI::Args{.defineid = kRoot, .pageType = 3});
    ASSERT_TRUE(client->tap("//Button_get"));
    std::vector<Opened> opened = takeOpened();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].id, eUI::UI_DropinfoAcquire);
    // The source window gets the item together with its kind. That window refuses to open when it
    // has neither a kind nor a reward type.
    EXPECT_EQ(opened[0].args.get<DropinfoAcquireUI::Args>(0).defineid, kRoot);
    EXPECT_EQ(opened[0].args.get<DropinfoAcquireUI::Args>(0).showType, ItemShowType::jxcom);

    // The info window keeps the value of this event and hands it on when it opens the compose
    // window, so it must arrive before the tap on compose.
    EventManager::sendEvent(EVT::JUEXING_HECHENG_ENTERTYPE, 2);
    ASSERT_TRUE(client->tap("//Button_compose"));
    auto window = composer();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->enterType(), 2);
    // The search starts at the info window's own frame, so a node of the same name in the compose
    // window on top cannot answer for it.
    EXPECT_FALSE(engine::ui::findByName(info()->frameNode.get(), "//Panel_mark")->isVisible())
        << "the info window's mark panel hides while composing";
    EventManager::sendEvent(EVT::JUEXING_HECHENG_ENTERTYPE);
    EXPECT_EQ(info()->enterType(), 1) << "an absent value counts as 1";

    // Both windows are open, and the tap reaches the upper one: the compose window closes and the
    // info window stays.
    ASSERT_TRUE(client->tap("//Button_close"));
    client->runFor(0.3);
    EXPECT_FALSE(client->isOpen(eUI::UI_DropinfoCompose));
    // Leaving the compose window by hand keeps the page. Only composing the root turns it to the
    // equip page.
    EXPECT_EQ(info()->pageType(), 3);
    EXPECT_TRUE(engine::ui::findByName(info()->frameNode.get(), "//Panel_mark")->isVisible());
    EXPECT_EQ(DropinfoComposeData::get().size(), 0u) << "the stack empties with the window";
}

TEST_F(AwakeningTest, TheInfoWindowsMarkBoxFollowsOnlyTheNotice) {
    client->open(eUI::UI_DropInfoJueXing, DropInfoJueXingUI::Args{.defineid = kRoot});
    auto* box = dynamic_cast<engine::ui::CheckBox*>(client->find("//CheckBox_mark"));
    ASSERT_NE(box, nullptr);
    // Drops whatever was sent while the window opened, so that the count below belongs to the tap
    // alone.
    marksSent();
    ASSERT_TRUE(client->tap("//CheckBox_mark"));
    std::vector<pkt::CS_MarkItem> marks = marksSent();
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].id, kRoot);
    EXPECT_EQ(marks[0].flag, 1);
    EXPECT_FALSE(box->isSelected()) << "the box waits for the mark list";
    // The flag stands before the id in this packet: 1 means marked. The notice, not the tap, is
    // what ticks the box.
    client->push(PktType::SC_MarkItem, pkt::SC_MarkItem{1, kRoot});
    EXPECT_TRUE(box->isSelected());
    ASSERT_TRUE(client->tap("//CheckBox_mark"));
    marks = marksSent();
    ASSERT_EQ(marks.size(), 1u);
    // The flag asks for the opposite of what the box shows. It is ticked now, so the tap asks to
    // unmark, and the tick remains until a notice says otherwise.
    EXPECT_EQ(marks[0].flag, 0);
    EXPECT_TRUE(box->isSelected());
}

TEST_F(AwakeningTest, WalkingDownTheTreeAndBackUp) {
    client->open(eUI::UI_DropinfoCompose, DropinfoComposeUI::Args{.rootId = kRoot, .enterType = 1});
    auto window = composer();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->curItemIndex(), 0u);
    EXPECT_EQ(window->headCount(), 1u);
    EXPECT_TRUE(shown("//Panel_slot3"));
    EXPECT_FALSE(shown("//Panel_slot4"));
    EXPECT_FALSE(shown("//Panel_source"));
    // Counts read as held/needed. The root was opened for one piece and none is in the bag.
    EXPECT_EQ(client->text("//Label_item_count"), "0/1");
    EXPECT_EQ(client->text("//Label_price"), "2000");
    EXPECT_EQ(client->text("//Panel_slot3//Panel_slot_1//Label_slot_count"), "0/2");
    // A level that can be composed shows a fixed text beside the mark box, because the mark there
    // stands for its materials. A basic material shows its own name instead, as checked further
    // down.
    EXPECT_EQ(client->text("//Label_mark"), gamedata::getConsStr(110988));

    ASSERT_TRUE(client->tap("//Panel_slot3//Panel_slot_1"));
    EXPECT_EQ(window->curItemIndex(), 1u);
    EXPECT_EQ(window->headCount(), 2u);
    // The stack and the row of heads grow and shrink together: one entry and one head for each
    // level.
    EXPECT_EQ(DropinfoComposeData::get().size(), 2u);
    EXPECT_TRUE(shown("//Panel_slot4")) << "four materials take the four-slot row";
    EXPECT_FALSE(shown("//Panel_slot3"));
    // The root's recipe asks for two 41002, and that number travels along as the needed count of
    // the new level.
    EXPECT_EQ(client->text("//Label_item_count"), "0/2") << "needed as the level above needs it";

    ASSERT_TRUE(client->tap("//Panel_slot4//Panel_slot_1"));
    EXPECT_EQ(window->curItemIndex(), 2u);
    EXPECT_TRUE(shown("//Panel_source")) << "a basic material shows its sources";
    EXPECT_FALSE(shown("//Panel_compose"));
    EXPECT_TRUE(shown("//Label_extra"));
    EXPECT_EQ(client->text("//Label_mark"), "原石·一");
    ASSERT_EQ(window->sources().size(), 1u);
    EXPECT_EQ(window->sources()[0].title, "充值");

    // Only the current head carries the selection mark; touching it does nothing.
    engine::ui::ListView* row = levels();
    for (std::size_t level = 0; level < row->getItemCount(); ++level) {
        EXPECT_EQ(engine::ui::findByName(row->getItem(level), "//Image_head_select")->isVisible(),
                  level == 2);
    }
    tapHead(2);
    EXPECT_EQ(window->curItemIndex(), 2u);
    EXPECT_EQ(window->headCount(), 3u);

    // Back gives up one level, the last one, and shows the one before it.
    ASSERT_TRUE(client->tap("//Button_back"));
    EXPECT_EQ(window->curItemIndex(), 1u);
    EXPECT_EQ(window->headCount(), 2u);
    EXPECT_EQ(DropinfoComposeData::get().size(), 2u);

    // Goes down again, this time to 41006, so that three levels are open and the tap on head 0 has
    // to drop two at once.
    ASSERT_TRUE(client->tap("//Panel_slot4//Panel_slot_2"));
    ASSERT_TRUE(tapHead(0));
    EXPECT_EQ(window->curItemIndex(), 0u);
    EXPECT_EQ(window->headCount(), 1u) << "every later head goes";
    EXPECT_EQ(DropinfoComposeData::get().size(), 1u);
    EXPECT_TRUE(shown("//Panel_slot3"));

    // A level of three recipe entries cannot be composed: its sources show.
    ASSERT_TRUE(client->tap("//Panel_slot3//Panel_slot_2"));
    EXPECT_TRUE(shown("//Panel_source"));
    // Level 2 of the stack is the window's index 1, the level just entered. It sits on the stack
    // even though it cannot be composed.
    EXPECT_EQ(DropinfoComposeData::get().getData(2)->item.defineid, kThreeEntries);
}

TEST_F(AwakeningTest, ComposeSendsWhenBothHoldAndOtherwiseSaysWhatIsShort) {
    client->open(eUI::UI_DropinfoCompose, DropinfoComposeUI::Args{.rootId = kFourSlot, .enterType = 1});
    // 1000 coins cover the price of 500, so the materials are the only thing short and the tip
    // must be the one for materials.
    setCoins(1000);
    ASSERT_TRUE(client->tap("//Button_compose"));
    EXPECT_EQ(takeTips(), std::vector<std::string>{gamedata::getConsStr(110114)});
    EXPECT_EQ(client->sentCount(PktType::CS_JxItemCOmpose), 0u);
    // The window is opened anew after the materials are given, because a view keeps the counts it
    // was built with until they are read again.
    client->close(eUI::UI_DropinfoCompose);
    client->step();

    giveItems({{41005, 1}, {41006, 1}, {41007, 1}, {41008, 1}});
    client->open(eUI::UI_DropinfoCompose, DropinfoComposeUI::Args{.rootId = kFourSlot, .enterType = 1});
    // Now the reverse: one of each material is held, and 100 coins are short of 500. The answer is
    // the shortcut window instead of a tip.
    setCoins(100);
    EXPECT_FALSE(composer()->isComposeWithCommoditys());
    ASSERT_TRUE(client->tap("//Button_compose"));
    EXPECT_EQ(takeOpenedIds(), std::vector<WindowId>{eUI::UI_MidasShortcutUI}) << "the gold-touch shortcut";
    EXPECT_TRUE(takeTips().empty());
    // One level below the gate, the same tap gives a tip in place of the shortcut. Nothing is sent
    // in either case.
    setLevel(kGateLevel - 1);
    ASSERT_TRUE(client->tap("//Button_compose"));
    EXPECT_EQ(takeTips(), std::vector<std::string>{gamedata::getConsStr(110036)}) << "the shortcut is closed";
    EXPECT_EQ(client->sentCount(PktType::CS_JxItemCOmpose), 0u);

    setCoins(500);
    // No 41002 is held, yet the answer is true: only the four materials and the coins, here
    // exactly the price, are weighed.
    EXPECT_TRUE(composer()->isComposeWithCommoditys()) << "the level's own count plays no part";
    ASSERT_TRUE(client->tap("//Button_compose"));
    const auto sent = client->lastSent<pkt::CS_JxItemCOmpose>(PktType::CS_JxItemCOmpose);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->defineid, kFourSlot);
    EXPECT_TRUE(client->isShown(eUI::UI_WAITINGLAYER)) << "the request waits for its reply";
    EXPECT_FALSE(client->tap("//Panel_compose//Button_get")) << "nothing below the waiting layer takes a tap";
    pushComposed(kFourSlot);
    EXPECT_FALSE(client->isShown(eUI::UI_WAITINGLAYER));

    ASSERT_TRUE(client->tap("//Panel_compose//Button_get"));
    const std::vector<Opened> opened = takeOpened();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].id, eUI::UI_DropinfoAcquire);
    EXPECT_EQ(opened[0].args.get<DropinfoAcquireUI::Args>(0).defineid, kFourSlot);
}

TEST_F(AwakeningTest, ForAHeroSlotAComposedMaterialClimbsBackAndTheRootTurnsTheInfoWindow) {
    client->open(eUI::UI_DropInfoJueXing,
                 DropInfoJueXingUI::Args{.defineid = kRoot, .pageType = 3, .slot = 1});
    ASSERT_TRUE(client->tap("//Button_compose"));
    ASSERT_TRUE(client->tap("//Panel_slot3//Panel_slot_1"));
    ASSERT_EQ(composer()->curItemIndex(), 1u);

    // The bag changes before the reply, since the reply is what makes the window read the counts
    // again. In the other order the slot would still say 0/2.
    giveItems({{kFourSlot, 2}});
    pushComposed(kFourSlot);
    EXPECT_EQ(composer()->curItemIndex(), 0u);
    EXPECT_EQ(composer()->headCount(), 1u);
    EXPECT_EQ(client->text("//Panel_slot3//Panel_slot_1//Label_slot_count"), "2/2")
        << "level 0 counts re-read";

    watch({EVT::JUEXING_COMPOSE_PAGE});
    // There is no level above the root to climb to, so its reply closes the window, and the event
    // sent on the way turns the info window from page 3 to 2.
    pushComposed(kRoot);
    EXPECT_TRUE(client->isOpen(eUI::UI_DropinfoCompose)) << "the closing animation first";
    client->runFor(0.3);
    EXPECT_FALSE(client->isOpen(eUI::UI_DropinfoCompose));
    ASSERT_EQ(eventsOf(EVT::JUEXING_COMPOSE_PAGE).size(), 1u);
    EXPECT_EQ(info()->pageType(), 2);
    EXPECT_TRUE(shown("//Button_equip"));
}

TEST_F(AwakeningTest, WhileBrowsingComposingStaysOnTheLevel) {
    watch({EVT::OPEN_WJJX_DATA});
    client->open(eUI::UI_DropinfoCompose, DropinfoComposeUI::Args{.rootId = kRoot, .enterType = 2});
    ASSERT_TRUE(client->tap("//Panel_slot3//Panel_slot_1"));
    // Holds one of the two 41002 the root needs, and more 41005 than the recipe asks for. The held
    // number is shown uncapped, so the slot reads 3/1.
    giveItems({{kFourSlot, 1}, {41005, 3}});
    pushComposed(kFourSlot);
    EXPECT_EQ(composer()->curItemIndex(), 1u);
    EXPECT_EQ(takeTips(), std::vector<std::string>{"合成成功"});
    EXPECT_EQ(client->text("//Label_item_count"), "1/2");
    EXPECT_EQ(client->text("//Panel_slot4//Panel_slot_1//Label_slot_count"), "3/1");
    // Besides the tip, one event without arguments goes out, and the window stays on index 1
    // although a level above exists.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].args.empty());
}

TEST_F(AwakeningTest, MarkingAComposableLevelMarksEveryMaterial) {
    client->open(eUI::UI_DropinfoCompose, DropinfoComposeUI::Args{.rootId = kRoot, .enterType = 1});
    auto* box = dynamic_cast<engine::ui::CheckBox*>(client->find("//CheckBox_mark"));
    ASSERT_NE(box, nullptr);
    marksSent();
    ASSERT_TRUE(client->tap("//CheckBox_mark"));
    std::vector<pkt::CS_MarkItem> marks = marksSent();
    ASSERT_EQ(marks.size(), 3u);
    // One request for each material, in recipe order. The root's own id is not among them.
    EXPECT_EQ((std::vector<std::uint32_t>{marks[0].id, marks[1].id, marks[2].id}),
              (std::vector<std::uint32_t>{kFourSlot, kThreeEntries, 41004}));
    EXPECT_EQ(marks[0].flag, 1);
    EXPECT_FALSE(box->isSelected());

    // Starts from a known empty mark list, so the notices below fill it one by one and the box
    // turns only with the third.
    ShopScoreDataMgr::get().tianqiMarkInfo = std::vector<std::uint32_t>{};
    client->push(PktType::SC_MarkItem, pkt::SC_MarkItem{1, kFourSlot});
    client->push(PktType::SC_MarkItem, pkt::SC_MarkItem{1, kThreeEntries});
    EXPECT_FALSE(box->isSelected()) << "one material is not marked yet";
    client->push(PktType::SC_MarkItem, pkt::SC_MarkItem{1, 41004});
    EXPECT_TRUE(box->isSelected());
    // Sent directly instead of as a packet, so the box unticks but the stored list still holds
    // 41004. The last check of this case relies on that.
    EventManager::sendEvent(EVT::TIANQIMARK_NOTICE, false, std::int64_t{41004});
    EXPECT_FALSE(box->isSelected());

    // The third slot is 41004, which has no recipe.
    ASSERT_TRUE(client->tap("//Panel_slot3//Panel_slot_3"));
    marksSent();
    ASSERT_TRUE(client->tap("//CheckBox_mark"));
    marks = marksSent();
    ASSERT_EQ(marks.size(), 1u) << "a level without a recipe marks its own item";
    EXPECT_EQ(marks[0].id, 41004u);
    EXPECT_EQ(marks[0].flag, 0) << "41004 is on the list, so the box was ticked";
}

TEST_F(AwakeningTest, ComposeAndDecomposeReplies) {
    watch({EVT::JUEXING_COMPOSE_RESULT, EVT::USE_ITEM_CHANGED, EVT::JUEXING_FENJIE_RESULT});
    DropinfoMsg::SendCS_JxItemDepose(kRoot, 3);
    const auto request = client->lastSent<pkt::CS_JxItemDepose>(PktType::CS_JxItemDepose);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->defineid, kRoot);
    EXPECT_EQ(request->count, 3u);

    // No window is open here, so the one event comes from the message handler itself and carries
    // the id as a 64-bit number.
    pushComposed(kFourSlot);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].args.get<std::int64_t>(0), kFourSlot);

    struct Case {
        std::uint32_t id;
        std::uint32_t held;
        bool fires;
    };
    giveItems({{kRoot, 2}});
    // Two of the root are still held, none of 41002, and 41009 has a pos other than jxcom, so its
    // reply is passed over.
    for (const Case& reply : {Case{kRoot, 2, true}, Case{kFourSlot, 0, true}, Case{41009, 0, false}}) {
        SCOPED_TRACE(reply.id);
        // The list keeps growing across the loop, so without this the counts of the second case
        // would include the first.
        events.clear();
        pkt::SC_JxItemDeposeRet msg;
        msg.defineid = reply.id;
        msg.shadd = 40;
        client->push(PktType::SC_JxItemDeposeRet, msg);
        if (!reply.fires) {
            EXPECT_TRUE(events.empty()) << "not an awakening item";
            continue;
        }
        // Order matters: the bag change comes first and the decompose result second, so a listener
        // of the result finds the item change already announced.
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[0].id, EVT::USE_ITEM_CHANGED);
        const auto entry = events[0].args.get<bag::StackPtr>(0);
        // For 41002 the bag has no stack left, so the event carries an entry made for the
        // occasion, with the id and a count of 0.
        EXPECT_EQ(entry->data.defineid, reply.id);
        EXPECT_EQ(entry->data.count, reply.held) << "the last one gone carries a count of 0";
        EXPECT_EQ(events[0].args.get<std::int64_t>(1), ItemShowType::jxcom);
        EXPECT_EQ(events[1].id, EVT::JUEXING_FENJIE_RESULT);
        // The result event hands over the whole reply, so the 40 arrives as pushed.
        EXPECT_EQ(events[1].args.get<pkt::SC_JxItemDeposeRet>(0).shadd, 40u);
    }
}

}  // namespace
}  // namespace jumps
