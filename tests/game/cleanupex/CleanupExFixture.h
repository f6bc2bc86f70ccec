#pragma once

// A client on the game server with the extended sweep, the inventory and the player messages loaded, the
// sample tables plus this suite's checkpoints and items, and probes in place of the windows the sweep opens
// but does not own. `ScriptedServer` answers the run's requests the way the game server does: a sweep with
// its stamina cost and the reply, a stamina item with the new stamina, the bag patch and the use reply.

#include "support/DataFolder.h"
#include "support/ProbeWindow.h"
#include "support/TestClient.h"

#include "app/global/CoreHooks.h"
#include "app/global/EventManager.h"
#include "app/public/BagPacket.h"
#include "app/public/CleanUpPacket.h"
#include "app/public/CrossFunctionPacket.h"
#include "app/public/LoginPlayerPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/PlayerPacket.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/config/DungeonTables.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/FubenModule/CleanupExDataPool.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/shouzuruqing/Shouzuruqing.h"

#include <initializer_list>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cleanupextest {

using CleanupExProbeUI = ProbeWindowUI;

inline constexpr std::uint32_t kFirst = 9301;   // main line, stamina 6, drops the fragment
inline constexpr std::uint32_t kSecond = 9302;  // main line, stamina 6, drops a hero, then equipment
inline constexpr std::uint32_t kElite = 9303;   // elite, stamina 12, drops a treasure
inline constexpr std::int64_t kFragment = 49301;
inline constexpr std::int64_t kHero = 59301;
inline constexpr std::int64_t kStaminaKind = 11;
inline constexpr std::int64_t kWarTokenKind = 13;
inline constexpr const char* kRoleId = "role-7";

