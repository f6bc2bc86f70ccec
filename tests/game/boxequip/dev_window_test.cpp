// The hidden-weapon development window: its gates, the short entry it opens the source of, the requests it
// sends, and its replies: one result window per successful breakthrough or advance, and the buttons back
// after a refused reply. Then the result and strengthen-master windows.

#include "game/boxequip/BoxEquipFixture.h"

#include "app/public/HiddenWeaponPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/boxEquipment/BoxEquipmentWindowIds.h"
#include "app/ui/boxEquipment/ui/BoxEquip_EquipmentDevelopeLayerUI.h"
#include "app/ui/boxEquipment/ui/BoxEquip_JinjieResultUI.h"
#include "app/ui/boxEquipment/ui/BoxEquip_QhDaShiUI.h"
#include "app/ui/common/dropinfo/DropinfoAcquireUI.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace {

using namespace boxequiptest;
namespace S = BoxEquip_Service;
using DevUI = BoxEquip_EquipmentDevelopeLayerUI;

// Runs the pure strengthen gate without a window. The top level is tested even at player level 99,
// so no player level lifts it. A breakthrough is judged by the master it leads to, an ordinary
// level by the shown level against the player's cap.
TEST(BoxEquipDevGates, PlayerLevelAndTopLevel) {
    struct Case {
        const char* name;
        std::int64_t level;
        bool breakthrough;
        std::int64_t master;
        std::int64_t player;
        const char* refusal;  // "" lets it through
    };
    // The refusing rows have passing neighbours one step away: with master 1, player level 9 is
    // refused and 10 passes; at player level 5, stored 21 (21 - 21/11 = 20 shown) is refused and
    // stored 20 (19 shown) passes.
    const Case cases[] = {
        {"at the top level", 24, false, 2, 99, "已经是最大等级"},
        {"breakthrough to master 2 at player level 9", 10, true, 1, 9, "当前玩家等级不足"},
        {"breakthrough to master 2 at player level 10", 10, true, 1, 10, ""},
        {"shown level 20 at the cap of player level 5", 21, false, 1, 5, "当前玩家等级不足"},
        {"shown level 19 below it", 20, false, 1, 5, ""},
        {"shown level 10 at player level 0", 12, false, 1, 0, "当前玩家等级不足"},
    };
    for (const Case& c : cases) {
        const auto refusal = boxequipdev::strengthenRefusal(c.level, 24, c.breakthrough, c.master, c.player);
        // A gate that lets the press through returns an empty optional, and value_or turns it into
        // the "" of the table.
        EXPECT_EQ(refusal.value_or(""), c.refusal) << c.name;
    }
}

TEST(BoxEquipDevGates, TheLastShortEntryIsReported) {
    // Coins stand at 5 of 100 and the item at 1 of 2, so both are short and the later entry, the
    // item, must win.
    const std::vector<S::CostEntry> bothShort{{90052, 100, "", "coins", 5, 52}, {40063, 2, "", "item", 1, 4}};
    EXPECT_EQ(boxequipdev::shortEntry(bothShort)->defineid, 40063);
    // With the item at 2 of 2, an exact holding counts as paid, which leaves the coins as the one
    // short entry although they come first.
    const std::vector<S::CostEntry> coinsShort{{90052, 100, "", "coins", 5, 52},
                                               {40063, 2, "", "item", 2, 4}};
    EXPECT_EQ(boxequipdev::shortEntry(coinsShort)->rewardType, 52);
    // An empty cost list has nothing short, so callers must check the optional before they read an
    // entry.
    EXPECT_FALSE(boxequipdev::shortEntry({}).has_value());
}

