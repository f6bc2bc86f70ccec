// The composition window: which treasures have a page and in what order, compose against quick compose,
// the page chosen on show, the slot touches, the compose animation that ends in the request, and the guide's
// can-compose flag.

#include "game/treasure/TreasureFixture.h"

#include "app/public/BagPacket.h"
#include "app/public/TreasurePacket.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/quickuse/QuickComposeUI.h"
#include "app/ui/treasure/AutoUseJLDTipsUI.h"
#include "app/ui/treasure/TreasureComposeUI.h"
#include "app/ui/treasure/TreasureWindowIds.h"
#include "app/ui/wanfa/WanFaUI.h"

#include "engine/base/Log.h"

#include <initializer_list>

namespace {

using namespace treasuretest;

// The sample's basic treasures 玄武印 (11009) and 青龙印 (11001), three fragments each.
constexpr std::int64_t kBlackTortoise = 11009;
constexpr std::int64_t kAzureDragon = 11001;
// The three ids follow the slot order of the window: slot 2 stands for kDragon2 and slot 3 for
// kDragon3, which the slot test relies on.
constexpr std::uint32_t kDragon1 = 46201;
constexpr std::uint32_t kDragon2 = 46202;
constexpr std::uint32_t kDragon3 = 46203;

// The tests set the bag through fragments(), open the real compose window through the client and
// read its pages. What the window keeps between openings lives in the static kept(), so it
// outlasts a closed window and has to be handled by the tests themselves.
class ComposeWindowTest : public TreasureTest {
  protected:
    void SetUp() override {
        TreasureTest::SetUp();
        // These windows are replaced by probes. A probe records the arguments it was opened with,
        // so a test can check what was asked for without running the real dialog.
        for (const WindowId id : std::initializer_list<WindowId>{
                 eUI::UI_BaseInfoTreasureMain, eUI::UI_QuickCompose, eUI::UI_Empty, eUI::UI_AutoUseJLDTips}) {
            probeWindow(id);
        }
        // kept() returns a reference to static state. Without this reset, a treasure remembered in
        // one test would choose the page that the next test opens on.
        TreasureComposeUI::kept() = TreasureComposeUI::Kept();
    }
    // With default arguments the remembered treasure may choose the page; pass reselect to forget
    // it and start from what can be composed. The step after opening lets the window come up
    // before it is looked up.
    std::shared_ptr<TreasureComposeUI> open(TreasureComposeUI::Args args = {}) {
        client.open(eUI::UI_TREASURECOMPOSE, args);
        client.step();
        return client.window<TreasureComposeUI>(eUI::UI_TREASURECOMPOSE);
    }
    static std::vector<std::int64_t> order(const std::vector<TreasureComposeUI::Page>& pages) {
        std::vector<std::int64_t> ids;
        for (const auto& page : pages) {
            ids.push_back(page.treasure);
        }
        return ids;
    }
    // The index is taken from the pages the window shows now, so it goes stale once the fragments
    // change. A treasure without a page gives the number of pages, one past the last index, and
    // not -1.
    int pageOf(const TreasureComposeUI& window, std::int64_t treasure) {
        const auto ids = order(window.shownPages());
        return static_cast<int>(std::find(ids.begin(), ids.end(), treasure) - ids.begin());
    }
};

TEST_F(ComposeWindowTest, BasicTreasuresAlwaysHaveAPageOthersOnlyWhileAFragmentIsHeld) {
    EXPECT_EQ(order(TreasureComposeUI::pages()), (std::vector<std::int64_t>{kBlackTortoise, kAzureDragon}));
    // kUpper belongs to kTreasure, which is not a basic treasure, so one held fragment is enough
    // to add its page. Setting the count back to 0 further down removes the page again.
    fragments({{kUpper, 1}});
    const auto pages = TreasureComposeUI::pages();
    EXPECT_EQ(order(pages), (std::vector<std::int64_t>{kTreasure, kBlackTortoise, kAzureDragon}))
        << "colour descending, then id descending";
    EXPECT_EQ(pages[0].heldParts(), 1);
    EXPECT_FALSE(pages[0].canCompose());
    EXPECT_EQ(pages[1].held, (std::vector<std::int64_t>{0, 0, 0})) << "a basic treasure without fragments";
    fragments({{kUpper, 0}});
    EXPECT_EQ(order(TreasureComposeUI::pages()), (std::vector<std::int64_t>{kBlackTortoise, kAzureDragon}));
}

// The same count of all three fragments means that many full sets. One set shows the plain button,
// two sets swap it for quick compose, and none shows the plain button without its glow.
TEST_F(ComposeWindowTest, OneSetComposesTwoOrMoreOnlyQuickCompose) {
    struct Case {
        std::uint32_t each;
        bool compose;
        bool quick;
    };
    for (const Case c : {Case{1, true, false}, Case{2, false, true}, Case{0, true, false}}) {
        SCOPED_TRACE(c.each);
        fragments({{kDragon1, c.each}, {kDragon2, c.each}, {kDragon3, c.each}});
        auto window = open();
        ASSERT_TRUE(window);
        // The page has to be chosen by hand, because kBlackTortoise sorts before kAzureDragon and
        // opens first although it has no fragments here.
        window->selectPage(pageOf(*window, kAzureDragon));
        EXPECT_EQ(window->canCompose(), c.each > 0);
        // The static flag looks at the treasures as a whole and needs no page. It agrees with the
        // window here because kAzureDragon is the sole treasure with fragments.
        EXPECT_EQ(TreasureComposeUI::treasureIsCanCompose(), c.each > 0);
        EXPECT_EQ(client.find("//Button_compose")->isVisible(), c.compose);
        EXPECT_EQ(client.find("//Button_quickCompose")->isVisible(), c.quick);
        // A missing glow node and a hidden one both count as no glow. With two sets the glow is
        // still expected to be visible while its button is hidden, so the check reads the node's
        // own flag and not its parent's.
        const engine::Node* glow = client.find("//Button_compose//effect_arround_button");
        EXPECT_EQ(glow != nullptr && glow->isVisible(), c.each > 0)
            << "the compose button glows while it can";
        client.close(eUI::UI_TREASURECOMPOSE);
        client.step();
    }
}

// The one-key button shows from five levels below its function's open level (80), or at its VIP level (5).
TEST_F(ComposeWindowTest, WithoutTheOneKeyButtonTheComposeButtonsStandInTheMiddle) {
    // Level 100 lies above the threshold and level 10 below it. The window is closed at the end of
    // each round, so the second level gets a fresh layout.
    for (const std::uint32_t level : {100u, 10u}) {
        SCOPED_TRACE(level);
        PlayerData::get().level = level;
        fragments({{kDragon1, 1}, {kDragon2, 1}, {kDragon3, 1}});
        auto window = open();
        ASSERT_TRUE(window);
        // The open level 80 less five gives 75. The expectation looks at the level alone, so it
        // holds only while the test player's VIP level stays below 5.
        const bool oneKey = level >= 75;
        EXPECT_EQ(client.find("//Button_onekey")->isVisible(), oneKey);
        for (const char* button : {"//Button_compose", "//Button_quickCompose"}) {
            // Both buttons are checked although a single set shows just the plain one: they share
            // one place, x 200 beside the one-key button and x 320 without it.
            EXPECT_FLOAT_EQ(client.find(button)->getPositionX(), oneKey ? 200.0f : 320.0f) << button;
        }
        client.close(eUI::UI_TREASURECOMPOSE);
        client.step();
    }
}

// Four openings cover the choice of page: reselect with nothing composable falls back to page 0,
// reselect with a full set finds it, a plain opening follows the remembered treasure, and reselect
// overrides that memory.
TEST_F(ComposeWindowTest, ShowSelectsTheRememberedOrWithReselectTheFirstComposableTreasure) {
    auto window = open(TreasureComposeUI::Args{.reselect = true});
    EXPECT_EQ(window->currentPage(), 0) << "nothing composable";
    client.close(eUI::UI_TREASURECOMPOSE);
    client.step();

    fragments({{kDragon1, 1}, {kDragon2, 1}, {kDragon3, 1}});
    window = open(TreasureComposeUI::Args{.reselect = true});
    EXPECT_EQ(window->currentPage(), pageOf(*window, kAzureDragon));
    client.close(eUI::UI_TREASURECOMPOSE);
    client.step();

    // The remembered treasure has no fragments, so landing on its page shows that memory wins over
    // composability when reselect is not given.
    TreasureComposeUI::kept().remembered = kBlackTortoise;
    window = open();
    EXPECT_EQ(window->currentPage(), pageOf(*window, kBlackTortoise));
    client.close(eUI::UI_TREASURECOMPOSE);
    client.step();
    window = open(TreasureComposeUI::Args{.reselect = true});
    EXPECT_EQ(TreasureComposeUI::kept().remembered, 0) << "reselect forgets";
    EXPECT_EQ(window->currentPage(), pageOf(*window, kAzureDragon));
}

// The mode hub opens the window on the first composable treasure, not on the one remembered from before: a
// treasure whose three pieces are held composes from there.
TEST_F(ComposeWindowTest, FromTheModeHubATreasureWhosePiecesAreHeldComposes) {
    PlayerData::get().level = 120;
    fragments({{kDragon1, 1}, {kDragon2, 1}, {kDragon3, 1}});
    // The remembered treasure differs from the composable one on purpose. If the hub opened the
    // window without reselect, it would land on kBlackTortoise and the page check below would
    // fail.
    TreasureComposeUI::kept().remembered = kBlackTortoise;
    // The capture has to start before the hub opens the window, since an error about unreadable
    // arguments would be logged during that opening.
    engine::LogCapture log;
    client.open(eUI::UI_WanFaUI);
    client.runFor(0.5);
    // The hub asks for the mine's data with the wait; no server answers here.
    client.close(eUI::UI_WAITINGLAYER);
    client.step();
    ASSERT_TRUE(client.tap("//" + std::string(WanFaUI::modes()[1].panel)));
    client.step();
    const auto window = client.window<TreasureComposeUI>(eUI::UI_TREASURECOMPOSE);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->currentPage(), pageOf(*window, kAzureDragon));
    EXPECT_FALSE(log.containsError("TreasureComposeUI")) << "the window reads its arguments";
    tips.clear();
    ASSERT_TRUE(client.tap("//Button_compose"));
    // The request leaves when the flight ends, not at the press, so the clock runs for twice the
    // flight time before the request is counted.
    client.runFor(TreasureComposeUI::kFlySeconds * 2);
    EXPECT_EQ(tips, std::vector<std::string>{});
    ASSERT_EQ(client.sentCount(PktType::CS_InventoryItemSPCompose), 1u);
    EXPECT_EQ(client.lastSent<pkt::CS_InventoryItemSPCompose>(PktType::CS_InventoryItemSPCompose)->defineid,
              kAzureDragon);
}

