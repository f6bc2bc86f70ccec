#pragma once

// A client in the main scene with the season arena's module loaded, on the in-memory transport. The server
// zone is UTC and the clock is fixed per case; tips are recorded by text, and the windows of other features
// that the season arena opens (recharge, shop, curtain, coupons prompt, help) are probes.

#include "support/ProbeWindow.h"
#include "support/TestClient.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/KFArenaPacket.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/FenZhengquickEntry.h"
#include "app/ui/genericArena/GenericArenaDataPool.h"
#include "app/ui/genericArena/GenericArenaMsg.h"

#include "engine/base/Clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace seasonarenatest {

// Monday 2024-01-01 00:00 UTC.
inline constexpr std::int64_t kMonday = 1'704'067'200;
inline constexpr std::int64_t kDay = 86'400;
inline constexpr std::int64_t kHour = 3'600;

class SeasonArenaTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client_ = std::make_unique<TestClient>();
        GlobalFun::setServerUtcOffset(0);
        setNow(kMonday + 2 * kDay + 12 * kHour);
        client_->connectGameServer();
        client_->enterMainScene();
        // The game object counts the VIP levels at start; the test client has none.
        GlobaVar::setCountedMaxima(static_cast<int>(gamedata::loader().getTable("vip")->size()), 0);
        PlayerData::get().level = 60;
        PlayerData::get().guid = "me";
        PlayerData::get().name = "我";
        EventManager::registEvent(EVT::UI_SHOW, EventHandler([this](const EventArgs& args) {
                                      if (args.get<int>(0) == static_cast<int>(eUI::UI_CommonUIShowTips)) {
                                          tips_.push_back(client_->text("//Text_1"));
                                      }
                                  }),
                                  this);
        for (const WindowId probe : std::initializer_list<WindowId>{eUI::UI_CHARGE, eUI::UI_ShopGoldNotEnough,
                                                                    eUI::UI_BATTLE_BEFORE_ANIM, eUI::UI_HELP,
                                                                    eUI::UI_CommonAwardTips}) {
            probeWindow(probe);
        }
        client_->step();
    }
    void TearDown() override {
        EventManager::removeObjectAllFunc(EVT::UI_SHOW, this);
        client_.reset();
        GlobalFun::setServerUtcOffset(GlobalFun::kDefaultServerUtcOffset);
    }

    static void setNow(std::int64_t seconds) { engine::Clock::setFixed(static_cast<double>(seconds)); }
    static std::int64_t now() { return GlobalFun::getServerTime(); }

    // A running season that ends `left` seconds from now, with the given matches left.
    static pkt::SC_KFArenaGetMain season(std::int64_t left = 3 * kDay, std::uint8_t matches = 3) {
        pkt::SC_KFArenaGetMain main;
        main.gradid = 1;
        main.arenapoint = 300;
        main.partakecount = 12;
        main.wincount = 7;
        main.matchcount = matches;
        main.opentime = static_cast<std::uint32_t>(now() - 4 * kDay);
        main.closetime = static_cast<std::uint32_t>(now() + left);
        return main;
    }
    template <engine::net::Schema S>
    void push(PacketId type, const S& msg) {
        client_->push(type, msg);
        client_->step();
    }
    void pushMain(const pkt::SC_KFArenaGetMain& main) { push(PktType::SC_KFArenaGetMain, main); }

    bool tipShown(const std::string& text) const {
        return std::find(tips_.begin(), tips_.end(), text) != tips_.end();
    }
    std::size_t sent(PacketId type) { return client_->sentCount(type); }

    std::unique_ptr<TestClient> client_;
    std::vector<std::string> tips_;
};

}  // namespace seasonarenatest
