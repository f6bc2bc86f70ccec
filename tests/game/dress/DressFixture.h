#pragma once

// Outfits and constellations on a clean client in the main scene: the lineup store, the outfit model and the
// constellation module loaded, the lineup pushed as the game server sends it. Floating tips are recorded by
// their text.

#include "support/DataFolder.h"
#include "support/TestClient.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/public/FormationPacket.h"
#include "app/public/LineupPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/XingMing/XMData.h"
#include "app/ui/dress/DressData.h"
#include "app/ui/dress/DressEvents.h"
#include "app/ui/dress/DressMsg.h"
#include "app/ui/knight/FormationTable.h"
#include "app/ui/knight/KnightMsg.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace dresstest {

// The sample outfits: 流云衣 (1) orange with eight talents, 烈焰袍 (2) gold with two; both in set 1.
inline constexpr std::uint16_t kOrange = 1;
inline constexpr std::uint16_t kGold = 2;

inline pkt::dressItem outfit(std::uint16_t id, std::uint16_t kind = 1, std::uint32_t endtime = 0) {
    return pkt::dressItem{id, kind, endtime};
}

class DressTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client.connectGameServer();
        client.enterMainScene();
        PlayerData::get().guid = "me";
        EventManager::registEvent(EVT::UI_SHOW, EventHandler([this](const EventArgs& args) {
                                      if (args.get<int>(0) == static_cast<int>(eUI::UI_CommonUIShowTips)) {
                                          tips.push_back(client.text("//Text_1"));
                                      }
                                  }),
                                  this);
    }
    void TearDown() override { EventManager::removeObjectAllFunc(EVT::UI_SHOW, this); }
    void lineup(std::vector<pkt::dressItem> owned, std::uint32_t worn, std::vector<std::uint16_t> levels = {},
                std::vector<std::uint16_t> tplevels = {}, std::uint32_t sgz = 0) {
        pkt::FormationPartnerPacket msg;
        msg.dresslist = std::move(owned);
        msg.usedress = worn;
        msg.dresslevellist = std::move(levels);
        msg.dresstplevellist = std::move(tplevels);
        msg.sgz = sgz;
        client.push(PktType::S2C_PlayerFormation, msg);
    }
    DressData& model() { return DressData::get(); }
    const dress::DressRecord& record(std::int64_t id) {
        const dress::DressRecord* found = model().getDataByDressID(id);
        EXPECT_NE(found, nullptr) << "outfit " << id;
        static const dress::DressRecord kNone;
        return found != nullptr ? *found : kNone;
    }

    TestClient client;
    std::vector<std::string> tips;
};

}  // namespace dresstest
