// The auto-sweep plan window: its chapter list and blocks, ticks and the ten-chapter rule, counters, plans,
// the start of a sweep, the privilege countdown and the fight of a checkpoint short of three stars.

#include "TeQuanFixture.h"

#include "app/public/ChapterPacket.h"
#include "app/public/PrivilegePacket.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/tequan/TeQuanDupMainUI.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"

#include <initializer_list>
#include <map>
#include <set>

namespace tequantest {
namespace {

using PlanButton = TeQuanDupMainUI::PlanButton;

// The plan window is tested here mostly through its own methods and partly through taps, with the
// server played by pushed packets. The fixture fills the chapter data, opens the window and
// answers its privilege request, after which a test ticks checkpoints, changes the count or
// options, and checks the selection, the pictures and the requests sent. The selection is the
// state that most of it turns on: the plan button compares it with the saved plan, the counters
// are worked out from it, and a sweep sends it to the server. Chapters whose checkpoints have not
// arrived are asked for, and the action waiting on them is finished on arrival.
class TeQuanPlanWindowTest : public TeQuanTest {
  public:
    // The main line: chapter 95001 with the foot and the slope at three stars and the top at one; chapter
    // 95002 not yet received.
    std::shared_ptr<TeQuanDupMainUI> openWindow(std::uint32_t topStars = 1) {
        // The chapters and the first checkpoint list are pushed before the window opens, so
        // chapter 95001 can be expanded or ticked at once, while 95002 has to be asked for.
        chapters(1, {kChapter, kNextChapter});
        checkpoints(1, kChapter,
                    {record(kFoot, 3), record(kSlope, 3), record(kTop, static_cast<std::uint8_t>(topStars))});
        client().open(eUI::UI_TEQQUANDUP_MAIN_UI);
        client().step();
        answerPrivileges();
        return client().window<TeQuanDupMainUI>(eUI::UI_TEQQUANDUP_MAIN_UI);
    }
    // Hidden labels are left out. A set drops order and repeats, so the order of the chapters is
    // checked through chapterOrder() instead.
    std::set<std::string> texts(std::string_view name) {
        std::set<std::string> found;
        if (const auto window = client().window(eUI::UI_TEQQUANDUP_MAIN_UI)) {
            for (engine::Node* node : engine::ui::findAllByName(window->frameNode.get(), name)) {
                if (auto* label = dynamic_cast<engine::ui::Text*>(node);
                    label != nullptr && node->isVisible()) {
                    found.insert(label->getString());
                }
            }
        }
        return found;
    }
    // Without a value no checkpoint list has been asked for yet, which a test can tell apart from
    // a request for a particular chapter.
    std::optional<std::uint32_t> lastAsked() {
        const auto asked = client().lastSent<pkt::C2S_GetCheckPoints>(PktType::C2S_GetCheckPoints);
        return asked ? std::optional<std::uint32_t>(asked->ChapterID) : std::nullopt;
    }
    // Plays the server's message with the saved plan; the window learns its plan from this, not
    // from its own save request.
    void plan(std::vector<std::uint32_t> ids, TeQuanFlags flags) {
        pkt::SC_TeQuanPlan plans;
        plans.commonPlan.checkpointIdList = std::move(ids);
        plans.commonPlan.autoAddTili = flags.autoAddTili;
        plans.commonPlan.autoSell = flags.autoSell;
        plans.commonPlan.autoKill = flags.autoKill;
        plans.commonPlan.autoBuyTime = flags.autoBuyTime;
        client().push(PktType::SC_TeQuanPlan, plans);
    }
};

// These rules are static functions, so they are tested without a client or a window. The pictures
// run from 1 to 128 and then repeat: 130 gives 2, while 128 and 256 both give 128, where a plain
// remainder would give 0.
TEST(TeQuanPlanRules, ChapterPicturesBlockRowsAndTheTenChapterRule) {
    for (const auto& [number, picture] : {std::pair{130, 2}, {128, 128}, {1, 1}, {256, 128}}) {
        EXPECT_EQ(TeQuanDupMainUI::chapterPicture(number), picture) << number;
    }

    // A block shows the checkpoints that have a star and the first one without. For {3, 2, 0, 0}
    // that is 2 + 1 = 3; when all are cleared there is no next one to add, so the number stays
    // within the list.
    struct Rows {
        const char* name;
        std::vector<int> stars;
        std::size_t shown;
    };
    const Rows rows[] = {
        {"two cleared, the next, one more", {3, 2, 0, 0}, 3},
        {"nothing cleared", {0, 0}, 1},
        {"all cleared", {3, 1, 2}, 3},
        {"no checkpoints", {}, 0},
    };
    for (const Rows& c : rows) {
        std::vector<ChapterDataPool::CheckpointInfo> list;
        for (const int star : c.stars) {
            ChapterDataPool::CheckpointInfo record;
            record.Star = static_cast<std::uint8_t>(star);
            list.push_back(record);
        }
        EXPECT_EQ(TeQuanDupMainUI::shownCheckpoints(list), c.shown) << c.name;
    }

    // The map goes from a chapter to its selected checkpoints. Ten chapters with one checkpoint
    // each are exactly the limit.
    std::map<std::uint32_t, std::vector<std::uint32_t>> ten;
    for (std::uint32_t chapter = 1; chapter <= 10; ++chapter) {
        ten[chapter] = {chapter * 100};
    }
    EXPECT_FALSE(TeQuanDupMainUI::mayAddChapter(ten, 11)) << "an eleventh chapter";
    EXPECT_TRUE(TeQuanDupMainUI::mayAddChapter(ten, 10)) << "one more checkpoint of one of the ten";
    // The tenth entry is put back empty. The map still has ten keys but nine chapters with a
    // selection, so the rule has to count the filled lists and not the keys.
    ten.erase(10);
    ten[10] = {};
    EXPECT_TRUE(TeQuanDupMainUI::mayAddChapter(ten, 11)) << "a chapter with nothing selected does not count";
}

TEST_F(TeQuanPlanWindowTest, ChaptersListNewestFirstAndABlockOpensWhenItsListArrives) {
    const auto window = openWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->chapterOrder(), (std::vector<std::uint32_t>{kNextChapter, kChapter}));
    EXPECT_EQ(texts("dup_txt"), (std::set<std::string>{"第1章：试炼山", "第2章：幽谷"}));
    EXPECT_EQ(client().sentCount(PktType::CS_TeQuanActiveData), 1u) << "the privilege list is asked for";

