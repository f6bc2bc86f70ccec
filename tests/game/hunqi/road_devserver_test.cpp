// The soul-tool road over the devserver: the player wears a tool through the main window and the chooser,
// strengthens it with an automatic fill (the hero's power follows), and then the refusal of a strengthen the
// soul coins do not pay ("强化失败！", the materials dropped).

#include "devserver/DevServerEquipDev.h"
#include "devserver/DevServerSoulTool.h"
#include "game/login/LoginRoadFixture.h"

#include "app/global/EVT.h"
#include "app/public/InventoryPacket.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/bag/InventoryMsg.h"
#include "app/ui/hunqi/HQChooseUI.h"
#include "app/ui/hunqi/HQDataPool.h"
#include "app/ui/hunqi/HQDevelopUI.h"
#include "app/ui/hunqi/HQMainUI.h"
#include "app/ui/hunqi/HunqiWindowIds.h"

#include <gtest/gtest.h>

namespace {

class HunqiRoadTest : public LoginRoadFixture {
  protected:
    void SetUp() override {
        role_ = logInToMainCity();
        ASSERT_NE(role_, nullptr);
        recordTextTips();
    }
    void TearDown() override { EventManager::removeObjectAllFunc(EVT::UI_SHOW, this); }
    bool give(const std::vector<pkt::InventorySoulTool>& tools) {
        return devserver::soultool::pushTools(server, tools) && waitFor([&tools] {
                   return InventoryData::get().GetSoulToolWithUUID(tools.back().uuid) != nullptr;
               });
    }
    std::shared_ptr<HQMainUI> wear(int slot) {
        client.open(eUI::UI_HQmainUI, LineupOpen::Position{1});
        auto main = client.window<HQMainUI>(eUI::UI_HQmainUI);
        if (!main) {
            return nullptr;
        }
        main->touchSlot(slot);
        auto chooser = client.window<HQChooseUI>(eUI::UI_HQChooseUI);
        if (!chooser || chooser->list().empty()) {
            ADD_FAILURE() << "nothing to wear in slot " << slot;
            return main;
        }
        chooser->choose(0);
        EXPECT_TRUE(idle());
        return main;
    }

    devserver::Character* role_ = nullptr;
};

TEST_F(HunqiRoadTest, WearAToolAndStrengthenItWithTheAutomaticFill) {
    ASSERT_TRUE(give({{90001, "worn", 0, 0, {}}, {90002, "food1", 0, 0, {}}, {90003, "food2", 1, 0, {}}}));
    auto main = wear(1);
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(waitFor([&] { return main->slots()[0] == "worn"; }));
    EXPECT_EQ(main->baseRows(), (std::vector<std::string>{"攻击:50", "暴击:0.0%"}))
        << "a key the tool gains per level counts from level 0";
    const std::int64_t worn = FormationRuntimeMgr::get().getZDL();

    ASSERT_TRUE(devserver::equipDev::pushKit(server, {}, 1e6));
    ASSERT_TRUE(waitFor([] { return PlayerData::get().MoneyBag[RewardType::bind] >= 1e6; }));
    client.open(eUI::UI_HQDevelopUI, HQDevelopUI::Args{"worn", 1});
    auto dev = client.window<HQDevelopUI>(eUI::UI_HQDevelopUI);
    ASSERT_NE(dev, nullptr);
    dev->autoFill();
    // food1 feeds 20, food2 floor(140 x 0.8 + 40) = 152: 172 takes the colour-4 tool to level 1.
    EXPECT_DOUBLE_EQ(dev->addedExp(), 172);
    EXPECT_EQ(dev->reachedLevel(), 1);
    dev->pressStrengthen();
    ASSERT_TRUE(waitFor([] {
        const bag::SoulToolPtr tool = InventoryData::get().GetSoulToolWithUUID("worn");
        return tool && tool->data.qhlevel == 1;
    }));
    EXPECT_EQ(InventoryData::get().GetSoulToolWithUUID("worn")->data.qhexp, 52u);
    EXPECT_EQ(InventoryData::get().GetSoulToolWithUUID("food1"), nullptr) << "the materials are used up";
    EXPECT_EQ(InventoryData::get().GetSoulToolWithUUID("food2"), nullptr);
    EXPECT_EQ(dev->resultLines().front(), "魂器等级提升至1级");
    EXPECT_GT(FormationRuntimeMgr::get().getZDL(), worn) << "the worn tool's level counts at once";
    EXPECT_TRUE(waitFor([&] { return dev->buttonsEnabled(); }, 5));
}

TEST_F(HunqiRoadTest, AStrengthenTheCoinsDoNotPayIsRefusedAndDropsTheMaterials) {
    // The food has the whole track of a gold tool behind it: 80512 experience, 80 million soul coins.
    ASSERT_TRUE(give({{90001, "worn", 0, 0, {}}, {90201, "food", 15, 0, {}}}));
    auto main = wear(1);
    ASSERT_TRUE(waitFor([&] { return main->slots()[0] == "worn"; }));

    // The client's own check would stop a short press, so the request goes out as a stale client's would.
    client.open(eUI::UI_HQDevelopUI, HQDevelopUI::Args{"worn", 1});
    auto dev = client.window<HQDevelopUI>(eUI::UI_HQDevelopUI);
    ASSERT_NE(dev, nullptr);
    dev->autoFill();
    ASSERT_FALSE(dev->autoMode());
    sendMsg_SouToolQianghua("worn", {"food"});
    ASSERT_TRUE(waitFor([this] { return std::find(tips.begin(), tips.end(), "强化失败！") != tips.end(); }));
    EXPECT_TRUE(dev->autoMode()) << "the materials are dropped";
    EXPECT_EQ(InventoryData::get().GetSoulToolWithUUID("worn")->data.qhlevel, 0u);
    EXPECT_NE(InventoryData::get().GetSoulToolWithUUID("food"), nullptr);
}

}  // namespace
