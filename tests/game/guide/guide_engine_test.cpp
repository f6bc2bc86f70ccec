// The guide engine driven as the game drives it: progress at login, triggers, steps on the probe windows,
// what is reported to the server, pause and replay around a request, stop, and the off states.

#include "GuideFixture.h"

#include "app/global/CoreHooks.h"
#include "app/global/EVT.h"
#include "app/global/helper/Openers.h"
#include "app/network/NetInit.h"
#include "app/public/GuidePacket.h"
#include "app/public/RenamePacket.h"
#include "app/public/ShopPacket.h"
#include "app/scene/MainSceneExit.h"
#include "app/scene/SceneServices.h"
#include "app/sdkMgr/SdkMgr.h"
#include "app/ui/FubenModule/FubenModuleWindowIds.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/guide/StoryTalkUI.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/helper/GlobalFunSound.h"
#include "app/ui/knight/FormationStore.h"
#include "app/ui/knight/FormationTable.h"
#include "app/ui/treasure/TreasureComposeUI.h"
#include "config/Config.h"

#include "engine/ui/TouchInput.h"

namespace guidetest {

// Drives the guide manager through logins, window changes, button presses and server packets, and
// checks which position is current and which positions were sent. The builders below write guide
// tables as JSON text and progress as bit words; the fixture adds presses and checks that go
// through the touch filter. The usual order is table, login with a progress, the window a step
// points into, then a trigger, and a wait of 0.6 s before the target is looked at. Reading the
// reported positions also empties them, so a check sees what was sent since the read before it.
HG_REGISTER_WINDOW(GuideProbeUI);

namespace {

namespace GuideType = gamedata::GuideType;

// World coordinates are needed because the filter and the probe button sit in different windows,
// so their local boxes could not be compared.
engine::Rect worldRect(const engine::Node& node) {
    return node.getWorldBoundingBox();
}

// A finger step on a window, as the custom tables write it.
std::string finger(int pos, WindowId window, const std::string& locator, int pro = 0,
                   const std::string& func = "") {
    // The texts go into the JSON unescaped, so a locator or func holding a quote or a backslash
    // would break the table. The cd is fixed at 0.5, and the tests wait 0.6 s, slightly longer,
    // before they look for the target.
    return R"({"pos": )" + std::to_string(pos) + R"(, "command": 1, "locatorUI": )" +
           std::to_string(toInt(window)) + R"(, "locatorNode": ")" + locator +
           R"(", "textHint": "", "cd": 0.5, "hand": 1, "group": 0, "func": ")" + func + R"(", "pro": )" +
           std::to_string(pro) + "}";
}

// The order of the steps is the order in which the row plays them. Positions are written inside
// the steps, so they need not start at 1 or match the row's number: a row may hold positions 90
// and 91.
std::string row(std::int64_t type, std::int64_t param, const std::vector<std::string>& steps) {
    std::string joined;
    for (const std::string& step : steps) {
        joined += (joined.empty() ? "" : ", ") + step;
    }
    return R"({"type": )" + std::to_string(type) + R"(, "param": )" + std::to_string(param) +
           R"(, "progress": [)" + joined + "]}";
}

// A row's number is its place in this list, counted from 1, and a finishGuide row names that
// number in its param. With three rows before it, a fourth row with param 3 follows the third. A
// current row of 0 means that none is running.
std::string table(const std::vector<std::string>& rows) {
    std::string joined;
    for (const std::string& r : rows) {
        joined += (joined.empty() ? "" : ",\n") + r;
    }
    return "[" + joined + "]";
}

// The progress words with these positions finished.
std::vector<std::uint32_t> finished(std::initializer_list<int> positions) {
    // Positions count from 1 and must not be 0, which would give a negative shift. Position 33
    // gives word (33 - 1) / 32 = 1 and bit 32 % 32 = 0. The vector grows just as far as the
    // highest position needs, with 0 in the words between, so the positions may come in any order.
    std::vector<std::uint32_t> words;
    for (const int pos : positions) {
        const auto word = static_cast<std::size_t>((pos - 1) / 32);
        if (words.size() <= word) {
            words.resize(word + 1, 0);
        }
        words[word] |= std::uint32_t{1} << ((pos - 1) % 32);
    }
    return words;
}

// Same packing as above for an unbroken run: 7 gives the single word 0x7F and 10 gives 0x3FF. With
// 0 the loop does not run and the result is an empty progress.
std::vector<std::uint32_t> finishedUpTo(int last) {
    std::vector<std::uint32_t> words;
    for (int pos = 1; pos <= last; ++pos) {
        const auto word = static_cast<std::size_t>((pos - 1) / 32);
        if (words.size() <= word) {
            words.resize(word + 1, 0);
        }
        words[word] |= std::uint32_t{1} << ((pos - 1) % 32);
    }
    return words;
}

// Adds to the shared guide fixture the link between the chapter and checkpoint windows, and the
// helpers that press a target, check the finger and play a talk to its end.
class GuideEngineTest : public GuideTest {
  protected:
    void SetUp() override {
        // The base sets up first because the handler below uses the client. The handler is
        // registered under this fixture as its owner, which is the key TearDown removes it by.
        GuideTest::SetUp();
        // The chapter window opens its checkpoint window when told to, as the dungeon's chapter screen does.
        EventManager::registEvent(
            EVT::FUBEN_OPEN_CHECKPOINTINFO,
            EventHandler([this](const EventArgs&) { client_.open(eUI::UI_CHECKPOINT); }), this);
    }
    void TearDown() override {
        // Removed before the base tears down: the handler holds a pointer to this fixture and
        // would otherwise outlive it.
        EventManager::removeObjectAllFunc(EVT::FUBEN_OPEN_CHECKPOINTINFO, this);
        GuideTest::TearDown();
    }

