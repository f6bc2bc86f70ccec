/*
 * Checks the helpers that open windows: which window appears, with which arguments, and which
 * events go with it. Most window ids are mapped to a recording window, so a test calls an opener
 * and then reads the newest record or asks the client what is shown. Dungeon tests also count the
 * events raised for checkpoints and stories. The window rows and listeners must be in place before
 * an opener runs, because the openers find their window through the table.
 */
#include "WindowFixture.h"

#include "app/global/CoreHooks.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/Openers.h"
#include "app/public/config/DungeonTables.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/boxEquipment/BoxEquipmentWindowIds.h"
#include "app/ui/boxEquipment/ui/BaseInfoAnqiMainUI.h"
#include "app/ui/common/CommonWindowIds.h"
#include "app/ui/common/baseInfo/BaseInfoPagedUI.h"
#include "app/ui/helper/GlobalFunSound.h"
#include "app/ui/helper/TopStatus.h"
#include "app/ui/hunbing/HunBingSuipianUI.h"
#include "app/ui/hunbing/HunbingWindowIds.h"
#include "app/ui/knight/FormationTable.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "support/ChapterReplies.h"

#include <any>
#include <initializer_list>
#include <string>
#include <vector>

// Stands in for the windows of later features: it remembers the arguments it was opened with.
class RecordingUI : public GameUI {
  public:
    // The id is not known yet, so an empty one is stored with the arguments. build fills it in on
    // the newest record, which relies on build following init before another recording window
    // starts.
    void init(const UIArgs& args) override {
        GameUI::init(args);
        opened().push_back({WindowId{}, args});
    }
    // The id is known once the window is added.
    void build() override { opened().back().id = id(); }
    struct Opened {
        WindowId id;
        UIArgs args;
    };
    // The list is static because the client creates the windows itself and a test has no instance
    // to ask. It lasts for the whole run, so the fixture empties it before each test.
    static std::vector<Opened>& opened() {
        static std::vector<Opened> list;
        return list;
    }
};
// Registers the class under its name, which is how the ClassName in the window rows finds it.
HG_REGISTER_WINDOW(RecordingUI);

namespace {

using namespace common_testing;
using namespace GlobalFun;
using gamedata::eDupType::DT_Daliy;
using gamedata::eDupType::DT_Normal;

using testsupport::receiveChapters;
using testsupport::receiveCheckpoints;

class OpenersTest : public WindowTest {
  protected:
    // Starts from an empty record, points the windows at RecordingUI, loads the tables, listens
    // for the dungeon events and enters the main scene last, when everything it may open is
    // already mapped.
    void SetUp() override {
        WindowTest::SetUp();
        RecordingUI::opened().clear();
        // The type is spelled out so that every entry is a WindowId, which the row's defineid is
        // then cast from.
        for (WindowId id : std::initializer_list<WindowId>{
                 eUI::UI_BaseInfoKnightMain, eUI::UI_BaseInfoEqupiMain, eUI::UI_BaseInfoTreasureMain,
                 eUI::UI_BaseInfoWingMainUI, eUI::BaseInfoAnqiMainUI, eUI::UI_HunBingSuipianUI,
                 eUI::UI_SHENHE_BASEINFO_UI, eUI::UI_DropinfoDropInfo, eUI::UI_DropInfoJueXing,
                 eUI::UI_CHAPTER, eUI::UI_VIP_CHAPTER, eUI::UI_DUP_STORY, eUI::UI_NoGoods, eUI::UI_RoleInfo,
                 eUI::UI_DropinfoAcquire, eUI::UI_HELP}) {
            UiRow row;
            row.defineid = static_cast<std::int64_t>(id);
            row.ClassName = "RecordingUI";
            row.UiType = 2;
            UiTable::setRow(row);
        }
        table("commoditys", R"({
          "40001": {"defineid": 40001, "pos": "partnersp", "sp_target": 21001, "sp_partid": 1},
          "40003": {"defineid": 40003, "pos": "fabaosp", "sp_target": 15001, "sp_partid": 1},
          "40004": {"defineid": 40004, "pos": "fabaosp", "sp_target": 15001, "sp_partid": 2}
        })");
        // Chapters 11001 to 11003 are all of type 1. Checkpoint 110021 below belongs to the middle
        // one, which leaves a chapter before it and one after it to test against.
        table("dup_chapter", R"({
          "11001": {"defineid": 11001, "Type": 1}, "11002": {"defineid": 11002, "Type": 1},
          "11003": {"defineid": 11003, "Type": 1}
        })");
        table("dup_check_point", R"({"110021": {"defineid": 110021, "Type": 1, "EnterChapter": 11002}})");
        // Keeps the second event argument, the chapter. The listener is registered with this
        // fixture as its owner.
        EventManager::registEvent(EVT::FUBEN_OPEN_CHECKPOINTINFO, EventHandler([this](const EventArgs& args) {
                                      checkpointInfo.push_back(args.get<std::int64_t>(1));
                                  }),
                                  this);
        EventManager::registEvent(EVT::FUBEN_CHAPTER_STORY,
                                  EventHandler([this](const EventArgs&) { ++stories; }), this);
        client->enterMainScene();
    }

    // The newest record, so read it only after the opener under test has run.
    const RecordingUI::Opened& last() {
        EXPECT_FALSE(RecordingUI::opened().empty());
        return RecordingUI::opened().back();
    }

    std::vector<std::int64_t> checkpointInfo;
    int stories = 0;
};

