#pragma once

// The equipment development window on a clean client in the main scene: the bag and lineup modules loaded,
// heroes, equipment, stacks and the lineup pushed as the game server sends them, over a copy of the sample
// tables with a few pieces of the lower colours of its own. Requests are read from what the client sent;
// replies are pushed in the server's order (the equipment list first).

#include "support/DataFolder.h"
#include "support/ProbeWindow.h"
#include "support/TestClient.h"

#include "app/global/EventManager.h"
#include "app/public/BagPacket.h"
#include "app/public/FormationPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/LineupPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/PlayerPacket.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/bag/EquipDevUI.h"
#include "app/ui/common/transition/TransitionManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace equipdevtest {

inline pkt::InventoryPartner hero(std::string uuid, std::uint32_t defineid, std::uint8_t level = 1) {
    pkt::InventoryPartner h;
    h.uuid = std::move(uuid);
    h.defineid = defineid;
    h.level = level;
    h.tmlevel = 1;
    return h;
}

inline pkt::InventoryEquipment piece(std::string uuid, std::uint32_t defineid, std::uint32_t level = 1,
                                     std::uint32_t refine = 0, std::uint32_t exp = 0) {
    pkt::InventoryEquipment e;
    e.uuid = std::move(uuid);
    e.defineid = defineid;
    e.level = level;
    e.jllevel = refine;
    e.jlexp = exp;
    return e;
}

// Battle position slots in slot-kind order: hero, weapon, body, head, belt.
inline pkt::FormationOnePartner slots(std::string hero, std::string weapon = "", std::string body = "",
                                      std::string head = "", std::string belt = "") {
    pkt::FormationOnePartner partner;
    partner.uuidlist = {std::move(hero), std::move(weapon), std::move(body), std::move(head),
                        std::move(belt)};
    partner.uuidlist.resize(FormationPosType::last);
    return partner;
}

// Definitions of the case's own: a piece of each slot in colours 2 to 5 (10001-10004 are red, 10101 gold).
inline constexpr std::uint32_t kGreenWeapon = 19001;
inline constexpr std::uint32_t kBlueHead = 19002;
inline constexpr std::uint32_t kPurpleBelt = 19003;
inline constexpr std::uint32_t kOrangeBody = 19004;
inline constexpr std::uint32_t kOrangeWeapon = 19005;
inline constexpr std::uint32_t kRedWeapon = 10001;
inline constexpr std::uint32_t kRedBody = 10002;
inline constexpr std::uint32_t kRedHead = 10003;
inline constexpr std::uint32_t kRedBelt = 10004;

class EquipDevTest : public ::testing::Test {
  public:
    void SetUp() override {
        client_ = std::make_unique<TestClient>();
        data_ = std::make_unique<DataFolder>(client_->tempDir() / "equipdev-data");
        client_->connectGameServer();
        client_->enterMainScene();
        InventoryData::get().initData();
        PlayerData::get().level = 40;
        mergeEquipment(R"({
            "19001": {"defineid": 19001, "name": "青铜剑", "typeid": "equip", "pos": "weapon", "color": 2, "icon": 19001,
                      "basevalue": {"atk": 20}, "qhlevelvalue": {"atk": 2}, "jllevelvalue": {"atkpercent": 0.01}},
            "19002": {"defineid": 19002, "name": "铁盔", "typeid": "equip", "pos": "head", "color": 3, "icon": 19002,
                      "basevalue": {"def": 10}, "qhlevelvalue": {"def": 1}, "jllevelvalue": {"defpercent": 0.01}},
            "19003": {"defineid": 19003, "name": "皮带", "typeid": "equip", "pos": "gridle", "color": 4, "icon": 19003,
                      "basevalue": {"mdef": 10}, "qhlevelvalue": {"mdef": 1}, "jllevelvalue": {"mdefpercent": 0.01}},
            "19004": {"defineid": 19004, "name": "锦袍", "typeid": "equip", "pos": "body", "color": 5, "icon": 19004,
                      "basevalue": {"maxhp": 100}, "qhlevelvalue": {"maxhp": 10}, "jllevelvalue": {"maxhppercent": 0.01}},
            "19005": {"defineid": 19005, "name": "精钢剑", "typeid": "equip", "pos": "weapon", "color": 5, "icon": 19005,
                      "basevalue": {"atk": 100}, "qhlevelvalue": {"atk": 10}, "jllevelvalue": {"atkpercent": 0.02}}
        })");
        probeWindow(eUI::UI_DropinfoAcquire);
    }

    void TearDown() override { client_.reset(); }

    // Adds rows to the copied equipment table.
    void mergeEquipment(std::string_view rows);
    void table(std::string_view name, std::string_view json) { data_->table(name, json); }

    void heroes(std::vector<pkt::InventoryPartner> list) {
        client_->push(PktType::S2C_InventoryPartnerList,
                      pkt::SC_InventoryPartnerList{"updateall", std::move(list)});
    }
    void equipment(std::vector<pkt::InventoryEquipment> list, const std::string& operate = "updateall") {
        client_->push(PktType::S2C_InventoryEquipmentList,
                      pkt::SC_InventoryEquipmentList{operate, std::move(list)});
    }
    void stacks(std::vector<std::pair<std::uint32_t, std::uint32_t>> counts,
                const std::string& operate = "updateall") {
        pkt::SC_InventoryList list;
        list.operate = operate;
        for (const auto& [defineid, count] : counts) {
            list.items.push_back({defineid, count, 0});
        }
        client_->push(PktType::S2C_InventoryList, list);
    }
    void lineup(std::vector<pkt::FormationOnePartner> battle) {
        pkt::FormationPartnerPacket msg;
        msg.partners = std::move(battle);
        msg.buzhen = {1, 2, 3, 4, 5, 6};
        client_->push(PktType::S2C_PlayerFormation, msg);
    }
    // The soul-coin balance, as the server's money change sets it.
    void soulCoins(double coins) {
        client_->push(PktType::S2C_PlayerMoneyModify,
                      pkt::SC_PlayerMoneyModify{static_cast<std::uint32_t>(MoneyType::bind),
                                                coins - PlayerData::get().getBind()});
    }

    // Opens the window as every opener does: the development jump with the uuid and the page.
    std::shared_ptr<EquipmentDevelopUI> open(const std::string& uuid, int page = 1) {
        TransitionManager::jump_(33, uuid, page);
        client_->step();
        return client_->window<EquipmentDevelopUI>(eUI::UI_EquipmentDevelopUI);
    }

    TestClient& client() { return *client_; }

    std::unique_ptr<TestClient> client_;
    std::unique_ptr<DataFolder> data_;
};

}  // namespace equipdevtest