    // Taps a probe button through the screen (and so through the touch filter).
    bool press(WindowId window, const std::string& key) {
        engine::ui::Button* button = target(window, key);
        // The answer is false both when the window has no such button and when the tap does not
        // get through to it, for example because the filter keeps the touch.
        return button != nullptr && engine::ui::tap(*button);
    }

    void expectPointsAt(WindowId window, const std::string& key) {
        // A failed ASSERT leaves this helper but not the test that called it. The order matters:
        // the filter, the button and the rectangle are each proved to exist before they are
        // dereferenced.
        ASSERT_TRUE(filter()) << "no touch filter while pointing at " << key;
        engine::ui::Button* button = target(window, key);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(filter()->targetRect().has_value()) << "the filter points at nothing, not at " << key;
        EXPECT_EQ(*filter()->targetRect(), worldRect(*button)) << "the finger is not on " << key;
        EXPECT_EQ(filter()->lockedWidget(), button);
    }

    // Taps through the open story talk until it closes.
    void playStoryTalk() {
        // The limit of ten taps turns a talk that will not close into a failed check instead of an
        // endless loop. Time runs before each tap so that the talk can move on between them.
        for (int tap = 0; tap < 10 && client_.isOpen(eUI::UI_StoryTalk); ++tap) {
            client_.runFor(0.3);
            client_.tap("//Panel_click");
        }
        EXPECT_FALSE(client_.isOpen(eUI::UI_StoryTalk)) << "the story talk did not end";
    }
};

// --- Progress bits ---

TEST_F(GuideEngineTest, ProgressBitsFollowTheWordAndBitRule) {
    enterMain();
    GuideManager& guide = GuideManager::get();
    struct Case {
        int pos;
        std::size_t word;
        std::uint32_t bit;
    };
    // The positions sit at the edges of the words, where an error of one would show: 32 is the
    // last bit of word 0 and 33 the first of word 1. For 2001, (2001 - 1) / 32 = 62 and 2000 - 62
    // * 32 = 16, so bit 16 of word 62.
    for (const Case& c : {Case{1, 0, 1u}, Case{32, 0, 1u << 31}, Case{33, 1, 1u}, Case{64, 1, 1u << 31},
                          Case{65, 2, 1u}, Case{2001, 62, 1u << 16}}) {
        // An empty push replaces the words of the pass before, so the size check below counts just
        // the words that this position created.
        pushProgress({});
        EXPECT_EQ(guide.getPosFlag(c.pos), 0u) << c.pos;
        guide.setPosFlag(c.pos);
        ASSERT_EQ(guide.progressWords().size(), c.word + 1)
            << "the word of " << c.pos << " and those before it";
        EXPECT_EQ(guide.progressWords()[c.word], c.bit) << c.pos;
        EXPECT_NE(guide.getPosFlag(c.pos), 0u) << c.pos;
        // For 32 and 64 the next position lies in a word that does not exist yet, so this also
        // covers reading past the end.
        EXPECT_EQ(guide.getPosFlag(c.pos + 1), 0u) << "the next position stays unfinished: " << c.pos;
    }
    // Received words read bit by bit; a word past the end reads as 0.
    pushProgress({0x80000001u, 0x1u});
    // In 0x80000001 bits 0 and 31 are set, which are positions 1 and 32; bit 0 of the second word
    // is position 33. Position 200 would be in word 6, well past the two received.
    EXPECT_NE(guide.getPosFlag(1), 0u);
    EXPECT_NE(guide.getPosFlag(32), 0u);
    EXPECT_NE(guide.getPosFlag(33), 0u);
    EXPECT_EQ(guide.getPosFlag(34), 0u);
    EXPECT_EQ(guide.getPosFlag(200), 0u);
    EXPECT_TRUE(reported().empty()) << "setting a bit sends nothing";
}

// Story flags and guide steps share one set of bits, so a story number equal to a step's position
// finishes that step. Unlike a bare setPosFlag, setting a story flag also sends the position to
// the server.
TEST_F(GuideEngineTest, StoryFlagsAreGuideBitsAndAStoryFlagOnAStepFinishesIt) {
    guideTable(
        table({row(GuideType::fristFight, 1,
                   {finger(40, eUI::UI_Main, ":getBtn(1)"), finger(41, eUI::UI_Main, ":getBtn(2)")})}));
    login({});
    client_.open(eUI::UI_Main);
    EXPECT_FALSE(GlobalFun::isStoryTalked(40));
    GlobalFun::setStoryTalked(40);
    EXPECT_TRUE(GlobalFun::isStoryTalked(40));
    EXPECT_NE(GuideManager::get().getPosFlag(40), 0u);
    EXPECT_EQ(reported(), (std::vector<std::uint32_t>{40}));
    // The row starts although its first step is finished already: starting looks for the first
    // unfinished position, here 41, and not for the row's first one.
    ASSERT_TRUE(GuideManager::get().checkBeginGuide(GuideType::fristFight, 1));
    EXPECT_EQ(currentPos(), 41) << "the step marked by the story flag counts as finished";
}

// --- The main road over the shipped table ---