    window->expand(kChapter);
    EXPECT_TRUE(window->isBlockOpen(kChapter)) << "its list is there: at once";
    // All three names show because the top has a star too; a checkpoint needs three stars to be
    // ticked, but not to be listed.
    EXPECT_EQ(texts("Text_name"), (std::set<std::string>{"1-1山脚", "1-2山腰", "1-3山顶"}));
    window->collapse(kChapter);
    EXPECT_FALSE(window->isBlockOpen(kChapter));

    // The block of a chapter without a list stays closed after expand() and sends one request; the
    // arrival of that chapter's list opens it without a second call.
    const std::size_t asked = client().sentCount(PktType::C2S_GetCheckPoints);
    window->expand(kNextChapter);
    EXPECT_FALSE(window->isBlockOpen(kNextChapter));
    EXPECT_EQ(client().sentCount(PktType::C2S_GetCheckPoints), asked + 1);
    EXPECT_EQ(lastAsked(), kNextChapter);
    checkpoints(1, 95003, {record(9531, 3)});
    EXPECT_FALSE(window->isBlockOpen(kNextChapter)) << "another chapter's list";
    checkpoints(1, kNextChapter, {record(kValley, 0)});
    EXPECT_TRUE(window->isBlockOpen(kNextChapter));
    // The list that came for 95003 must not add a chapter: the order is still that of the two
    // chapters received.
    EXPECT_EQ(window->chapterOrder(), (std::vector<std::uint32_t>{kNextChapter, kChapter}));
}

TEST_F(TeQuanPlanWindowTest, OnlyThreeStarCheckpointsTickAndTheChapterTickFollowsThem) {
    const auto window = openWindow();
    ASSERT_TRUE(window);
    window->pressCheckpointTick(kTop);
    EXPECT_TRUE(window->selection().empty()) << "one star: no tick";

    // The full number is that of the three-star checkpoints, foot and slope. The top has one star
    // and is not counted, or the chapter could not reach the full tick.
    window->pressCheckpointTick(kFoot);
    EXPECT_TRUE(window->chapterTicked(kChapter));
    EXPECT_EQ(window->chapterTickPicture(kChapter), TeQuanDupMainUI::kPartialPicture) << "one of two";
    // The foot is already selected, so this press has to add the slope without adding the foot a
    // second time.
    window->pressChapterTick(kChapter);
    EXPECT_EQ(window->selection(), (std::vector<std::uint32_t>{kFoot, kSlope})) << "each three-star one once";
    EXPECT_EQ(window->chapterTickPicture(kChapter), TeQuanDupMainUI::kTickPicture);

    window->pressCheckpointTick(kSlope);
    EXPECT_TRUE(window->chapterTicked(kChapter));
    EXPECT_EQ(window->chapterTickPicture(kChapter), TeQuanDupMainUI::kPartialPicture);
    // The selection is the foot alone, as it was before the first chapter press, yet this press
    // empties it where that one filled it. In between the chapter was ticked by its own press, so
    // the selection alone does not decide what a press does.
    window->pressChapterTick(kChapter);
    EXPECT_TRUE(window->selection().empty()) << "a ticked chapter is unticked";
    EXPECT_FALSE(window->chapterTicked(kChapter));
    // An unticked chapter goes back to the full picture, so the picture does not tell whether the
    // chapter is ticked; chapterTicked() does.
    EXPECT_EQ(window->chapterTickPicture(kChapter), TeQuanDupMainUI::kTickPicture);

    // Ticking and unticking the foot leaves the chapter with nothing selected, which must also
    // clear its own tick. Otherwise the chapter press would untick instead of selecting both.
    window->pressCheckpointTick(kFoot);
    window->pressCheckpointTick(kFoot);
    window->pressChapterTick(kChapter);
    EXPECT_EQ(window->selection().size(), 2u) << "emptied by its checkpoints, the chapter ticks at once";

    // The press cannot know yet which checkpoints have three stars. It is remembered, and the
    // valley joins the selection when the list arrives.
    window->pressChapterTick(kNextChapter);
    EXPECT_EQ(window->selection().size(), 2u) << "its list is asked for first";
    EXPECT_EQ(lastAsked(), kNextChapter);
    checkpoints(1, kNextChapter, {record(kValley, 3)});
    EXPECT_EQ(window->selection(), (std::vector<std::uint32_t>{kFoot, kSlope, kValley}));
}

TEST_F(TeQuanPlanWindowTest, TheCountStaysWithinOneToThirtyAndTheCountersFollow) {
    const auto window = openWindow();
    ASSERT_TRUE(window);
    struct Case {
        std::int64_t from;
        const char* button;
        std::int64_t to;
    };
    const Case cases[] = {{25, "//Button_add10", 30},
                          {5, "//Button_subtract10", 1},
                          {30, "//Button_add01", 30},
                          {2, "//Button_subtract01", 1}};
    for (const Case& c : cases) {
        // addCount() takes a difference, so each case reaches its start from wherever the one
        // before ended.
        window->addCount(static_cast<int>(c.from - window->count()));
        ASSERT_EQ(window->count(), c.from);
        ASSERT_TRUE(client().tap(c.button));
        EXPECT_EQ(window->count(), c.to) << c.from << " " << c.button;
        EXPECT_EQ(client().text("//Label_count"), std::to_string(c.to));
    }

    // The last case ended at 1, so the count is now 3. The foot costs 6 stamina and the slope 10,
    // which makes 16 for one round and 48 for three.
    window->addCount(2);
    window->pressCheckpointTick(kFoot);
    window->pressCheckpointTick(kSlope);
    EXPECT_EQ(client().text("//Text_guanqian_num"), "2");
    EXPECT_EQ(client().text("//Text_yuji_tili"), "48") << "(6 + 10) x 3";
}

// With a selection that differs from the saved plan the button saves, with an equal one it
// removes, and with a plan but nothing selected it offers the plan. With neither it is disabled,
// and save() called directly gives a tip and sends nothing.
TEST_F(TeQuanPlanWindowTest, ThePlanButtonsCompareTheSelectionWithTheSavedPlan) {
    const auto window = openWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->planButton(), PlanButton::SaveDisabled);
    window->save();
    EXPECT_EQ(takeTip(), "没有方案!");
    EXPECT_EQ(client().sentCount(PktType::CS_TeQuanSavePlan), 0u);

