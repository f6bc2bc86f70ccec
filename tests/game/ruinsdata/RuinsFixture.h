#pragma once

// A client in the main scene with the ruins' module loaded, on the in-memory transport. Tips are recorded by
// text; the windows the ruins open for other features (recharge, not enough diamonds, rewards) and the ruins'
// own windows are probes.

#include "support/ProbeWindow.h"
#include "support/TestClient.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/GlobaVar.h"
#include "app/public/AncientRuinsPacket.h"
#include "app/public/CommonPacketRuins.h"
#include "app/public/PacketEnum.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/FenZhengquickEntry.h"
#include "app/ui/ancientRuins/AncientRuinsDataPool.h"
#include "app/ui/ancientRuins/AncientRuinsMsg.h"
#include "app/ui/ancientRuins/AncientRuinsWindowIds.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace ruinstest {

inline constexpr std::uint8_t kLocked = 0;
inline constexpr std::uint8_t kOpen = 1;
inline constexpr std::uint8_t kBeaten = 2;

// Twelve targets, all locked but those given open or beaten.
inline pkt::S2C_VoidBattleFieldData run(const std::vector<int>& open, const std::vector<int>& beaten = {}) {
    pkt::S2C_VoidBattleFieldData state;
    state.CycleTime = 1;
    for (int index = 1; index <= AncientRuinsDataPool::kTargetCount; ++index) {
        pkt::VoidBattleFieldTarget target;
        target.Name = "守卫" + std::to_string(index);
        target.Passed = kLocked;
        state.Target.push_back(target);
    }
    for (const int index : open) {
        state.Target[static_cast<std::size_t>(index - 1)].Passed = kOpen;
    }
    for (const int index : beaten) {
        state.Target[static_cast<std::size_t>(index - 1)].Passed = kBeaten;
    }
    return state;
}

class RuinsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client_ = std::make_unique<TestClient>();
        client_->connectGameServer();
        client_->enterMainScene();
        // The game object counts the VIP levels at start; the test client has none.
        GlobaVar::setCountedMaxima(static_cast<int>(gamedata::loader().getTable("vip")->size()), 0);
        EventManager::registEvent(EVT::UI_SHOW, EventHandler([this](const EventArgs& args) {
                                      if (args.get<int>(0) == static_cast<int>(eUI::UI_CommonUIShowTips)) {
                                          tips_.push_back(client_->text("//Text_1"));
                                      }
                                  }),
                                  this);
        for (const WindowId probe : std::initializer_list<WindowId>{
                 eUI::UI_CHARGE, eUI::UI_ShopGoldNotEnough, eUI::UI_CommonAwardTips,
                 eUI::UI_AncientRuinsMainUI, eUI::UI_AncientRuinsRankUI}) {
            probeWindow(probe);
        }
        client_->step();
    }
    void TearDown() override {
        EventManager::removeObjectAllFunc(EVT::UI_SHOW, this);
        client_.reset();
    }

    static AncientRuinsDataPool& pool() { return AncientRuinsDataPool::get(); }
    void receive(const pkt::S2C_VoidBattleFieldData& state) {
        client_->push(PktType::S2C_VoidBattleFieldData, state);
        client_->step();
    }
    static void setVip(std::int64_t level) {
        VipRecord vip;
        vip.level = level;
        PlayerData::get().vip = vip;
    }

    std::unique_ptr<TestClient> client_;
    std::vector<std::string> tips_;
};

}  // namespace ruinstest
