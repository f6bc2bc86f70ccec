// The bounty arena over the devserver on a Tuesday afternoon (UTC+8): the stored account logs in and reaches
// level 60, the mode hub's check fetches the base info and posts the quick entry, the entry opens the main
// window with four opponents, an attack plays the server's battle, the won result hands over to the pool,
// which asks for new opponents while the bounty grows, and an attack count is bought with coupons.

#include "game/bountyarena/BountyArenaFixture.h"
#include "game/login/LoginRoadFixture.h"

#include "app/public/BountyArenaPacket.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/data/BattleMsg.h"
#include "app/ui/fightend/FightendWindowIds.h"

#include <gtest/gtest.h>

namespace {

using bountytest::kTuesday1300;

class BountyRoadTest : public LoginRoadFixture {
  protected:
    void enter() {
        engine::Clock::setFixed(static_cast<double>(kTuesday1300));
        storeAccount("hero001", "246810");
        openLogin();
        ASSERT_TRUE(accountQueried());
        ASSERT_TRUE(client.tap("//Button_login"));
        ASSERT_TRUE(inMainScene());
        ASSERT_TRUE(waitFor([this] { return !client.isShown(eUI::UI_WAITINGLAYER); }))
            << "the burst's replies";
        ASSERT_TRUE(server.pushLevelUp(60));
        ASSERT_TRUE(waitFor([] { return PlayerData::get().getLevel() == 60; })) << "level 60";
        ASSERT_TRUE(waitFor([this] { return client.isOpen(eUI::UI_LevelupUI); }));
        client.close(eUI::UI_LevelupUI);
    }
    bool cardShown(int card) {
        engine::Node* node = client.find("//Panel_item" + std::to_string(card));
        return node != nullptr && node->isVisible();
    }
};

TEST_F(BountyRoadTest, AnAttackPlaysAndTheWonResultBringsNewOpponents) {
    ASSERT_NO_FATAL_FAILURE(enter());
    PeakRoadDataPool& pool = PeakRoadDataPool::get();
    pool.showRedPoint();
    ASSERT_TRUE(waitFor([&] { return pool.getInfoData().has_value(); }))
        << "the hub's check fetched base info";
    ASSERT_TRUE(FenZhengquickEntry::shownStatuses(FenZhengquickEntry::DFZL).contains(1)) << "the quick entry";
    // Counted down by the running clock: a second may pass between the reply and this line.
    EXPECT_LE(pool.getTime(), 7 * 3600) << "till 20:00";
    EXPECT_GE(pool.getTime(), 7 * 3600 - 2) << "till 20:00";

    for (const FenZhengquickEntry::Entry* entry : FenZhengquickEntry::getDisplayData()) {
        if (entry->type == FenZhengquickEntry::DFZL && entry->callback) {
            entry->callback(nullptr);
        }
    }
    ASSERT_TRUE(waitFor([this] { return client.isOpen(eUI::UI_PeakRoadMain) && cardShown(4); }))
        << "the main window and its four opponents";
    EXPECT_EQ(client.text("//Text_score"), "8000");
    ASSERT_TRUE(waitFor([this] { return !client.isShown(eUI::UI_WAITINGLAYER); }));
    const std::string target = client.text("//Panel_item1//Text_name");
    const int targetBounty = std::stoi(client.text("//Panel_item1//Text_get"));

    ASSERT_TRUE(client.tap("//Panel_item1"));
    EXPECT_EQ(pool.getAtkName(), target);
    ASSERT_TRUE(waitFor([this] {
        return client.isOpen(eUI::UI_BATTLE_BEFORE_ANIM) || client.isOpen(eUI::UI_BATTLE);
    })) << "the server's battle";
    ASSERT_TRUE(client.runUntil([this] { return client.isShown(eUI::UI_PeakRoad_Win); }, 300))
        << "the won fight's result";
    ASSERT_TRUE(pool.getAtkInfo());
    const int gained = targetBounty * 15 / 100;
    EXPECT_EQ(pool.getAtkInfo()->MobileBounty, static_cast<std::uint32_t>(gained)) << "15 % of the target's";
    const int listsBefore = server.countReceived(packetId(PktType::C2S_GetSubmitArenaPlayer));
    ASSERT_TRUE(tapAway(eUI::UI_PeakRoad_Win, "Panel_bg"));
    ASSERT_TRUE(client.runUntil(
        [&] { return server.countReceived(packetId(PktType::C2S_GetSubmitArenaPlayer)) == listsBefore + 1; },
        30))
        << "the result's close asks for new opponents";
    ASSERT_TRUE(client.runUntil(
        [this] { return !client.isOpen(eUI::UI_BATTLE) && client.isShown(eUI::UI_PeakRoadMain); }, 30));
    ASSERT_TRUE(waitFor([&] { return client.text("//Panel_item1//Text_name") != target; }))
        << "the next set of opponents";
    EXPECT_EQ(client.text("//Text_score"), std::to_string(8000 + 100 + gained))
        << "100 fixed bounty and the mobile";
    EXPECT_EQ(client.text("//Text_num"), "9");

    ASSERT_TRUE(client.tap("//Button_add"));
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_CommonBuyTimesUI); }));
    ASSERT_TRUE(client.tap("//Button_buy"));
    ASSERT_TRUE(waitFor([this] { return client.text("//Text_num") == "10"; })) << "one attack bought";
    EXPECT_EQ(PlayerData::get().getUnbind(), 80) << "the first purchase costs 20 coupons";
}

}  // namespace