TEST_F(GuideEngineTest, ANewPlayerIsLedThroughTheFirstRowsAndEveryStepIsSaved) {
    // Stands in for the checkpoint's own buttons. The window that the next step points into is
    // opened before the touch is reported, so it is there when the guide moves on. Other keys,
    // such as the back button, just report the touch.
    GuideProbeUI::pressActions()[eUI::UI_CHECKPOINT] = [this](GuideProbeUI& window, const std::string& key) {
        if (key == "getEnemyWidget(101)") {
            client_.open(eUI::UI_CHECKPOINT_INFO);
        } else if (key == "getBoxWidget(1)") {
            client_.open(eUI::UI_BOX);
        }
        GuideManager::get().touchEnd(window.id());
    };
    GuideProbeUI::pressActions()[eUI::UI_BOX] = [this](GuideProbeUI&, const std::string&) {
        // The window closes itself first, so the touch is reported with the id written out. The
        // guide goes by the window's id and still takes the touch as the end of the step.
        client_.close(eUI::UI_BOX);
        GuideManager::get().touchEnd(eUI::UI_BOX);
    };
    // Counts the chat events whose first argument is false. The counter's address serves as the
    // owner of the handler, so the same address removes it at the end, before the captured counter
    // goes out of scope.
    int chatSlotHides = 0;
    EventManager::registEvent(EVT::CHAT_SLOTEVENT, EventHandler([&](const EventArgs& args) {
                                  chatSlotHides += args.get<bool>(0) ? 0 : 1;
                              }),
                              &chatSlotHides);

    // Login: an empty progress; the login check takes row 1 (level 1), and the first show resumes it.
    login({});
    EXPECT_TRUE(client_.isShown(eUI::UI_CHAPTER)) << "the resume action opens chapter 11001";
    EXPECT_TRUE(client_.isShown(eUI::UI_CHECKPOINT));
    EXPECT_TRUE(GuideManager::get().isGuiding());
    EXPECT_GE(chatSlotHides, 1) << "a starting step hides the chat bubble";
    client_.runFor(0.6);
    expectPointsAt(eUI::UI_CHECKPOINT, "getEnemyWidget(101)");
    EXPECT_TRUE(filter()->finger()->isVisible());
    EXPECT_TRUE(filter()->hintPanel()->isVisible());
    EXPECT_EQ(client_.text("//Label_tip_content"), "点击敌人，开始你的第一场战斗");
    ASSERT_NE(filter()->mask(), nullptr);
    EXPECT_EQ(filter()->mask()->getStencilRect(), *filter()->targetRect()) << "the mask's hole is the target";

    ASSERT_TRUE(press(eUI::UI_CHECKPOINT, "getEnemyWidget(101)"));
    EXPECT_EQ(reported(), (std::vector<std::uint32_t>{1}));
    client_.runFor(0.6);
    expectPointsAt(eUI::UI_CHECKPOINT_INFO, "getChallengeBtn()");
    ASSERT_TRUE(press(eUI::UI_CHECKPOINT_INFO, "getChallengeBtn()"));
    EXPECT_EQ(reported(), (std::vector<std::uint32_t>{2}));
    EXPECT_EQ(GuideManager::get().currentRow(), 0) << "row 1 is over";
    EXPECT_FALSE(client_.isOpen(eUI::UI_GuideFilter));

    // The first win of checkpoint 101: the level-up window is tapped, and position 4 asks the skip question.
    client_.close(eUI::UI_CHECKPOINT_INFO);
    client_.open(eUI::UI_LevelupUI);
    // The level-up window has to be open before this trigger, since the row's first step points
    // into it and a step whose window is missing is given up.
    ASSERT_TRUE(GuideManager::get().checkBeginGuide(GuideType::fristWin, 101));
    client_.runFor(0.6);
    expectPointsAt(eUI::UI_LevelupUI, "getBtn()");
    EXPECT_FALSE(filter()->finger()->isVisible()) << "hand 0 shows no finger";
    ASSERT_TRUE(press(eUI::UI_LevelupUI, "getBtn()"));
    EXPECT_EQ(reported(), (std::vector<std::uint32_t>{3}));
    client_.close(eUI::UI_LevelupUI);
    // Position 4 does not show the filter straight away: it waits for the answer in this box. The
    // first button goes on with the guide, the second one skips it.
    ASSERT_TRUE(client_.isShown(eUI::UI_CommonYesOrNo));
    EXPECT_FALSE(client_.isOpen(eUI::UI_GuideFilter));
    EXPECT_EQ(client_.text("//Text_desc"), GlobalFun::getConsStr(112022, 1));
    EXPECT_EQ(client_.text("//Button_1"), GlobalFun::getConsStr(110735));
    ASSERT_TRUE(client_.tap("//Button_1"));

    // The story talk of group 1, then the gate box and its get button, then the talk of group 2.
    client_.runFor(0.6);
    ASSERT_TRUE(client_.isShown(eUI::UI_StoryTalk));
    EXPECT_EQ(client_.window<StoryTalkUI>(eUI::UI_StoryTalk)->talkId(), 1);
    playStoryTalk();
    // Position 4 is sent when the talk has been played to its end, not when the question is
    // answered or the talk opens.
    EXPECT_EQ(reported(), (std::vector<std::uint32_t>{4}));
    client_.runFor(0.6);
    expectPointsAt(eUI::UI_CHECKPOINT, "getBoxWidget(1)");
    ASSERT_TRUE(press(eUI::UI_CHECKPOINT, "getBoxWidget(1)"));
    client_.runFor(0.6);
    expectPointsAt(eUI::UI_BOX, "getOkBtn()");
    ASSERT_TRUE(press(eUI::UI_BOX, "getOkBtn()"));
    // Two positions come back together because the list was not read between the two presses: 5 is
    // the box on the checkpoint, 6 the button inside it.
    EXPECT_EQ(reported(), (std::vector<std::uint32_t>{5, 6}));
    client_.runFor(0.6);
    ASSERT_TRUE(client_.isShown(eUI::UI_StoryTalk));
    EXPECT_EQ(client_.window<StoryTalkUI>(eUI::UI_StoryTalk)->talkId(), 2);
    playStoryTalk();
    EXPECT_EQ(reported(), (std::vector<std::uint32_t>{7}));

    // Row 3 (finishGuide 2) starts at once: back out of the checkpoint.
    EXPECT_EQ(GuideManager::get().currentRow(), 3);
    client_.runFor(0.6);
    expectPointsAt(eUI::UI_CHECKPOINT, "getBackBtn()");
    // The reports above show what the server was told; this loop shows that the local words hold
    // the same seven positions.
    for (int pos = 1; pos <= 7; ++pos) {
        EXPECT_NE(GuideManager::get().getPosFlag(pos), 0u) << pos;
    }
    EventManager::removeObjectAllFunc(EVT::CHAT_SLOTEVENT, &chatSlotHides);
}

