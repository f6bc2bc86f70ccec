#pragma once

// A client in the main scene with the arena's messages loaded, the player "me" at level 50 with 30 energy,
// and the windows of other features as probes. Message boxes and tips are probes too, so a case reads the
// text it was opened with.

#include "support/ProbeWindow.h"
#include "support/TestClient.h"

#include "app/global/CoreHooks.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/RankedArenaPacket.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIMsBox.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"
#include "app/ui/arena/ArenaDataPool.h"
#include "app/ui/arena/ArenaMsg.h"
#include "app/ui/arena/ArenaWindowIds.h"

#include "engine/base/Clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace arenatest {

inline constexpr std::int64_t kEnergyKind = 12;

inline pkt::ArenaPlayerInfo entry(const std::string& id, std::uint32_t rank, std::uint32_t model = 22001) {
    pkt::ArenaPlayerInfo info;
    info.PlayerID = id;
    info.Rank = rank;
    info.Name = "n" + id;
    info.Model = model;
    info.Color = 2;
    info.Power = 123456;
    info.Robot = id != "me";
    return info;
}

// The ladder of a player at `own`: `above` better ranks spaced by 10 down to own - 10, the player, then the
// ranks `below` the player.
inline pkt::S2C_ArenaPlayerList ladder(std::uint32_t own, int above, int below = 0) {
    pkt::S2C_ArenaPlayerList list;
    for (int k = above; k >= 1; --k) {
        const std::uint32_t rank = own > static_cast<std::uint32_t>(10 * k) ? own - 10 * k : 1;
        list.List.push_back(entry("r" + std::to_string(rank), rank));
    }
    list.List.push_back(entry("me", own));
    for (int k = 1; k <= below; ++k) {
        list.List.push_back(entry("r" + std::to_string(own + k), own + k));
    }
    return list;
}

class ArenaFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        client_.connectGameServer();
        client_.enterMainScene();
        PlayerData::reload();
        PlayerData::get().guid = "me";
        PlayerData::get().level = 50;
        setEnergy(30);
        CoreHooks::get().showTips = [this](const std::string& text) { tips_.push_back(text); };
        for (const WindowId id : std::initializer_list<WindowId>{
                 eUI::UI_ShopPurchasePower, eUI::UI_QuickUseTypeOne, eUI::UI_CommonUIMsgBox,
                 eUI::UI_CommonUIShowTips, eUI::UI_ArenaLookDownServiceUI, eUI::UI_BATTLE_BEFORE_ANIM}) {
            probeWindow(id);
        }
        EventManager::registEvent(EVT::UI_SHOW, EventHandler([this](const EventArgs& args) {
                                      if (args.get<int>(0) == static_cast<int>(eUI::UI_CommonUIShowTips)) {
                                          const auto tip =
                                              client_.window<ProbeWindowUI>(eUI::UI_CommonUIShowTips);
                                          tips_.push_back(tip->opened.get<CommonUIShowTips::Args>(0).text);
                                          client_.close(eUI::UI_CommonUIShowTips);
                                      }
                                  }),
                                  this);
    }
    void TearDown() override { EventManager::removeObjectAllFunc(EVT::UI_SHOW, this); }

    void setEnergy(std::int64_t energy) { PlayerData::get().AutoIncValue[kEnergyKind].curcount = energy; }
    // A time of day on the server's calendar (UTC+8 by default).
    void setServerClock(int hour, int minute) {
        // 2026-12-28 00:00 at UTC+8.
        constexpr std::int64_t kMidnight = 1798387200;
        engine::Clock::setFixed(static_cast<double>(kMidnight + hour * 3600 + minute * 60));
    }
    template <engine::net::Schema S>
    void push(PacketId type, const S& msg) {
        client_.push(type, msg);
        client_.step();
    }
    std::string boxText() {
        const auto box = client_.window<ProbeWindowUI>(eUI::UI_CommonUIMsgBox);
        return box ? box->opened.get<CommonUIMsBox::Args>(0).text : std::string();
    }
    bool tipShown(const std::string& text) const {
        return std::find(tips_.begin(), tips_.end(), text) != tips_.end();
    }
    ArenaDataPool& pool() { return ArenaDataPool::get(); }

    TestClient client_;
    std::vector<std::string> tips_;
};

}  // namespace arenatest
