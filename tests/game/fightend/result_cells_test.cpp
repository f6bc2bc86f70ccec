// The result cells the mode result windows share: what each shows for its arguments, and that each one
// shows its panel and hands on exactly once. Each cell binds a small layout hung under the battle window.

#include "FightEndFixture.h"

#include "app/global/GlobaVar.h"
#include "app/public/config/ConfigTypes.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/fightend/Fightend.h"

#include "engine/ui/LayoutLoader.h"

#include <functional>
#include <memory>

namespace fightendtest {
namespace {

// The money cell's layout, which the item amount shares.
constexpr std::string_view kAmountCell = R"({"type": "Node", "name": "cell", "children": [
  {"type": "Layout", "name": "Panel_Bg", "children": [
    {"type": "Text", "name": "Label_title", "text": "layout title"},
    {"type": "ImageView", "name": "ImageView_icon"},
    {"type": "Text", "name": "Label_value"},
    {"type": "Text", "name": "Label_baojilv"},
    {"type": "Text", "name": "Label_active"}]}]})";

// Both the arena and the peak road cells bind this layout. Its outer panel is Panel_root, not the
// Panel_Bg of the amount cell, so the table of line cells has to carry the panel path for each
// case.
constexpr std::string_view kArenaCell = R"({"type": "Node", "name": "cell", "children": [
  {"type": "Layout", "name": "Panel_root", "children": [
    {"type": "Text", "name": "Text_name"}, {"type": "Text", "name": "Text_countbg"},
    {"type": "Text", "name": "Text_old"}, {"type": "Text", "name": "Text_new"},
    {"type": "ImageView", "name": "Image_arrow"}]}]})";

// Image_highlight occurs once under each star panel, so a lookup must name the panel too, as in
// "//Panel_Star_2/Image_highlight". Text_1 starts with a text of its own so that a test can tell
// an untouched label from a rewritten one.
constexpr std::string_view kStarCell = R"({"type": "Node", "name": "cell", "children": [
  {"type": "Layout", "name": "Panel_Bg", "children": [
    {"type": "Layout", "name": "Panel_Star_1", "children": [{"type": "ImageView", "name": "Image_highlight"}]},
    {"type": "Layout", "name": "Panel_Star_2", "children": [{"type": "ImageView", "name": "Image_highlight"}]},
    {"type": "Layout", "name": "Panel_Star_3", "children": [{"type": "ImageView", "name": "Image_highlight"}]},
    {"type": "Text", "name": "Text_1", "text": "layout text"}]}]})";

// Panel_item has an explicit size because the icon panels are placed by its width: the x positions
// 75 and 225 expected further down follow from 300. The three icon panels repeat the same child
// names and are told apart by their parent.
constexpr std::string_view kTrainCell = R"({"type": "Node", "name": "cell", "children": [
  {"type": "Layout", "name": "Panel_root", "children": [
    {"type": "ImageView", "name": "Image_titlebg1"}, {"type": "ImageView", "name": "Image_titlebg2"},
    {"type": "Layout", "name": "Panel_text", "children": [
      {"type": "Text", "name": "Text_str1"}, {"type": "Text", "name": "Text_str2"},
      {"type": "Text", "name": "Text_str3"}]},
    {"type": "Layout", "name": "Panel_item", "size": [300, 100], "children": [
      {"type": "Layout", "name": "Panel_icon1", "children": [{"type": "ImageView", "name": "Image_iconbg"},
        {"type": "ImageView", "name": "Image_icon"}, {"type": "ImageView", "name": "Image_color"},
        {"type": "Text", "name": "Text_num"}]},
      {"type": "Layout", "name": "Panel_icon2", "children": [{"type": "ImageView", "name": "Image_iconbg"},
        {"type": "ImageView", "name": "Image_icon"}, {"type": "ImageView", "name": "Image_color"},
        {"type": "Text", "name": "Text_num"}]},
      {"type": "Layout", "name": "Panel_icon3", "children": [{"type": "ImageView", "name": "Image_iconbg"},
        {"type": "ImageView", "name": "Image_icon"}, {"type": "ImageView", "name": "Image_color"},
        {"type": "Text", "name": "Text_num"}]}]},
    {"type": "Layout", "name": "Panel_exp", "children": [{"type": "Text", "name": "Text_exp"}]},
    {"type": "Text", "name": "Text_nonew"}]}]})";

