/*
 * Logs one role into the main scene under a stopped clock, then lets a test change the server's
 * world and read what the client makes of it. enter() comes first, since the session, the tip
 * recorder and the probes exist only after it. joinGuild() and setMoney() then bring server and
 * client to the same state, while received(), tipShown() and visible() read the outcome. A failed
 * assertion inside enter() or joinGuild() leaves only that function, so callers wrap them in
 * ASSERT_NO_FATAL_FAILURE.
 */
#pragma once

// A role of level 40 over the devserver (guild open at 25, the war at 35), logged in on a Wednesday of a week
// without war, with the guild modules loaded; the windows of other features are probes.

#include "game/login/LoginRoadFixture.h"

#include "devserver/DevServerLegion.h"
#include "support/ProbeWindow.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/legion/LegionActor.h"
#include "app/ui/legion/LegionMsg.h"
#include "app/ui/legion/LegionWindowIds.h"

#include "engine/base/Clock.h"
#include "engine/ui/LayoutLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

namespace legionhubtest {

// Server time (UTC+8): Wednesday 30 December 2026 at 13:00, in a week without war.
inline constexpr std::int64_t kWednesday1300 = 1798606800;
inline constexpr const char* kRole = "role-1-1001";

class LegionHubTest : public LoginRoadFixture {
  protected:
    void enter(std::uint32_t level = 40) {
        // The clock and the level are set before the login, so the session starts with both.
        engine::Clock::setFixed(static_cast<double>(kWednesday1300));
        devserver::Account* account = server.accounts().byName("hero001");
        ASSERT_NE(account, nullptr);
        account->roleOn(1)->level = level;
        storeAccount("hero001", "246810");
        openLogin();
        ASSERT_TRUE(accountQueried());
        ASSERT_TRUE(client.tap("//Button_login"));
        ASSERT_TRUE(inMainScene());
        ASSERT_TRUE(settled()) << "the burst's replies";
        // Keeps the text of a tip as it is shown, so it can still be checked after the tip has
        // gone. Registered after the login, it leaves out tips from before.
        EventManager::registEvent(EVT::UI_SHOW, EventHandler([this](const EventArgs& args) {
                                      if (args.get<int>(0) == static_cast<int>(eUI::UI_CommonUIShowTips)) {
                                          tips.push_back(client.text("//Text_1"));
                                      }
                                  }),
                                  this);
        for (const WindowId probe : std::initializer_list<WindowId>{
                 eUI::UI_ShopGoldNotEnough, eUI::UI_LegionHallUI, eUI::UI_LegionBattleCity}) {
            probeWindow(probe);
        }
    }
    // The handler captures this, so it must be removed before the fixture is destroyed.
    void TearDown() override { EventManager::removeObjectAllFunc(EVT::UI_SHOW, this); }
    // The second wait has a condition that is never true, so it always runs its 0.2 seconds and
    // lets late replies in. Only the first wait decides the result.
    bool settled() {
        const bool done = waitFor([this] { return !client.isShown(eUI::UI_WAITINGLAYER); });
        waitFor([] { return false; }, 0.2);
        return done;
    }
    int received(PacketId type) const { return server.countReceived(packetId(type)); }
    devserver::LegionServerState& world() { return devserver::legion::state(server); }
    devserver::LegionGuild* guild(std::uint32_t id) { return devserver::legion::guildById(server, id); }
    const devserver::Character& role() { return *server.accounts().byName("hero001")->roleOn(1); }
    devserver::RoleState& roleState() {
        return *server.roleState(*server.latestSession(devserver::Side::Game));
    }
    // Writes both copies of the balance, because the client checks its own before the server
    // charges.
    void setMoney(std::int64_t type, double amount) {
        roleState().money[static_cast<std::uint32_t>(type)] = amount;
        PlayerData::get().MoneyBag[type] = amount;
    }
    // The role joins fixture guild `id` at that position, and the client learns it as at an entry.
    void joinGuild(std::uint32_t id, std::uint8_t position) {
        devserver::LegionGuild* joined = guild(id);
        ASSERT_NE(joined, nullptr);
        devserver::legion::join(server, *joined, devserver::legion::memberFor(role(), position));
        LegionMsg::getLegionBaseInfo();
        ASSERT_TRUE(waitFor([] { return g_getLegionActor().getLegionID() != 0; }));
        ASSERT_TRUE(settled());
    }
    // Tips gather over the whole test, so one shown earlier also matches.
    bool tipShown(const std::string& text) const {
        return std::find(tips.begin(), tips.end(), text) != tips.end();
    }
    static engine::Node* under(engine::Node* root, const std::string& name) {
        return root != nullptr ? engine::ui::findByName(root, "//" + name) : nullptr;
    }
    // A node counts as visible only if its ancestors are too; null gives false.
    static bool visible(const engine::Node* node) {
        for (const engine::Node* at = node; at != nullptr; at = at->getParent()) {
            if (!at->isVisible()) {
                return false;
            }
        }
        return node != nullptr;
    }
};

}  // namespace legionhubtest
