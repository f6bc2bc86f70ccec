// The sweep window: one request at a time a second after each result, rows from the right template, the
// sold white heroes, the fragment tracker and the pause for an invading demon.

#include "DungeonWinFixture.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/public/CleanUpPacket.h"
#include "app/public/CrossFunctionPacket.h"
#include "app/public/bagsystem/ItemExp.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/FubenModule/CleanUpUI.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/eUI.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace dungeonwintest {
namespace {

// Each test opens the window, pushes server results into it and lets client time run, then reads
// back two things: how many sweep requests went out and which rows are listed. The helpers hold no
// state of their own, so whatever an earlier window sent or listed has to be closed away or
// allowed for.
class CleanUpTest : public DungeonWinTest {
  public:
    void SetUp() override {
        DungeonWinTest::SetUp();
        // Below the sample level table's top, where the experience would read as full.
        PlayerData::get().level = 9;
    }
    // planned counts every sweep, including the first, whose request this window does not send.
    // Opening with 3 therefore leads to two requests at most in a normal run.
    std::shared_ptr<CleanUpUI> openSweep(int planned, int sell) {
        client().open(eUI::UI_CLEANUP, CleanUpUI::Args{.planned = planned, .autoSell = sell});
        settle();
        return client().window<CleanUpUI>(eUI::UI_CLEANUP);
    }
    // Exp 120 and Bind 300 are fixed because the label checks spell them out. The second Param
    // entry carries the checkpoint as text. RetCode keeps its default here; the retry test sets it
    // on its own copy.
    pkt::S2C_CleanUp result(std::uint32_t checkpoint, std::vector<pkt::CleanUpRewardItem> reward = {},
                            std::uint32_t extraExp = 0, std::uint32_t extraBind = 0) {
        pkt::S2C_CleanUp msg;
        msg.CleanUpType = 1;
        msg.Param = {"1", std::to_string(checkpoint)};
        msg.Exp = 120;
        msg.Bind = 300;
        msg.ExtraExp = extraExp;
        msg.ExtraBind = extraBind;
        msg.Reward = std::move(reward);
        return msg;
    }
    void deliver(const pkt::S2C_CleanUp& msg) { client().push(PktType::S2C_CleanUp, msg); }
    // Closing a window does not reset this count, so a test that opens several and checks requests
    // must compare against a value taken beforehand.
    std::size_t requests() { return client().sentCount(PktType::C2S_CleanUp); }
    // A missing list gives an empty vector, so a size check fails with a count instead of a null
    // being dereferenced.
    std::vector<engine::Node::Ptr> rows() {
        auto* list = dynamic_cast<engine::ui::ListView*>(client().find("//ListView"));
        return list == nullptr ? std::vector<engine::Node::Ptr>{} : list->getItems();
    }
    // Takes a bare name and adds the "//" itself, unlike rowVisible, which wants the full path. An
    // absent node and a node that is not a Text both give "<missing>", so neither can pass for an
    // empty label.
    std::string rowText(const engine::Node::Ptr& row, std::string_view name) {
        auto* label =
            dynamic_cast<engine::ui::Text*>(engine::ui::findByName(row.get(), "//" + std::string(name)));
        return label == nullptr ? "<missing>" : label->getString();
    }
    // An absent node counts as not visible. Slot counting relies on this, as the short row has no
    // sixth slot to look up.
    bool rowVisible(const engine::Node::Ptr& row, std::string_view path) {
        engine::Node* node = engine::ui::findByName(row.get(), path);
        return node != nullptr && node->isVisible();
    }
};

// In these tests type 1 goes with hero ids and type 4 with item and fragment ids.
pkt::CleanUpRewardItem item(std::uint32_t type, std::uint32_t id, std::uint32_t count) {
    return {type, id, count};
}

TEST_F(CleanUpTest, PlannedSweepsFollowOneSecondApartThenTheStopButtonShows) {
    auto window = openSweep(3, 0);
    ASSERT_TRUE(window);
    EXPECT_FALSE(visible("Button_Stop"));
    EXPECT_TRUE(visible("Label_SaoDang"));
    for (int sweep = 1; sweep <= 3; ++sweep) {
        SCOPED_TRACE(sweep);
        deliver(result(kPlain));
        EXPECT_EQ(rows().size(), static_cast<std::size_t>(sweep));
        // 0.9 and then 0.2 seconds bracket the one-second wait from both sides. The second step
        // also gets the request out before the next result is delivered.
        client().runFor(0.9);
        // Only earlier rounds have sent anything by now: 0 in round one, 1 in round two, 2 in
        // round three. The third result adds none, as no planned sweep is left.
        EXPECT_EQ(requests(), static_cast<std::size_t>(sweep - 1)) << "the next request waits a second";
        client().runFor(0.2);
    }
    EXPECT_EQ(requests(), 2U) << "the first request was the info panel's";
    EXPECT_TRUE(visible("Button_Stop"));
    EXPECT_FALSE(visible("Label_SaoDang"));
    EXPECT_EQ(rowText(rows()[1], "Label_Title"), "第2次使用");
    EXPECT_EQ(rowText(rows()[0], "Label_Nothing"), "本次扫荡没有获得物品");
    ASSERT_TRUE(tap("Button_Stop"));
    settle();
    EXPECT_FALSE(client().isOpen(eUI::UI_CLEANUP));
}

// An item entry takes one slot whatever its count, while a hero entry takes one slot per hero. Six
// items with counts adding up to 12 still show 6 slots; a hero of count 3 with four items shows 3
// + 4 = 7. More than five slots need the long row.
TEST_F(CleanUpTest, RowTemplateAndSlotsFollowTheEntryCount) {
    struct Case {
        std::string name;
        std::vector<pkt::CleanUpRewardItem> reward;
        bool wide;
        std::size_t shown;
    };
    const std::vector<Case> cases = {
        {"five items",
         {item(4, 40100, 1), item(4, 40101, 1), item(4, 40100, 2), item(4, 40101, 2), item(4, 40100, 3)},
         false,
         5},
        {"six items",
         {item(4, 40100, 1), item(4, 40101, 1), item(4, 40100, 2), item(4, 40101, 2), item(4, 40100, 3),
          item(4, 40101, 3)},
         true,
         6},
        {"a hero of count 3 and four others",
         {item(1, kWhiteHero, 3), item(4, 40100, 1), item(4, 40101, 1), item(4, 40100, 2), item(4, 40101, 2)},
         true,
         7},
        // A count no sweep can give: one slot per hero up to the long row's ten, not billions of entries.
        {"a hero of count 4294967295", {item(1, kWhiteHero, 0xFFFFFFFFU)}, true, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openSweep(1, 0);
        deliver(result(kPlain, c.reward));
        ASSERT_EQ(rows().size(), 1U);
        const engine::Node::Ptr row = rows()[0];
        // The templates are told apart by whether a sixth slot exists at all, not by whether it is
        // visible.
        EXPECT_EQ(engine::ui::findByName(row.get(), "//ImageView_bouns6") != nullptr, c.wide);
        std::size_t shown = 0;
        for (int k = 1; k <= 10; ++k) {
            shown += rowVisible(row, "//ImageView_bouns" + std::to_string(k)) ? 1 : 0;
        }
        EXPECT_EQ(shown, c.shown);
        // Each case needs a list of its own, otherwise the check for exactly one row would fail
        // from the second case on.
        client().close(eUI::UI_CLEANUP);
        settle();
    }
}

TEST_F(CleanUpTest, AutoSellMarksWhiteHeroesAndCountsTheirValueIntoTheSilver) {
    const std::int64_t value = itemmodel::GetPartnerExpConfig(kWhiteHero, 1);
    // With a value of 0 both cases would expect "300+7", and the test could no longer tell whether
    // the sale was counted.
    ASSERT_GT(value, 0) << "the fixture's white hero must be worth something";
    struct Case {
        int sell;
        bool marked;
        std::string silver;
    };
    // The sale value goes into the base amount before the plus sign; the 7 is ExtraBind and stays
    // apart. A value of 50, say, would read "400+7" when selling.
    for (const Case& c : {Case{1, true, std::to_string(300 + 2 * value) + "+7"}, Case{0, false, "300+7"}}) {
        SCOPED_TRACE(c.sell);
        openSweep(1, c.sell);
        // The white entry of count 2 fills slots 1 and 2 and the other hero lands in slot 3, so
        // the mark is checked on each copy and not just once per entry.
        deliver(result(kPlain, {item(1, kWhiteHero, 2), item(1, 59002, 1)}, 0, 7));
        ASSERT_EQ(rows().size(), 1U);
        const engine::Node::Ptr row = rows()[0];
        EXPECT_EQ(rowVisible(row, "//ImageView_bouns1/sell_icon"), c.marked);
        EXPECT_EQ(rowVisible(row, "//ImageView_bouns2/sell_icon"), c.marked);
        EXPECT_FALSE(rowVisible(row, "//ImageView_bouns3/sell_icon")) << "a blue hero is never sold";
        EXPECT_EQ(rowText(row, "Label_MoneyValue"), c.silver);
        EXPECT_EQ(rowText(row, "Label_ExpValue"), "120") << "no extra experience: no + part";
        client().close(eUI::UI_CLEANUP);
        settle();
    }
}

TEST_F(CleanUpTest, ExtraExperienceShowsAfterAPlusSign) {
    openSweep(1, 0);
    // Only the experience gets an extra here, which shows that each label decides on its plus part
    // by itself.
    deliver(result(kPlain, {}, 15));
    ASSERT_EQ(rows().size(), 1U);
    EXPECT_EQ(rowText(rows()[0], "Label_ExpValue"), "120+15");
    EXPECT_EQ(rowText(rows()[0], "Label_MoneyValue"), "300");
}

TEST_F(CleanUpTest, AtTheTopLevelTheExperienceReadsFull) {
    // Overrides the level from SetUp before the result arrives. The full-level text then replaces
    // the whole value, the +15 included.
    PlayerData::get().level = 20;
    openSweep(1, 0);
    deliver(result(kPlain, {}, 15));
    ASSERT_EQ(rows().size(), 1U);
    EXPECT_EQ(rowText(rows()[0], "Label_ExpValue"), "已满级");
}

TEST_F(CleanUpTest, FragmentTrackerCountsUpAndPulses) {
    InventoryData::get().onRecvDataList("updateone", {{static_cast<std::uint32_t>(kHeroFragment), 4, 0}});
    openSweep(2, 0);
    // The window is opened without a checkpoint, so the tracker has nothing to show until a result
    // names one.
    EXPECT_FALSE(visible("panel_drop"));
    // The second entry is no tracked fragment. It is there to show that it leaves the other line
    // at 0/30.
    deliver(result(kFragments, {item(4, kHeroFragment, 2), item(4, 40100, 1)}));
    ASSERT_TRUE(visible("panel_drop"));
    auto lines = engine::ui::findAllByName(client().find("//Image_bg"), "panel_temp");
    ASSERT_EQ(lines.size(), 2U);
    // Both lines use the same child names, so the search starts from the chosen line and not from
    // the window.
    auto label = [&](std::size_t i, std::string_view name) {
        auto* text = dynamic_cast<engine::ui::Text*>(engine::ui::findByName(lines[i], name));
        return text == nullptr ? std::string("<missing>") : text->getString();
    };
    EXPECT_EQ(label(0, "text_title"), "剑客碎片：");
    EXPECT_EQ(label(0, "text_num"), "6/20") << "4 owned and 2 from the sweep, 20 make a green hero";
    EXPECT_EQ(label(1, "text_num"), "0/30");
    auto* counted = engine::ui::findByName(lines[0], "text_num");
    // The first reading falls near the peak of the pulse, at about double size; the second, 0.65
    // seconds in, finds the label back at normal size.
    client().runFor(0.3);
    EXPECT_NEAR(counted->getScaleX(), 2.0, 0.1) << "the count pulses";
    client().runFor(0.35);
    EXPECT_NEAR(counted->getScaleX(), 1.0, 0.01);
    EventManager::sendEvent(CleanUpUI::kFragmentEvent, std::int64_t{40100}, std::int64_t{5});
    EXPECT_EQ(label(1, "text_num"), "0/30") << "an untracked id changes nothing";
}

TEST_F(CleanUpTest, NoFragmentDropsNoTracker) {
    openSweep(1, 0);
    // The reward does hold a fragment, yet no tracker appears: the checkpoint decides, not what
    // the sweep happened to give.
    deliver(result(kPlain, {item(4, kHeroFragment, 2)}));
    EXPECT_FALSE(visible("panel_drop"));
}

TEST_F(CleanUpTest, DemonPausesTheSweepUntilIgnoredAndFightingItCloses) {
    auto window = openSweep(3, 0);
    deliver(result(kPlain));
    // The demon arrives while the wait after the first result is still running, so that one
    // request is let through.
    EventManager::sendEvent(EVT::MOSHEN_COMEUP_NOTIFY);
    client().runFor(1.1);
    EXPECT_EQ(requests(), 1U) << "a request already on its way still goes out";
    deliver(result(kPlain));
    EXPECT_EQ(window->getCurTimes(), 2);
    EXPECT_EQ(rows().size(), 1U) << "the paused result is counted, not listed";
    // Twice the usual wait, to show that the result held during the pause started no timer.
    client().runFor(2);
    EXPECT_EQ(requests(), 1U);
    EventManager::sendEvent(EVT::MOSHEN_COMEUP_IGNORE);
    // Checked without letting time run: the held sweep goes on at once, not after another second.
    EXPECT_EQ(requests(), 2U) << "ignoring the demon goes on with the third sweep";
    EventManager::sendEvent(EVT::MOSHEN_COMEUP_FIGHT);
    settle();
    EXPECT_FALSE(client().isOpen(eUI::UI_CLEANUP));
}

// No result is being held when the demon is ignored, so ignoring must send nothing. Otherwise that
// request and the one following the next result would make two.
TEST_F(CleanUpTest, DemonIgnoredBeforeAnyPauseKeepsOneRequestAtATime) {
    openSweep(3, 0);
    EventManager::sendEvent(EVT::MOSHEN_COMEUP_NOTIFY);
    EventManager::sendEvent(EVT::MOSHEN_COMEUP_IGNORE);
    EXPECT_EQ(requests(), 0U);
    deliver(result(kPlain));
    client().runFor(1.1);
    EXPECT_EQ(requests(), 1U);
    EXPECT_EQ(rows().size(), 1U);
}

// The retry code never reaches the window: however often the server sends it, the same sweep goes out again
// a second later; a retry that a full bag stops leaves the window waiting.
TEST_F(CleanUpTest, RetriesOfASweepAreTheDungeonMessagesOwn) {
    // Adds a checkpoint with a drop of reward type 2 for the full-bag case.
    merge("dup_check_point", R"({
        "9104": {"defineid": 9104, "DefineID": 9104, "Type": 1, "EnterChapter": 91001, "Name": "铁匠铺",
                 "Color": 1, "ShowPartnerId": 59002, "Stamina": 6, "CountLimit": 15,
                 "DropView": [{"RewardType": 2, "DefineID": 10001, "Min": 1, "Max": 1}]}})");
    struct Case {
        const char* what;
        std::uint32_t checkpoint;
        bool bagFillsUp;
        int retryReplies;
        std::size_t retriesSent;
    };
    for (const Case& c : {Case{"the server keeps its retry code", kPlain, false, 5, 5},
                          Case{"the retry finds the equipment bag full", 9104, true, 1, 0}}) {
        SCOPED_TRACE(c.what);
        // Requests from the previous case are still counted, so each case measures from its own
        // start.
        const std::size_t start = requests();
        auto window = openSweep(3, 0);
        ASSERT_TRUE(window);
        deliver(result(c.checkpoint));
        client().runFor(1.1);
        const std::size_t before = requests();
        ASSERT_EQ(before, start + 1) << "the window asked for its second sweep";
        // The limit changes only after the second sweep's request has gone out, so the retry alone
        // meets the full bag. A limit of 0 makes the bag full without putting anything in it.
        if (c.bagFillsUp) {
            table("viptimes", R"({"0": {"defineid": 0, "bagLimit_1": 100, "bagLimit_3": 0, "bagLimit_5": 100,
                                        "bagLimit_7": 100, "bagLimit_19": 100}})");
        }
        pkt::S2C_CleanUp retry = result(c.checkpoint);
        retry.RetCode = kCleanUpRetryCode;
        // Time runs past the wait after each reply, so every retry can go out before the next
        // reply: five replies give five requests, while the full bag turns its single reply into
        // none.
        for (int reply = 0; reply < c.retryReplies; ++reply) {
            deliver(retry);
            client().runFor(1.1);
        }
        EXPECT_EQ(requests() - before, c.retriesSent);
        EXPECT_FALSE(window->isFinished());
        EXPECT_EQ(rows().size(), 1U) << "a retry code is no sweep to list";
        client().close(eUI::UI_CLEANUP);
        settle();
    }
}

TEST_F(CleanUpTest, ClosingDropsThePendingRequestAndABagJumpCloses) {
    openSweep(3, 0);
    deliver(result(kPlain));
    client().close(eUI::UI_CLEANUP);
    // Longer than the one-second wait, so a request that outlived the window would show up here.
    client().runFor(1.5);
    EXPECT_EQ(requests(), 0U);
    openSweep(3, 0);
    EventManager::sendEvent(EVT::INVENTORY_FULL_JUMP, 2);
    settle();
    EXPECT_FALSE(client().isOpen(eUI::UI_CLEANUP));
}

}  // namespace
}  // namespace dungeonwintest