// The three amounts start as "-" so that a label the cell never wrote can be told from one it set
// to "0". Text_1 carries a text for the same reason.
constexpr std::string_view kDailyCell = R"({"type": "Node", "name": "cell", "children": [
  {"type": "Layout", "name": "Panel_Bg", "children": [
    {"type": "Text", "name": "Text_1", "text": "layout note"},
    {"type": "Layout", "name": "Panel_icon", "children": [{"type": "ImageView", "name": "Image_bg"},
      {"type": "ImageView", "name": "Icon"}, {"type": "ImageView", "name": "board"}]},
    {"type": "Text", "name": "text_base", "text": "-"}, {"type": "Text", "name": "text_extral", "text": "-"},
    {"type": "Text", "name": "text_total", "text": "-"}]}]})";

// The palette entries are Color3B while a label reports its text colour as Color4B, so expected
// values need full alpha before the two can be compared.
engine::Color4B opaque(Color3B colour) {
    return {colour.r, colour.g, colour.b, 255};
}

// A test builds a cell through cell() and then looks at it through at(), textAt() and shown(),
// which search only the cell added last. Once a second cell is made, the first can no longer be
// reached through these helpers.
class ResultCellsTest : public FightEndTest {
  public:
    // The cell's layout, hung under the battle window so that its actions run; a binder over it.
    WidgetBinder cell(std::string_view json) {
        std::shared_ptr<GameUI> window = client().window(eUI::UI_BATTLE);
        engine::Node::Ptr node = engine::ui::LayoutLoader::loadFromJsonText(json, "test cell");
        EXPECT_TRUE(node) << "the test layout reads";
        window->frameNode->addChild(node);
        // Keeps a reference to the root and makes it the one that the lookups below search.
        nodes_.push_back(node);
        return WidgetBinder(*window, *node, "test cell");
    }
    // Misses are read from the window, not from a binder, so one check at the end of a test can
    // speak for the several cells built in it.
    std::vector<std::string> misses() { return client().window(eUI::UI_BATTLE)->bindMisses(); }
    engine::Node* at(std::string_view path) { return engine::ui::findByName(nodes_.back().get(), path); }
    std::string textAt(std::string_view path) {
        auto* label = dynamic_cast<engine::ui::Text*>(at(path));
        return label == nullptr ? "<none>" : label->getString();
    }
    bool shown(std::string_view path) {
        engine::Node* node = at(path);
        // A missing node counts as not shown. EXPECT_FALSE(shown(...)) therefore also passes on a
        // mistyped path; the bindMisses check or a matching positive check has to cover that.
        return node != nullptr && node->isVisible();
    }
    bool errorLogged(std::string_view part) {
        // Matches a part of the message, at Error level only. Lines stay in the log until it is
        // cleared, so a test that expects a message from a later cell should clear the log first.
        for (const auto& line : client().log().lines()) {
            if (line.level == engine::log::Level::Error && line.text.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    FightEndCellUI::Callback counting() {
        // The callback holds a pointer to the fixture, and every cell made with it raises the same
        // counter.
        return [this] { ++handedOn; };
    }

    std::vector<engine::Node::Ptr> nodes_;
    // Counts across all cells of one test. A test either resets it before the next cell or expects
    // the running total.
    int handedOn = 0;
};

TEST_F(ResultCellsTest, EveryLineCellShowsItsPanelAndHandsOnOnce) {
    struct Case {
        const char* name;
        std::string_view layout;
        const char* panel;
        // Whether the constructor hides the panel until action() runs; of the cells listed here
        // only the arena one leaves it visible.
        bool startsHidden;
        // Returns the base type so that one loop can drive cells whose constructors take different
        // arguments.
        std::function<std::unique_ptr<FightEndCellUI>(FightEndCellUI::Callback, WidgetBinder&)> make;
    };
    const std::vector<Case> cases{
        {"item amount", kAmountCell, "//Panel_Bg", true,
         [](auto done, WidgetBinder& b) {
             return std::make_unique<FightEndGainCommodityUI>(done, b, 40100, "3");
         }},
        {"fragment", kAmountCell, "//Panel_Bg", true,
         [](auto done, WidgetBinder& b) { return std::make_unique<FightEndFragmentUI>(done, b, 46301); }},
        {"tower reward", kAmountCell, "//Panel_Bg", true,
         [](auto done, WidgetBinder& b) {
             return std::make_unique<FightendJXTZRewardUI>(done, b, RewardType::commodity, 40100, 2);
         }},
        {"arena", kArenaCell, "//Panel_root", false,
         [](auto done, WidgetBinder& b) { return std::make_unique<FightEndArenaUI>(done, b, "对手", 9, 4); }},
        {"peak road", kArenaCell, "//Panel_root", true,
         [](auto done, WidgetBinder& b) {
             return std::make_unique<FightEndPeakRoadInfoUI>(done, b, "对手", "300");
         }},
        {"training", kTrainCell, "//Panel_root", true,
         [](auto done, WidgetBinder& b) {
             return std::make_unique<FightEndTrainInfoUI>(
                 done, b, std::vector<std::string>{"条件"},
                 std::vector<FightEndTrainInfoUI::Reward>{{RewardType::commodity, 40100, 2}}, "80");
         }},
    };
    for (const Case& c : cases) {
        // The counter is shared, so without the reset the second case would already see 2.
        handedOn = 0;
        WidgetBinder binder = cell(c.layout);
        std::unique_ptr<FightEndCellUI> made = c.make(counting(), binder);
        EXPECT_EQ(shown(c.panel), !c.startsHidden) << c.name;
        // No frames are run between action() and the checks: these cells must show their panel and
        // hand on within the call itself.
        made->action();
        EXPECT_TRUE(shown(c.panel)) << c.name;
        EXPECT_EQ(handedOn, 1) << c.name;
        // A second request to go on must be ignored, or the step after this cell would be started
        // twice.
        made->nextAction();
        EXPECT_EQ(handedOn, 1) << c.name << " hands on once";
    }
    EXPECT_TRUE(misses().empty()) << ::testing::PrintToString(misses());
}

TEST_F(ResultCellsTest, ItemAmountTitleFollowsTheItemRow) {
    struct Case {
        std::int64_t item;
        std::string title;
        bool icon;
        const char* logged;
    };
    // Three outcomes: a known id gives its name and icon; an id without a row shows the number
    // itself and hides the icon; id 0 leaves the layout's title and icon as they were. The last
    // two log an error.
    const std::vector<Case> cases{
        {40100, "体力药水", true, nullptr},
        {99999, "99999", false, "commodity 99999 has no commoditys row"},
        {0, "layout title", true, "the commodity id : 0 not configured"},
    };
    for (const Case& c : cases) {
        // Removes the messages of the previous case, so a match below can only come from this one.
        client().log().clear();
        WidgetBinder binder = cell(kAmountCell);
        FightEndGainCommodityUI made(counting(), binder, c.item, "7");
        EXPECT_EQ(textAt("//Label_title"), c.title) << c.item;
        EXPECT_EQ(shown("//ImageView_icon"), c.icon) << c.item;
        EXPECT_EQ(textAt("//Label_value"), "7") << c.item;
        // A null entry means no message is looked for, not that the log must be empty.
        if (c.logged != nullptr) {
            EXPECT_TRUE(errorLogged(c.logged)) << c.item;
        }
    }
}

TEST_F(ResultCellsTest, CritTextTakesTheQualityColourCountedFromWhite) {
    struct Case {
        int colour;
        engine::Color4B shown;
    };
    // The palette index is the colour's distance from White, so Purple lands on 3 and Orange on 4.
    // Values outside the range are clamped: 0 takes the first entry and 12 takes entry 7.
    const std::vector<Case> cases{
        {gamedata::ColorType::White, opaque(GlobaVar::COLOR_ARRAY[0])},
        {gamedata::ColorType::Purple, opaque(GlobaVar::COLOR_ARRAY[3])},
        {gamedata::ColorType::Orange, opaque(GlobaVar::COLOR_ARRAY[4])},
        {0, opaque(GlobaVar::COLOR_ARRAY[0])},
        {12, opaque(GlobaVar::COLOR_ARRAY[7])},
    };
    for (const Case& c : cases) {
        WidgetBinder binder = cell(kAmountCell);
        FightEndGainMoneyUI made(counting(), binder, FightEndGainMoneyUI::Kind{MoneyType::wm, std::nullopt},
                                 "9", std::nullopt, std::string("暴击"), c.colour);
        auto* crit = dynamic_cast<engine::ui::Text*>(at("//Label_baojilv"));
        ASSERT_NE(crit, nullptr);
        EXPECT_EQ(crit->getTextColor(), c.shown) << "colour " << c.colour;
        EXPECT_FALSE(shown("//Label_active")) << "no activity text";
    }
}

TEST_F(ResultCellsTest, FragmentLineNamesTheFragmentOrSaysNoneWasTaken) {
    {
        WidgetBinder binder = cell(kAmountCell);
        // Id 0 stands for no fragment taken: the title alone carries the message, and the amount
        // and icon are hidden.
        FightEndFragmentUI none(counting(), binder, 0);
        EXPECT_EQ(textAt("//Label_title"), "未能抢夺到碎片");
        EXPECT_FALSE(shown("//Label_value"));
        EXPECT_FALSE(shown("//ImageView_icon"));
    }
    // A fresh cell is needed, since the one above has its value and icon hidden already.
    WidgetBinder binder = cell(kAmountCell);
    FightEndFragmentUI taken(counting(), binder, 46301);
    EXPECT_EQ(textAt("//Label_title"), "抢夺到碎片：");
    EXPECT_EQ(textAt("//Label_value"), "破军印·上");
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(at("//Label_value"))->getTextColor(),
              opaque(GlobaVar::COLOR_ARRAY[4]))
        << "quality 5 is orange";
    EXPECT_TRUE(shown("//ImageView_icon"));
    EXPECT_EQ(dynamic_cast<engine::ui::ImageView*>(at("//ImageView_icon"))->getRenderFile(),
              "icon/treasure_fragment/15001.png");
}

TEST_F(ResultCellsTest, ArenaRanksShowOnlyWhenTheRankImproved) {
    struct Case {
        std::int64_t oldRank, newRank;
        bool shownRanks;
    };
    // A smaller number is a better rank: 10 to 5 is a gain, while an equal rank (5 to 5) and a
    // drop (3 to 8) both hide the two ranks, their background and the arrow.
    for (const Case& c : std::vector<Case>{{10, 5, true}, {5, 5, false}, {3, 8, false}}) {
        WidgetBinder binder = cell(kArenaCell);
        FightEndArenaUI made(counting(), binder, "对手", c.oldRank, c.newRank);
        for (const char* part : {"//Text_countbg", "//Text_old", "//Text_new", "//Image_arrow"}) {
            EXPECT_EQ(shown(part), c.shownRanks) << c.oldRank << " to " << c.newRank << ": " << part;
        }
        // The opponent's name appears in all three cases, whatever the ranks did.
        EXPECT_EQ(textAt("//Text_name"), "对手");
    }
}

TEST_F(ResultCellsTest, EvaluationLineIsTheCellNodeItself) {
    // The label is the root of the layout, so the checks read nodes_.back() directly instead of
    // searching for a child.
    WidgetBinder label = cell(R"({"type": "Text", "name": "label_pingjia", "text": "old"})");
    FightEndPingJiaUI line(counting(), label, "评价");
    EXPECT_FALSE(nodes_.back()->isVisible());
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(nodes_.back().get())->getString(), "评价");
    line.action();
    EXPECT_TRUE(nodes_.back()->isVisible());
    EXPECT_EQ(handedOn, 1);

    client().log().clear();
    WidgetBinder panel = cell(R"({"type": "Layout", "name": "not_a_label"})");
    FightEndPingJiaUI misplaced(counting(), panel, "评价");
    EXPECT_TRUE(errorLogged("is no text label")) << "a layout fault is logged";
    misplaced.action();
    // The count goes from 1 to 2 because it is not reset here. A cell that cannot show its text
    // must still hand on, or the cells after it would never run.
    EXPECT_EQ(handedOn, 2) << "and the chain goes on";
}

TEST_F(ResultCellsTest, MvpLineShowsOneOrTwoNames) {
    struct Case {
        std::vector<std::string> names;
        std::string shown;
    };
    // Only one or two names are shown, two of them on separate lines. With none or three the label
    // is emptied, so the layout's own text does not remain either.
    const std::vector<Case> cases{
        {{}, ""}, {{"甲"}, "甲"}, {{"甲", "乙"}, "甲\n乙"}, {{"甲", "乙", "丙"}, ""}};
    for (const Case& c : cases) {
        WidgetBinder binder = cell(R"({"type": "Node", "name": "Panel_Mvp", "children": [
            {"type": "Text", "name": "Text_Mvp", "text": "layout"}]})");
        FightEndDragonMvpUI made(counting(), binder, c.names);
        EXPECT_EQ(textAt("Text_Mvp"), c.shown) << c.names.size() << " names";
    }
}