TEST_F(ComposeWindowTest, AMissingFragmentAsksForItsOpponentsAHeldOneShowsItsInfo) {
    // Only the second fragment is held, so slot 2 takes the held path and slot 3 the missing one.
    // Slots are counted from 1.
    fragments({{kDragon2, 1}});
    auto window = open();
    window->selectPage(pageOf(*window, kAzureDragon));
    window->touchSlot(2);
    EXPECT_EQ(client.sentCount(PktType::C2S_FabaoMulctRequestList), 0u);
    EXPECT_TRUE(client.isOpen(eUI::UI_BaseInfoTreasureMain));
    client.close(eUI::UI_BaseInfoTreasureMain);
    window->touchSlot(3);
    ASSERT_EQ(client.sentCount(PktType::C2S_FabaoMulctRequestList), 1u);
    EXPECT_EQ(client.lastSent<pkt::C2S_FabaoMulctRequestList>(PktType::C2S_FabaoMulctRequestList)->fabaospid,
              kDragon3);
    // The comparison with an optional that holds false also demands that a value is present; an
    // empty optional would fail here.
    EXPECT_EQ(window->getListIndexBy(), std::optional<bool>(false));
    EXPECT_NE(window->getCircleFirstBtn(1), nullptr);
    EXPECT_EQ(window->getCircleFirstBtn(8), nullptr);
}