class CleanupExTest : public ::testing::Test {
  public:
    void SetUp() override {
        client_ = std::make_unique<TestClient>();
        folder_ = client_->tempDir() / "cleanupex-data";
        data_ = std::make_unique<DataFolder>(folder_);
        merge("dup_check_point", R"({
            "9301": {"defineid": 9301, "DefineID": 9301, "Type": 1, "EnterChapter": 93001, "Name": "林道",
                     "Color": 1, "Stamina": 6, "CountLimit": 5,
                     "DropView": [{"RewardType": 4, "DefineID": 49301, "Min": 1, "Max": 1}]},
            "9302": {"defineid": 9302, "DefineID": 9302, "Type": 1, "EnterChapter": 93001, "Name": "山寨",
                     "Color": 1, "Stamina": 6, "CountLimit": 5,
                     "DropView": [{"RewardType": 1, "DefineID": 59301, "Min": 1, "Max": 1},
                                  {"RewardType": 2, "DefineID": 60001, "Min": 1, "Max": 1}]},
            "9303": {"defineid": 9303, "DefineID": 9303, "Type": 2, "EnterChapter": 93002, "Name": "险关",
                     "Color": 3, "Stamina": 12, "CountLimit": 3,
                     "DropView": [{"RewardType": 3, "DefineID": 15001, "Min": 1, "Max": 1}]}})");
        merge("commoditys", R"({
            "40003": {"defineid": 40003, "name": "体力丹", "pos": "nomalcom", "color": 2, "icon": 40003},
            "40013": {"defineid": 40013, "name": "征讨令", "pos": "nomalcom", "color": 2, "icon": 40013},
            "49301": {"defineid": 49301, "name": "剑客碎片", "pos": "partnersp", "color": 3, "icon": 49301,
                      "sp_partid": 1}})");
        merge("partnerbase", R"({
            "59301": {"defineid": 59301, "pos": "partner", "name": "白衣剑客", "color": 1, "baselv": 1,
                      "baseexp": 40, "faceID": 59301, "modelID": 59301}})");

        client_->connectGameServer();
        client_->enterMainScene();
        InventoryData::get().initData();
        PlayerData::reload();
        PlayerData& player = PlayerData::get();
        player.level = 30;
        player.guid = kRoleId;
        setStamina(100);
        setWarTokens(10);
        CoreHooks::get().showTips = [this](const std::string& text) { tips_.push_back(text); };
        for (const WindowId probe : std::initializer_list<WindowId>{
                 eUI::UI_ShopPurchasePower, eUI::UI_CommonUIShowTips, eUI::UI_BagFull}) {
            probeWindow(probe);
        }
    }

    void TearDown() override {
        for (const EventId& event : listened_) {
            EventManager::removeObjectAllFunc(event, this);
        }
        client_.reset();
    }

    // Adds rows to the copied table, keeping the sample's own.
    void merge(std::string_view name, std::string_view rows) { data_->merge(name, rows); }
    // Bag limits at VIP 0: heroes, equipment, treasures.
    void bagLimits(int heroes, int equipment, int treasures) {
        merge("viptimes", R"({"0": {"defineid": 0, "bagLimit_1": )" + std::to_string(heroes) +
                              R"(, "bagLimit_3": )" + std::to_string(equipment) + R"(, "bagLimit_5": )" +
                              std::to_string(treasures) + R"(, "bagLimit_7": 50, "bagLimit_19": 50}})");
    }

    void setStamina(std::int64_t value) { PlayerData::get().AutoIncValue[kStaminaKind].curcount = value; }
    std::int64_t stamina() { return PlayerData::get().getTiLi(); }
    void setWarTokens(std::int64_t value) { PlayerData::get().AutoIncValue[kWarTokenKind].curcount = value; }
    // The stack as the server's bag patch leaves it.
    void holdItems(std::int64_t defineid, std::uint32_t count) {
        pkt::SC_InventoryList patch;
        patch.operate = "updateone";
        patch.items = {{static_cast<std::uint32_t>(defineid), count, 0}};
        client_->push(PktType::S2C_InventoryList, patch);
    }
    void addDemon(const std::string& owner, std::uint32_t level, bool dead = false) {
        GlMonsterUpRecord demon;
        demon.upid = 37;
        demon.ownerid = owner;
        demon.monsterlevel = level;
        demon.isDead = dead;
        GlMonsterUpData()[owner] = demon;
    }

    // The run's checkpoints with the sweeps each has left, as the left-count reply gives them.
    pkt::S2C_GetCheckPointLeftCount left(std::vector<pkt::CleanUpCheckPointCount> list) {
        pkt::S2C_GetCheckPointLeftCount reply;
        reply.List = std::move(list);
        return reply;
    }
    // Sets up a run without the item-source window: the item and the list.
    void prepare(std::vector<pkt::CleanUpCheckPointCount> list, bool autoEat = false,
                 bool autoAttack = false) {
        CleanupExDataPool& run = pool();
        run.setCleanupInfo({kFragment, ItemShowType::partnersp, RewardType::commodity});
        run.setCleanupList(left(std::move(list)));
        run.setAutoEat(autoEat);
        run.setAutoAttack(autoAttack);
    }

    static pkt::S2C_CleanUp reply(const pkt::C2S_CleanUp& request, std::uint32_t retCode = 0) {
        pkt::S2C_CleanUp msg;
        msg.RetCode = retCode;
        msg.CleanUpType = request.CleanUpType;
        msg.Param = request.Param;
        if (request.CleanUpType == CleanUpType::MonsterUprising) {
            msg.Cost = 1;
            msg.Damage = "1200";
            msg.GX = 5;
            msg.ZG = 3;
        } else {
            msg.Exp = 100;
            msg.Bind = 200;
            msg.Reward = {{RewardType::commodity, static_cast<std::uint32_t>(kFragment), 1}};
        }
        return msg;
    }
    std::optional<pkt::C2S_CleanUp> lastSweep() {
        return client_->lastSent<pkt::C2S_CleanUp>(PktType::C2S_CleanUp);
    }
    std::size_t sweeps() { return client_->sentCount(PktType::C2S_CleanUp); }
    std::size_t itemUses() { return client_->sentCount(PktType::C2S_InventoryUseItem); }
    // Answers the sweep in flight.
    void answer(std::uint32_t retCode = 0) {
        const std::optional<pkt::C2S_CleanUp> sent = lastSweep();
        ASSERT_TRUE(sent) << "no sweep was sent";
        client_->push(PktType::S2C_CleanUp, reply(*sent, retCode));
    }

    // Every send of the events from now on.
    void listen(std::initializer_list<EventId> events) {
        for (const EventId& event : events) {
            listened_.push_back(event);
            EventManager::registEvent(
                event, EventHandler([this, event](const EventArgs&) { ++counts_[event.toString()]; }), this);
        }
    }
    int count(const EventId& event) { return counts_[event.toString()]; }

    CleanupExDataPool& pool() { return CleanupExDataPool::get(); }
    TestClient& client() { return *client_; }

    std::unique_ptr<TestClient> client_;
    std::filesystem::path folder_;
    std::unique_ptr<DataFolder> data_;
    std::vector<std::string> tips_;
    std::vector<EventId> listened_;
    std::map<std::string, int> counts_;
};