TEST_F(ResultCellsTest, PlainStarRowLeavesTheDescriptionAlone) {
    WidgetBinder binder = cell(kStarCell);
    FightEndStar2UI stars(counting(), binder, 2);
    EXPECT_TRUE(shown("//Panel_Star_2/Image_highlight"));
    EXPECT_FALSE(shown("//Panel_Star_3/Image_highlight"));
    EXPECT_EQ(textAt("//Text_1"), "layout text");
    stars.action();
    // Unlike the line cells, the star row hands on only after its animation, so game time has to
    // pass before the counter is read.
    client().runFor(0.5);
    EXPECT_EQ(handedOn, 1) << "after the two pops";
}

TEST_F(ResultCellsTest, TrainingLineSpreadsItsRewardsAndSaysWhenNothingWasMet) {
    // The width is divided equally among the slots, counted from 1, and x is the middle of the
    // slot. With two slots each is 150 wide, giving 75 and 225; the third of three is 200 + 50 =
    // 250. The y is half the height.
    EXPECT_EQ(FightEndTrainInfoUI::slotCentre({300, 100}, 1, 2), engine::Vec2(75, 50));
    EXPECT_EQ(FightEndTrainInfoUI::slotCentre({300, 100}, 2, 2), engine::Vec2(225, 50));
    EXPECT_EQ(FightEndTrainInfoUI::slotCentre({300, 100}, 1, 1), engine::Vec2(150, 50));
    EXPECT_EQ(FightEndTrainInfoUI::slotCentre({300, 100}, 3, 3), engine::Vec2(250, 50));

    {
        WidgetBinder binder = cell(kTrainCell);
        // The experience text is passed even so, yet its panel must stay hidden when no condition
        // was met.
        FightEndTrainInfoUI none(counting(), binder, {}, {}, "80");
        EXPECT_EQ(textAt("//Text_nonew"), "本次试炼未达成任何条件");
        EXPECT_TRUE(shown("//Text_nonew"));
        for (const char* part :
             {"//Image_titlebg1", "//Image_titlebg2", "//Panel_text", "//Panel_item", "//Panel_exp"}) {
            EXPECT_FALSE(shown(part)) << part;
        }
    }
    WidgetBinder binder = cell(kTrainCell);
    // Two conditions and two rewards against three places each, so the third text and the third
    // icon panel must be hidden, and the two remaining icons move to the centres for two slots.
    FightEndTrainInfoUI two(counting(), binder, {"甲", "丙"},
                            {{RewardType::commodity, 40100, 2}, {RewardType::bind, 0, 20000}}, "80+5(加成)");
    EXPECT_FALSE(shown("//Text_nonew"));
    EXPECT_EQ(textAt("//Text_str1"), "甲");
    EXPECT_EQ(textAt("//Text_str2"), "丙");
    EXPECT_FALSE(shown("//Text_str3"));
    EXPECT_FALSE(shown("//Panel_icon3"));
    EXPECT_EQ(at("//Panel_icon1")->getPosition().x, 75);
    EXPECT_EQ(at("//Panel_icon2")->getPosition().x, 225);
    EXPECT_EQ(textAt("//Panel_icon1/Text_num"), "x2");
    // 20000 is written as 2 units of ten thousand, while the count of 2 above stays a plain
    // number.
    EXPECT_EQ(textAt("//Panel_icon2/Text_num"), "x2万") << "the short form of the count";
    EXPECT_EQ(textAt("//Text_exp"), "80+5(加成)");
    EXPECT_TRUE(misses().empty()) << ::testing::PrintToString(misses());
}

