// The ruins map over the devserver: the entry opens it, a target's window sends the challenge with the
// ruins' battle type, and after a won battle the fog lifts on exactly the newly opened targets.

#include "game/login/LoginRoadFixture.h"

#include "devserver/DevServerRuins.h"

#include "support/ProbeWindow.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/ancientRuins/AncientRuinsDataPool.h"
#include "app/ui/ancientRuins/AncientRuinsMsg.h"
#include "app/ui/ancientRuins/AncientRuinsWindowIds.h"
#include "app/ui/battle/Battle.h"
#include "app/ui/battle/data/BattleDataPool.h"
#include "game/challengewindows/RuinsTargets.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Drives the ruins through login, the requests and the server's replies, with no hand-made
// packets. The fixture supplies client, server, idle and waitFor.
class RuinsMapRoadTest : public LoginRoadFixture {
  protected:
    void SetUp() override {
        role_ = logInToMainCity();
        ASSERT_NE(role_, nullptr);
        probeWindow(eUI::UI_CommonAwardTips);
        // The battle that follows a challenge is not these cases' business: its intro only records.
        probeWindow(eUI::UI_BATTLE_BEFORE_ANIM);
    }
    // The pool is reached through a static get(), so the type a challenge sets would otherwise
    // outlive the case.
    void TearDown() override { BattleDataPool::get().setBattleType(eFightType::None); }
    static AncientRuinsDataPool& pool() { return AncientRuinsDataPool::get(); }
    bool visible(std::string_view path) {
        // A missing node reads the same as a hidden one.
        engine::Node* node = client.find(path);
        return node != nullptr && node->isVisible();
    }
    // Through the map and the target window, then the new state.
    void challenge(int target) {
        // A failed ASSERT here ends this helper and not the calling test. The count is taken
        // before the tap, so the later wait can tell the new state from the old one.
        const std::uint32_t before = pool().getInfoData()->BattleCount;
        ASSERT_TRUE(client.tap("//Panel_target" + std::to_string(target) + "//Panel_model")) << target;
        client.step();
        ASSERT_TRUE(client.isShown(eUI::UI_AncientRuinsInfoUI)) << target;
        client.runFor(0.5);
        ASSERT_TRUE(client.tap("//Button_challenge"));
        client.step();
        EXPECT_FALSE(client.isOpen(eUI::UI_AncientRuinsInfoUI)) << "closed as the challenge is sent";
        // Checked before any wait for the server: the type must already be set when the challenge
        // goes out.
        EXPECT_EQ(BattleDataPool::get().getBattleType(), eFightType::FT_Ancient);
        ASSERT_TRUE(idle());
        ASSERT_TRUE(waitFor([before] { return pool().getInfoData()->BattleCount != before; })) << target;
        EXPECT_TRUE(client.isOpen(eUI::UI_BATTLE_BEFORE_ANIM)) << "the battle starts";
        // Left open, this window would satisfy the check above on the next call without a new
        // battle having started.
        client.close(eUI::UI_BATTLE_BEFORE_ANIM);
        client.step();
    }

    devserver::Character* role_ = nullptr;
};

TEST_F(RuinsMapRoadTest, AWonBattleLiftsTheFogOnTheNewlyOpenedTargetsAndALossPlaysNothing) {
    // Nothing here opens the map directly; it has to come up from this flag and the request that
    // follows.
    pool().setEntryAncient(true);
    AncientRuinsMsg::sendEntryVoidBattleFieldEvent();
    ASSERT_TRUE(idle());
    ASSERT_TRUE(waitFor([this] { return client.isShown(eUI::UI_AncientRuinsMainUI); }));
    EXPECT_TRUE(client.window(eUI::UI_AncientRuinsMainUI)->bindMisses().empty());
    EXPECT_TRUE(visible("//Panel_target1"));

    // Beating 1 opens 3, and beating 3 opens 4 and 5, so the challenges must run in this order.
    challenge(1);
    EXPECT_TRUE(visible("//Panel_cover1//Image_skull"));
    EXPECT_TRUE(visible("//Panel_target3"));
    challenge(3);
    ASSERT_TRUE(pool().getIsWin());
    EXPECT_TRUE(visible("//Panel_target4"));
    EXPECT_FALSE(visible("//Panel_cover4//Image_fog")) << "opened: no fog until the lift";

    // The ruins' result window sends this as it closes.
    EventManager::sendEvent(EVT::ANCIENT_BATTLE_OVER);
    client.step();
    for (const char* cover : {"//Panel_cover4", "//Panel_cover5"}) {
        EXPECT_TRUE(visible(cover)) << cover;
        EXPECT_TRUE(visible(std::string(cover) + "//Image_fog")) << cover;
    }
    client.runFor(0.8);
    for (const char* cover : {"//Panel_cover4", "//Panel_cover5"}) {
        EXPECT_FALSE(visible(cover)) << cover << " hides when the fog is gone";
    }
    // Index 3 is target 4. With the previous state caught up, the same opening is not new any
    // more.
    EXPECT_EQ(pool().getPreInfoData()->Target[3].Passed, kRuinsOpen) << "the previous state moved on";

    // Arranged before the challenge it applies to, for this role's guid.
    devserver::ruins::loseNextChallenge(server, role_->guid);
    challenge(5);
    ASSERT_FALSE(pool().getIsWin());
    EventManager::sendEvent(EVT::ANCIENT_BATTLE_OVER);
    client.step();
    EXPECT_FALSE(visible("//Panel_cover5")) << "a loss plays nothing";
    // Index 4 is target 5: after the loss it is still open, not beaten.
    EXPECT_EQ(pool().getPreInfoData()->Target[4].Passed, kRuinsOpen);
}

}  // namespace
