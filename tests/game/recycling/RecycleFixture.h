/*
 * Gives the recycling tests a running client whose inventory, lineup and balance they can fill by
 * hand. SetUp prepares the tables, enters the main scene and then installs hooks that read this
 * object's members when they are called. A test therefore adds heroes, equipment, stacks and
 * lineup places after SetUp, calls the code under test, and compares uuids or recorded tips. The
 * records go in through the inventory's own receive methods, not straight into its containers.
 */
#pragma once

// A client in the main scene with the recycling, bag and player modules loaded, over a copy of the repo's
// tables with this suite's rows merged in. The lineup is a map the case fills; tips are recorded whether they
// come as text ids or as texts; the coupon prompt and the bag-full dialog are probes.

#include "support/DataFolder.h"
#include "support/ProbeWindow.h"
#include "support/TestClient.h"

#include "app/global/CoreHooks.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/public/InventoryPacket.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/config/TextTable.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"
#include "app/ui/recuperation/Recuperation.h"
#include "app/ui/recuperation/RecycleData.h"

#include <initializer_list>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace recycletest {

// Heroes of the sample tables by colour.
inline constexpr std::uint32_t kGreen = 21101;
inline constexpr std::uint32_t kGreen2 = 21102;
inline constexpr std::uint32_t kBlue = 21004;
inline constexpr std::uint32_t kPurple = 21003;
inline constexpr std::uint32_t kOrange = 21001;
inline constexpr std::uint32_t kRed = 21002;
inline constexpr std::uint32_t kExpHero = 21005;
// Equipment of this suite by colour 2 to 5 (weapon slot).
inline constexpr std::uint32_t kGreenSword = 19002;
inline constexpr std::uint32_t kBlueSword = 19003;
inline constexpr std::uint32_t kPurpleSword = 19004;
inline constexpr std::uint32_t kOrangeSword = 19005;
// Wing gems of levels 1 to 6.
inline constexpr std::uint32_t kGem1 = 42001;

class RecycleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Comes first, because the folder for the copied tables lies inside the client's temporary
        // directory.
        client_ = std::make_unique<TestClient>();
        folder_ = client_->tempDir() / "recycle-data";
        data_ = std::make_unique<DataFolder>(folder_);
        // The rows are merged before the main scene is entered and the inventory set up, so both
        // find these swords in the tables. Each sword has a colour of its own, 2 to 5, and all
        // share the weapon slot.
        merge("equipmentbase", R"({
            "19002": {"defineid": 19002, "name": "青铜剑", "color": 2, "pos": "weapon", "icon": 19002},
            "19003": {"defineid": 19003, "name": "精钢剑", "color": 3, "pos": "weapon", "icon": 19003},
            "19004": {"defineid": 19004, "name": "紫电剑", "color": 4, "pos": "weapon", "icon": 19004},
            "19005": {"defineid": 19005, "name": "赤炎剑", "color": 5, "pos": "weapon", "icon": 19005}})");
        client_->connectGameServer();
        client_->enterMainScene();
        // The inventory is a singleton, so it is set up anew for each test.
        InventoryData::get().initData();
        PlayerData::reload();
        // Level and coupons are set after the reload, so these are the values a test starts with.
        PlayerData::get().level = 90;
        setCoupons(1000);
        // The map is searched at each call, so a place filled later in the test counts at once. A
        // place not in the map gives an empty string, which stands for nobody there.
        BagServices::lineup().lineupUuid = [this](int position, int slot) {
            const auto found = lineup_.find({position, slot});
            return found != lineup_.end() ? found->second : std::string();
        };
        CoreHooks::get().isGuideLoaded = [] { return true; };
        CoreHooks::get().showTips = [this](const std::string& text) { tips_.push_back(text); };
        // Tips reach the screen in two ways. Those passed as text arrive at the hook above; the
        // others open the tip window, whose label is read when the window is shown. Both end up in
        // the same list.
        EventManager::registEvent(EVT::UI_SHOW, EventHandler([this](const EventArgs& args) {
                                      if (args.get<int>(0) == static_cast<int>(eUI::UI_CommonUIShowTips)) {
                                          tips_.push_back(client_->text("//Text_1"));
                                      }
                                  }),
                                  this);
        // The element type is spelled out so that the window constants convert to WindowId, which
        // is what probeWindow is called with.
        for (const WindowId probe : std::initializer_list<WindowId>{
                 eUI::UI_ShopGoldNotEnough, eUI::UI_BagFull, eUI::UI_HELP, eUI::UI_Main}) {
            probeWindow(probe);
        }
        client_->step();
    }

    void TearDown() override {
        // The handler reads a label through the client, so it is removed before the client is
        // destroyed.
        EventManager::removeObjectAllFunc(EVT::UI_SHOW, this);
        client_.reset();
    }

    // Adds rows to the copied table, keeping the sample's own.
    void merge(std::string_view name, std::string_view rows) { data_->merge(name, rows); }

    void setCoupons(double amount) { PlayerData::get().MoneyBag[RewardType::unbind] = amount; }

    // The defaults describe an undeveloped hero: level 1 and tmlevel 1, not 0. Tests make a
    // developed one by changing single fields afterwards.
    pkt::InventoryPartner hero(const std::string& uuid, std::uint32_t defineid, std::uint8_t level = 1) {
        pkt::InventoryPartner record;
        record.uuid = uuid;
        record.defineid = defineid;
        record.level = level;
        record.tmlevel = 1;
        return record;
    }
    void give(std::vector<pkt::InventoryPartner> heroes) {
        // An update adds to what is already held, so several calls build up one inventory. To
        // start over within a test, call initData first.
        InventoryData::get().onRecvPartnerList("updateone", heroes);
    }
    void giveEquipment(const std::string& uuid, std::uint32_t defineid, std::uint32_t level = 1,
                       std::uint32_t refine = 0) {
        pkt::InventoryEquipment piece;
        piece.uuid = uuid;
        piece.defineid = defineid;
        piece.level = level;
        // The refine level is kept apart from the level; the rebirth list sorts by both.
        piece.jllevel = refine;
        InventoryData::get().onRecvEquipmentList("updateone", {piece});
    }
    void giveStacks(std::vector<pkt::InventoryItem> items) {
        InventoryData::get().onRecvDataList("updateone", items);
    }
    // A second call for the same position and slot replaces the first uuid.
    void putInLineup(int position, int slot, const std::string& uuid) { lineup_[{position, slot}] = uuid; }

    // Selection entries hold their uuid themselves, while the overload below reaches it through a
    // pointer to a record. Both keep the order, which is what the sorting tests compare.
    static std::vector<std::string> uuidsOf(const RecycleSelection& entries) {
        std::vector<std::string> uuids;
        for (const RecycleEntry& entry : entries) {
            uuids.push_back(entry.uuid);
        }
        return uuids;
    }
    template <class Ptr>
    static std::vector<std::string> uuidsOf(const std::vector<Ptr>& records) {
        std::vector<std::string> uuids;
        for (const Ptr& record : records) {
            uuids.push_back(record->data.uuid);
        }
        return uuids;
    }

    // Searches all tips since the start of the test, so it does not show that the tip was the
    // latest.
    bool tipShown(const std::string& text) const {
        return std::find(tips_.begin(), tips_.end(), text) != tips_.end();
    }
    std::string text(std::int64_t textId) const { return gamedata::getConsStr(textId); }

    // Pushes a message as the server would and lets a frame pass.
    template <engine::net::Schema S>
    void push(PacketId type, const S& msg) {
        client_->push(type, msg);
        client_->step();
    }

    std::unique_ptr<TestClient> client_;
    std::filesystem::path folder_;
    std::unique_ptr<DataFolder> data_;
    // Keyed by position and slot type, with the hero's or piece's uuid as the value.
    std::map<std::pair<int, int>, std::string> lineup_;
    std::vector<std::string> tips_;
};

}  // namespace recycletest
