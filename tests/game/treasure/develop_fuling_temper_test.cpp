// The development window's tab 4: infusion of a red treasure (costs by level, the rise-of-soul step, the
// rise to gold and the plain step's tips) and tempering of a gold one (the nodes, the refusals and the step
// to the top).

#include "game/treasure/TreasureFixture.h"

#include "app/public/BagPacket.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/transition/TransitionManager.h"
#include "app/ui/treasure/TreasureDevelopeUI.h"
#include "app/ui/treasure/TreasureWindowIds.h"

#include <initializer_list>

namespace {

using namespace treasuretest;

// Infusion works on kFtRed and tempering on kFtGold. kFtSeven is the seven-colour pair whose rows
// the gold treasure reads, and it refuses to be tempered itself.
constexpr std::uint32_t kFtRed = 11017;
constexpr std::uint32_t kFtGold = 11021;
constexpr std::uint32_t kFtSeven = 11025;
constexpr std::uint32_t kFtFulingStone = 40418;
constexpr std::uint32_t kFtStageStone = 40419;
// A piece is a treasure of its own, so tests add one record for each copy to the treasure list.
// The stones are counted items and come in through fragments().
constexpr std::uint32_t kFtPiece = 12006;
constexpr std::uint32_t kFtTemperStone = 40420;

// The tests push the held treasures, open the window on one of them, press, and answer with
// reply(). The press locks the button, and what the reply sets off decides when it is free again.
class DevelopFulingTemperTest : public TreasureTest {
  protected:
    void SetUp() override {
        TreasureTest::SetUp();
        for (const WindowId id :
             std::initializer_list<WindowId>{eUI::UI_DropinfoAcquire, eUI::UI_TreasureShengHunOK,
                                             eUI::UI_TreasureShenJingOK, eUI::UI_FullLightUI}) {
            probeWindow(id);
        }
        PlayerData::get().level = 100;
    }
    // The list is sent as a full update, so a test that adds pieces passes the main treasure again
    // along with them.
    void treasures(std::vector<pkt::InventoryFabao> list) {
        client.push(PktType::S2C_InventoryFabaoList,
                    pkt::SC_InventoryFabaoList{"updateall", std::move(list)});
    }
    static pkt::InventoryFabao red(std::string uuid, std::uint32_t fllevel) {
        return treasureRecord(std::move(uuid), kFtRed, {.fllevel = fllevel});
    }
    // The tempering level is written to the finished record, while red() passes its infusion level
    // through the options of treasureRecord.
    static pkt::InventoryFabao tempered(std::string uuid, std::uint32_t defineid, std::uint32_t dclevel) {
        pkt::InventoryFabao t = treasureRecord(std::move(uuid), defineid);
        t.dclevel = dclevel;
        return t;
    }
    // The jump takes the treasure's uuid and page 5, which ends on the window's tab 4. Whether
    // that tab shows infusion or tempering depends on the treasure.
    std::shared_ptr<TreasureDevelopeUI> open(const std::string& uuid) {
        TransitionManager::jump_(34, uuid, 5);
        client.step();
        return client.window<TreasureDevelopeUI>(eUI::UI_TREASUREDEVELOPE);
    }
    // A step is answered with the same packet type as the full list, but with one record and the
    // name of the operation, such as "fuling" or "duancai", which tells the window which step has
    // finished.
    void reply(const std::string& operate, pkt::InventoryFabao record) {
        client.push(PktType::S2C_InventoryFabaoList,
                    pkt::SC_InventoryFabaoList{operate, {std::move(record)}});
    }
};

// A stage spans six levels. Levels 0 to 5 use piece 12006, level 6 starts on 12007 and level 17
// ends the stage of 12008. The last level of a stage, such as 5 or 17, costs stage stones and five
// pieces instead of fuling stones and one piece.
TEST_F(DevelopFulingTemperTest, InfusionCostsFollowTheStageOfTheStep) {
    struct Case {
        std::int64_t level;
        std::int64_t material;
        std::int64_t materialCount;
        std::int64_t piece;
        std::int64_t pieceCount;
    };
    for (const Case& c : {Case{0, kFtFulingStone, 5, kFtPiece, 1}, Case{4, kFtFulingStone, 25, kFtPiece, 1},
                          Case{5, kFtStageStone, 10, kFtPiece, 5}, Case{6, kFtFulingStone, 30, 12007, 1},
                          Case{17, kFtStageStone, 30, 12008, 5}}) {
        const auto costs = TreasureDevelopeUI::fulingCost(c.level);
        // The size is asserted before the entries are read, because a level at the cap gives an
        // empty list.
        ASSERT_EQ(costs.size(), 2u) << c.level;
        EXPECT_EQ(costs[0].defineid, c.material) << c.level;
        EXPECT_EQ(costs[0].kind, ItemShowType::nomalcom);
        EXPECT_EQ(costs[0].needed, c.materialCount) << c.level;
        EXPECT_EQ(costs[1].defineid, c.piece) << c.level;
        EXPECT_EQ(costs[1].kind, ItemShowType::fabao);
        EXPECT_EQ(costs[1].needed, c.pieceCount) << c.level;
    }
    EXPECT_TRUE(TreasureDevelopeUI::fulingCost(18).empty()) << "nothing beyond the cap";
    EXPECT_EQ(TreasureDevelopeUI::fulingCap(), 18);
}

// A node holds five levels. Level 7 fills the first node and puts 2 into the second, which is also
// the marked one. At level 10 both are full and the mark moves on to node 3. At 25 nothing is left
// to fill and the mark is 0.
TEST_F(DevelopFulingTemperTest, TemperingNodesShowFiveLevelsEach) {
    struct Case {
        std::int64_t level;
        int shown;
        std::vector<std::string> labels;
        int marked;
    };
    for (const Case& c :
         {Case{0, 0, {}, 1}, Case{5, 1, {"LV 5"}, 2}, Case{7, 2, {"LV 5", "LV 2"}, 2},
          Case{10, 2, {"LV 5", "LV 5"}, 3}, Case{25, 5, {"LV 5", "LV 5", "LV 5", "LV 5", "LV 5"}, 0}}) {
        const TreasureDevelopeUI::TemperNodes nodes = TreasureDevelopeUI::temperNodes(c.level);
        EXPECT_EQ(nodes.shown, c.shown) << c.level;
        EXPECT_EQ(nodes.marked, c.marked) << c.level;
        // The labels are compared as far as the case lists them, so whatever stands in the entries
        // after the shown nodes is not checked.
        for (std::size_t i = 0; i < c.labels.size(); ++i) {
            EXPECT_EQ(nodes.labels[i], c.labels[i]) << c.level << " node " << i + 1;
        }
    }
}

TEST_F(DevelopFulingTemperTest, GoldTreasuresReadTheirSevenColourPairUntilTheTop) {
    EXPECT_EQ(TreasureDevelopeUI::temperPair(kFtGold), kFtSeven);
    EXPECT_EQ(TreasureDevelopeUI::temperPair(11023), 11026);
    // 0 means that there is no pair: a red treasure has no tempering rows to read.
    EXPECT_EQ(TreasureDevelopeUI::temperPair(kFtRed), 0);
    // The sample rows give the pairs 50 + 2 x row attack, the gold treasures 40 + 2 x row.
    EXPECT_DOUBLE_EQ(TreasureDevelopeUI::temperRowAttributes(kFtGold, 3, 3).at("atk"), 56);
    EXPECT_DOUBLE_EQ(TreasureDevelopeUI::temperRowAttributes(kFtGold, 25, 25).at("atk"), 90);
}

TEST_F(DevelopFulingTemperTest, TheStageStepCostsItsStonesAndPiecesAndOpensTheRiseOfSoulResult) {
    treasures({red("main", 5)});
    auto window = open("main");
    ASSERT_TRUE(window);
    ASSERT_EQ(window->currentTab(), 4);
    EXPECT_TRUE(client.find("//Panel_infusion")->isVisible());
    EXPECT_FALSE(client.find("//Panel_temper")->isVisible());
    EXPECT_TRUE(client.find("//Label_flNote")->isVisible()) << "the next press completes a stage";
    EXPECT_EQ(client.text("//Label_flNow"), "铜纹5级");
    // Level 6 is shown as level 0 of the second stage, because the label counts within the stage.
    EXPECT_EQ(client.text("//Label_flNext"), "紫金0级");
    EXPECT_EQ(client.text("//Panel_flCost1//Label_count"), "0/10");

    window->infuse();
    EXPECT_EQ(client.sentCount(PktType::CS_FabaoFuLing), 0u);
    EXPECT_TRUE(client.isOpen(eUI::UI_DropinfoAcquire)) << "a short cost asks for its source";
    client.close(eUI::UI_DropinfoAcquire);

    fragments({{kFtStageStone, 10}});
    // The step from level 5 needs ten stage stones and five pieces. The pieces get different uuids
    // so that they count as five separate treasures.
    std::vector<pkt::InventoryFabao> held{red("main", 5)};
    for (int i = 0; i < 5; ++i) {
        held.push_back(treasureRecord("piece-" + std::to_string(i), kFtPiece));
    }
    treasures(held);
    window->infuse();
    ASSERT_EQ(client.sentCount(PktType::CS_FabaoFuLing), 1u);
    EXPECT_FALSE(window->infuseTouchable());
    window->infuse();
    EXPECT_EQ(client.sentCount(PktType::CS_FabaoFuLing), 1u) << "one request until its reply";

    // This reply completes a stage, so the result window opens and the button is free at once. A
    // plain step instead keeps the button locked until its tips have run.
    reply("fuling", red("main", 6));
    EXPECT_TRUE(client.isOpen(eUI::UI_TreasureShengHunOK));
    EXPECT_TRUE(window->infuseTouchable());
    EXPECT_EQ(window->record()->data.fllevel, 6u);
    EXPECT_EQ(window->floldData().flLevel, 6) << "the page keeps the record it drew last";
}

TEST_F(DevelopFulingTemperTest, ThePlainStepTipsItsGainAndFreesTheButtonAtTheEnd) {
    treasures({red("main", 1)});
    auto window = open("main");
    ASSERT_TRUE(window);
    EXPECT_FALSE(client.find("//Label_flNote")->isVisible());
    // Level 1 to 2 adds one djlevelvalue (atk 30): only the attack row shows the arrow.
    EXPECT_TRUE(client.find("//Image_flArrow1")->isVisible());
    fragments({{kFtFulingStone, 10}});
    treasures({red("main", 1), treasureRecord("piece", kFtPiece)});
    window->infuse();
    ASSERT_EQ(client.sentCount(PktType::CS_FabaoFuLing), 1u);
    reply("fuling", red("main", 2));
    EXPECT_FALSE(window->infuseTouchable()) << "locked while the tips run";
    // The tips play over several frames and seconds; the button is freed and the labels are read
    // after they have ended.
    client.runFor(4);
    EXPECT_TRUE(window->infuseTouchable());
    EXPECT_EQ(window->record()->data.fllevel, 2u);
    EXPECT_EQ(client.text("//Label_flNow"), "铜纹2级");
}

TEST_F(DevelopFulingTemperTest, TheLastStepTurnsGoldAndLeavesTheButtonLocked) {
    treasures({red("main", 17)});
    auto window = open("main");
    ASSERT_TRUE(window);
    // From level 17 there is no further infusion level to name, so the label announces the rise to
    // gold instead.
    EXPECT_EQ(client.text("//Label_flNext"), "升金");
    EXPECT_NE(client.text("//Label_flDesc").find("金色"), std::string::npos);
    fragments({{kFtStageStone, 30}});
    std::vector<pkt::InventoryFabao> held{red("main", 17)};
    for (int i = 0; i < 5; ++i) {
        held.push_back(treasureRecord("piece-" + std::to_string(i), 12008));
    }
    treasures(held);
    window->infuse();
    ASSERT_EQ(client.sentCount(PktType::CS_FabaoFuLing), 1u);
    reply("fuling", red("main", 18));
    EXPECT_FALSE(client.isOpen(eUI::UI_TreasureShenJingOK)) << "the result waits for the effect";
    // The effect plays before the result window opens, so the window is still closed right after
    // the reply and open 0.7 seconds later.
    client.runFor(0.7);
    EXPECT_TRUE(client.isOpen(eUI::UI_TreasureShenJingOK));
    EXPECT_TRUE(client.find("//Panel_flTop")->isVisible());
    EXPECT_FALSE(client.find("//Panel_flCost")->isVisible());
    // Level 18 is the cap, and fulingCost() gives nothing for it. The cost panel makes way for the
    // top panel, and the button stays locked after the reply.
    EXPECT_FALSE(window->infuseTouchable());
}

TEST_F(DevelopFulingTemperTest, TemperingRefusesSevenColourAndShortMaterials) {
    // Both treasures are held from the start, so the second half of the test only has to close the
    // window and open it on the other uuid.
    treasures({tempered("seven", kFtSeven, 0), tempered("gold", kFtGold, 0)});
    auto window = open("seven");
    ASSERT_TRUE(window);
    EXPECT_TRUE(client.find("//Panel_temper")->isVisible());
    tips.clear();
    window->temper();
    EXPECT_EQ(tips, std::vector<std::string>{TreasureDevelopeUI::kCannotTemper});
    client.close(eUI::UI_TREASUREDEVELOPE);
    client.step();

    window = open("gold");
    ASSERT_TRUE(window);
    EXPECT_EQ(client.text("//Label_dcAttrValue1"), "+0");
    EXPECT_TRUE(client.find("//Image_dcMarker")->isVisible());
    tips.clear();
    window->temper();
    // No stones or pieces were given, so the gold treasure gets past the colour check and stops at
    // the materials. The tip is the whole answer, unlike infusion, which opens the source window.
    EXPECT_EQ(tips, std::vector<std::string>{TreasureDevelopeUI::kTemperShort});
    EXPECT_FALSE(client.isOpen(eUI::UI_DropinfoAcquire)) << "no source window for tempering";
    EXPECT_EQ(client.sentCount(PktType::CS_FaBaoDuanCai), 0u);
}

TEST_F(DevelopFulingTemperTest, TheLastTemperingStepReachesTheTop) {
    std::vector<pkt::InventoryFabao> held{tempered("gold", kFtGold, 24), treasureRecord("piece", 12008)};
    treasures(held);
    fragments({{kFtTemperStone, 50}});
    auto window = open("gold");
    ASSERT_TRUE(window);
    // Level 24 is four full nodes of five and 4 levels in the last one, hence "LV 4" on node 5.
    // The reply to 25 fills it to "LV 5".
    EXPECT_EQ(client.text("//Label_dcNode5"), "LV 4");
    window->temper();
    ASSERT_EQ(client.sentCount(PktType::CS_FaBaoDuanCai), 1u);
    EXPECT_FALSE(window->temperTouchable());
    reply("duancai", tempered("gold", kFtGold, 25));
    client.runFor(4);
    EXPECT_TRUE(window->temperTouchable());
    EXPECT_EQ(window->record()->data.dclevel, 25u);
    EXPECT_TRUE(client.find("//Label_dcTop")->isVisible());
    EXPECT_FALSE(client.find("//Button_temper")->isVisible());
    // At the top there is no next node to point at, which matches the mark 0 that temperNodes()
    // gives for level 25.
    EXPECT_FALSE(client.find("//Image_dcMarker")->isVisible());
    EXPECT_EQ(client.text("//Label_dcNode5"), "LV 5");
}

}  // namespace