TEST_F(OpenersTest, InfoWindowsOpenByShowTypeWithTheirIdAndPage) {
    // id is what the caller passes and shownId what the window receives. They differ when a window
    // describes a whole by its fragment or a fragment by its whole.
    struct Case {
        std::int64_t id;
        std::int64_t showType;
        WindowId window;
        std::int64_t shownId;
        int page;
    };
    // Page 2 is for a whole item and page 1 for a fragment. Fragment 40001 is turned into its hero
    // 21001, while treasure 15001 goes the other way and is passed as its first fragment, 40003.
    const std::vector<Case> cases{
        {21001, ItemShowType::partner, eUI::UI_BaseInfoKnightMain, 21001, 2},
        {40001, ItemShowType::partnersp, eUI::UI_BaseInfoKnightMain, 21001, 1},
        {15001, ItemShowType::fabao, eUI::UI_BaseInfoTreasureMain, 40003, 2},  // the first fragment's id
        {40004, ItemShowType::fabaosp, eUI::UI_BaseInfoTreasureMain, 40004, 1},
        {70001, ItemShowType::boxequip, eUI::BaseInfoAnqiMainUI, 45001, 2},  // named by its piece
        {14002, ItemShowType::soulwp, eUI::UI_HunBingSuipianUI, 53004, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Neighbouring cases share a window, such as the hero and its fragment, so closing it
        // first makes every case a fresh opening with its own arguments.
        client->close(c.window);
        showInfo(c.id, c.showType);
        // Stops on the wrong window before its arguments are read. The pointer form of any_cast
        // below gives null for another type instead of throwing, which lets the chain try one
        // argument type after another.
        ASSERT_EQ(last().id, c.window);
        // The paged info windows take their typed arguments; the windows still to come, positional values.
        if (const auto* typed = std::any_cast<BaseInfoPagedUI::Args>(&last().args.raw(0))) {
            EXPECT_EQ(typed->defineid, c.shownId);
            EXPECT_EQ(typed->page, c.page);
        } else if (const auto* piece = std::any_cast<BaseInfoAnqiMainUI::Args>(&last().args.raw(0))) {
            EXPECT_EQ(piece->piece, c.shownId);
            EXPECT_EQ(piece->page, c.page);
        } else if (const auto* fragment = std::any_cast<HunBingSuipianUI::Args>(&last().args.raw(0))) {
            EXPECT_EQ(fragment->fragment, c.shownId);
            EXPECT_EQ(fragment->page, c.page);
        } else {
            EXPECT_EQ(last().args.get<std::int64_t>(0), c.shownId);
            EXPECT_EQ(last().args.get<int>(1), c.page);
        }
    }
    showInfo(41001, ItemShowType::jxcom);
    EXPECT_EQ(last().id, eUI::UI_DropInfoJueXing);
    showInfo(41001, ItemShowType::jxcom, true);
    EXPECT_EQ(last().id, eUI::UI_DropinfoDropInfo) << "drop info only";
    // Counting the records shows that nothing was opened, which last() could not, since it would
    // still return the previous window.
    const std::size_t before = RecordingUI::opened().size();
    showInfo(14009, ItemShowType::soulwp);
    showInfo(1, ItemShowType::anqisp);
    EXPECT_EQ(RecordingUI::opened().size(), before) << "nothing opens for those";
    EXPECT_THROW(showInfo(std::nullopt, ItemShowType::partner), engine::ScriptError);
}

TEST_F(OpenersTest, DungeonsOpenTheirChapterWindow) {
    // The chapter and checkpoint are passed but not used for a daily dungeon: its window opens and
    // no checkpoint event follows.
    showDup(DT_Daliy, 11002, 110021);
    EXPECT_TRUE(client->isShown(eUI::UI_VIP_CHAPTER));
    EXPECT_TRUE(checkpointInfo.empty()) << "the daily dungeon has no chapter step";
    // Without a chapter the normal dungeon just opens its window, so the event list stays empty.
    openDup(DT_Normal);
    EXPECT_TRUE(client->isShown(eUI::UI_CHAPTER));
    EXPECT_TRUE(checkpointInfo.empty());
    // Only the checkpoint is given. Its chapter, 11002, comes from EnterChapter in its row and
    // arrives with the event.
    openCheckpoint(110021);
    EXPECT_EQ(client->status(eUI::UI_CHAPTER), eUIStatus::UIS_Hided) << "hidden but kept loaded";
    EXPECT_EQ(checkpointInfo, std::vector<std::int64_t>{11002});
}

TEST_F(OpenersTest, AChaptersOpeningStoryShowsOnceAndNeverForTheFirst) {
    receiveChapters(DT_Normal, {11001, 11002});
    // Asking for the story has no effect for the first chapter.
    openChapter(11001, true);
    EXPECT_EQ(stories, 0);
    openChapter(11002, true);
    EXPECT_EQ(stories, 1);
    // The story of chapter 11002 is remembered under 2002, and that record is what stops a second
    // showing.
    EXPECT_TRUE(isStoryTalked(2002));
    // With the story window closed, the unchanged count below cannot be explained by the window
    // still being open.
    client->close(eUI::UI_DUP_STORY);
    openChapter(11002, true);
    EXPECT_EQ(stories, 1) << "once per account";
}

TEST_F(OpenersTest, ChaptersAreOpenUpToTheLatestAndPassedBeforeIt) {
    // 11002 becomes the latest open chapter. 11003 is in the table but was not received, so it
    // stays closed.
    receiveChapters(DT_Normal, {11001, 11002});
    receiveCheckpoints(DT_Normal, 11002, {{110021, 0}});
    EXPECT_TRUE(isChapterOpen(11002));
    EXPECT_FALSE(isChapterOpen(11003));
    EXPECT_TRUE(isCheckpointOpen(110021));
    // The argument is the chapter's position, not its id: 1 stands for 11001, which is passed
    // because 11002 is already open.
    EXPECT_TRUE(isPassNormalChapter(1));
    EXPECT_FALSE(isPassNormalChapter(2)) << "the latest open chapter is not passed";
    EXPECT_FALSE(isPassNormalChapter(3));
}

TEST_F(OpenersTest, NothingHereWindowOpensForNoneAndHidesForSome) {
    std::vector<int> pages;
    EventManager::registEvent(EVT::NOGOODS_NOTIFY_PAGETYPE,
                              EventHandler([&](const EventArgs& args) { pages.push_back(args.get<int>(0)); }),
                              this);
    // The first argument is the page type and the second the number of goods. With 0 the window
    // opens and is told its page by an event; with 1 the same call takes it away.
    showNoGoodsUI(5, 0);
    EXPECT_TRUE(client->isShown(eUI::UI_NoGoods));
    EXPECT_EQ(pages, std::vector<int>{5});
    showNoGoodsUI(5, 1);
    EXPECT_FALSE(client->isShown(eUI::UI_NoGoods));
}

TEST_F(OpenersTest, TipsAndTheWaitingLayer) {
    std::vector<std::string> tips;
    CoreHooks::get().showTips = [&](const std::string& text) { tips.push_back(text); };
    table("String", R"({"900001": {"defineid": 900001, "CH": "还差%d个"}})");
    // The text comes from the String table by id, and the 3 fills its %d.
    showTips(900001, {3});
    EXPECT_EQ(tips, std::vector<std::string>{"还差3个"});
    int restarts = 0;
    bool visible = false;
    // Both hooks share the visible flag, so hiding the layer changes what the next query returns.
    CoreHooks::get().isWaitingLayerVisible = [&] { return visible; };
    CoreHooks::get().hideWaitingLayer = [&] { visible = false; };
    CoreHooks::get().reStartGuide = [&] { ++restarts; };
    closeWAITINGLAYER();
    EXPECT_EQ(restarts, 0) << "nothing to do when it is not shown";
    visible = true;
    // Now that the layer is shown, it is hidden and the guide restarted, once each.
    closeWAITINGLAYER();
    EXPECT_FALSE(visible);
    EXPECT_EQ(restarts, 1);
}

TEST_F(OpenersTest, TheWeaponOfTheOwnHeroIsTheDefaultEquipment) {
    // With no weapon in the lineup there is nothing to fall back on, so the call throws.
    EXPECT_THROW(OpenMainPlayerEquipStreng(), engine::ScriptError);
    // Puts weapon-1 in the first lineup position, and the opener passes that uid on as its first
    // argument.
    FormationTable::get().applyOneChange(1, FormationPosType::weapon, "weapon-1");
    // This window is not in the fixture's list, so its row is added here to have it recorded.
    UiRow row;
    row.defineid = static_cast<std::int64_t>(eUI::UI_EquipmentDevelopUI);
    row.ClassName = "RecordingUI";
    UiTable::setRow(row);
    OpenMainPlayerEquipStreng();
    EXPECT_EQ(last().id, eUI::UI_EquipmentDevelopUI);
    EXPECT_EQ(last().args.get<std::string>(0), "weapon-1");
}

TEST_F(OpenersTest, TheStatusStripBindsItsTapOnce) {
    // The strip sits two levels down, inside holder. The first binding finds it there; the last
    // check depends on it not being a direct child of the view.
    auto view = engine::ui::Layout::create();
    auto holder = engine::ui::Layout::create();
    auto strip = engine::ui::Layout::create();
    strip->setName("top_root");
    strip->setContentSize({640, 80});
    for (const char* name : {"Label_Silver", "Label_Gold", "Label_FightValue"}) {
        auto label = engine::ui::Text::create();
        label->setName(name);
        strip->addChild(label);
    }
    holder->addChild(strip);
    view->addChild(holder);
    client->scene().addChild(view, 100);
    // The two amounts lie on either side of the shortening limit. 99999 is written in full, while
    // 100000 is divided by 10000 and gets the unit from the String table, giving 10 and the
    // suffix.
    PlayerData::get().MoneyBag[RewardType::bind] = 99999;
    PlayerData::get().MoneyBag[RewardType::unbind] = 100000;
    table("String", R"({"110021": {"defineid": 110021, "CH": "万"}})");
    const auto window = std::make_shared<GameUI>();
    WidgetBinder layout(*window, *view, "status layout");
    const JinDiTopStrip bound = bindJinDiTopUI(layout);
    // Updating twice stands for repeated refreshes. The tap is bound once in bindJinDiTopUI, so
    // the refreshes must not add further handlers.
    updateJinDiTopUI(bound);
    updateJinDiTopUI(bound);
    // The leading slashes search the whole tree, since the labels are not direct children of the
    // view.
    const auto textOf = [&](const char* name) {
        return dynamic_cast<engine::ui::Text*>(engine::ui::findByName(view.get(), std::string("//") + name))
            ->getString();
    };
    EXPECT_EQ(textOf("Label_Silver"), "99999");
    EXPECT_EQ(textOf("Label_Gold"), "10万");
    int roleInfo = 0;
    EventManager::registEvent(EVT::OPEN_ROLEINFO, EventHandler([&](const EventArgs&) { ++roleInfo; }), this);
    engine::ui::tap(*strip);
    EXPECT_EQ(roleInfo, 1) << "one tap opens the role window once";
    EXPECT_TRUE(client->isOpen(eUI::UI_RoleInfo));
    // A strip that is not where this variant looks is reported in the log by name, without an
    // exception.
    bindTopProView(layout);
    EXPECT_TRUE(client->log().containsError("top_root")) << "that variant wants the strip as a direct child";
}

}  // namespace
