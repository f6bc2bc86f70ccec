// The ranked arena over the devserver, as a player reaches it: from the mode hub the arena draws its 22-row
// ladder, the row above the player is challenged and the battle plays to the win window and BATTLE_OVER, the
// two ranks swap, the list is fetched again and the best-rank cue reads rank 80, 40 places gained.

#include "game/login/LoginRoadFixture.h"

#include "app/global/EVT.h"
#include "app/public/RankedArenaPacket.h"
#include "app/public/config/TextTable.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/arena/ArenaDataPool.h"
#include "app/ui/arena/ArenaRankUI.h"
#include "app/ui/arena/ArenaUI.h"
#include "app/ui/arena/ArenaWindowIds.h"
#include "app/ui/battle/BattleManager.h"
#include "app/ui/battle/data/BattleDataPool.h"
#include "app/ui/fightend/FightendWindowIds.h"
#include "app/ui/wanfa/WanFaUI.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/TouchInput.h"

#include <gtest/gtest.h>

namespace {

// Plays one challenge from sign-in to the best-rank cue, with the client and the devserver
// exchanging real messages. The fixture returns once the ladder is filled and uncovered; the test
// then follows ArenaDataPool's list through the battle, the swap and the new fetch. Replies are
// awaited with waitFor, while the battle and the animations run under runUntil with a limit. Each
// stage starts from the window the one before left open, so the order of the steps matters. The
// limit below is for the battle alone; the later waits bring their own 30.
constexpr double kVirtualLimit = 300;

class ArenaRoadTest : public LoginRoadFixture {
  protected:
    // Uses ASSERT macros, which leave only this helper when they fail, so a caller has to wrap it
    // in ASSERT_NO_FATAL_FAILURE to stop as well.
    void enterArena() {
        storeAccount("hero001", "246810");
        openLogin();
        ASSERT_TRUE(accountQueried());
        ASSERT_TRUE(client.tap("//Button_login"));
        ASSERT_TRUE(inMainScene());
        ASSERT_TRUE(waitFor([this] { return !client.isShown(eUI::UI_WAITINGLAYER); }))
            << "the burst's replies";
        ASSERT_TRUE(waitFor([] { return PlayerData::get().getLevel() >= 12; })) << "the arena opens at 12";

        client.open(eUI::UI_WanFaUI);
        client.runFor(0.3);
        // The hub asks for data this server does not keep (the mine's); its wait would cover the hub.
        client.close(eUI::UI_WAITINGLAYER);
        auto hub = client.window<WanFaUI>(eUI::UI_WanFaUI);
        ASSERT_NE(hub, nullptr);
        // The arena is the first entry of modes(), and its panel name is looked up under the hub's
        // frame to get the node to tap.
        engine::Node* arena =
            engine::ui::findByName(hub->frameNode.get(), std::string("//") + WanFaUI::modes()[0].panel);
        ASSERT_NE(arena, nullptr);
        ASSERT_NE(hub->getBtn(1), nullptr) << "scrolled to the arena";
        ASSERT_TRUE(engine::ui::tap(*arena));
        // All three conditions are needed: the window can be open before its rows arrive, and a
        // waiting layer still shown would cover it.
        ASSERT_TRUE(waitFor([this] {
            return client.isShown(eUI::UI_ArenaUI) && ArenaDataPool::get().getObjectList().size() == 22 &&
                   !client.isShown(eUI::UI_WAITINGLAYER);
        })) << "the ladder arrives";
    }
};

TEST_F(ArenaRoadTest, AChallengeOfTheRowAboveSwapsTheRanksAndTellsTheNewBestRank) {
    ASSERT_NO_FATAL_FAILURE(enterArena());
    auto window = client.window<ArenaUI>(eUI::UI_ArenaUI);
    for (std::size_t i = 1; i <= ArenaUI::kRows; ++i) {
        ASSERT_TRUE(window->row(i)->isVisible()) << "row " << i;
    }
    EXPECT_EQ(server.countReceived(packetId(PktType::CS_LookDownService_Open)), 1)
        << "the hub asks for the boss";
    const std::vector<ArenaObject>& list = ArenaDataPool::get().getObjectList();
    // Counts from 1, with 0 for not found, so the check for more than 1 proves both that the
    // player is listed and that a row stands above. With own at 5, list[4] is the player and
    // list[3] the opponent.
    std::size_t own = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        own = list[i].guid == PlayerData::get().guid ? i + 1 : own;
    }
    ASSERT_GT(own, 1u);
    EXPECT_EQ(list[own - 1].rank, 120u);
    // Copied, because the list is a reference to the pool's own rows, which the battle's end
    // changes.
    const std::string target = list[own - 2].guid;
    EXPECT_EQ(list[own - 2].rank, 80u);