    // The slope is ticked before the foot, although its id is the higher one in the sweep order,
    // to show that saving does not sort the selection.
    window->pressCheckpointTick(kSlope);
    window->pressCheckpointTick(kFoot);
    EXPECT_EQ(window->planButton(), PlanButton::Save);
    ASSERT_TRUE(client().tap("//Button_save"));
    const auto saved = client().lastSent<pkt::CS_TeQuanSavePlan>(PktType::CS_TeQuanSavePlan);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->dupType, 1u);
    EXPECT_EQ(saved->checkpointIdList, (std::vector<std::uint32_t>{kSlope, kFoot})) << "in the order ticked";
    EXPECT_TRUE(saved->autoAddTili && saved->autoSell && saved->autoKill && !saved->autoBuyTime);

    client().push(PktType::SC_TeQuanSavePlan, pkt::SC_TeQuanSavePlan{0});
    EXPECT_EQ(takeTip(), "方案保存成功!");
    // The options are part of the comparison, so the flags repeat those just saved. The ids are
    // swapped because a plan is a set: order must not make it differ.
    plan({kFoot, kSlope}, {true, true, true, false});
    EXPECT_EQ(window->planButton(), PlanButton::Remove) << "the same ids in another order";
    EXPECT_TRUE(client().find("//Button_remove")->isVisible());
    EXPECT_FALSE(client().find("//Button_save")->isVisible());
    window->toggleOption(4);
    EXPECT_EQ(window->planButton(), PlanButton::Save) << "one option changed";
    window->toggleOption(4);
    // Removing empties the selection but not the saved plan, which is why the button then offers
    // to use it.
    ASSERT_TRUE(client().tap("//Button_remove"));
    EXPECT_TRUE(window->selection().empty());
    EXPECT_EQ(window->planButton(), PlanButton::Use);
}