// --- Resume at login ---

TEST_F(GuideEngineTest, AStepWithAReturnPositionGoesBackAndReplaysItsResumeAction) {
    // Quit after position 1: position 2 sends the guide back to 1, whose bit is cleared locally.
    login(finished({1}));
    EXPECT_EQ(currentPos(), 1);
    EXPECT_EQ(GuideManager::get().getPosFlag(1), 0u);
    EXPECT_TRUE(reported().empty()) << "going back is not reported";
    EXPECT_TRUE(client_.isShown(eUI::UI_CHECKPOINT)) << "the chapter opens again";
    client_.runFor(0.6);
    expectPointsAt(eUI::UI_CHECKPOINT, "getEnemyWidget(101)");
}

TEST_F(GuideEngineTest, AHeroPickerStepGoesBackToTheLineupWindowItOpens) {
    // Rows 1 and 2 done and row 3 up to position 10: position 11 (window 42, pro 10) resumes at 10.
    login(finishedUpTo(10));
    EXPECT_EQ(currentPos(), 10);
    EXPECT_TRUE(client_.isShown(eUI::UI_Knight)) << ":showUI(40) opens the lineup window";
    client_.runFor(0.6);
    expectPointsAt(eUI::UI_Knight, "getAddBtn(2)");
}

TEST_F(GuideEngineTest, ADungeonStepWithoutResumeActionIsRecordedAtLoginAndTheNextOneShows) {
    // Row 2 finished, row 3 never begun: the login check takes row 3; position 8 points into a dungeon window
    // with neither a return position nor a resume action, so it is recorded as finished and position 9 (the
    // start bar) shows.
    enterMain();
    client_.open(eUI::UI_STARTBAR);
    pushProgress(finishedUpTo(7));
    EXPECT_EQ(currentPos(), 8);
    GuideManager::get().mainUIOnShow();
    EXPECT_EQ(reported(), (std::vector<std::uint32_t>{8}));
    EXPECT_EQ(currentPos(), 9);
    client_.runFor(0.6);
    expectPointsAt(eUI::UI_STARTBAR, "getBtn(2)");
}

TEST_F(GuideEngineTest, OnlyTheFirstMainScreenShowResumes) {
    enterMain();
    pushProgress({});
    GuideManager::get().mainUIOnShow();
    ASSERT_TRUE(GuideManager::get().isGuiding());
    // Both windows are closed so that the check after the second show means something: if the
    // resume action ran again, the chapter would be open once more.
    client_.close(eUI::UI_GuideFilter);
    client_.close(eUI::UI_CHAPTER);
    GuideManager::get().mainUIOnShow();
    EXPECT_FALSE(client_.isOpen(eUI::UI_CHAPTER)) << "a later show runs no resume action";
}

// --- Triggers ---

