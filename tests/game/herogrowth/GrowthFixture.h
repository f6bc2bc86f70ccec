#pragma once

// A client in the main scene with the inventory, the lineup and the hero growth module loaded, over a copy of
// the sample tables that a case extends. Heroes, items and money arrive as the game server sends them; the
// growth windows are opened the way their callers open them.

#include "support/DataFolder.h"
#include "support/ProbeWindow.h"
#include "support/TestClient.h"

#include "app/global/EventManager.h"
#include "app/public/BagPacket.h"
#include "app/public/FormationPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/LineupPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/knight/FormationTable.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace growthtest {

inline pkt::InventoryPartner hero(std::string uuid, std::uint32_t defineid, std::uint8_t level = 1) {
    pkt::InventoryPartner h;
    h.uuid = std::move(uuid);
    h.defineid = defineid;
    h.level = level;
    h.tmlevel = 1;
    return h;
}

inline pkt::FormationOnePartner slots(std::vector<std::string> uuids) {
    pkt::FormationOnePartner partner;
    partner.uuidlist = std::move(uuids);
    partner.uuidlist.resize(FormationPosType::last);
    return partner;
}

class GrowthTest : public ::testing::Test {
  public:
    void SetUp() override {
        client_ = std::make_unique<TestClient>();
        folder_ = client_->tempDir() / "growth-data";
        data_ = std::make_unique<DataFolder>(folder_);
        client_->connectGameServer();
        client_->enterMainScene();
        InventoryData::get().initData();
        PlayerData::get().level = 80;
        PlayerData::get().name = "玩家甲";
        setCoins(1000000);
    }

    void TearDown() override { client_.reset(); }

    void merge(std::string_view name, std::string_view rows) {
        data_->merge(name, rows, DataFolder::Merge::Columns);
    }

    void heroes(std::vector<pkt::InventoryPartner> list, const std::string& operate = "updateall") {
        client_->push(PktType::S2C_InventoryPartnerList,
                      pkt::SC_InventoryPartnerList{operate, std::move(list)});
    }
    void stacks(std::vector<std::pair<std::uint32_t, std::uint32_t>> counts) {
        pkt::SC_InventoryList list;
        list.operate = "updateall";
        for (const auto& [defineid, count] : counts) {
            list.items.push_back({defineid, count, 0});
        }
        client_->push(PktType::S2C_InventoryList, list);
    }
    // Battle positions from 1 (the main hero first).
    void lineup(std::vector<std::string> battle) {
        pkt::FormationPartnerPacket msg;
        for (std::string& uuid : battle) {
            msg.partners.push_back(slots({std::move(uuid)}));
        }
        msg.buzhen = {1, 2, 3, 4, 5, 6};
        client_->push(PktType::S2C_PlayerFormation, msg);
    }
    void setCoins(double coins) { PlayerData::get().MoneyBag[RewardType::bind] = coins; }

    bag::HeroPtr record(const std::string& uuid) { return InventoryData::get().GetHeroDataWithUUID(uuid); }

    // The growth window on a tab for a hero, as its callers open it.
    void openGrowth(const std::string& uuid, int tab, std::optional<int> position = std::nullopt) {
        client_->open(eUI::UI_ChengZhangMain);
        EventManager::sendEvent(evt::OPEN_WJCZ_CHILD_UI{record(uuid), tab, position});
        client_->step();
    }

    // The text of the floating tip now shown; "" without one.
    std::string tip() {
        return client_->isShown(eUI::UI_CommonUIShowTips) ? client_->text("//Text_1") : std::string();
    }

    TestClient& client() { return *client_; }

    std::unique_ptr<TestClient> client_;
    std::filesystem::path folder_;
    std::unique_ptr<DataFolder> data_;
};

}  // namespace growthtest