// A plan may name checkpoints of chapters not received. The valley is selected at once from its
// id, its chapter is asked for, and the chapter's tick picture has to wait for the list. The
// plan's options replace the window's own.
TEST_F(TeQuanPlanWindowTest, UsingThePlanSelectsItsCheckpointsAndAsksForTheChaptersNotReceived) {
    const auto window = openWindow();
    ASSERT_TRUE(window);
    plan({kSlope, kValley}, {false, true, false, true});
    const std::size_t asked = client().sentCount(PktType::C2S_GetCheckPoints);
    ASSERT_TRUE(client().tap("//Button_use"));
    EXPECT_EQ(window->selection(), (std::vector<std::uint32_t>{kSlope, kValley}));
    EXPECT_EQ(window->options(), (TeQuanFlags{false, true, false, true}));
    EXPECT_EQ(window->planButton(), PlanButton::Remove);
    // One request more, not two: chapter 95001 is already there and is not asked for again.
    EXPECT_EQ(client().sentCount(PktType::C2S_GetCheckPoints), asked + 1);
    EXPECT_EQ(lastAsked(), kNextChapter);
    EXPECT_EQ(window->chapterTickPicture(kChapter), TeQuanDupMainUI::kPartialPicture) << "one of two";
    checkpoints(1, kNextChapter, {record(kValley, 3)});
    EXPECT_EQ(window->chapterTickPicture(kNextChapter), TeQuanDupMainUI::kTickPicture)
        << "counted on arrival";
    // Unlike after a chapter press, nothing is waiting to be ticked here, so the list updates the
    // picture and leaves the selection alone.
    EXPECT_EQ(window->selection().size(), 2u) << "the arrival adds nothing";
}