TEST_F(GuideEngineTest, TriggersStartTheFirstMatchingRowAndChainedRowsFollow) {
    // Each row has one step and the positions equal the row numbers, so the current position also
    // tells which row runs. The level 3 row stands before the level 2 row to show that table order
    // decides, not the level.
    guideTable(table({row(GuideType::playerLevel, 3, {finger(1, eUI::UI_Main, ":getBtn(1)")}),
                      row(GuideType::playerLevel, 2, {finger(2, eUI::UI_Main, ":getBtn(2)")}),
                      row(GuideType::uiClose, toInt(eUI::UI_BOX), {finger(3, eUI::UI_Main, ":getBtn(3)")}),
                      row(GuideType::finishGuide, 3, {finger(4, eUI::UI_Main, ":getBtn(4)")}),
                      row(GuideType::openFunc, 0, {finger(5, eUI::UI_Main, ":getBtn(5)")})}));
    PlayerData::get().level = 4;
    login({});
    client_.open(eUI::UI_Main);
    GuideManager& guide = GuideManager::get();
    EXPECT_EQ(guide.currentRow(), 0) << "the login check takes a level row only at its exact level";

    // Level 4 matches both level rows, since this trigger takes rows up to the given level. The
    // login check wanted the exact level, which is why nothing was running after it.
    ASSERT_TRUE(guide.checkBeginGuide(GuideType::playerLevel, 4));
    EXPECT_EQ(currentPos(), 1) << "two level rows match; the first in the table starts";
    client_.open(eUI::UI_BOX);
    client_.close(eUI::UI_BOX);
    EXPECT_EQ(currentPos(), 1) << "a window close cannot start a row while another is current";
    // Asking again for a row that is current answers false and leaves the step where it is.
    EXPECT_FALSE(guide.checkBeginGuide(GuideType::playerLevel, 4));

    client_.runFor(0.6);
    ASSERT_TRUE(press(eUI::UI_Main, "getBtn(1)"));
    EXPECT_EQ(reported(), (std::vector<std::uint32_t>{1}));
    EXPECT_EQ(guide.currentRow(), 0);

    // The same open and close that did nothing a moment ago now starts row 3. The earlier close
    // was dropped and not remembered, or the row would have begun as soon as row 1 ended.
    client_.open(eUI::UI_BOX);
    client_.close(eUI::UI_BOX);
    EXPECT_EQ(currentPos(), 3) << "closing the box window starts its row";
    client_.runFor(0.6);
    ASSERT_TRUE(press(eUI::UI_Main, "getBtn(3)"));
    EXPECT_EQ(reported(), (std::vector<std::uint32_t>{3}));
    EXPECT_EQ(currentPos(), 4) << "the row that waits for row 3 follows with no other trigger";
    client_.runFor(0.6);
    ASSERT_TRUE(press(eUI::UI_Main, "getBtn(4)"));
    EXPECT_EQ(reported(), (std::vector<std::uint32_t>{4}));

    EXPECT_FALSE(guide.checkBeginGuide(GuideType::openFunc, 0)) << "open-function rows never start";
    EXPECT_FALSE(guide.checkBeginGuide(GuideType::finishGuide, 99)) << "no row waits for row 99";
    // Rows 1, 3 and 4 are finished by now. Row 1 is passed over as finished, and row 2 may still
    // start although later rows are done.
    EXPECT_TRUE(guide.checkBeginGuide(GuideType::playerLevel, 4)) << "row 2 is still unfinished";
    EXPECT_EQ(currentPos(), 2);
}

TEST_F(GuideEngineTest, TriggersAnswerFalseBeforeTheProgressArrives) {
    // The main scene is entered but no progress is pushed. Reading a position must then answer 0
    // too, without any words to look at.
    enterMain();
    EXPECT_FALSE(GuideManager::get().checkBeginGuide(GuideType::fristWin, 101));
    EXPECT_EQ(GuideManager::get().getPosFlag(1), 0u);
}

// --- Skip rules ---

struct SkipCase {
    const char* name;
    std::int64_t type;
    std::int64_t param;
    std::function<void()> arrange;
    bool passed;
};

// The fixture is already a test class, so the parameter comes in through WithParamInterface
// instead of TestWithParam, which would bring in a second test base.
class GuideSkipRuleTest : public GuideEngineTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(GuideSkipRuleTest, ARowIsPassedOrStartedAsItsRuleSays) {
    const SkipCase& c = GetParam();
    // The rule's row, then a row chained to it, then an unrelated row.
    guideTable(table(
        {row(c.type, c.param, {finger(1, eUI::UI_Main, ":getBtn(1)"), finger(2, eUI::UI_Main, ":getBtn(2)")}),
         row(GuideType::finishGuide, 1, {finger(3, eUI::UI_Main, ":getBtn(3)")}),
         row(GuideType::fristFight, 99, {finger(4, eUI::UI_Main, ":getBtn(4)")})}));
    login({});
    client_.open(eUI::UI_Main);
    c.arrange();
    // The rule's own type and param are passed as the trigger. The row under test is the first in
    // the table whatever number its rule names, so a finishGuide 15 case needs no fifteen rows.
    const bool started = GuideManager::get().checkBeginGuide(c.type, c.param);
    if (c.passed) {
        EXPECT_FALSE(started) << c.name;
        EXPECT_EQ(reported(), (std::vector<std::uint32_t>{1, 2, 3}))
            << c.name << ": the row and its chain are passed";
        EXPECT_EQ(GuideManager::get().currentRow(), 0) << c.name;
    } else {
        EXPECT_TRUE(started) << c.name;
        EXPECT_EQ(currentPos(), 1) << c.name;
        EXPECT_TRUE(reported().empty()) << c.name;
    }
}

