// The daily dungeon windows: the weekday and the open rules, the group order and lock texts, the won-today
// state, page turns and arrows, the wait for the daily checkpoints, and the difficulty window.

#include "StoryWinFixture.h"

#include "app/global/EventManager.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/ChapterPacket.h"
#include "app/ui/FubenModule/FubenModuleWindowIds.h"
#include "app/ui/FubenModule/VipChapterUI.h"
#include "app/ui/FubenModule/VipFightGroupUI.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/shop/ShopPurchasePowerUI.h"
#include "app/ui/guide/Guide.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchInput.h"

#include <algorithm>

namespace dungeonwintest {
namespace {

// Must match the EnterChapter value 13001 that SetUp writes into the checkpoint rows, because
// daily() sends its chapter and checkpoint records under this id.
constexpr std::uint32_t kDailyChapter = 13001;
// Four days after the Wednesday the fixture starts on, still at noon, so the weekday is the same
// for nearby time zones too.
constexpr double kSundayNoon = kWednesdayNoon + 4 * 86400;

// Drives the daily window as a client would: SetUp supplies tables, daily() plays the server's
// answers, openDaily() opens the window and keeps it in window_. The head helpers, turn() and
// challengeable() read window_, so a test must call openDaily() first. Page and head indexes start
// at 1 and follow the sorted group order, not the Group number: page 2 is group 4 in these tables.
class DailyDungeonTest : public StoryWinTest {
  public:
    // The groups stand in the table as 3, 2, 4, 1, 5, so an order check cannot pass by keeping the
    // table's order. OpenWeekDay comes both as an array (group 1) and as an object keyed by day,
    // and both shapes have to load. The base SetUp runs first because the clock, tables and probe
    // build on it.
    void SetUp() override {
        StoryWinTest::SetUp();
        engine::Clock::setFixed(kWednesdayNoon);
        // Player level 10 on a Wednesday: group 1 and 4 open, 2 closed by level, 3 by weekday, 5 by both.
        table("dup_daliy", R"({"Group": [
            {"Group": 3, "Description": "铜钱", "Dialog": "三", "IconRes": "c.png", "ShowPartnerId": 21003,
             "OpenWeekDay": {"2": 2, "4": 4}, "CheckPointAttached": {"9303": {"DefineID": 9303, "LevelLimit": 5}}},
            {"Group": 2, "Description": "经验", "Dialog": "二", "IconRes": "b.png", "ShowPartnerId": 21002,
             "OpenWeekDay": {"3": 3}, "CheckPointAttached": {"9302": {"DefineID": 9302, "LevelLimit": 30}}},
            {"Group": 4, "Description": "灵石", "Dialog": "四", "IconRes": "d.png", "ShowPartnerId": 21004,
             "OpenWeekDay": {"1": 1, "3": 3, "5": 5, "7": 7},
             "CheckPointAttached": {"9304": {"DefineID": 9304, "LevelLimit": 1}}},
            {"Group": 1, "Description": "银两", "Dialog": "一", "IconRes": "a.png", "ShowPartnerId": 21001,
             "OpenWeekDay": [1, 2, 3, 4, 5, 6, 7],
             "CheckPointAttached": {
               "9311": {"DefineID": 9311, "LevelLimit": 10, "BattleVar": 50000,
                        "Reward": [{"RewardType": 4, "DefineID": 40100, "Count": 3}]},
               "9312": {"DefineID": 9312, "LevelLimit": 12, "BattleVar": 150000},
               "9313": {"DefineID": 9313, "LevelLimit": 1}, "9314": {"DefineID": 9314, "LevelLimit": 1},
               "9315": {"DefineID": 9315, "LevelLimit": 1}, "9316": {"DefineID": 9316, "LevelLimit": 1},
               "9317": {"DefineID": 9317, "LevelLimit": 1}}},
            {"Group": 5, "Description": "神兵", "Dialog": "五", "IconRes": "e.png", "ShowPartnerId": 21005,
             "OpenWeekDay": {"6": 6}, "CheckPointAttached": {"9305": {"DefineID": 9305, "LevelLimit": 40}}}]})");
        // Builds one JSON object by hand. The text starts as a lone brace, so a size above 1 means
        // a row is already there and a comma is needed: 9302 gets none, 9303 and the later ids get
        // one. The closing brace is added at the merge.
        std::string rows = "{";
        for (const int id : {9302, 9303, 9304, 9305, 9311, 9312, 9313, 9314, 9315, 9316, 9317}) {
            rows += (rows.size() > 1 ? "," : "") + std::string("\"") + std::to_string(id) +
                    "\": {\"defineid\": " + std::to_string(id) + ", \"DefineID\": " + std::to_string(id) +
                    ", \"Type\": 3, \"EnterChapter\": 13001, \"Name\": \"日常\", \"ShowPartnerId\": 21001, "
                    "\"Stamina\": 6}";
        }
        merge("dup_check_point", rows + "}");
        // A probe stands in for the difficulty window, so a test can read the arguments it was
        // opened with. The difficulty test sets its own window row to get the real one.
        probeWindow(eUI::UI_VIP_GROUP);
    }
    // Some tests move the fixed clock to another day. It goes back before the base class cleans
    // up, so that step and the next test start from Wednesday.
    void TearDown() override {
        engine::Clock::setFixed(kWednesdayNoon);
        StoryWinTest::TearDown();
    }
    // Plays the server's two answers in order, chapter first and then its checkpoint records. Each
    // pair in fought is a checkpoint id and its used count: {{9311, 1}} marks 9311 as fought once
    // and leaves the others at their default. Checkpoints 9313 to 9317 have table rows but get no
    // record here.
    void daily(std::vector<std::pair<std::uint32_t, std::uint32_t>> fought = {}) {
        pushChapters(3, {chapter(kDailyChapter, 3, 0, 0, 0)});
        pkt::S2C_GetCheckPoints list;
        list.Type = 3;
        list.ChapterID = kDailyChapter;
        for (const int id : {9302, 9303, 9304, 9305, 9311, 9312}) {
            pkt::S2C_GetCheckPointInfo info;
            info.DefineID = static_cast<std::uint32_t>(id);
            info.Type = 3;
            for (const auto& [checkpoint, used] : fought) {
                // Keeps the value already set when the pair names another checkpoint, so a later
                // pair does not wipe an earlier match. If an id is listed twice, the last pair
                // wins.
                info.UsedCountLimit = checkpoint == info.DefineID ? used : info.UsedCountLimit;
            }
            list.Container.push_back(info);
        }
        client().push(PktType::S2C_GetCheckPoints, list);
    }
    // Stores the window for the helpers and also returns it, so a test can stop with ASSERT_TRUE
    // when it did not open instead of dereferencing null later.
    std::shared_ptr<VipChapterUI> openDaily() {
        client().open(eUI::UI_VIP_CHAPTER);
        settle();
        window_ = client().window<VipChapterUI>(eUI::UI_VIP_CHAPTER);
        return window_;
    }
    // Returns null both when the head cell is not drawn yet and when the cell has no node of that
    // name. Callers that dereference the result rely on the heads being drawn.
    engine::Node* headPart(int index, std::string_view name) {
        engine::Node* head = window_->getHeadBtn(index);
        return head == nullptr ? nullptr : head->findDescendant(name);
    }
    // An absent label and an empty one both give an empty string, so comparing with "" does not
    // prove that the label exists.
    std::string headText(int index, std::string_view name) {
        auto* label = dynamic_cast<engine::ui::Text*>(headPart(index, name));
        return label == nullptr ? "" : label->getString();
    }
    bool headShown(int index, std::string_view name) {
        engine::Node* node = headPart(index, name);
        return node != nullptr && node->isVisible();
    }
    // Runs the client for a while after the call so the page turn is over before the test reads
    // the labels of the new page.
    void turn(int index) {
        window_->showCheckpointByIndex(index);
        client().runFor(0.5);
    }
    // The button has to look enabled and also take touches. A false result therefore means at
    // least one of the two is off, not necessarily both.
    bool challengeable() { return window_->getBtn()->isBright() && window_->getBtn()->isTouchEnabled(); }

