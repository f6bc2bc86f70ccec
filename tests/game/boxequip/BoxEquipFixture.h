#pragma once

// A client in the main scene with the hidden-weapon service loaded, over a copy of the sample tables (path
// 1000: breakthroughs at levels 11 and 22, level L costs 1000 L soul coins and one item 40063; stage s costs
// 20 own pieces and 50000 s soul coins). Holdings are set directly on the inventory and the money bag.

#include "support/DataFolder.h"
#include "support/TestClient.h"

#include "app/global/PoolRegistry.h"
#include "app/public/AQPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/boxEquipment/data/BoxEquip_boxData.h"
#include "app/ui/boxEquipment/service/BoxEquip_Service.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace boxequiptest {

inline constexpr std::uint32_t kCrossbow = 70001;  // quality 4, piece 45001 (50 compose one)
inline constexpr std::uint32_t kChain = 70002;     // quality 5, same path
inline constexpr std::int64_t kPiece = 45001;
inline constexpr std::int64_t kLevelItem = 40063;

inline pkt::AQItem weapon(std::string uuid, std::uint32_t defineid = kCrossbow, std::uint32_t level = 0,
                          std::uint8_t stage = 0) {
    return {std::move(uuid), defineid, level, stage};
}

class BoxEquipTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client_ = std::make_unique<TestClient>();
        data_ = std::make_unique<DataFolder>(client_->tempDir() / "boxequip-data");
        client_->connectGameServer();
        client_->enterMainScene();
        PlayerData::get().level = 30;
    }

    // The weapons and the slots as a full list gives them.
    void own(const std::vector<pkt::AQItem>& weapons, std::vector<std::string> slots = {}) {
        slots.resize(7);
        client_->push(PktType::SC_AQList, pkt::SC_AQList{"updateall", weapons, {}, slots});
    }
    void hold(const std::map<std::int64_t, std::uint32_t>& stacks, double coins) {
        std::vector<pkt::InventoryItem> items;
        for (const auto& [id, count] : stacks) {
            items.push_back({static_cast<std::uint32_t>(id), count, 0});
        }
        InventoryData::get().onRecvDataList("updateall", items);
        PlayerData::get().MoneyBag[RewardType::bind] = coins;
    }

    std::unique_ptr<TestClient> client_;
    std::unique_ptr<DataFolder> data_;
};

}  // namespace boxequiptest
