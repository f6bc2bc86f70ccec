// The five-times results: rows one after another up to a refused fight, and the way back to composition
// after a capture.

#include "game/treasure/TreasureFixture.h"

#include "app/public/TreasurePacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/treasure/TreasureSaoDangUI.h"
#include "app/ui/treasure/TreasureWindowIds.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"

namespace {

using namespace treasuretest;

// One entry of a five-times reply. An errorcode of 0 is a fight that took place, other codes are
// refusals; success holds the id of the captured fragment, or 0 when nothing was captured.
pkt::S2C_FabaoMulctPkResult fight(std::uint32_t errorcode, std::uint32_t success = 0) {
    pkt::S2C_FabaoMulctPkResult result{};
    result.errorcode = errorcode;
    result.cardreward = {card(kOrdinaryItem)};
    result.getexp = 10;
    result.getbind = 100;
    result.success = success;
    return result;
}

class SaoDangWindowTest : public TreasureTest {
  protected:
    bool probesResultsWindow() const override { return false; }
    void SetUp() override {
        TreasureTest::SetUp();
        probeWindow(eUI::UI_TREASURECOMPOSE);
    }
    // The reply packet itself opens the window, so there is no separate open call and the rows
    // start their timing from here.
    std::shared_ptr<TreasureSaoDangUI> fights(std::vector<pkt::S2C_FabaoMulctPkResult> list) {
        client.push(PktType::S2C_FabaoMulctPkResult_Mult, pkt::S2C_FabaoMulctPkResult_Mult{std::move(list)});
        return client.window<TreasureSaoDangUI>(eUI::UI_TREASURESAODANG);
    }
};

TEST_F(SaoDangWindowTest, RowsComeOneByOneUntilARefusedFight) {
    // The refused fight is third and a good one follows it, so the test can tell stopping at the
    // refusal from merely skipping it.
    auto window = fights({fight(0), fight(0), fight(2), fight(0)});
    ASSERT_TRUE(window);
    EXPECT_FALSE(client.find("//Button_finish")->isVisible());
    // The margin of 0.05 seconds places each check just after a row is due and not on the exact
    // moment. It carries over to the next wait.
    client.runFor(TreasureSaoDangUI::kFirstRowSeconds + 0.05);
    EXPECT_EQ(window->rowCount(), 1u);
    client.runFor(TreasureSaoDangUI::kRowSeconds);
    EXPECT_EQ(window->rowCount(), 2u);
    // The refusal is already in the list but its tip must wait for its turn in the sequence.
    EXPECT_TRUE(tips.empty());
    // Three more row times would be enough for both remaining fights, so a count of 2 is a real
    // stop and not a row that is still to come.
    client.runFor(TreasureSaoDangUI::kRowSeconds * 3);
    EXPECT_EQ(window->rowCount(), 2u) << "the fight after the refusal is not shown";
    EXPECT_EQ(tips, std::vector<std::string>{"免战"});
    EXPECT_TRUE(client.find("//Button_finish")->isVisible());
    // No fight captured anything, so finishing must not lead to composition.
    EXPECT_FALSE(window->isSuccess());
    window->finish();
    client.step();
    EXPECT_FALSE(client.isOpen(eUI::UI_TREASURECOMPOSE));
}

TEST_F(SaoDangWindowTest, FinishingAfterACaptureLeadsToComposition) {
    // The opponents list lies open beneath the results, as finishing after a capture has to close
    // that window too.
    client.open(eUI::UI_TREASUREROB);
    auto window = fights({fight(0), fight(0, kUpper)});
    client.runFor(2);
    EXPECT_EQ(window->rowCount(), 2u);
    EXPECT_TRUE(window->isSuccess());
    auto* list = dynamic_cast<engine::ui::ListView*>(client.find("//ListView_list"));
    // The search starts at the second list item, because the label name is looked up inside one
    // row and the capture belongs to the second fight.
    auto* fragment = dynamic_cast<engine::ui::Text*>(
        engine::ui::findByName(list->getItems().at(1).get(), "//Label_fragment"));
    ASSERT_NE(fragment, nullptr);
    EXPECT_EQ(fragment->getString(), "破军印·上");
    window->finish();
    client.step();
    EXPECT_FALSE(client.isOpen(eUI::UI_TREASURESAODANG));
    EXPECT_FALSE(client.isOpen(eUI::UI_TREASUREROB));
    EXPECT_TRUE(client.isOpen(eUI::UI_TREASURECOMPOSE));
}

TEST_F(SaoDangWindowTest, HidingStopsTheRowsForGood) {
    auto window = fights({fight(0), fight(0), fight(0)});
    client.runFor(TreasureSaoDangUI::kFirstRowSeconds + 0.05);
    ASSERT_EQ(window->rowCount(), 1u);
    // The window is hidden with two rows outstanding. Hiding has to cancel them, and opening it
    // again must not resume or restart the sequence: after 2 seconds the count is still 1.
    client.hide(eUI::UI_TREASURESAODANG);
    client.open(eUI::UI_TREASURESAODANG);
    client.runFor(2);
    EXPECT_EQ(window->rowCount(), 1u);
}

}  // namespace