    std::shared_ptr<VipChapterUI> window_;
};

TEST_F(DailyDungeonTest, WeekdaysRunMondayToSundayAndTheOpenDaysReadAsText) {
    EXPECT_EQ(VipChapterUI::getWeekDay(), 3);
    engine::Clock::setFixed(kSundayNoon);
    EXPECT_EQ(VipChapterUI::getWeekDay(), 7) << "Sunday is 7, not 0";
    // Noon minus twelve hours is midnight, and one more minute lands on Tuesday, just before the
    // day changes.
    engine::Clock::setFixed(kWednesdayNoon - 12 * 3600 - 60);
    EXPECT_EQ(VipChapterUI::getWeekDay(), 2) << "23:59 on Tuesday at the server";
    // The server's zone decides: 23:00 on Tuesday at UTC is Wednesday at UTC+8.
    engine::Clock::setFixed(kWednesdayNoon - 5 * 3600);
    EXPECT_EQ(VipChapterUI::getWeekDay(), 3);
    GlobalFun::setServerUtcOffset(0);
    EXPECT_EQ(VipChapterUI::getWeekDay(), 2);
    // The offset is shared by the whole process and TearDown does not reset it. The checks above
    // are EXPECT, not ASSERT, so a failing one still reaches this line.
    GlobalFun::setServerUtcOffset(GlobalFun::kDefaultServerUtcOffset);
    // The days are passed out of order with 7 first. The text must run from Monday to Sunday and
    // carry the week prefix once, at the front.
    EXPECT_EQ(VipChapterUI::getOpenDayStr({{7, 7}, {1, 1}, {3, 3}, {5, 5}}), "周一、三、五、日");
    EXPECT_EQ(VipChapterUI::getOpenDayStr({}), "");
    gamedata::DailyGroup none;
    // A group without checkpoints has no level limit to read, so it reports 9999, far above the
    // player levels used here, rather than a low value that would open it.
    EXPECT_EQ(VipChapterUI::getGroupOpenLevel(none), 9999);
}