TEST_F(ComposeWindowTest, ComposingFliesTheFragmentsInAndThenSendsTheRequest) {
    fragments({{kDragon1, 1}, {kDragon2, 1}, {kDragon3, 1}});
    auto window = open(TreasureComposeUI::Args{.reselect = true});
    tips.clear();
    window->compose();
    EXPECT_TRUE(window->animating());
    EXPECT_TRUE(client.isOpen(eUI::UI_Empty));
    // The second press falls into the running flight and must be ignored. Otherwise two requests
    // would go out for one set of fragments.
    window->compose();
    client.runFor(TreasureComposeUI::kFlySeconds / 2);
    EXPECT_EQ(client.sentCount(PktType::CS_InventoryItemSPCompose), 0u) << "still flying";
    // Half a flight has passed already, so this brings the total to one and a half and takes the
    // clock past the end.
    client.runFor(TreasureComposeUI::kFlySeconds);
    ASSERT_EQ(client.sentCount(PktType::CS_InventoryItemSPCompose), 1u) << "one request for two presses";
    const auto request = client.lastSent<pkt::CS_InventoryItemSPCompose>(PktType::CS_InventoryItemSPCompose);
    EXPECT_EQ(request->defineid, kAzureDragon);
    EXPECT_EQ(request->count, 1);
    EXPECT_FALSE(window->animating());
    EXPECT_FALSE(client.isOpen(eUI::UI_Empty));

    // The reply takes the fragments and the composed treasure is shown; the lists start again at page 0.
    fragments({{kDragon1, 0}, {kDragon2, 0}, {kDragon3, 0}});
    // The bag update comes before this reply, so when the window rebuilds its pages the fragments
    // are already gone. Page 0 is then kBlackTortoise, not the treasure just composed.
    client.push(PktType::SC_InventoryItemSPCompose, pkt::SC_InventoryItemSPCompose{kAzureDragon, 1});
    client.step();
    EXPECT_EQ(window->currentPage(), 0);
    EXPECT_FALSE(TreasureComposeUI::treasureIsCanCompose());
    EXPECT_TRUE(client.isOpen(eUI::UI_BaseInfoTreasureMain));
}