// The cases differ in level, stamina and ticks. Short stamina normally gives a tip, but not while
// the window of an earlier run is open. A closed function is told through the hook and not through
// the ordinary tip, so both are checked in each case.
TEST_F(TeQuanPlanWindowTest, StartingASweepHandsTheRunToThePoolOrTellsWhyItCannot) {
    struct Case {
        const char* name;
        std::int64_t level;
        std::int64_t stamina;
        bool tick;
        bool runWindowAlready;
        bool sent;
        std::string tip;
        bool functionTip;
    };
    const Case cases[] = {
        {"a sweep goes out", 30, 100, true, false, true, "", false},
        {"stamina short", 30, 0, true, false, false, "体力不足", false},
        {"stamina short, an earlier run's window still shown", 30, 0, true, true, false, "", false},
        {"nothing ticked", 30, 100, false, false, false, "请勾选扫荡的关卡", false},
        {"sweeping closed", 0, 100, true, false, false, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The pool outlives the window, so its run and options are cleared here; the hook's tips
        // are cleared because their number is compared below.
        pool().reset();
        hookTips_.clear();
        const auto window = openWindow();
        ASSERT_TRUE(window);
        PlayerData::get().level = c.level;
        setStamina(c.stamina);
        if (c.runWindowAlready) {
            client().open(eUI::UI_TEQQUANDUP_CLEAN_MAIN_UI);
            client().step();
        }
        if (c.tick) {
            window->pressCheckpointTick(kFoot);
            window->pressCheckpointTick(kSlope);
        }
        // A new window starts at 1, so this makes the 2 rounds expected in the request.
        window->addCount(1);
        const std::size_t before = sweeps();
        window->toggleOption(2);
        window->startSweep();
        client().step();
        // Checked in the refused cases too: the options reach the pool whether or not a sweep goes
        // out. Option 2 is the second flag, turned off by the toggle above.
        EXPECT_EQ(pool().getAutoFlay(), (TeQuanFlags{true, false, true, false}))
            << "the options go to the pool";
        EXPECT_EQ(sweeps() - before, c.sent ? 1u : 0u);
        EXPECT_EQ(takeTip(), c.tip);
        EXPECT_EQ(hookTips_.size(), c.functionTip ? 1u : 0u);
        if (c.sent) {
            const auto request = lastSweep();
            ASSERT_TRUE(request);
            EXPECT_EQ(request->checkpointId, (std::vector<std::uint32_t>{kSlope, kFoot}))
                << "highest id first";
            EXPECT_EQ(request->times, 2u);
            EXPECT_EQ(pool().getDupType(), 1);
            EXPECT_TRUE(client().isShown(eUI::UI_TEQQUANDUP_CLEAN_MAIN_UI));
            // The foot was ticked first, so starting the sweep reorders the window's selection
            // itself and not just the copy it sends.
            EXPECT_EQ(window->selection(), (std::vector<std::uint32_t>{kSlope, kFoot})) << "kept sorted";
        }
        for (const WindowId id : {eUI::UI_TEQQUANDUP_CLEAN_MAIN_UI, eUI::UI_TEQQUANDUP_MAIN_UI}) {
            client().close(id);
        }
        client().step();
    }
}

// Level 49 is one short of the elite dungeon and 50 opens it. A refused switch must leave the tab
// and its ticks alone, while a successful one starts with an empty selection, since the ticks
// belong to the main line.
TEST_F(TeQuanPlanWindowTest, TheEliteTabNeedsTheEliteDungeon) {
    PlayerData::get().level = 49;
    const auto window = openWindow();
    ASSERT_TRUE(window);
    window->pressCheckpointTick(kFoot);
    window->selectTab(2);
    EXPECT_EQ(window->dupType(), 1);
    EXPECT_EQ(hookTips_.size(), 1u) << "the function-open tip";
    EXPECT_EQ(window->selection().size(), 1u) << "the main line stays as it was";

    PlayerData::get().level = 50;
    chapters(2, {kEliteChapter});
    window->selectTab(2);
    EXPECT_EQ(window->dupType(), 2);
    EXPECT_TRUE(window->selection().empty());
    EXPECT_EQ(window->chapterOrder(), std::vector<std::uint32_t>{kEliteChapter});
}

// The steps run a little over whole seconds, 1.05 and then 2.1, so that a tick due on the second
// has surely passed. After 3.15 seconds in all, the privilege of 3 seconds is over and the panels
// change places.
TEST_F(TeQuanPlanWindowTest, TheCountdownShowsThePrivilegeAndTellsWhenItEnds) {
    privileges({bought(4001, 3)});
    const auto window = openWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(client().find("//Panel_xuanzhe")->isVisible());
    EXPECT_FALSE(client().find("//Panel_jihuo_click")->isVisible());
    EXPECT_EQ(client().text("//Text_daoji_time"), "特权剩余时间：3秒");
    client().runFor(1.05);
    EXPECT_EQ(client().text("//Text_daoji_time"), "特权剩余时间：2秒");
    EXPECT_EQ(takeTip(), "");
    client().runFor(2.1);
    EXPECT_EQ(takeTip(), "特权时间结束");
    EXPECT_TRUE(client().find("//Panel_jihuo_click")->isVisible());
    client().runFor(3);
    EXPECT_EQ(takeTip(), "") << "told once";
}

// The end of a privilege is told to a player who had one. Here none was running, so the time
// passing must not bring that tip.
TEST_F(TeQuanPlanWindowTest, WithoutAPrivilegeTheActivationPanelShowsAndNothingIsTold) {
    const auto window = openWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(client().find("//Panel_jihuo_click")->isVisible());
    EXPECT_FALSE(client().find("//Panel_xuanzhe")->isVisible());
    client().runFor(2);
    EXPECT_EQ(takeTip(), "");
    ASSERT_TRUE(client().tap("//Image_click"));
    EXPECT_TRUE(client().isOpen(eUI::UI_TEQUANACTIVE_UI));
}

// The top has one star, so it is fought and not swept. With 0 attempts used and enough stamina the
// dungeon is entered; 5 stamina is too little and opens the stamina purchase; 3 used attempts
// leave none and open a message box.
TEST_F(TeQuanPlanWindowTest, ACheckpointShortOfThreeStarsIsFoughtOrItsNeedsAreOffered) {
    struct Case {
        const char* name;
        std::uint32_t used;
        std::int64_t stamina;
        double liquan;
        bool entered;
        std::optional<WindowId> opened;
    };
    const Case cases[] = {
        {"fought", 0, 100, 0, true, std::nullopt},
        {"stamina short", 0, 5, 0, false, eUI::UI_ShopPurchasePower},
        {"no attempts: a purchase is offered", 3, 100, 0, false, eUI::UI_CommonUIMsgBox},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The data is pushed here and not through openWindow(), which has no argument for the
        // attempts used on the top.
        chapters(1, {kChapter, kNextChapter});
        checkpoints(1, kChapter, {record(kFoot, 3), record(kSlope, 3), record(kTop, 1, c.used)});
        client().open(eUI::UI_TEQQUANDUP_MAIN_UI);
        client().step();
        const auto window = client().window<TeQuanDupMainUI>(eUI::UI_TEQQUANDUP_MAIN_UI);
        ASSERT_TRUE(window);
        setStamina(c.stamina);
        PlayerData::get().MoneyBag[MoneyType::liquan] = c.liquan;
        const std::size_t before = client().sentCount(PktType::C2S_EnterDup);
        window->fight(kTop);
        client().step();
        EXPECT_EQ(client().sentCount(PktType::C2S_EnterDup) - before, c.entered ? 1u : 0u);
        EXPECT_EQ(client().isOpen(eUI::UI_TEQQUANDUP_MAIN_UI), !c.entered) << "a fight closes the window";
        if (c.opened) {
            EXPECT_TRUE(client().isOpen(*c.opened));
        }
        if (c.opened == eUI::UI_CommonUIMsgBox) {
            // A probe window takes the message box's place and keeps the arguments it was opened
            // with, so the test can call confirm() itself.
            const auto box =
                client().window<ProbeWindowUI>(eUI::UI_CommonUIMsgBox)->opened.get<CommonUIMsBox::Args>(0);
            EXPECT_EQ(box.kind, 2);
            EXPECT_NE(box.text.find("20000"), std::string::npos) << box.text;
            // confirm() looks at the money when it is called, not when the box was opened: with 0
            // it leads to the shop window, and after the balance is set to exactly the price of
            // 20000 the same call sends the purchase.
            box.confirm();
            client().step();
            EXPECT_TRUE(client().isOpen(eUI::UI_ShopGoldNotEnough)) << "too few diamonds";
            PlayerData::get().MoneyBag[MoneyType::liquan] = 20000;
            const std::size_t buys = client().sentCount(PktType::C2S_DupBuyTimes);
            box.confirm();
            EXPECT_EQ(client().sentCount(PktType::C2S_DupBuyTimes), buys + 1);
        }
        // The cases leave different windows open, so all that could be are closed before the next
        // one checks isOpen().
        for (const WindowId id :
             std::initializer_list<WindowId>{eUI::UI_TEQQUANDUP_MAIN_UI, eUI::UI_ShopPurchasePower,
                                             eUI::UI_CommonUIMsgBox, eUI::UI_ShopGoldNotEnough}) {
            client().close(id);
        }
        client().step();
    }
}

}  // namespace
}  // namespace tequantest