TEST_F(DailyDungeonTest, OpenGroupsComeFirstThenThoseClosedByLevelThenByWeekday) {
    daily();
    ASSERT_TRUE(openDaily());
    std::vector<std::int64_t> order;
    for (const gamedata::DailyGroup* group : window_->getDupDaily()) {
        order.push_back(group->Group);
    }
    EXPECT_EQ(order, (std::vector<std::int64_t>{1, 4, 2, 3, 5}));
    struct Head {
        bool locked;
        std::string lockText;
        bool redPoint;
    };
    // In page order these are groups 1, 4, 2, 3 and 5. Group 2 needs level 30 and the player has
    // 10. Group 3 passes its level 5 but opens on days 2 and 4.
    const std::vector<Head> heads = {
        {false, "", true},         {false, "", true},     {true, "30级", false},
        {true, "周二、四", false}, {true, "40级", false},  // closed on the weekday too, the level is what it
                                                           // shows
    };
    for (std::size_t k = 0; k < heads.size(); ++k) {
        const int index = static_cast<int>(k) + 1;
        SCOPED_TRACE(index);
        EXPECT_EQ(headShown(index, "Panel_open"), heads[k].locked);
        if (heads[k].locked) {
            EXPECT_EQ(headText(index, "Label_vip"), heads[k].lockText);
        }
        EXPECT_EQ(headShown(index, "Image_Tips"), heads[k].redPoint);
    }
    EXPECT_EQ(headText(1, "Label_map"), "银两");
    EXPECT_EQ(text("Label_cishu"), VipChapterUI::kNotFought);
    EXPECT_TRUE(challengeable());
    EXPECT_EQ(text("Label_yuanbao"), "6");
    EXPECT_FALSE(hasError());

    // A group that opens while the window is open keeps its place.
    PlayerData::get().level = 30;
    EventManager::sendEvent(evt::UPDATE_PRO{std::vector<int>{}});
    std::vector<std::int64_t> kept;
    for (const gamedata::DailyGroup* group : window_->getDupDaily()) {
        kept.push_back(group->Group);
    }
    EXPECT_EQ(kept, order);
    EXPECT_FALSE(headShown(3, "Panel_open")) << "and shows as open at the redraw";
}

