// The material chooser for treasures and soul tools: their candidates and rows, what OK calls rare for each
// kind and which event carries the choice back.

#include "GrowthFixture.h"

#include "app/global/EventManager.h"
#include "app/public/BagPacket.h"
#include "app/public/bagsystem/ItemValue.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/wujiangchengzhang/ChooseHeroUI.h"
#include "app/ui/wujiangchengzhang/GrowthEvents.h"

namespace growthtest {
namespace {

// Opens the chooser for one item kind, hands it a target and the items already chosen through an
// event, then works its rows as a player would. Confirming either delivers the choice at once or,
// when a rare item is among the chosen, first asks in a message box. Each kind answers with its
// own event type, which a listener in the test collects. The rows() list counts from 0 while
// toggle() counts from 1.
class ChooserKindsTest : public GrowthTest {
  protected:
    std::shared_ptr<ChooseHeroUI> openChooser(std::int64_t kind, ChooseList chosen,
                                              const std::string& target) {
        // The kind goes in with the window's arguments, while the chosen items and the target
        // follow in an event once the window is open.
        EXPECT_TRUE(client().open(eUI::UI_ChooseHeroUI, ChooseHeroUI::Args{kind}));
        EventManager::sendEvent(evt::OPEN_CHOOSE{std::move(chosen), target, 100, std::nullopt});
        client().step();
        return client().window<ChooseHeroUI>(eUI::UI_ChooseHeroUI);
    }
    // One treasure for each rule: the target itself, one with a refine level of 2, an attachment,
    // and two that must remain, with total experience 300 and 1000.
    void treasures() {
        pkt::SC_InventoryFabaoList list;
        list.operate = "updateall";
        // defineid, uuid, level, jllevel, exp, totalexp
        list.items = {{15001, "atk-target", 5, 0, 0, 900, 0, 0},
                      {15001, "atk-refined", 3, 2, 0, 500, 0, 0},
                      {15002, "def-plain", 2, 0, 0, 300, 0, 0},
                      {15003, "exp-item", 1, 0, 0, 1000, 0, 0},
                      {15004, "attach", 1, 0, 0, 50, 0, 0}};
        client().push(PktType::S2C_InventoryFabaoList, list);
        client().step();
    }
};

TEST_F(ChooserKindsTest, TreasureCandidatesAndTheirRareWarning) {
    treasures();
    std::vector<evt::OPEN_TREASURE_BYCHOOSE> delivered;
    const EventHandler listener(
        [&](const evt::OPEN_TREASURE_BYCHOOSE& choice) { delivered.push_back(choice); });
    // The listener writes to a local vector through a reference, so it has to be unregistered
    // before the test returns.
    EventManager::registEvent(listener, this);
    const auto chooser = openChooser(ItemShowType::fabao, std::vector<bag::FabaoPtr>{}, "atk-target");
    ASSERT_TRUE(chooser);
    // Not the target, not a refined one, not an attachment treasure; by colour then kind.
    std::vector<std::string> uuids;
    for (const auto& row : chooser->rows()) {
        uuids.push_back(row.uuid);
    }
    EXPECT_EQ(uuids, (std::vector<std::string>{"exp-item", "def-plain"}));
    // The item's own exp is 0, so the 1000 can come only from its total.
    EXPECT_EQ(chooser->rows()[0].exp, 1000) << "a treasure gives its total experience";

    // An experience treasure is no rarity, an orange ordinary one is.
    chooser->toggle(1);
    chooser->confirm();
    client().step();
    EXPECT_FALSE(client().isOpen(eUI::UI_CommonNewMessage));
    ASSERT_EQ(delivered.size(), 1u);
    ASSERT_EQ(delivered[0].chosen.size(), 1u);
    EXPECT_EQ(delivered[0].chosen[0]->data.uuid, "exp-item");

    const auto again = openChooser(ItemShowType::fabao, std::vector<bag::FabaoPtr>{}, "atk-target");
    ASSERT_TRUE(again);
    // Row 2 is rows()[1], "def-plain", the orange treasure.
    again->toggle(2);
    again->confirm();
    client().step();
    EXPECT_TRUE(client().isOpen(eUI::UI_CommonNewMessage)) << "an orange treasure asks first";
    // The 1 is the delivery from the first round, so the second choice is still held back.
    EXPECT_EQ(delivered.size(), 1u) << "nothing delivered before the confirmation";
    EventManager::unregistEvent(listener, this);
}

TEST_F(ChooserKindsTest, SoulToolRowsCarryTheirExperienceAndOtherKindsHandedInAreRefused) {
    pkt::SC_InventorySoulToolList list;
    list.operate = "updateall";
    // Levels 2, 3 and 1 are listed out of order, so the row order checked below must come from
    // sorting.
    list.items = {
        {90003, "orange", 2, 40, {}}, {90001, "purple-high", 3, 0, {}}, {90002, "purple-low", 1, 10, {}}};
    client().push(PktType::SC_InventorySoulToolList, list);
    client().step();
    std::vector<evt::HQ_SOULTOOL_CHOOSE> delivered;
    const EventHandler listener([&](const evt::HQ_SOULTOOL_CHOOSE& choice) { delivered.push_back(choice); });
    EventManager::registEvent(listener, this);

    // A hero list handed to a soul-tool chooser starts it empty instead of mixing kinds.
    const auto chooser = openChooser(ItemShowType::soultool, std::vector<bag::HeroPtr>{nullptr}, "none");
    ASSERT_TRUE(chooser);
    // The list handed in has one element, though a null one, so taking it over would have given a
    // count of 1.
    EXPECT_EQ(chooser->chosenCount(), 0u);
    std::vector<std::string> uuids;
    for (const auto& row : chooser->rows()) {
        uuids.push_back(row.uuid);
    }
    EXPECT_EQ(uuids, (std::vector<std::string>{"purple-low", "orange", "purple-high"})) << "by level first";
    EXPECT_EQ(chooser->rows()[0].level, 1);
    // The first row is "purple-low", whose level 1 and experience 10 go into the formula.
    EXPECT_EQ(chooser->rows()[0].exp, itemloader::CalSoulToolGiveExp(1, 4, 10));
    // Guards the comparison above, which would also hold if both sides were 0.
    EXPECT_GT(chooser->rows()[0].exp, 0);

    // Rows 1 and 3 are the two purple tools. The orange one in row 2 stays out of the choice.
    chooser->toggle(1);
    chooser->toggle(3);
    chooser->confirm();
    client().step();
    EXPECT_TRUE(delivered.empty()) << "purple tools are rare: the box asks first";
    ASSERT_TRUE(client().isOpen(eUI::UI_CommonNewMessage));
    ASSERT_TRUE(client().tap("//Button_yes"));
    client().step();
    ASSERT_EQ(delivered.size(), 1u) << "the confirmation delivers the choice";
    // Both tools travel in a single event, and the chooser closes itself afterwards.
    EXPECT_EQ(delivered[0].chosen.size(), 2u);
    EXPECT_FALSE(client().isOpen(eUI::UI_ChooseHeroUI));
    EventManager::unregistEvent(listener, this);
}

}  // namespace
}  // namespace growthtest