// Most rules come in pairs, one state on each side. The soul coin pair fixes the limit exactly, as
// 4999 passes and 5000 starts; the prestige pair just places it above 1000 and not above 1050. The
// last case takes 203 from the box rule with another type, so a rule must match the type as well
// as the param. Tests are named by index because the case names hold spaces and commas, which test
// names may not.
INSTANTIATE_TEST_SUITE_P(
    Rules, GuideSkipRuleTest,
    ::testing::Values(
        SkipCase{"box 203 with a weapon on position 1", GuideType::openBox, 203,
                 [] { FormationTable::get().applyOneChange(1, FormationPosType::weapon, "sword"); }, true},
        SkipCase{"box 203 without a weapon", GuideType::openBox, 203, [] { clearFormationTable(); }, false},
        SkipCase{"fight 6, nothing to compose", GuideType::fristFight, 6,
                 [] { TreasureComposeUI::setTreasureIsCanCompose(false); }, true},
        SkipCase{"fight 6, a treasure to compose", GuideType::fristFight, 6,
                 [] { TreasureComposeUI::setTreasureIsCanCompose(true); }, false},
        SkipCase{"fight 8, prestige 1000", GuideType::fristFight, 8,
                 [] { PlayerData::get().MoneyBag[MoneyType::sw] = 1000; }, true},
        SkipCase{"fight 8, prestige 1050", GuideType::fristFight, 8,
                 [] { PlayerData::get().MoneyBag[MoneyType::sw] = 1050; }, false},
        SkipCase{"guide 15, 4999 soul coins", GuideType::finishGuide, 15,
                 [] { PlayerData::get().MoneyBag[MoneyType::bind] = 4999; }, true},
        SkipCase{"guide 15, 5000 soul coins", GuideType::finishGuide, 15,
                 [] { PlayerData::get().MoneyBag[MoneyType::bind] = 5000; }, false},
        SkipCase{"guide 31, stars today", GuideType::finishGuide, 31,
                 [] {
                     // This case and the next differ in the record's first number alone, 3 against
                     // 0, so that is the value the rule depends on.
                     PlayerData::get().sjzd = PlayerData::TowerRecord{3, 0};
                 },
                 true},
        SkipCase{"guide 31, no stars today", GuideType::finishGuide, 31,
                 [] {
                     PlayerData::get().sjzd = PlayerData::TowerRecord{0, 0};
                 },
                 false},
        SkipCase{"guide 11, main hero not broken through", GuideType::finishGuide, 11, [] {}, false},
        SkipCase{"close 47, main hero not at breakthrough 1", GuideType::uiClose, 47, [] {}, true},
        SkipCase{"a kind without a rule", GuideType::fristWin, 203, [] {}, false}),
    [](const ::testing::TestParamInfo<SkipCase>& param) { return "Case" + std::to_string(param.index); });

TEST_F(GuideEngineTest, TheScoreShopRuleLooksAtItsStepOnly) {
    // The rule needs the score shop to be shown, yet it must not stop the row from starting at
    // step 90, where the player is still on the main screen.
    guideTable(table(
        {row(GuideType::fristFight, 1, {finger(1, eUI::UI_Main, ":getBtn(1)")}),
         row(GuideType::finishGuide, 20,
             {finger(90, eUI::UI_Main, ":getBtn(90)"), finger(91, eUI::UI_SHOPSCORE, ":getBuyBtn(1)")})}));
    login({});
    client_.open(eUI::UI_Main);
    ASSERT_TRUE(GuideManager::get().checkBeginGuide(GuideType::finishGuide, 20))
        << "the rule is bound to step 91";
    client_.runFor(0.6);
    ASSERT_TRUE(press(eUI::UI_Main, "getBtn(90)"));
    // The score shop is not shown when step 91 comes up: the row is passed.
    EXPECT_EQ(reported(), (std::vector<std::uint32_t>{90, 90, 91}));
    EXPECT_EQ(GuideManager::get().currentRow(), 0);
    EXPECT_FALSE(client_.isOpen(eUI::UI_GuideFilter));
}

// --- Pause, restart, replay ---

TEST_F(GuideEngineTest, ATouchHeldWhileARequestWaitsIsReplayedWhenTheReplyComes) {
    guideTable(table({row(GuideType::fristFight, 1,
                          {finger(1, eUI::UI_CHECKPOINT, ":getBackBtn()"),
                           finger(2, eUI::UI_CHECKPOINT, ":getBoxWidget(2)")})}));
    // Gives the reply packet a reader that does nothing, so that it can be pushed below. What
    // matters to the guide is that the reply ends the wait.
    ScriptPacketManager::RegistScriptPacket<pkt::S2C_ChangeName>(packetId(PktType::S2C_ChangeName),
                                                                 [](const pkt::S2C_ChangeName&) {});
    // The control starts its own request first, then reports the touch.
    GuideProbeUI::pressActions()[eUI::UI_CHECKPOINT] = [](GuideProbeUI& window, const std::string&) {
        // The order is the point of this test: the request opens the waiting layer, which pauses
        // the guide, and so the touch that follows is held. Reported before the request, the touch
        // would finish the step at once.
        pkt::C2S_ChangeName request;
        request.Name = "x";
        SendGamePacket(packetId(PktType::C2S_ChangeName), request, packetId(PktType::S2C_ChangeName));
        GuideManager::get().touchEnd(window.id());
    };
    login({});
    client_.open(eUI::UI_CHECKPOINT);
    ASSERT_TRUE(GuideManager::get().checkBeginGuide(GuideType::fristFight, 1));
    client_.runFor(0.6);
    expectPointsAt(eUI::UI_CHECKPOINT, "getBackBtn()");

    ASSERT_TRUE(press(eUI::UI_CHECKPOINT, "getBackBtn()"));
    EXPECT_TRUE(client_.isShown(eUI::UI_WAITINGLAYER));
    EXPECT_TRUE(GuideManager::get().isPaused());
    EXPECT_FALSE(client_.isOpen(eUI::UI_GuideFilter)) << "the waiting layer closes the filter";
    EXPECT_TRUE(reported().empty()) << "the touch is held";
    // A second touch while paused (the waiting layer covers the screen, so it comes straight from the
    // window) replaces the first; only one is replayed.
    GuideManager::get().touchEnd(eUI::UI_CHECKPOINT);
    EXPECT_TRUE(reported().empty());

    // Both steps point into the checkpoint window, so a replay of both touches would finish
    // position 2 as well and report 1 and 2. A single 1 proves that one touch was kept.
    client_.push(PktType::S2C_ChangeName, pkt::S2C_ChangeName{});
    EXPECT_FALSE(client_.isShown(eUI::UI_WAITINGLAYER));
    EXPECT_FALSE(GuideManager::get().isPaused());
    EXPECT_EQ(reported(), (std::vector<std::uint32_t>{1}));
    EXPECT_EQ(currentPos(), 2);
    client_.runFor(0.6);
    expectPointsAt(eUI::UI_CHECKPOINT, "getBoxWidget(2)");

    // A pause without a touch: the restart shows the step again and locates its widget anew.
    client_.open(eUI::UI_WAITINGLAYER);
    EXPECT_FALSE(client_.isOpen(eUI::UI_GuideFilter));
    GlobalFun::closeWAITINGLAYER();
    client_.runFor(0.6);
    expectPointsAt(eUI::UI_CHECKPOINT, "getBoxWidget(2)");
    EXPECT_TRUE(reported().empty());
}

