/*
 * Gives treasure cases short builders for server records and a gtest base class that runs a whole
 * client. Its setup connects, enters the main scene, fills the inventory, probes windows and
 * registers two listeners with the global event manager. A case then pushes fragments or energy
 * through the helpers, acts on the client, and reads the outcome from the sent requests or from
 * the lists that the listeners fill. The teardown unregisters the listeners, so a derived fixture
 * that overrides either step has to call the base one as well.
 */
#pragma once

// The treasure snatch on a clean client in the main scene: the player, bag and treasure modules loaded,
// fragments and energy pushed as the game server sends them. Replies are pushed; requests are read from what
// the client sent. Floating tips are recorded by their text.

#include "support/DataFolder.h"
#include "support/ProbeWindow.h"
#include "support/TestClient.h"

#include "app/global/CoreHooks.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/public/BagPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/LoginPlayerPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/PlayerPacket.h"
#include "app/public/TreasurePacket.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/treasure/FaBaoData.h"
#include "app/ui/treasure/TreasureEvents.h"
#include "app/ui/treasure/TreasureMsg.h"
#include "app/ui/treasure/TreasureWindowIds.h"
#include "app/ui/treasure/TreasureYJDBData.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/TableView.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace treasuretest {

// The sample treasure 破军印 (15001) is made of 46301 and 46302; 40007 is an ordinary item.
inline constexpr std::uint32_t kTreasure = 15001;
inline constexpr std::uint32_t kUpper = 46301;
inline constexpr std::uint32_t kLower = 46302;
inline constexpr std::uint32_t kOrdinaryItem = 40007;
inline constexpr std::uint32_t kEnergyKind = CounterKind::energy;

// A treasure record; what a case does not set is that of a fresh, untouched treasure.
struct TreasureState {
    std::uint32_t level = 1;
    std::uint32_t exp = 0;
    std::uint32_t totalexp = 0;
    std::uint32_t jllevel = 0;
    std::uint32_t fllevel = 0;
};

inline pkt::InventoryFabao treasureRecord(std::string uuid, std::uint32_t defineid,
                                          TreasureState state = {}) {
    // Value initialisation zeroes the fields that TreasureState does not cover, so a record never
    // carries leftover values.
    pkt::InventoryFabao t{};
    t.uuid = std::move(uuid);
    t.defineid = defineid;
    t.level = state.level;
    t.exp = state.exp;
    t.totalexp = state.totalexp;
    t.jllevel = state.jllevel;
    t.fllevel = state.fllevel;
    return t;
}

// The id comes first here because it is what cases vary, while the packet takes the type before
// the id. Both are plain 32-bit numbers, so swapping them would still compile.
inline pkt::CardReward card(std::uint32_t rewardid, std::uint32_t rewardtype = 4, std::uint32_t count = 1) {
    return pkt::CardReward{0, "", rewardtype, rewardid, count};
}

// The experience and the money are fixed at 20 and 300, so a case can expect these amounts
// whatever it passes in.
inline pkt::SC_FabaoMulctOnekeyRet onekey(std::uint32_t err, std::uint32_t spid,
                                          std::vector<pkt::CardReward> cards = {card(kOrdinaryItem)},
                                          std::uint8_t haduse = 0) {
    pkt::SC_FabaoMulctOnekeyRet reply{};
    reply.err = err;
    reply.spid = spid;
    reply.cardreward = std::move(cards);
    reply.getexp = 20;
    reply.getbind = 300;
    reply.haduse = haduse;
    return reply;
}

// A part of row `index` of the snatch achievements window's list, as it is drawn; null when not shown.
inline engine::Node* achieveRowPart(TestClient& client, std::size_t index, std::string_view path) {
    const std::shared_ptr<GameUI> window = client.window(eUI::UI_TreasureAchieve);
    const engine::Node* list =
        window == nullptr ? nullptr : engine::ui::findByName(window->frameNode.get(), "//Panel_list");
    if (list == nullptr) {
        return nullptr;
    }
    // The table is found by its type among the direct children of the panel, and the first one
    // decides, even when it has no cell for the index. The returned node is borrowed from the
    // window, so it should be fetched again after anything that may rebuild the rows.
    for (const engine::Node::Ptr& child : list->getChildren()) {
        if (const auto* table = dynamic_cast<const engine::ui::TableView*>(child.get())) {
            const engine::Node* cell = table->cellAtIndex(index);
            return cell == nullptr ? nullptr : engine::ui::findByName(cell, path);
        }
    }
    return nullptr;
}

