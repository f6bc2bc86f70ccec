#pragma once

// Each case runs a fresh client over a copy of the sample data with this suite's own checkpoints, heroes,
// fragments and purchase table merged in. Windows the dungeon windows open but do not own (stamina
// purchase, not-enough dialog, tips, message box, lineup, bag-full, trust window) are probes that record
// their arguments; a case answers a message box by calling the callback it was opened with.

#include "support/DataFolder.h"
#include "support/ProbeWindow.h"
#include "support/TestClient.h"

#include "app/global/CoreHooks.h"
#include "app/global/GlobaVar.h"
#include "app/public/DupPacket.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/FubenModule/FubenModule.h"
#include "app/ui/FubenModule/FubenModuleWindowIds.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/UiTable.h"
#include "app/ui/GameUI/eUI.h"

#include "engine/ui/ScrollView.h"
#include "engine/ui/TouchInput.h"

#include <initializer_list>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace dungeonwintest {

using DungeonProbeUI = ProbeWindowUI;

inline constexpr std::uint32_t kChapter = 91001;
inline constexpr std::uint32_t kPlain = 9101;      // one drop, cost 6, 15 attempts
inline constexpr std::uint32_t kRich = 9102;       // six drops, one of them a count error
inline constexpr std::uint32_t kFragments = 9103;  // drops two kinds of fragments
inline constexpr std::int64_t kWhiteHero = 59001;
inline constexpr std::int64_t kHeroFragment = 49001;
inline constexpr std::int64_t kEquipFragment = 49002;

