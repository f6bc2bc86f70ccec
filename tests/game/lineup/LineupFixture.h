#pragma once

// A client in the main scene with the inventory, the lineup and the atlas loaded (their window sides
// included), over a copy of the sample tables that a case extends with its own rows. Heroes, items and the
// lineup arrive as the game server sends them; the red points are read from the events that light them.

#include "support/DataFolder.h"
#include "support/ProbeWindow.h"
#include "support/TestClient.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/public/BagPacket.h"
#include "app/public/FormationPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/LineupPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/knight/FormationTable.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lineuptest {

inline pkt::InventoryPartner hero(std::string uuid, std::uint32_t defineid, std::uint8_t level = 1) {
    pkt::InventoryPartner h;
    h.uuid = std::move(uuid);
    h.defineid = defineid;
    h.level = level;
    h.tmlevel = 1;
    return h;
}

inline pkt::InventoryEquipment equipment(std::string uuid, std::uint32_t defineid, std::uint32_t level = 1,
                                         std::uint32_t refine = 0, std::uint32_t jewel = 0) {
    pkt::InventoryEquipment e;
    e.uuid = std::move(uuid);
    e.defineid = defineid;
    e.level = level;
    e.jllevel = refine;
    e.jewel.upgradelevel = jewel;
    return e;
}

inline pkt::InventoryFabao treasure(std::string uuid, std::uint32_t defineid, std::uint32_t level = 1,
                                    std::uint32_t refine = 0) {
    pkt::InventoryFabao t;
    t.uuid = std::move(uuid);
    t.defineid = defineid;
    t.level = level;
    t.jllevel = refine;
    return t;
}

inline pkt::InventoryWing wing(std::string uuid, std::uint32_t defineid, std::uint32_t level = 1) {
    pkt::InventoryWing w;
    w.uuid = std::move(uuid);
    w.defineid = defineid;
    w.level = level;
    return w;
}

// The uuids of a battle position in slot-kind order (hero first); the rest stay "".
inline pkt::FormationOnePartner slots(std::vector<std::string> uuids) {
    pkt::FormationOnePartner partner;
    partner.uuidlist = std::move(uuids);
    partner.uuidlist.resize(FormationPosType::last);
    return partner;
}

// Public, so that the lambdas of a case table reach the helpers.
class LineupTest : public ::testing::Test {
  public:
    void SetUp() override {
        client_ = std::make_unique<TestClient>();
        folder_ = client_->tempDir() / "lineup-data";
        data_ = std::make_unique<DataFolder>(folder_);
        client_->connectGameServer();
        client_->enterMainScene();
        InventoryData::get().initData();
        PlayerData::get().level = 30;
        PlayerData::get().name = "玩家甲";
        for (const EvtId event : {EVT::UI_RED_POINT_OPEN, EVT::UI_RED_POINT_CLOSE}) {
            EventManager::registEvent(event, EventHandler([this, event](const EventArgs& args) {
                                          const auto open =
                                              EventPayload::fromArgs<evt::UI_RED_POINT_OPEN>(args);
                                          if (open) {
                                              redPoints_[keyOf(open->key)] = event == EVT::UI_RED_POINT_OPEN;
                                          }
                                      }),
                                      this);
        }
    }

    void TearDown() override {
        EventManager::removeObjectAllFunc(EVT::UI_RED_POINT_OPEN, this);
        EventManager::removeObjectAllFunc(EVT::UI_RED_POINT_CLOSE, this);
        client_.reset();
    }

    // Adds rows to the copied table; the columns given for a row it holds replace only those columns.
    void merge(std::string_view name, std::string_view rows) {
        data_->merge(name, rows, DataFolder::Merge::Columns);
    }
    // Replaces the copied table.
    void replace(std::string_view name, std::string_view json) { data_->table(name, json); }

    void heroes(std::vector<pkt::InventoryPartner> list, const std::string& operate = "updateall") {
        client_->push(PktType::S2C_InventoryPartnerList,
                      pkt::SC_InventoryPartnerList{operate, std::move(list)});
    }
    void equipmentList(std::vector<pkt::InventoryEquipment> list) {
        client_->push(PktType::S2C_InventoryEquipmentList,
                      pkt::SC_InventoryEquipmentList{"updateall", std::move(list)});
    }
    void treasureList(std::vector<pkt::InventoryFabao> list) {
        client_->push(PktType::S2C_InventoryFabaoList,
                      pkt::SC_InventoryFabaoList{"updateall", std::move(list)});
    }
    void wingList(std::vector<pkt::InventoryWing> list) {
        client_->push(PktType::S2C_InventoryWingList,
                      pkt::SC_InventoryWingList{"updateall", std::move(list)});
    }
    // Stacks by definition id.
    void stacks(std::vector<std::pair<std::uint32_t, std::uint32_t>> counts) {
        pkt::SC_InventoryList list;
        list.operate = "updateall";
        for (const auto& [defineid, count] : counts) {
            list.items.push_back({defineid, count, 0});
        }
        client_->push(PktType::S2C_InventoryList, list);
    }
    // The full lineup: battle positions from 1, then the reinforcements from 7.
    void lineup(std::vector<pkt::FormationOnePartner> battle, std::vector<std::string> reinforcements = {}) {
        pkt::FormationPartnerPacket msg;
        msg.partners = std::move(battle);
        msg.backpartners = std::move(reinforcements);
        msg.buzhen = {1, 2, 3, 4, 5, 6};
        client_->push(PktType::S2C_PlayerFormation, msg);
    }
    void oneChange(std::uint32_t position, std::uint32_t slot, std::string uuid) {
        client_->push(PktType::S2C_PlayerFormationOneChange,
                      pkt::FormationOneUpdatePacket{position, slot, std::move(uuid)});
    }

    // The last state sent for the red-point key; nothing before any.
    std::optional<bool> redPoint(WindowId key) const {
        const auto found = redPoints_.find(static_cast<int>(key));
        return found == redPoints_.end() ? std::nullopt : std::optional<bool>(found->second);
    }
    void forgetRedPoints() { redPoints_.clear(); }

    TestClient& client() { return *client_; }
    FormationTable& store() { return FormationTable::get(); }

    std::unique_ptr<TestClient> client_;
    std::filesystem::path folder_;
    std::unique_ptr<DataFolder> data_;

  private:
    static int keyOf(const evt::RedPointKey& key) {
        if (const auto* window = std::get_if<WindowId>(&key)) {
            return static_cast<int>(*window);
        }
        return std::get<RedPoint::Key>(key);
    }
    std::map<int, bool> redPoints_;
};

}  // namespace lineuptest