// Opens the development window on one owned weapon and reads its labels by name. Tab 1
// strengthens, tab 2 advances the stage.
class BoxEquipDevWindowTest : public BoxEquipTest {
  protected:
    // The full list is pushed first because the window is given just a uuid and has to find the
    // weapon among those owned. It replaces earlier weapons and empties the seven slots.
    std::shared_ptr<DevUI> open(const pkt::AQItem& item, int tab = 1) {
        own({item});
        client_->open(eUI::BoxEquip_EquipmentDevelopeLayerUI, DevUI::Args{.uuid = item.uuid, .tab = tab});
        return client_->window<DevUI>(eUI::BoxEquip_EquipmentDevelopeLayerUI);
    }
    std::string text(GameUI& window, const std::string& name) {
        auto* label =
            dynamic_cast<engine::ui::Text*>(engine::ui::findByName(window.frameNode.get(), "//" + name));
        return label != nullptr ? label->getString() : "<none>";
    }
};

TEST_F(BoxEquipDevWindowTest, AutoStrengthenSendsWhatTheHoldingsPayOrOpensTheSourceOfTheLastShortEntry) {
    // Coins are plentiful, so the three items are the limit that decides the count sent.
    hold({{kLevelItem, 3}}, 1e9);
    auto window = open(weapon("w"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(text(*window, "Text_curLevel"), "0");
    EXPECT_EQ(text(*window, "Text_nextLevel"), "1");
    EXPECT_EQ(text(*window, "Text_cap"), "当前可强化至10级");
    window->pressAuto();
    const auto sent = client_->lastSent<pkt::CS_AQUpLevel>(PktType::CS_AQUpLevel);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->count, 3) << "three items pay three of the ten levels to the breakthrough";
    EXPECT_FALSE(window->getUpLevelBtn()->isEnabled()) << "disabled while the request is out";

    // Code 4 stands for a refusal here: any result but success must still release the buttons, or
    // the player could not press again.
    client_->push(PktType::SC_AQUpLevelRet, pkt::SC_AQUpLevelRet{4, "w", 0, 0});
    EXPECT_TRUE(window->getUpLevelBtn()->isEnabled()) << "a refused reply gives the buttons back";

    hold({}, 1e9);
    // The first request is still on record, so lastSent would find it again; comparing the counts
    // proves that this press sent nothing.
    const std::size_t before = client_->sentCount(PktType::CS_AQUpLevel);
    window->pressAuto();
    EXPECT_EQ(client_->sentCount(PktType::CS_AQUpLevel), before);
    auto source = client_->window<DropinfoAcquireUI>(eUI::UI_DropinfoAcquire);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->defineid(), kLevelItem) << "coins held, the item is what is short";
}

TEST_F(BoxEquipDevWindowTest, ABreakthroughOpensOneResultWindowAndGivesTheButtonsBack) {
    // Set before the window opens, because the 4/5 label is read straight after opening. SetUp had
    // left the level at 30, which would pass the gate.
    PlayerData::get().level = 4;
    hold({{kLevelItem, 5}}, 1e9);
    // Stored level 10 is the last before the breakthrough at 11, so the next press is a
    // breakthrough.
    auto window = open(weapon("w", kCrossbow, 10));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(text(*window, "Text_playerLevel"), "需要主角等级：4/5") << "master 0 needs level 5";
    window->QiangHua(1);
    EXPECT_EQ(client_->sentCount(PktType::CS_AQUpLevel), 0u) << "当前玩家等级不足";
    // The same window stays open while the level changes, so the second press passes only if the
    // gate reads the player's level at the press.
    PlayerData::get().level = 5;
    EXPECT_FALSE(window->getAutoBtn()->isVisible()) << "a breakthrough is one press of its own";
    window->QiangHua(1);
    ASSERT_EQ(client_->lastSent<pkt::CS_AQUpLevel>(PktType::CS_AQUpLevel)->count, 1);

    client_->push(PktType::SC_AQUpLevelRet, pkt::SC_AQUpLevelRet{0, "w", 1, 11});
    // Time has to run before the windows are counted, so that a second result window opened later
    // by another attribute's roll would be caught.
    client_->runFor(5);
    EXPECT_EQ(window->resultsOpened(), 1) << "four attributes rolled, one result window";
    auto result = client_->window<BoxEquip_JinjieResultUI>(eUI::BoxEquip_JinjieResultUI);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->mode(), BoxEquipSucType::TUPO);
    EXPECT_EQ(result->rowsShown(), 5) << "four attributes and the damage bonus";
    EXPECT_EQ(result->starsShown(), 0);
    // The 1.0% gain matches the 0.01 bonus that the first master carries in the sample tables.
    EXPECT_EQ(result->gainText(), "【突破1】伤害加成提升1.0%");
    EXPECT_TRUE(window->getUpLevelBtn()->isEnabled());
    // The new cap is stored 21, the level before the breakthrough at 22; the label shows 21 -
    // 21/11 = 20.
    EXPECT_EQ(text(*window, "Text_cap"), "当前可强化至20级") << "the cap after it: stored 21";
}

