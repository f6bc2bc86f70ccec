#pragma once

#include "support/TestClient.h"

#include "game/login/ProbeWindow.h"

#include "app/Game.h"
#include "app/ModuleRegistry.h"
#include "app/global/CoreHooks.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UiTable.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/AutoRecoverMgr.h"
#include "app/ui/LoginModule/Init.h"
#include "app/ui/LoginModule/LoginModule.h"
#include "app/ui/LoginModule/LoginSettings.h"
#include "app/ui/LoginModule/LoginState.h"
#include "app/ui/LoginModule/MainMsg.h"
#include "app/ui/battle/BattleManager.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

// The counter kinds of the sample `partnerautoinc` rows (their reward types): stamina, 100 at most and 360 s
// a point, and energy, 30 at most and 1800 s a point.
inline constexpr std::uint32_t kStamina = RewardType::stamina;
inline constexpr std::uint32_t kEnergy = RewardType::jingli;
// The number a counter list gives the counter of reward type `kind`; any other number goes out as it is.
inline std::uint32_t serverCounterKind(std::uint32_t kind) {
    return CounterKind::ofRewardType(kind).value_or(kind);
}

// Registry rows for the windows of later subsystems that the player state opens: a probe class stands in
// for them. Without the real login window the probe stands in for it too, so the login scene opens nothing
// that fetches or connects by itself.
inline void addLoginWindowRows(bool withLoginWindow = true) {
    const auto row = [](WindowId id, std::string className, int layer = 3) {
        UiRow entry;
        entry.defineid = static_cast<std::int64_t>(id);
        entry.ClassName = std::move(className);
        entry.UiType = layer;
        entry.IsSingle = 0;
        entry.IsClose = 1;
        UiTable::setRow(entry);
    };
    if (!withLoginWindow) {
        row(eUI::UI_LOGIN, "LoginTestProbeUI", 1);
    }
    // The main scene opens the real start bar and main city screen.
    for (WindowId probe : std::initializer_list<WindowId>{eUI::UI_DropinfoAcquire, eUI::UI_ShopGoldNotEnough,
                                                          eUI::UI_Notice}) {
        row(probe, "LoginTestProbeUI");
    }
}

// A clean client started as the game starts; the login module is loaded with the login phase.
class LoginFixture : public ::testing::Test {
  protected:
    // Without the login window the login scene opens nothing that fetches or connects by itself.
    explicit LoginFixture(bool withLoginWindow = true, TestClient::Phase phase = TestClient::Phase::Loaded)
        : client(phase) {
        addLoginWindowRows(withLoginWindow);
    }

    // Records every send of the event: its argument lists.
    std::vector<EventArgs>& watch(EvtId event) {
        auto& seen = watched_[static_cast<int>(event)];
        EventManager::registEvent(
            event, EventHandler([&seen](const EventArgs& args) { seen.push_back(args); }), this);
        return seen;
    }

    // The login server's connection, opened as the login road opens it: the login server's replies are taken
    // only there.
    void connectLoginServer() {
        LoginMgr& login = LoginMgr::get();
        login.LoginSeverIp = "login.test";
        login.LoginSeverPort = 7001;
        ConnectLoginServer(nullptr, true);
        engine::net::NetManager::GetShareNetManager().poll();
        ASSERT_EQ(GetServerSatate(), NetStateOpen) << "the login connection did not open";
    }

    TestClient client;

  private:
    std::map<int, std::vector<EventArgs>> watched_;
};