TEST_F(DailyDungeonTest, WinningOneDifficultyWinsTheGroupForTheDay) {
    // Only 9311 counts as fought. 9312 of the same group stays unfought, yet the whole group must
    // read as won.
    daily({{9311, 1}});
    ASSERT_TRUE(openDaily());
    EXPECT_EQ(text("Label_cishu"), "今日银两副本已通关~");
    EXPECT_FALSE(challengeable());
    EXPECT_FALSE(headShown(1, "Image_Tips"));
    turn(2);
    EXPECT_EQ(window_->currentIndex(), 2);
    EXPECT_EQ(text("Label_cishu"), VipChapterUI::kNotFought);
    EXPECT_TRUE(challengeable());
    // The guide finds the challenge button and the head cells.
    EXPECT_EQ(GuideTargets::find(eUI::UI_VIP_CHAPTER, "getBtn", *window_, {}), window_->getBtn());
    EXPECT_EQ(GuideTargets::find(eUI::UI_VIP_CHAPTER, "getHeadBtn", *window_,
                                 GuideTargetArgs({gamedata::GuideArg{std::int64_t{2}}})),
              window_->getHeadBtn(2));
    ASSERT_TRUE(engine::ui::tap(*window_->getBtn()));
    // Page 2 holds group 4, so this catches a window that passes on the page index instead of the
    // group on that page.
    EXPECT_EQ(probe(eUI::UI_VIP_GROUP).get<VipFightGroupUI::Args>(0).group.Group, 4);
    client().close(eUI::UI_VIP_GROUP);

    // The server's attempt update after a won battle marks group 4 won and recounts the red point.
    pkt::S2C_DupUpdateTime update;
    update.Type = 3;
    update.DefineID = 9304;
    update.UsedCountLimit = 1;
    client().push(PktType::S2C_DupUpdateTime, update);
    EXPECT_EQ(text("Label_cishu"), "今日灵石副本已通关~");
    EXPECT_FALSE(challengeable());
    EXPECT_FALSE(headShown(2, "Image_Tips"));
    // Groups 1 and 4 are the ones open at level 10 on a Wednesday. 9311 was won at the start and
    // 9304 just now, so the count falls to zero.
    EXPECT_EQ(ChapterDataPool::get().counters(3)->time, 0) << "no open group left unwon";

    // A group closed today cannot be challenged and shows no won-today line.
    turn(4);
    EXPECT_FALSE(visible("Label_cishu"));
    EXPECT_FALSE(challengeable());
}

TEST_F(DailyDungeonTest, TheArrowsStopAtTheEnds) {
    daily();
    ASSERT_TRUE(openDaily());
    // Image_10 turns back and Image_10_0 turns forward. On the first page turning back must stay
    // at 1, not wrap to 5 or reach 0.
    ASSERT_TRUE(tap("Image_10"));
    client().runFor(0.5);
    EXPECT_EQ(window_->currentIndex(), 1);
    for (int k = 2; k <= 5; ++k) {
        ASSERT_TRUE(tap("Image_10_0"));
        client().runFor(0.5);
        EXPECT_EQ(window_->currentIndex(), k);
    }
    ASSERT_TRUE(tap("Image_10_0"));
    client().runFor(0.5);
    EXPECT_EQ(window_->currentIndex(), 5);
    // A head cell turns to its own group's page.
    ASSERT_TRUE(engine::ui::tap(*window_->getHeadBtn(3)));
    client().runFor(0.5);
    EXPECT_EQ(window_->currentIndex(), 3);
    ASSERT_TRUE(engine::ui::tap(*window_->getHeadBtn(5)));
    client().runFor(0.5);
    ASSERT_TRUE(tap("Button_Help"));
    EXPECT_TRUE(client().isOpen(eUI::UI_HELP));
    // Group 5 is locked, yet its head is lit once its page is current. The grey background
    // therefore marks the pages not selected, while the lock has its own panel.
    auto* bg = dynamic_cast<engine::ui::ImageView*>(headPart(5, "Image_bg"));
    EXPECT_FALSE(bg->isGrayed()) << "the current group's head is lit";
    EXPECT_TRUE(dynamic_cast<engine::ui::ImageView*>(headPart(4, "Image_bg"))->isGrayed());
}