// The daily dungeon's lines: the group's extra-reward note, and its reward split from the stored result.
TEST_F(ResultCellsTest, DailyDungeonLinesReadTheirGroupAndSplitTheStoredReward) {
    {
        WidgetBinder binder = cell(kDailyCell);
        FightEndPinjiaUI note(counting(), binder, 1);
        EXPECT_FALSE(shown("//Panel_Bg"));
        EXPECT_EQ(textAt("//Text_1"), "VIP等级越高，额外获得的银币越多");
        note.action();
        EXPECT_TRUE(shown("//Panel_Bg"));
        EXPECT_EQ(handedOn, 1);
    }
    {
        WidgetBinder binder = cell(kDailyCell);
        // Group 9 is not in the table, so the cell logs an error and writes nothing to the label.
        FightEndPinjiaUI none(counting(), binder, 9);
        EXPECT_EQ(textAt("//Text_1"), "layout note") << "a group the table lacks keeps the layout's text";
        EXPECT_TRUE(errorLogged("no group 9"));
    }

    pkt::S2C_DupResult result = dupResult(true);
    result.Items = {{RewardType::bind, 0, 26000}, {RewardType::bind, 0, 6000}};
    // The reward cell takes no amounts as arguments; it reads the stored result, which must
    // therefore be in place before the cell is built.
    storeResult(result);
    {
        // The note cell above has already raised the counter to 1.
        handedOn = 0;
        WidgetBinder binder = cell(kDailyCell);
        FightEndDupVipRewardUI reward(counting(), binder, 1);
        EXPECT_FALSE(shown("//Panel_Bg"));
        EXPECT_EQ(textAt("//text_total"), "26000") << "the first entry is the total";
        EXPECT_EQ(textAt("//text_extral"), "6000") << "the second entry is the extra";
        // The base is not sent but derived as total minus extra: 26000 - 6000 = 20000.
        EXPECT_EQ(textAt("//text_base"), "20000");
        const GlobalFun::ShowInfo silver = GlobalFun::getRewardUiInfo(RewardType::bind, 0);
        // Guards the comparison below, which would also hold if both icon names were empty.
        EXPECT_FALSE(silver.icon.empty());
        EXPECT_EQ(dynamic_cast<engine::ui::ImageView*>(at("//Panel_icon/Icon"))->getRenderFile(), silver.icon)
            << "the icon is the group's RewardPrefix";
        EXPECT_EQ(dynamic_cast<engine::ui::ImageView*>(at("//Panel_icon/board"))->getRenderFile(),
                  GlobalFun::getQuilityBorder(silver.color));
        reward.action();
        EXPECT_TRUE(shown("//Panel_Bg"));
        EXPECT_EQ(handedOn, 1);
    }

    // A result without exactly two entries, or an extra above the total, is the server's fault: logged, and
    // no negative base is shown.
    result.Items = {{RewardType::bind, 0, 26000}};
    storeResult(result);
    {
        WidgetBinder binder = cell(kDailyCell);
        FightEndDupVipRewardUI one(counting(), binder, 1);
        // The layout's "-" is still there, so nothing was written for a result with one entry.
        EXPECT_EQ(textAt("//text_total"), "-");
        EXPECT_TRUE(errorLogged("two entries, got 1"));
    }
    result.Items = {{RewardType::bind, 0, 100}, {RewardType::bind, 0, 300}};
    storeResult(result);
    {
        WidgetBinder binder = cell(kDailyCell);
        FightEndDupVipRewardUI over(counting(), binder, 1);
        // 100 - 300 would be -200; the base is held at 0 and the mismatch is logged.
        EXPECT_EQ(textAt("//text_base"), "0");
        EXPECT_TRUE(errorLogged("extra 300 exceeds its total 100"));
    }
    EXPECT_TRUE(misses().empty()) << ::testing::PrintToString(misses());
}

}  // namespace
}  // namespace fightendtest