// Pausing has two conditions, the first show of the main screen and the main scene. A call made
// while either one is missing is ignored, not kept for later. The scene is left after the show, so
// the second check fails on the scene alone.
TEST_F(GuideEngineTest, PauseAndRestartWaitForTheMainScreenAndTheMainScene) {
    guideTable(table({row(GuideType::fristFight, 1, {finger(1, eUI::UI_Main, ":getBtn(1)")})}));
    enterMain();
    pushProgress({});
    GuideManager& guide = GuideManager::get();
    guide.pauseGuide();
    EXPECT_FALSE(guide.isPaused()) << "before the main screen's first show";
    guide.mainUIOnShow();
    client_.enterLoginScene();
    guide.pauseGuide();
    EXPECT_FALSE(guide.isPaused()) << "outside the main scene";
}

// --- Stop and the off states ---

TEST_F(GuideEngineTest, ReturnToLoginStopsTheGuideAndTheNextLoginStartsAfresh) {
    login({});
    ASSERT_TRUE(GuideManager::get().isGuiding());
    // The short run after this call gives the scene change time to happen. Stopping must clear the
    // progress, the started mark and the current row together; a leftover mark would keep the next
    // first show from resuming.
    goToLogin();
    client_.runFor(0.2);
    ASSERT_TRUE(CoreHooks::get().isLoginScene());
    GuideManager& guide = GuideManager::get();
    EXPECT_FALSE(guide.isGuiding());
    EXPECT_FALSE(guide.hasProgress());
    EXPECT_FALSE(guide.hasStartedGame());
    EXPECT_EQ(guide.currentRow(), 0);
    EXPECT_FALSE(guide.checkBeginGuide(GuideType::fristWin, 101));

    // Row 1 finished: the login check takes row 2, whose row before it is finished. Position 3 (the level-up
    // window) is recorded; position 4 resumes with its action. The return to login closed the game
    // connection; the next login opens it anew.
    client_.connectGameServer();
    client_.enterMainScene();
    // Positions 1 and 2 make the word 0x3. The main screen's show is called by hand below, and it
    // resumes again because the stop forgot the earlier one.
    pushProgress(finished({1, 2}));
    EXPECT_EQ(currentPos(), 3);
    guide.mainUIOnShow();
    EXPECT_EQ(reported(), (std::vector<std::uint32_t>{3}));
    EXPECT_EQ(currentPos(), 4);
    EXPECT_TRUE(client_.isShown(eUI::UI_CHAPTER));
}

TEST_F(GuideEngineTest, TheReconnectBoxPausesTheGuideAndItsReturnButtonStopsIt) {
    login({});
    ASSERT_TRUE(GuideManager::get().isGuiding());
    // Opening the box just pauses the guide. The return button goes further and drops the
    // progress, so afterwards the guide is neither running nor paused.
    client_.open(eUI::UI_CommonReconnectMsgBox);
    EXPECT_TRUE(GuideManager::get().isPaused());
    EXPECT_FALSE(client_.isOpen(eUI::UI_GuideFilter));
    ASSERT_TRUE(client_.tap("//Button_return"));
    EXPECT_FALSE(GuideManager::get().hasProgress());
    EXPECT_FALSE(GuideManager::get().isGuiding());
    EXPECT_FALSE(GuideManager::get().isPaused());
}

// A state that turns the guide off. Here arrange runs before the login, unlike in the skip cases,
// so the state is in place when the progress arrives.
struct OffCase {
    const char* name;
    std::function<void()> arrange;
};

class GuideOffTest : public GuideEngineTest, public ::testing::WithParamInterface<OffCase> {};

TEST_P(GuideOffTest, AnOffGuideStartsNothingButKeepsTheStoryFlags) {
    const OffCase& c = GetParam();
    c.arrange();
    // Position 2001 lies far beyond the first word, at bit 16 of word 62, so the received words
    // must be kept whole even though no step will be played.
    login(finished({2001}));
    GuideManager& guide = GuideManager::get();
    EXPECT_FALSE(guide.checkBeginGuide(GuideType::fristWin, 101)) << c.name;
    EXPECT_TRUE(guide.isOff()) << c.name;
    EXPECT_FALSE(guide.isGuiding()) << c.name;
    EXPECT_FALSE(client_.isOpen(eUI::UI_GuideFilter)) << c.name;
    EXPECT_TRUE(GlobalFun::isStoryTalked(2001)) << c.name << ": the flags came with the progress";
    GlobalFun::setStoryTalked(2002);
    EXPECT_TRUE(GlobalFun::isStoryTalked(2002)) << c.name;
    // A touch on an off guide must finish nothing. The report below holds 2002 alone, which comes
    // from the story flag set just before.
    guide.touchEnd(eUI::UI_CHECKPOINT);
    EXPECT_EQ(reported(), (std::vector<std::uint32_t>{2002})) << c.name;
}