class TreasureTest : public ::testing::Test {
  protected:
    // SetUp asks these two, not the constructor, so an override in a derived fixture takes effect.
    // Returning false leaves that window unprobed.
    virtual bool probesRobWindow() const { return true; }
    virtual bool probesResultsWindow() const { return true; }

    void SetUp() override {
        client.connectGameServer();
        client.enterMainScene();
        InventoryData::get().initData();
        for (const WindowId id :
             std::initializer_list<WindowId>{eUI::UI_ShopPurchasePower, eUI::UI_CommonAwardTips}) {
            probeWindow(id);
        }
        if (probesResultsWindow()) {
            probeWindow(eUI::UI_TREASURESAODANG);
        }
        if (probesRobWindow()) {
            probeWindow(eUI::UI_TREASUREROB);
        }
        // The tip's text is read while the show event is being handled, so several tips in a row
        // are each recorded and not just the last one.
        EventManager::registEvent(EVT::UI_SHOW, EventHandler([this](const EventArgs& args) {
                                      if (args.get<int>(0) == static_cast<int>(eUI::UI_CommonUIShowTips)) {
                                          tips.push_back(client.text("//Text_1"));
                                      }
                                  }),
                                  this);
        EventManager::registEvent(
            EventHandler([this](const evt::UPDATE_YJDB_CAPTURESUCCESS& step) { steps.push_back(step); }),
            this);
    }
    void TearDown() override {
        // Both handlers capture this fixture and the manager outlives it. Left registered, they
        // would be called on a destroyed object in a later case.
        EventManager::removeObjectAllFunc(EVT::UI_SHOW, this);
        EventManager::removeObjectAllFunc(EVT::UPDATE_YJDB_CAPTURESUCCESS, this);
    }

    // Puts rows over the case's copy of a table.
    void mergeRows(std::string_view table, std::string_view rows) {
        // The folder is made on the first merge, so a case that changes no table never creates
        // one. Later merges add to the same copy.
        if (!data_) {
            data_ = std::make_unique<DataFolder>(client.tempDir() / "treasure-data");
        }
        data_->merge(table, rows);
    }
    // The sample's 40002 is an equipment fragment; the energy item of these cases is an ordinary item.
    void energyItemRow() {
        mergeRows("commoditys",
                  R"({"40002": {"defineid": 40002, "name": "精力丹", "describe": "恢复精力", "color": 3,
            "icon": 40002, "iconpath": "item", "pos": "nomalcom", "typeid": "commoditys", "quickuse": 0,
            "usetime": [0, 0], "linktype": "none", "getway": [], "sp_target": 0, "sp_partid": 0, "makeID": [[0, 0]],
            "attribute": [], "money": 0, "levellimit": 0, "lifetime": 0, "recycletime": 0, "cycledrop": 0,
            "script": 0, "sourcestr": "none", "autouse": []}})");
    }

    // Each pair is a define id and its count. All pairs travel in one packet, so the client sees
    // them as a single update.
    void fragments(std::vector<std::pair<std::uint32_t, std::uint32_t>> counts,
                   const std::string& operate = "updateone") {
        pkt::SC_InventoryList list;
        list.operate = operate;
        for (const auto& [defineid, count] : counts) {
            list.items.push_back({defineid, count, 0});
        }
        client.push(PktType::S2C_InventoryList, list);
    }
    void energy(std::uint32_t count) {
        pkt::AutoIncValue value{};
        value.oritype = kEnergyKind;
        value.curcount = count;
        client.push(PktType::S2C_PlayerAutoInc, pkt::SC_PlayerAutoInc{"updateall", {value}});
    }
    std::size_t onekeySent() { return client.sentCount(PktType::CS_FabaoMulctOnekey); }
    // The result is optional, so a case has to check that a request was sent before it reads the
    // fields.
    std::optional<pkt::CS_FabaoMulctOnekey> lastOnekey() {
        return client.lastSent<pkt::CS_FabaoMulctOnekey>(PktType::CS_FabaoMulctOnekey);
    }

    TestClient client;
    // Declared after the client, so it is destroyed first, while the client that supplied its
    // temporary folder still exists.
    std::unique_ptr<DataFolder> data_;
    std::vector<std::string> tips;
    std::vector<evt::UPDATE_YJDB_CAPTURESUCCESS> steps;
};

}  // namespace treasuretest
