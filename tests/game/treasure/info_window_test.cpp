// The treasure info window: which sections a treasure keeps, the infusion button at the last stage, skill
// lines that are not repeated on a second show, and the jumps to the development pages.

#include "game/treasure/TreasureFixture.h"

#include "app/public/BagPacket.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/extends/UIExtends.h"
#include "app/ui/knight/LineupOpenRequests.h"
#include "app/ui/treasure/TreasureDevelopeUI.h"
#include "app/ui/treasure/TreasureInfoUI.h"

namespace {

using namespace treasuretest;

class InfoWindowTest : public TreasureTest {
  protected:
    void SetUp() override {
        // The row below lists three skill ids twice, so the tests can tell a limit on the number
        // of lines from a removal of duplicates.
        TreasureTest::SetUp();
        // A gold treasure with six refine skills, more than the five stages.
        mergeRows("equipmentbase", R"({
            "19302": {"defineid": 19302, "name": "金鹏印", "typeid": "fabao", "pos": "atkfabao", "color": 7, "icon": 19302,
                      "basevalue": {"atk": 400}, "qhlevelvalue": {"atk": 40}, "jllevelvalue": {"atkpercent": 0.04},
                      "jlskills": [601, 602, 603, 601, 602, 603]}
        })");
        // Set high so that the player's level does not keep the development window's tabs shut.
        PlayerData::get().level = 100;
    }
    void treasures(std::vector<pkt::InventoryFabao> list) {
        client.push(PktType::S2C_InventoryFabaoList,
                    pkt::SC_InventoryFabaoList{"updateall", std::move(list)});
    }
    // Only the uuid is filled in and the other fields keep their defaults, so the window does not
    // count as opened from the lineup.
    std::shared_ptr<TreasureInfoUI> open(const std::string& uuid) {
        client.open(eUI::UI_TREASUREINFO, LineupOpen::ItemInfo{.uuid = uuid});
        client.step();
        return client.window<TreasureInfoUI>(eUI::UI_TREASUREINFO);
    }
};

TEST_F(InfoWindowTest, SectionsFollowTheKindAndTheQuality) {
    struct Case {
        std::uint32_t defineid;
        std::vector<std::string> sections;
    };
    // The order of the names is checked too. The first two rows keep nothing but the description,
    // infusion and tempering do not occur together, and only the merged row 19302 shows skills.
    const Case cases[] = {
        {15003, {"description"}},
        {15004, {"description"}},
        {11017, {"strengthen", "refine", "infusion", "description"}},
        {11021, {"strengthen", "refine", "tempering", "description"}},
        {15001, {"strengthen", "refine", "description"}},
        {19302, {"strengthen", "refine", "tempering", "skills", "description"}},
    };
    std::vector<pkt::InventoryFabao> held;
    // All the treasures are held at once, each under a uuid made from its id, such as "t-15003".
    for (const Case& c : cases) {
        held.push_back(treasureRecord("t-" + std::to_string(c.defineid), c.defineid));
    }
    treasures(held);
    for (const Case& c : cases) {
        const bag::FabaoPtr record =
            InventoryData::get().GetTreasureDataWithUUID("t-" + std::to_string(c.defineid));
        ASSERT_TRUE(record) << c.defineid;
        // The sections are computed from the record alone, so no window is opened.
        EXPECT_EQ(TreasureInfoUI::sectionsOf(*record), c.sections) << c.defineid;
    }
}

TEST_F(InfoWindowTest, SkillLinesStopAtTheStagesAndAreNotRepeatedOnAnotherShow) {
    // Refine level 8 and six skills both exceed five, so the expected 5 lines come from the number
    // of stages.
    treasures({treasureRecord("gold", 19302, {.jllevel = 8})});
    auto window = open("gold");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->skillLines(), 5u);
    EXPECT_FALSE(client.find("//Panel_buttons")->isVisible()) << "not opened from the lineup";
    // The window is hidden and not closed before the second show. Lines added to those of the
    // first show would make 10.
    client.hide(eUI::UI_TREASUREINFO, true);
    client.step();
    auto again = open("gold");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->skillLines(), 5u);
}

TEST_F(InfoWindowTest, TheLastInfusionStageDimsItsButtonAndThePagesAreJumpedTo) {
    // An fllevel of 18 is displayed as stage 5, so the label shows the stage and not the raw
    // level.
    treasures({treasureRecord("red", 11017, {.fllevel = 18})});
    auto window = open("red");
    ASSERT_TRUE(window);
    // The lookup returns a plain node, and the touch flag belongs to Widget. The cast gives null
    // if the button is missing or of another type.
    auto* infuse = dynamic_cast<engine::ui::Widget*>(client.find("//Panel_Infusion//Button_go"));
    ASSERT_NE(infuse, nullptr);
    EXPECT_FALSE(infuse->isTouchEnabled());
    EXPECT_EQ(client.text("//Panel_Infusion//Label_value"), "神纹5级");
    // The jump closes this window and opens the development window on the given page. Page 2 is
    // also tab 2, which does not hold for pages above 3.
    window->jump(2);
    client.step();
    EXPECT_FALSE(client.isOpen(eUI::UI_TREASUREINFO));
    auto develop = client.window<TreasureDevelopeUI>(eUI::UI_TREASUREDEVELOPE);
    ASSERT_TRUE(develop);
    EXPECT_EQ(develop->currentTab(), 2);
}

}  // namespace