TEST_F(ComposeWindowTest, NotComposableTellsSoAndOneKeyOpensTheDialogForAnIncompleteTreasure) {
    // Level 90 is above the 75 from which the one-key button shows. No fragments are held, so the
    // page on show is incomplete and compose() must neither animate nor send.
    PlayerData::get().level = 90;
    auto window = open();
    window->compose();
    EXPECT_FALSE(window->animating());
    EXPECT_EQ(client.sentCount(PktType::CS_InventoryItemSPCompose), 0u);
    window->oneKey();
    auto dialog = client.window<ProbeWindowUI>(eUI::UI_AutoUseJLDTips);
    ASSERT_TRUE(dialog);
    // Window arguments travel as std::any. The pointer form of any_cast gives null for a different
    // type instead of throwing, so a wrong argument type fails the assertion below.
    const auto* args = std::any_cast<AutoUseJLDTipsUI::Args>(&dialog->opened.raw(0));
    ASSERT_NE(args, nullptr);
    EXPECT_EQ(args->defineid, window->shownPages()[0].treasure);
    EXPECT_EQ(TreasureComposeUI::kept().remembered, window->shownPages()[0].treasure);

    client.close(eUI::UI_AutoUseJLDTips);
    fragments({{kDragon1, 2}, {kDragon2, 2}, {kDragon3, 2}});
    client.close(eUI::UI_TREASURECOMPOSE);
    client.step();
    // oneKey() has just remembered the treasure of page 0, which is kBlackTortoise. A plain
    // opening would return there, so reselect is needed to reach kAzureDragon with its two sets.
    window = open(TreasureComposeUI::Args{.reselect = true});
    window->oneKey();
    EXPECT_FALSE(client.isOpen(eUI::UI_AutoUseJLDTips)) << "a composable treasure needs no snatch";
    window->quickCompose();
    auto quick = client.window<ProbeWindowUI>(eUI::UI_QuickCompose);
    ASSERT_TRUE(quick);
    const auto* quickArgs = std::any_cast<QuickComposeUI::Args>(&quick->opened.raw(0));
    ASSERT_NE(quickArgs, nullptr);
    EXPECT_EQ(quickArgs->defineid, kAzureDragon);
}

}  // namespace
