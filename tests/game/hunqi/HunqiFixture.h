#pragma once

// A client in the main scene with the lineup and inventory handlers loaded, over a copy of the sample tables
// (soul-tool levels as shipped: colour 4 needs 120 for level 1, 26260 for level 15). Heroes stand in lineup
// positions 1 and 2; soul tools are handed in through the inventory's list and worn through the lineup.

#include "support/DataFolder.h"
#include "support/TestClient.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/public/BagPacket.h"
#include "app/public/FormationPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/LineupPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/bag/InventoryMsg.h"
#include "app/ui/knight/KnightMsg.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace hunqitest {

inline constexpr std::uint32_t kZhanJia = 90001;   // hqz, tag 1, colour 4, set 1
inline constexpr std::uint32_t kZhanYi = 90002;    // hqz, tag 2, colour 4, set 1
inline constexpr std::uint32_t kZhanBing = 90003;  // hqz, tag 3, colour 5, set 3
inline constexpr std::uint32_t kZhanDing = 90004;  // hqz, tag 4, colour 6, set 4
inline constexpr std::uint32_t kZhanWu = 90005;    // hqz, tag 1, colour 6, set 1
inline constexpr std::uint32_t kYuJia = 90101;     // hqy, tag 1, colour 5, set 6
inline constexpr std::uint32_t kYuYi = 90102;      // hqy, tag 2, colour 6, set 7
inline constexpr std::uint32_t kYuBing = 90103;    // hqy, tag 4, colour 6, set 9
inline constexpr std::uint32_t kYuDing = 90104;    // hqy, tag 3, colour 6, set 6, kYuYi's values
inline constexpr std::uint32_t kYuWu = 90105;      // hqy, tag 5, colour 6, set 6, kYuBing's values

inline pkt::InventorySoulTool tool(std::string uuid, std::uint32_t defineid, std::uint32_t level = 0,
                                   std::uint32_t exp = 0, std::vector<pkt::SoulToolextraAttr> extra = {}) {
    return {defineid, std::move(uuid), level, exp, std::move(extra)};
}

class HunqiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client_ = std::make_unique<TestClient>();
        data_ = std::make_unique<DataFolder>(client_->tempDir() / "hunqi-data");
        client_->connectGameServer();
        client_->enterMainScene();
        EventManager::registEvent(EVT::UI_SHOW, EventHandler([this](const EventArgs& args) {
                                      if (args.get<int>(0) == static_cast<int>(eUI::UI_CommonUIShowTips)) {
                                          tips_.push_back(client_->text("//Text_1"));
                                      }
                                  }),
                                  this);
    }
    void TearDown() override { EventManager::removeObjectAllFunc(EVT::UI_SHOW, this); }

    // The tools owned, and position -> slot (1 to 9) -> uuid worn; heroes "hero1" and "hero2" stand in
    // positions 1 and 2.
    void own(const std::vector<pkt::InventorySoulTool>& tools,
             const std::map<int, std::map<int, std::string>>& worn = {}) {
        pkt::SC_InventoryPartnerList heroes;
        heroes.operate = "updateall";
        for (const char* uuid : {"hero1", "hero2"}) {
            pkt::InventoryPartner hero{};
            hero.defineid = kHero;
            hero.uuid = uuid;
            hero.level = 1;
            heroes.items.push_back(hero);
        }
        client_->push(PktType::S2C_InventoryPartnerList, heroes);
        client_->push(PktType::SC_InventorySoulToolList, pkt::SC_InventorySoulToolList{"updateall", tools});
        pkt::FormationPartnerPacket lineup;
        for (int position = 1; position <= 2; ++position) {
            pkt::FormationOnePartner partner;
            partner.uuidlist.assign(FormationPosType::soultool9, "");
            partner.uuidlist[0] = "hero" + std::to_string(position);
            const auto slots = worn.find(position);
            if (slots != worn.end()) {
                for (const auto& [slot, uuid] : slots->second) {
                    partner.uuidlist[static_cast<std::size_t>(FormationPosType::soultool1 + slot - 2)] = uuid;
                }
            }
            lineup.partners.push_back(partner);
        }
        lineup.buzhen = {1, 2, 3, 4, 5, 6};
        client_->push(PktType::S2C_PlayerFormation, lineup);
    }

    static constexpr std::uint32_t kHero = 20001;
    std::unique_ptr<TestClient> client_;
    std::unique_ptr<DataFolder> data_;
    std::vector<std::string> tips_;
};

}  // namespace hunqitest
