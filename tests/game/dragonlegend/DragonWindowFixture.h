/*
 * Drives team battle windows through server packets and collects the tips they raise. SetUp
 * connects, enters the main scene and listens for shown windows, copying the text of each tip
 * window into tips; TearDown drops that listener again. Derived tests build records with the
 * static helpers, push them through client, often by way of holdTeam, and then read the windows or
 * lastTip().
 */
#pragma once

// A client in the main scene with the team battle's module, the player "me", tips recorded and a few
// builders of team records.

#include "support/ProbeWindow.h"
#include "support/TestClient.h"

#include "app/global/CoreHooks.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/public/PacketEnum.h"
#include "app/public/TeamBattlePacket.h"
#include "app/public/TeamPacket.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/dragonlegend/DragonDataPool.h"
#include "app/ui/dragonlegend/DragonMsg.h"
#include "app/ui/friend/FriendDataPool.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

class DragonWindowFixture : public ::testing::Test {
  public:
    // pos and ready are narrowed to eight bits, so values must lie within 0 to 255.
    static pkt::TeamMemberInfo member(const std::string& id, int pos, int ready = 0) {
        pkt::TeamMemberInfo record;
        record.playerId = id;
        record.name = "名" + id;
        record.pos = static_cast<std::uint8_t>(pos);
        record.ready = static_cast<std::uint8_t>(ready);
        record.model = 10011;
        record.maxhp = 1000;
        return record;
    }

  protected:
    void SetUp() override {
        client.connectGameServer();
        client.enterMainScene();
        PlayerData::get().guid = "me";
        CoreHooks::get().isGuideLoaded = [] { return true; };
        // The text is read while the show event is handled, so a tip that is replaced or closed
        // later is still recorded.
        EventManager::registEvent(EVT::UI_SHOW, EventHandler([this](const EventArgs& args) {
                                      if (args.get<int>(0) == static_cast<int>(eUI::UI_CommonUIShowTips)) {
                                          tips.push_back(client.text("//Text_1"));
                                      }
                                  }),
                                  this);
        client.step();
    }
    // The handler captures this fixture and is registered under its pointer; left in place, it
    // would be called after the fixture is gone.
    void TearDown() override { EventManager::removeObjectAllFunc(EVT::UI_SHOW, this); }

    // Team info with battles left, and the member list pushed with "me" leading.
    void holdTeam(std::vector<pkt::TeamMemberInfo> members, const std::string& leader = "me",
                  int atktimes = 0) {
        client.push(PktType::SC_GetTeam,
                    pkt::SC_GetTeam{.teamtype = 1, .atktimes = static_cast<std::uint8_t>(atktimes)});
        client.push(PktType::SC_MemberMemberList, pkt::SC_MemberMemberList{1, leader, std::move(members)});
    }
    static pkt::FriendOne friendOf(const std::string& id, std::uint32_t level, bool online = true) {
        pkt::FriendOne one;
        one.playerid = id;
        one.name = "友" + id;
        one.level = level;
        // -1 marks a friend as online; the 100 stands for one who is offline.
        one.offlinetime = online ? -1 : 100;
        one.typeid_ = 1;
        return one;
    }
    // Returns an empty string when no tip was shown, since back() on an empty vector is undefined.
    std::string lastTip() const { return tips.empty() ? std::string() : tips.back(); }

    TestClient client;
    std::vector<std::string> tips;
};