// Plays the game server for a run: each sweep costs its checkpoint's stamina before the reply, each stamina
// item gives `staminaPerItem` (none when refusing), patches the bag and answers the use. A request is
// answered in the frame after it was sent; `sweepTimes` keeps the virtual time each sweep request was seen.
class ScriptedServer {
  public:
    explicit ScriptedServer(CleanupExTest& test) : test_(test) {}

    std::int64_t staminaPerItem = 25;
    std::vector<double> sweepTimes;
    std::vector<double> itemTimes;

    // Runs frames for the time, answering as it goes.
    void runFor(double seconds) {
        const double step = 1.0 / 30;
        for (double passed = 0; passed < seconds; passed += step) {
            serve();
            test_.client().step(step);
            now_ += step;
        }
        serve();
    }

  private:
    void serve() {
        TestClient& client = test_.client();
        while (answeredSweeps_ < client.sentCount(PktType::C2S_CleanUp)) {
            ++answeredSweeps_;
            sweepTimes.push_back(now_);
            const pkt::C2S_CleanUp sent = *test_.lastSweep();
            if (sent.CleanUpType != CleanUpType::MonsterUprising && sent.Param.size() >= 2) {
                const auto* row =
                    gamedata::loader().row<gamedata::DupCheckPointRow>(std::stoll(sent.Param[1]));
                setStamina(test_.stamina() - (row != nullptr ? row->Stamina : 0));
            }
            client.push(PktType::S2C_CleanUp, CleanupExTest::reply(sent));
        }
        while (answeredUses_ < client.sentCount(PktType::C2S_InventoryUseItem)) {
            ++answeredUses_;
            itemTimes.push_back(now_);
            const auto used = client.lastSent<pkt::CS_InventoryUseItem>(PktType::C2S_InventoryUseItem);
            const std::int64_t held =
                InventoryData::get().GetItemCount(ItemShowType::nomalcom, used->defineid);
            if (staminaPerItem > 0) {
                setStamina(test_.stamina() + staminaPerItem);
                test_.holdItems(used->defineid, static_cast<std::uint32_t>(held - 1));
            }
            pkt::SC_InventoryUseItemRet done;
            done.defineid = used->defineid;
            done.uselist = {{static_cast<std::uint8_t>(staminaPerItem > 0 ? 0 : 1), {}}};
            client.push(PktType::S2C_InventoryUseItemRet, done);
        }
    }
    void setStamina(std::int64_t value) {
        pkt::SC_PlayerAutoInc update;
        update.operate = "updateone";
        update.AutoIncList = {{static_cast<std::uint32_t>(value), 0, CounterKind::stamina, 0}};
        test_.client().push(PktType::S2C_PlayerAutoInc, update);
    }

    CleanupExTest& test_;
    std::size_t answeredSweeps_ = 0;
    std::size_t answeredUses_ = 0;
    double now_ = 0;
};

}  // namespace cleanupextest
