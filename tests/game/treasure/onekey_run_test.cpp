// The one-key snatch: the confirmation dialog's energy rules and the log window's run, one snatch every half
// second at most, to the success line, the failure line or a stop.

#include "game/treasure/TreasureFixture.h"

#include "app/public/TreasurePacket.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/shop/ShopPurchasePowerUI.h"
#include "app/ui/treasure/AutoUseJLDTipsUI.h"
#include "app/ui/treasure/TreasureWindowIds.h"
#include "app/ui/treasure/TreasureYJSDListUI.h"

#include "engine/ui/LayoutLoader.h"

#include <initializer_list>

namespace {

using namespace treasuretest;

// Bag, energy and replies are set by each test, and the run is observed through its log lines and
// the requests it sends.
class OneKeyRunTest : public TreasureTest {
  protected:
    void SetUp() override {
        TreasureTest::SetUp();
        // Several tests hold ITEM_ID_JLD, so its row is added before any of them fills the bag.
        energyItemRow();
    }
    // Opening the window is enough to start the run: after this step the first request has already
    // been sent.
    std::shared_ptr<TreasureYJSDListUI> start(bool autouse) {
        client.open(eUI::UI_TreasureYJSDList,
                    TreasureYJSDListUI::Args{.autouse = autouse, .defineid = kTreasure});
        client.step();
        return client.window<TreasureYJSDListUI>(eUI::UI_TreasureYJSDList);
    }
    // The reply and the half second, in that order.
    void answer(const pkt::SC_FabaoMulctOnekeyRet& reply) {
        client.push(PktType::SC_FabaoMulctOnekeyRet, reply);
        // The extra 0.05 carries the clock past the step boundary, so the reply is logged and the
        // next request, if there is one, is out on return.
        client.runFor(TreasureYJSDListUI::kStepSeconds + 0.05);
    }
    bool ended() {
        // The window is checked first, so the button is not looked up when the window is not
        // shown.
        return client.isShown(eUI::UI_TreasureYJSDList) && find("//Button_complete")->isVisible();
    }
    engine::Node* find(std::string_view path) { return client.find(path); }
    // The log's lines by their template name.
    std::vector<std::string> lines(const TreasureYJSDListUI&) {
        std::vector<std::string> names;
        // The log is found through the client and not through the run passed in, so the log window
        // has to be open; the cast result is used without a check.
        auto* log = dynamic_cast<engine::ui::ListView*>(find("//ListView_log"));
        for (const auto& item : log->getItems()) {
            names.push_back(item->getName());
        }
        return names;
    }
};

TEST_F(OneKeyRunTest, ARunSnatchesTheFirstMissingFragmentUntilAllAreHeld) {
    energy(30);
    auto run = start(false);
    ASSERT_TRUE(run);
    // The first request needs neither a press nor any waiting.
    ASSERT_EQ(onekeySent(), 1u);
    EXPECT_EQ(lastOnekey()->spid, kUpper);
    EXPECT_EQ(lastOnekey()->autouse, 0);

    // The reply alone is not logged before half a second has passed.
    client.push(PktType::SC_FabaoMulctOnekeyRet, onekey(0, kUpper));
    EXPECT_EQ(run->lineCount(), 0u);
    // 0.3 seconds is short of the half second, and 0.25 more makes 0.55, which passes it.
    client.runFor(0.3);
    EXPECT_EQ(run->lineCount(), 0u);
    client.runFor(0.25);
    EXPECT_EQ(run->lineCount(), 1u);
    // The line and the next request come in the same step. Result 0 brought no fragment, so the
    // same one is asked for again.
    ASSERT_EQ(onekeySent(), 2u);
    EXPECT_EQ(lastOnekey()->spid, kUpper) << "still missing";

    // The bag changes before the reply is handled, because the next target is picked from what is
    // held by then.
    fragments({{kUpper, 1}});
    answer(onekey(111, kUpper));
    ASSERT_EQ(onekeySent(), 3u);
    EXPECT_EQ(lastOnekey()->spid, kLower) << "the next missing fragment in compose order";

    // A card reward that is the missing fragment completes the set.
    fragments({{kLower, 1}});
    // Result 0 would normally lead to another try for the lower fragment. With the fragment in the
    // bag there is no fourth request.
    answer(onekey(0, kLower, {card(kLower)}));
    EXPECT_EQ(onekeySent(), 3u);
    EXPECT_EQ(lines(*run),
              (std::vector<std::string>{"Panel_snatch", "Panel_snatch", "Panel_snatch", "Panel_success"}));
    EXPECT_TRUE(ended());
    EXPECT_FALSE(find("//Button_stop")->isVisible());
    EXPECT_EQ(client.text("//Panel_success//Label_name"), "破军印");
    // The success line is not a snatch: four lines, three snatches.
    EXPECT_EQ(run->snatchCount(), 3);
}

TEST_F(OneKeyRunTest, TheSnatchLineShowsWhatTheFightGave) {
    energy(30);
    auto run = start(false);
    answer(onekey(0, kUpper, {card(kOrdinaryItem, 4, 3)}));
    // A plain pointer to an item the list owns, usable only while the list keeps that line. at()
    // throws if nothing was logged.
    auto* line = dynamic_cast<engine::ui::ListView*>(find("//ListView_log"))->getItems().at(0).get();
    // Captures the pointer by reference, so once line is set to the second entry the same lambda
    // reads that one.
    const auto textOf = [&](const char* name) {
        return dynamic_cast<engine::ui::Text*>(engine::ui::findByName(line, name))->getString();
    };
    EXPECT_EQ(textOf("//Label_exp"), "20");
    EXPECT_EQ(textOf("//Label_bind"), "300");
    EXPECT_EQ(textOf("//Label_name"), "高级招募令");
    EXPECT_TRUE(engine::ui::findByName(line, "//Label_missed")->isVisible());
    EXPECT_FALSE(engine::ui::findByName(line, "//Label_captured")->isVisible());

    fragments({{kUpper, 1}});
    answer(onekey(111, kUpper));
    // Result 111 reports a captured fragment: the second line swaps the missed label for the
    // captured one and names the fragment.
    line = dynamic_cast<engine::ui::ListView*>(find("//ListView_log"))->getItems().at(1).get();
    EXPECT_TRUE(engine::ui::findByName(line, "//Label_captured")->isVisible());
    EXPECT_EQ(textOf("//Label_captured"), "破军印·上");
    EXPECT_FALSE(engine::ui::findByName(line, "//Label_missed")->isVisible());
}

TEST_F(OneKeyRunTest, TheRunEndsWithTheFailureLine) {
    struct Case {
        const char* name;
        bool autouse;
        std::uint32_t energyAfter;
        std::uint32_t items;
        pkt::SC_FabaoMulctOnekeyRet reply;
        std::vector<std::string> lines;
    };
    // Both cases leave 1 energy, which does not pay for a snatch. Five items do not help when
    // their use is not allowed, and permission does not help without an item.
    const Case cases[] = {
        {"energy short, items held but not allowed",
         false,
         1,
         5,
         onekey(0, kUpper),
         {"Panel_snatch", "Panel_failed"}},
        {"energy short, no item left", true, 1, 0, onekey(0, kUpper), {"Panel_snatch", "Panel_failed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first request has to go out, so the energy starts high and is lowered only after the
        // start. The run then fails at its second step.
        energy(30);
        // The fragments are set to zero as well, so that both cases start with the whole set
        // missing.
        fragments({{static_cast<std::uint32_t>(ITEM_ID_JLD), c.items}, {kUpper, 0}, {kLower, 0}},
                  "updateall");
        auto run = start(c.autouse);
        // The count runs on across the cases, so each one compares with its own value after the
        // start.
        const std::size_t sent = onekeySent();
        energy(c.energyAfter);
        answer(c.reply);
        EXPECT_EQ(lines(*run), c.lines);
        EXPECT_TRUE(ended());
        EXPECT_EQ(onekeySent(), sent) << "nothing more is asked";
        client.close(eUI::UI_TreasureYJSDList);
        client.step();
    }
}

TEST_F(OneKeyRunTest, ABusyServerIsWaitedForWithTheEnergyItemAllowed) {
    energy(30);
    auto run = start(false);
    // However long the server stays busy, the run waits without a line.
    for (std::size_t busy = 1; busy <= 5; ++busy) {
        SCOPED_TRACE(busy);
        client.push(PktType::SC_FabaoMulctOnekeyRet, onekey(222, kUpper));
        client.runFor(0.6);
        // One request from the start and one more for each busy reply.
        ASSERT_EQ(onekeySent(), busy + 1);
        EXPECT_EQ(lastOnekey()->spid, kUpper);
        EXPECT_EQ(lastOnekey()->autouse, 1) << "the retry lets the server use an item";
        EXPECT_EQ(run->lineCount(), 0u);
        EXPECT_FALSE(ended());
    }
    answer(onekey(0, kUpper));
    EXPECT_EQ(lines(*run), std::vector<std::string>{"Panel_snatch"});
    // The first request, five retries and the step after the real reply make 7.
    EXPECT_EQ(onekeySent(), 7u);
    EXPECT_EQ(lastOnekey()->autouse, 0) << "the run's next step carries the player's choice again";
}

TEST_F(OneKeyRunTest, ARefusedStepStallsTheRunUntilThePlayerLeaves) {
    energy(30);
    auto run = start(true);
    answer(onekey(0, kUpper));
    ASSERT_EQ(onekeySent(), 2u);
    // Result 7 is none of 0, 111 and 222, the codes the run goes on from. It writes no line and
    // asks for nothing more.
    answer(onekey(7, kUpper));
    // Two more seconds cover four steps, which rules out a request that is merely late.
    client.runFor(2);
    EXPECT_EQ(lines(*run), std::vector<std::string>{"Panel_snatch"}) << "no line for the refusal";
    EXPECT_FALSE(ended());
    EXPECT_TRUE(find("//Button_stop")->isVisible());
    EXPECT_EQ(onekeySent(), 2u) << "nothing more is asked";
}

TEST_F(OneKeyRunTest, AnEnergyItemKeepsTheRunGoingWhenAllowed) {
    energy(30);
    fragments({{static_cast<std::uint32_t>(ITEM_ID_JLD), 1}});
    auto run = start(true);
    // One energy is too little by itself, so the second request depends on the item and the
    // permission.
    energy(1);
    answer(onekey(0, kUpper));
    ASSERT_EQ(onekeySent(), 2u) << "the server may spend the item";
    EXPECT_EQ(lastOnekey()->autouse, 1);
    // The server spent the item for this snatch.
    fragments({{static_cast<std::uint32_t>(ITEM_ID_JLD), 0}});
    // Energy and item are both gone before the reply is handled, so the run can log this snatch
    // but cannot pay for another.
    energy(0);
    answer(onekey(0, kUpper, {card(kOrdinaryItem)}, 1));
    // The item line comes before the line of the snatch it paid for.
    EXPECT_EQ(lines(*run),
              (std::vector<std::string>{"Panel_snatch", "Panel_itemUsed", "Panel_snatch", "Panel_failed"}));
    EXPECT_EQ(client.text("//Label_itemCount"), "0");
}

TEST_F(OneKeyRunTest, StopEndsTheRunAfterTheNextReplyUnlessItCompletedTheSet) {
    energy(30);
    auto run = start(false);
    // A step is out, so the waiting layer covers the button: the press stands for one made between steps.
    run->stop();
    answer(onekey(0, kUpper));
    EXPECT_EQ(lines(*run), std::vector<std::string>{"Panel_snatch"});
    // The reply that was already on its way is still logged. Then the run ends with no failure
    // line and no second request.
    EXPECT_TRUE(ended());
    EXPECT_EQ(onekeySent(), 1u);
    client.close(eUI::UI_TreasureYJSDList);
    client.step();

    // With the lower fragment held, the upper one alone completes the set. The success then takes
    // precedence over the stop pressed before it.
    fragments({{kLower, 1}});
    run = start(false);
    run->stop();
    fragments({{kUpper, 1}});
    answer(onekey(111, kUpper));
    EXPECT_EQ(lines(*run), (std::vector<std::string>{"Panel_snatch", "Panel_success"}));
}

TEST_F(OneKeyRunTest, TheDialogStartsTheRunOnlyWhenASnatchCanBePaid) {
    struct Case {
        const char* name;
        std::uint32_t energy;
        std::uint32_t items;
        bool autouse;
        bool runs;
    };
    // Two energy pay for a snatch and one does not. Items count only with the box ticked, so the
    // last two cases differ in the tick alone.
    const Case cases[] = {
        {"energy enough", 2, 0, false, true},
        {"short, no item", 1, 0, true, false},
        {"short, items, auto-use", 1, 3, true, true},
        {"short, items, no auto-use", 1, 3, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        energy(c.energy);
        fragments({{static_cast<std::uint32_t>(ITEM_ID_JLD), c.items}}, "updateall");
        client.open(eUI::UI_AutoUseJLDTips, AutoUseJLDTipsUI::Args{.defineid = kTreasure});
        client.step();
        auto dialog = client.window<AutoUseJLDTipsUI>(eUI::UI_AutoUseJLDTips);
        ASSERT_TRUE(dialog);
        // A newly opened dialog starts unticked whatever the case before it chose, so a single tap
        // is enough to allow the items.
        EXPECT_FALSE(dialog->autouse());
        if (c.autouse) {
            client.tap("//Panel_check");
        }
        EXPECT_EQ(dialog->autouse(), c.autouse);
        client.tap("//Button_ok");
        client.step();
        // Either the run opens and the dialog closes, or the dialog stays and the energy purchase
        // window opens with it.
        EXPECT_EQ(client.isOpen(eUI::UI_TreasureYJSDList), c.runs);
        EXPECT_EQ(client.isOpen(eUI::UI_AutoUseJLDTips), !c.runs);
        EXPECT_EQ(client.isOpen(eUI::UI_ShopPurchasePower), !c.runs);
        if (c.runs) {
            // The tick reaches the server with the run's first request.
            EXPECT_EQ(lastOnekey()->autouse, c.autouse ? 1 : 0);
            // The step's reply takes the waiting layer away.
            client.push(PktType::SC_FabaoMulctOnekeyRet, onekey(7, kUpper));
        }
        // The windows of both outcomes are closed without asking which one opened, so each case
        // starts with none of them.
        for (const WindowId id : std::initializer_list<WindowId>{
                 eUI::UI_TreasureYJSDList, eUI::UI_AutoUseJLDTips, eUI::UI_ShopPurchasePower}) {
            client.close(id);
        }
        client.step();
    }
}

}  // namespace