// Each state turns the guide off on its own, with the other two left as the fixture sets them.
INSTANTIATE_TEST_SUITE_P(States, GuideOffTest,
                         ::testing::Values(OffCase{"review mode", [] { Config::get().IOSTISHEN = true; }},
                                           OffCase{"guide flag 0", [] { PlayerData::get().guide = 0; }},
                                           OffCase{"level 8", [] { PlayerData::get().level = 8; }}),
                         [](const ::testing::TestParamInfo<OffCase>& param) {
                             return "Case" + std::to_string(param.index);
                         });

TEST_F(GuideEngineTest, ReachingLevelEightTurnsTheGuideOffForTheRestOfTheRunButNotForTheNextAccount) {
    guideTable(table({row(GuideType::fristWin, 101, {finger(1, eUI::UI_Main, ":getBtn(1)")}),
                      row(GuideType::fristWin, 102, {finger(2, eUI::UI_Main, ":getBtn(2)")})}));
    login({});
    client_.open(eUI::UI_Main);
    GuideManager& guide = GuideManager::get();
    ASSERT_TRUE(guide.checkBeginGuide(GuideType::fristWin, 101));
    ASSERT_TRUE(client_.isOpen(eUI::UI_GuideFilter));
    // The level changes while a step is up. The next trigger notices it, and must also take away
    // the filter of the running step, or the screen would stay covered with no guide to end it.
    PlayerData::get().level = 8;
    EXPECT_FALSE(guide.checkBeginGuide(GuideType::fristWin, 102));
    EXPECT_TRUE(guide.isOff());
    EXPECT_FALSE(client_.isOpen(eUI::UI_GuideFilter)) << "an off guide leaves no filter over the screen";
    EXPECT_FALSE(guide.isGuiding());
    // Level 1 is a level at which the guide runs, so the refusal that follows comes from the off
    // state kept since level 8 and not from the level itself.
    PlayerData::get().level = 1;
    EXPECT_FALSE(guide.checkBeginGuide(GuideType::fristWin, 101)) << "nothing in the run clears it";

    MainSceneExit::accountChanged();
    EXPECT_FALSE(guide.isOff()) << "another account starts with the guide on";
}

TEST_F(GuideEngineTest, ModuleLoadHandsTheCoreItsGuideHooks) {
    // The test client's start handed them over already; the core's idle answer goes back to see it again.
    CoreHooks::get().isGuideLoaded = [] { return false; };
    ASSERT_FALSE(CoreHooks::get().isGuideLoaded());
    enterMain();
    EXPECT_TRUE(CoreHooks::get().isGuideLoaded());
    pushProgress({});
    GuideManager::get().mainUIOnShow();
    EXPECT_TRUE(SceneServices::get().isGuiding());
    // The call goes through the core's hook, but the check reads the manager, which proves that
    // the hook reaches the real guide and clears its progress.
    CoreHooks::get().stopGuide();
    EXPECT_FALSE(GuideManager::get().hasProgress());
}

TEST_F(GuideEngineTest, SkippingSendsTheSkipAndAnAllFinishedProgressEndsTheGuide) {
    // Position 4 is written out by hand because finger() writes command 1, while this step needs
    // command 2 and a talk group. The table holds just positions 3 and 4, so a progress with these
    // two bits is a finished guide.
    guideTable(table(
        {row(GuideType::fristWin, 101,
             {finger(3, eUI::UI_LevelupUI, ":getBtn()"),
              R"({"pos": 4, "command": 2, "locatorUI": 141, "locatorNode": "", "textHint": "", "cd": 0.5,
                               "hand": 1, "group": 1, "func": "", "pro": 0})"})}));
    login({});
    client_.open(eUI::UI_LevelupUI);
    ASSERT_TRUE(GuideManager::get().checkBeginGuide(GuideType::fristWin, 101));
    client_.runFor(0.6);
    ASSERT_TRUE(press(eUI::UI_LevelupUI, "getBtn()"));
    ASSERT_TRUE(client_.isShown(eUI::UI_CommonYesOrNo));
    ASSERT_TRUE(client_.tap("//Button_2"));
    EXPECT_EQ(sentOf(PktType::CS_SkipGuideData), 1u);
    EXPECT_EQ(currentPos(), 4) << "the step stays current until the server says everything is finished";
    EXPECT_FALSE(client_.isOpen(eUI::UI_GuideFilter));

    // Each push replaces the words. Bit 2 alone, 0x4, leaves position 4 open; 0xC has both bits,
    // and that makes the guide drop the step that was still current after the skip.
    pushProgress(finished({3}));
    EXPECT_FALSE(GuideManager::get().isAllFinished());
    pushProgress(finished({3, 4}));
    EXPECT_TRUE(GuideManager::get().isAllFinished());
    EXPECT_FALSE(SceneServices::get().isGuiding())
        << "the back key, the level-up popup and the chat strip no longer wait for the skipped step";
    EXPECT_EQ(GuideManager::get().currentStep(), nullptr) << "the skipped step is current no more";
    GuideManager::get().keepGuide();
    EXPECT_FALSE(client_.isOpen(eUI::UI_GuideFilter)) << "no step starts once everything is finished";
}

}  // namespace
}  // namespace guidetest