class DungeonWinTest : public ::testing::Test {
  public:
    void SetUp() override {
        client_ = std::make_unique<TestClient>();
        folder_ = client_->tempDir() / "dungeonwin-data";
        data_ = std::make_unique<DataFolder>(folder_);
        merge("dup_check_point", R"({
            "9101": {"defineid": 9101, "DefineID": 9101, "Type": 1, "EnterChapter": 91001, "Name": "山道",
                     "Color": 1, "Dialog": "站住！", "ShowPartnerId": 59002, "Stamina": 6, "CountLimit": 15,
                     "DropView": [{"RewardType": 4, "DefineID": 40100, "Min": 1, "Max": 1}]},
            "9102": {"defineid": 9102, "DefineID": 9102, "Type": 1, "EnterChapter": 91001, "Name": "山寨",
                     "Color": 3, "Dialog": "拿下！", "ShowPartnerId": 59002, "Stamina": 10, "CountLimit": 5,
                     "DropView": [{"RewardType": 4, "DefineID": 40100, "Min": 1, "Max": 1},
                                  {"RewardType": 4, "DefineID": 40101, "Min": 2, "Max": 3},
                                  {"RewardType": 4, "DefineID": 40100, "Min": 3, "Max": 3},
                                  {"RewardType": 4, "DefineID": 40101, "Min": 4, "Max": 4},
                                  {"RewardType": 4, "DefineID": 40100, "Min": 5, "Max": 5},
                                  {"RewardType": 4, "DefineID": 40101, "Min": 6, "Max": 6}]},
            "9103": {"defineid": 9103, "DefineID": 9103, "Type": 1, "EnterChapter": 91001, "Name": "寨门",
                     "Color": 1, "Dialog": "", "ShowPartnerId": 59002, "Stamina": 6, "CountLimit": 15,
                     "DropView": [{"RewardType": 4, "DefineID": 49001, "Min": 1, "Max": 1},
                                  {"RewardType": 4, "DefineID": 40100, "Min": 1, "Max": 1},
                                  {"RewardType": 4, "DefineID": 49002, "Min": 1, "Max": 1}]}})");
        merge("partnerbase", R"({
            "59001": {"defineid": 59001, "pos": "partner", "name": "白衣剑客", "color": 1, "baselv": 1,
                      "baseexp": 40, "faceID": 59001, "modelID": 59001},
            "59002": {"defineid": 59002, "pos": "partner", "name": "山贼头目", "color": 3, "baselv": 1,
                      "faceID": 59002, "modelID": 59002, "sound": 0}})");
        merge("commoditys", R"({
            "49001": {"defineid": 49001, "name": "剑客碎片", "pos": "partnersp", "color": 2, "icon": 49001},
            "49002": {"defineid": 49002, "name": "铁剑碎片", "pos": "equipmentsp", "color": 3, "icon": 49002}})");
        // VIP 0 and 1 allow one purchase, VIP 2 two, VIP 3 three; the column ends there.
        table("dup_time_ctrl", R"({
            "1": {"defineid": 1, "BuyCount": [1, 1, 2, 3], "BuyCost": [20000, 30000, 50000, 100000]},
            "2": {"defineid": 2, "BuyCount": [1, 1, 2, 3], "BuyCost": [20000, 30000, 50000, 100000]}})");

        client_->connectGameServer();
        client_->enterMainScene();
        // The core start counts the highest VIP level from the vip table (three rows in the sample data);
        // purchases scan up to it.
        GlobaVar::setCountedMaxima(3, GlobaVar::kGlobalVar_MaxDjLevel());
        InventoryData::get().initData();
        PlayerData::reload();
        PlayerData::get().level = 10;
        CoreHooks::get().showTips = [this](const std::string& text) { tips_.push_back(text); };
        for (WindowId probe : std::initializer_list<WindowId>{
                 eUI::UI_ShopPurchasePower, eUI::UI_ShopGoldNotEnough, eUI::UI_CommonUIShowTips,
                 eUI::UI_CommonUIMsgBox, eUI::UI_BuZhen, eUI::UI_BagFull, eUI::UI_FubenTrustUI}) {
            probeWindow(probe);
        }
    }

    void TearDown() override { client_.reset(); }

    void table(std::string_view name, std::string_view json) { data_->table(name, json); }
    // Adds rows to the copied table, keeping the sample's own.
    void merge(std::string_view name, std::string_view rows) { data_->merge(name, rows); }

    // The checkpoint record as the pool keeps it.
    pkt::S2C_GetCheckPointInfo record(std::uint32_t id, std::uint8_t star, std::uint32_t used = 0,
                                      std::uint32_t bought = 0) {
        pkt::S2C_GetCheckPointInfo info;
        info.DefineID = id;
        info.Type = 1;
        info.Star = star;
        info.UsedCountLimit = used;
        info.UsedBuyCount = bought;
        pkt::S2C_GetCheckPoints list;
        list.Type = 1;
        list.ChapterID = kChapter;
        list.Container = {info};
        ChapterDataPool::get().initCheckPointsFromServer(list);
        return info;
    }

    void setStamina(std::int64_t value) { PlayerData::get().AutoIncValue[11].curcount = value; }
    void setDiamonds(double value) { PlayerData::get().MoneyBag[MoneyType::liquan] = value; }

    TestClient& client() { return *client_; }
    std::string text(std::string_view name) { return client_->text("//" + std::string(name)); }
    bool visible(std::string_view name) {
        engine::Node* node = client_->find("//" + std::string(name));
        return node != nullptr && node->isVisible();
    }
    bool tap(std::string_view name) { return client_->tap("//" + std::string(name)); }
    void settle() { client_->runFor(0.3); }
    // Drags the window's scroll view up and down from its centre through the touch dispatch; whether the
    // content moved with the finger.
    bool dragUpAndDown() {
        auto* scroll = dynamic_cast<engine::ui::ScrollView*>(client_->find("//ScrollView"));
        if (scroll == nullptr) {
            ADD_FAILURE() << "no scroll view to drag";
            return false;
        }
        const engine::Vec2 centre = engine::ui::worldCenter(*scroll);
        bool moved = false;
        for (const float rise : {40.0F, -40.0F, -40.0F, 40.0F}) {
            const engine::Vec2 before = scroll->getInnerContainerPosition();
            engine::ui::drag(centre, centre + engine::Vec2(0, rise), 4);
            client_->step();
            moved = moved || scroll->getInnerContainerPosition() != before;
        }
        return moved;
    }
    // The arguments a probe window was opened with; fails when it is not open.
    UIArgs probe(WindowId id) {
        auto window = client_->window<DungeonProbeUI>(id);
        if (!window) {
            ADD_FAILURE() << eUIToString(id) << " is not open";
            return {};
        }
        return window->opened;
    }

    std::unique_ptr<TestClient> client_;
    std::filesystem::path folder_;
    std::unique_ptr<DataFolder> data_;
    std::vector<std::string> tips_;
};

}  // namespace dungeonwintest
