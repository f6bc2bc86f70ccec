// The devserver's store through the client: the stored account wins checkpoint 101 and puts its partner into
// position 2; the devserver stops and a new one starts on the same store; the client logs in again and
// finds its coins, the partner in position 2 and the checkpoint's three stars where it left them.

#include "game/login/LoginRoadFixture.h"

#include "support/FixtureIds.h"
#include "support/TempStore.h"

#include "app/public/bagsystem/FormationRuntime.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/battle/BattleEvents.h"
#include "app/ui/battle/BattleManager.h"
#include "app/ui/knight/FormationStore.h"
#include "app/ui/knight/FormationTable.h"
#include "app/ui/knight/KnightMsg.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string restartStorePath() {
    return tempStorePath("hg_restart_road");
}

void removeStore() {
    removeTempStore(restartStorePath());
}

devserver::Options freshStore() {
    removeStore();
    devserver::Options options;
    options.statePath = restartStorePath();
    return options;
}

class DevServerRestartRoadTest : public LoginRoadFixture {
  protected:
    DevServerRestartRoadTest() : LoginRoadFixture(TestClient::Phase::Loaded, freshStore()) {}
    ~DevServerRestartRoadTest() override { removeStore(); }

    void login() {
        storeAccount("hero001", "246810");
        openLogin();
        ASSERT_TRUE(accountQueried());
        ASSERT_TRUE(client.tap("//Button_login"));
        ASSERT_TRUE(inMainScene());
        ASSERT_TRUE(idle()) << "the burst's replies";
    }
};

TEST_F(DevServerRestartRoadTest, CoinsThePartnerAndTheStarsAreThereAfterTheDevserverRestarts) {
    login();
    ASSERT_EQ(PlayerData::get().getBind(), 20000);
    int results = 0;
    EventManager::registEvent(EVT::BATTLE_SHOW_RESULT, EventHandler([&](const EventArgs&) { ++results; }),
                              this);
    ASSERT_TRUE(ChapterMsg::reqEnterDup(1, 101, 6));
    ASSERT_TRUE(waitFor([&] {
        return client.isOpen(eUI::UI_BATTLE_BEFORE_ANIM) || client.isOpen(eUI::UI_BATTLE);
    })) << "the battle came over the wire";
    ASSERT_TRUE(client.runUntil([&] { return results > 0; }, kFightVirtualLimit))
        << "stuck at step " << BattleManager::getStepIndex();
    ASSERT_TRUE(client.runUntil([&] { return client.isShown(eUI::UI_DUP_NORMAL_WIN); }, 30));
    ASSERT_TRUE(tapAway(eUI::UI_DUP_NORMAL_WIN, "Panel_Bg"));
    if (client.isOpen(eUI::UI_DROP_REWARD)) {
        ASSERT_TRUE(tapAway(eUI::UI_DROP_REWARD, "Panel_bg"));
    }
    ASSERT_TRUE(client.runUntil([&] { return !client.isOpen(eUI::UI_BATTLE); }, 30));
    const double coins = PlayerData::get().getBind();
    EXPECT_EQ(coins, 20000 + 970) << "the fight's coins";

    KnightMsg::SendC2S_FormationOperatePacket("up", 2, FormationPosType::partner, kFixtureHero);
    ASSERT_TRUE(
        waitFor([] { return FormationTable::get().uuidAt(2, FormationPosType::partner) == kFixtureHero; }));

    // The devserver goes; a new one starts on its store, and the client logs in again from the login scene.
    server.stop();
    devserver::DevServer restarted(server.options());
    ASSERT_TRUE(restarted.start());
    restarted.attachToDirector();
    Config::get().SERVERLISTADDR = {restarted.serverListUrl()};
    LoginSettings::get().announcementHost = restarted.httpBase();
    LoginState::get().reset();
    ChapterDataPool::get().reset();
    login();

    EXPECT_EQ(PlayerData::get().getBind(), coins);
    EXPECT_EQ(FormationTable::get().uuidAt(2, FormationPosType::partner), kFixtureHero);
    ChapterMsg::reqGetCheckPoints(1, 11001);
    ASSERT_TRUE(waitFor([] { return ChapterDataPool::get().getCheckpointInfo2(1, 101) != nullptr; }));
    EXPECT_EQ(ChapterDataPool::get().getCheckpointInfo2(1, 101)->Star, 3);
    engine::HttpClient::get().cancelAll();
    restarted.stop();
}

}  // namespace