    // Collects every BATTLE_OVER, so the later comparison with a single element also fails on a
    // second event.
    std::vector<std::int64_t> over;
    EventManager::registEvent(
        EVT::BATTLE_OVER,
        EventHandler([&](const EventArgs& args) { over.push_back(args.get<std::int64_t>(0)); }), this);
    window->touchObject(list[own - 2]);
    ASSERT_TRUE(waitFor([this] {
        return client.isOpen(eUI::UI_BATTLE_BEFORE_ANIM) || client.isOpen(eUI::UI_BATTLE);
    })) << "the battle reply came";
    EXPECT_EQ(
        server.lastReceived<pkt::C2S_ArenaEnterBattle>(packetId(PktType::C2S_ArenaEnterBattle))->TargetID,
        target);
    EXPECT_EQ(BattleDataPool::get().getBattleType(), eFightType::FT_Arena);
    EXPECT_TRUE(window->isFight());

    ASSERT_TRUE(client.runUntil([this] { return client.isShown(eUI::UI_Arena_Win); }, kVirtualLimit))
        << "stuck at step " << BattleManager::getStepIndex();
    EXPECT_FALSE(client.log().containsError("has no bone"))
        << "the duel cards sit on the versus effect's bones";
    // Emptied after the bone check, so that the next check sees only what the win window logs in
    // its three seconds.
    client.log().clear();
    client.runFor(3);
    EXPECT_FALSE(client.log().contains("the callback is nil")) << "the win banner's loop hands on nothing";
    // Taken before the win window is left, so the one extra request counted later can only be the
    // fetch that follows the battle.
    const int listsBefore = server.countReceived(packetId(PktType::C2S_ArenaPlayerList));
    ASSERT_TRUE(tapAway(eUI::UI_Arena_Win, "Panel_bg"));
    ASSERT_TRUE(client.runUntil([&] { return !over.empty() && window->isAnim(); }, 30)) << "BATTLE_OVER";
    EXPECT_EQ(over, (std::vector<std::int64_t>{eFightType::FT_Arena}));
    EXPECT_EQ(list[own - 1].rank, 80u) << "the ranks swap in the shown list";
    EXPECT_EQ(list[own - 2].rank, 120u);

    ASSERT_TRUE(client.runUntil([&] { return client.isOpen(eUI::UI_ArenaUpCueUI) && !window->isAnim(); }, 30))
        << "the list is fetched again and the cue shows";
    EXPECT_EQ(server.countReceived(packetId(PktType::C2S_ArenaPlayerList)), listsBefore + 1);
    EXPECT_EQ(ArenaDataPool::get().getDataInfo().myCount, 80u);
    EXPECT_EQ(ArenaDataPool::get().getDataInfo().maxCount, 80u);
    EXPECT_FALSE(window->isFight());
    EXPECT_EQ(client.text("//Label_newRank"), "80");
    // The gain is 120 - 80 = 40 places, and at five coupons each the award label reads 200.
    EXPECT_EQ(client.text("//Label_breakRank"), gamedata::getConsStr(110232, {40}));
    EXPECT_EQ(client.text("//Label_breakaward"), "200") << "five coupons a place";
    EventManager::removeObjectAllFunc(EVT::BATTLE_OVER, this);
}

}  // namespace