TEST_F(BoxEquipDevWindowTest, AnAdvanceShowsItsGainAndResultAndTheTopStageDisablesTheButton) {
    // Exactly what stage 1 asks for, 20 pieces and 10 items, with coins to spare: holdings equal
    // to the cost must be enough.
    hold({{kPiece, 20}, {kLevelItem, 10}}, 1e9);
    auto window = open(weapon("w", kCrossbow, 3, 0), 2);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->tab(), 2);
    EXPECT_EQ(text(*window, "Text_curDes"), "护佑加成 5.0%");
    EXPECT_EQ(text(*window, "Text_nextDes"), "[进阶1]攻击提升3000，护佑加成提升至7%");
    window->pressStageUp();
    ASSERT_TRUE(client_->lastSent<pkt::CS_AQUpStage>(PktType::CS_AQUpStage).has_value());
    client_->push(PktType::SC_AQUpStageRet, pkt::SC_AQUpStageRet{0, "w", 1});
    client_->runFor(5);
    EXPECT_EQ(window->resultsOpened(), 1);
    auto result = client_->window<BoxEquip_JinjieResultUI>(eUI::BoxEquip_JinjieResultUI);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->mode(), BoxEquipSucType::JINJI);
    EXPECT_EQ(result->starsShown(), 1);
    EXPECT_EQ(result->rowsShown(), 1) << "the stage raises attack alone";
    EXPECT_EQ(result->gainText(), "[进阶1]攻击提升3000，护佑加成提升至7%");
    EXPECT_TRUE(window->getUpStageBtn()->isEnabled());

    // Both windows are closed so that the next open builds a window for the other weapon instead
    // of meeting the one in use.
    client_->close(eUI::BoxEquip_JinjieResultUI);
    client_->close(eUI::BoxEquip_EquipmentDevelopeLayerUI);
    // Stage 5 is the last of the five stages on the sample path, so there is no next stage to buy.
    auto top = open(weapon("top", kCrossbow, 3, 5), 2);
    ASSERT_NE(top, nullptr);
    EXPECT_FALSE(top->getUpStageBtn()->isEnabled());
    const std::size_t sent = client_->sentCount(PktType::CS_AQUpStage);
    // The press calls the handler directly, past the disabled button, so the handler itself has to
    // refuse the top stage.
    top->pressStageUp();
    EXPECT_EQ(client_->sentCount(PktType::CS_AQUpStage), sent) << "已经是最大等级";
}

// Masters sit at stored levels 11 and 22. Level 11 already lights the first, so the bound is
// inclusive, and 24 lights both. No weapon is owned here: the window works from the defineid and
// level it is given.
TEST_F(BoxEquipDevWindowTest, TheMasterWindowMarksTheMastersReached) {
    struct Case {
        std::int64_t level;
        std::vector<bool> active;
    };
    const Case cases[] = {{0, {false, false}}, {11, {true, false}}, {24, {true, true}}};
    for (const Case& c : cases) {
        client_->open(eUI::BoxEquip_QhDaShiUI,
                      BoxEquip_QhDaShiUI::Args{.defineid = kCrossbow, .level = c.level});
        auto window = client_->window<BoxEquip_QhDaShiUI>(eUI::BoxEquip_QhDaShiUI);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->activeEntries(), c.active) << c.level;
        // Closed in each round so that the next case opens with its own level.
        client_->close(eUI::BoxEquip_QhDaShiUI);
    }
}

}  // namespace
