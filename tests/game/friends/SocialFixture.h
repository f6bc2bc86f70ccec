#pragma once

// The stored account in the main scene over the devserver with the friend, mail and reward-centre modules
// loaded, on a fixed clock. Floating tips are collected whether opened by text or by text id; the events the
// main city hears from these features are recorded.

#include "game/login/LoginRoadFixture.h"

#include "devserver/DevServerFriends.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/public/PacketEnum.h"
#include "app/ui/MainModule/MainModule.h"

#include "engine/base/Clock.h"
#include "engine/ui/ListView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace socialtest {

// Wednesday 30 December 2026, 13:00 in the server's zone.
inline constexpr std::int64_t kNow = 1798606800;

class SocialTest : public LoginRoadFixture {
  protected:
    void SetUp() override {
        engine::Clock::setFixed(static_cast<double>(kNow));
        role_ = logInToMainCity();
        ASSERT_NE(role_, nullptr);
        recordTextTips();
        EventManager::registEvent(EventHandler([this](const evt::UPDATE_MAIN_TOPBTN& button) {
                                      if (button.index == 6) {
                                          topButton6.push_back(button.visible);
                                      }
                                  }),
                                  this);
        session_ = server.latestSession(devserver::Side::Game);
    }

    void TearDown() override { EventManager::removeObjectAllFunc(EVT::UPDATE_MAIN_TOPBTN, this); }

    int received(PacketId type) const { return server.countReceived(packetId(type)); }
    const std::string& me() const { return role_->guid; }

    // A player of the devserver's world.
    static pkt::SuggistOne card(const std::string& id, const std::string& name, std::uint8_t vip = 0) {
        pkt::SuggistOne one{};
        one.playerid = id;
        one.name = name;
        one.level = 30;
        one.vip = vip;
        one.color = 3;
        one.icon = 1;
        one.battlevar = 123456;
        one.offlinetime = static_cast<std::uint32_t>(kNow - 7200);
        return one;
    }
    void addPlayer(const std::string& id, const std::string& name, std::uint8_t vip = 0) {
        devserver::friends::addPlayer(server, card(id, name, vip));
    }

    engine::ui::ListView* listNamed(const std::string& name) {
        return dynamic_cast<engine::ui::ListView*>(client.find("//" + name));
    }

    devserver::Session* session_ = nullptr;
    devserver::Character* role_ = nullptr;
    std::vector<bool> topButton6;
};

}  // namespace socialtest