TEST_F(DailyDungeonTest, TheWindowWaitsForTheDailyCheckpoints) {
    // Counts are taken beforehand and compared as differences, so requests sent earlier by the
    // fixture do not matter.
    const std::size_t chapters = client().sentCount(PktType::C2S_GetChapters);
    ASSERT_TRUE(openDaily());
    EXPECT_EQ(client().sentCount(PktType::C2S_GetChapters), chapters + 1);
    EXPECT_EQ(window_->getHeadBtn(1), nullptr);
    const std::size_t asked = client().sentCount(PktType::C2S_GetCheckPoints);
    pushChapters(3, {chapter(kDailyChapter, 3, 0, 0, 0)});
    EXPECT_EQ(window_->getHeadBtn(1), nullptr) << "nothing to draw without the checkpoint records";
    EXPECT_EQ(client().sentCount(PktType::C2S_GetCheckPoints), asked + 1) << "which are asked for, once";
    // This pushes the chapter a second time before the checkpoint records. The unchanged count
    // shows that a repeated chapter answer sends no second request, and the fifth head shows that
    // drawing then went through.
    daily();
    EXPECT_EQ(client().sentCount(PktType::C2S_GetCheckPoints), asked + 1);
    EXPECT_NE(window_->getHeadBtn(5), nullptr);
}

TEST_F(DailyDungeonTest, TheDifficultyWindowListsArtByPlaceAndLocksHigherLevels) {
    daily();
    const gamedata::DailyGroups* groups = gamedata::dailyGroups();
    ASSERT_NE(groups, nullptr);
    const auto silver =
        std::find_if(groups->begin(), groups->end(), [](const auto& g) { return g.Group == 1; });
    // Overrides the probe from SetUp with a row naming the real class, so the layout and its rows
    // can be inspected.
    UiRow row;
    row.defineid = toInt(eUI::UI_VIP_GROUP);
    row.ClassName = "VipFightGroupUI";
    row.IsSingle = 1;
    row.UiType = 3;
    UiTable::setRow(row);
    client().open(eUI::UI_VIP_GROUP, VipFightGroupUI::Args{.group = *silver});
    settle();
    auto* list = dynamic_cast<engine::ui::ListView*>(client().find("//ListView"));
    ASSERT_NE(list, nullptr);
    // The copied pointers keep the row nodes alive, so the raw pointers first and locked stay
    // usable through the taps below.
    const std::vector<engine::Node::Ptr> rows = list->getItems();
    ASSERT_EQ(rows.size(), 7U);
    // The picture is chosen by the row's place in the list, not by checkpoint id, so row k must
    // show entry k of kLevelArt.
    for (std::size_t k = 0; k < rows.size(); ++k) {
        auto* art = dynamic_cast<engine::ui::ImageView*>(rows[k]->findDescendant("Image_Level"));
        EXPECT_EQ(art->getRenderFile(), "vipdungeon/" + std::string(VipFightGroupUI::kLevelArt[k]) + ".png");
    }
    engine::Node* first = rows[0].get();
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(first->findDescendant("Text_Power"))->getString(), "50000");
    EXPECT_EQ(dynamic_cast<engine::ui::ListView*>(first->findDescendant("ListView_Reward"))->getItemCount(),
              1U);
    // Checkpoint 9312 needs level 12 and the player has 10. Its power of 150000 stays hidden and
    // the unlock text takes over. Row 0 needs exactly 10, which counts as unlocked.
    engine::Node* locked = rows[1].get();
    EXPECT_FALSE(locked->findDescendant("Button_fight")->isVisible());
    EXPECT_FALSE(locked->findDescendant("Text_Power")->isVisible());
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(locked->findDescendant("Text_Lock"))->getString(), "12级解锁");

    // Stamina short: the purchase window, and the difficulty window stays.
    setStamina(5);
    ASSERT_TRUE(engine::ui::tap(*first->findDescendant("Button_fight")));
    client().step();
    EXPECT_TRUE(client().isOpen(eUI::UI_ShopPurchasePower));
    EXPECT_TRUE(client().isOpen(eUI::UI_VIP_GROUP));
    EXPECT_EQ(client().sentCount(PktType::C2S_EnterDup), 0U);
    setStamina(50);
    ASSERT_TRUE(engine::ui::tap(*first->findDescendant("Button_fight")));
    client().step();
    EXPECT_FALSE(client().isOpen(eUI::UI_VIP_GROUP));
    const auto sent = client().lastSent<pkt::C2S_EnterDup>(PktType::C2S_EnterDup);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->Type, 3);
    EXPECT_EQ(sent->DefineID, 9311U);
    EXPECT_FALSE(hasError());
}

}  // namespace
}  // namespace dungeonwintest
