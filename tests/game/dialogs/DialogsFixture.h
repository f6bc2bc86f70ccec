/*
 * Gives dialog tests a running client with known item tables, and short helpers to set up the
 * player's stock and to read or tap the open windows. SetUp writes the tables into a folder under
 * the client's temp directory, enters the main scene, connects, and resets the inventory and
 * player data. A case then gives items, sets counters or money, opens a dialog and checks its
 * nodes, the collected tips or the probes. The helpers change shared singletons, so a case should
 * rely on values it has set itself.
 */
#pragma once

// Each case runs a fresh client over a copy of the sample data in which the item tables are this suite's
// own: the sample `commoditys` gives 40002 and 40003 to fragments, while the dialogs know them as the energy
// and stamina items. A case writes further rows next to its assertions. Windows that the dialogs open but
// do not own (info windows, recharge, diamond claim, bag-full) are probes that record their arguments.

#include "support/DataFolder.h"
#include "support/ProbeWindow.h"
#include "support/TestClient.h"

#include "app/ModuleRegistry.h"
#include "app/global/CoreHooks.h"
#include "app/global/EventManager.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemLoader.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/UiTable.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/CommonWindowIds.h"
#include "app/ui/common/dropinfo/DropinfoDropInfoUI.h"

#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace dialogtest {

using DialogProbeUI = ProbeWindowUI;

// The ids must match rows in the tables that SetUp writes. Using 40002 adds 10 to counter 12, and
// using 40003 adds 25 to counter 11, the counters that setEnergy and setStamina write.
inline constexpr std::int64_t kEnergyItem = 40002;
inline constexpr std::int64_t kStaminaItem = 40003;
inline constexpr std::int64_t kCampaignOrder = 40013;
inline constexpr std::int64_t kSmallTruce = 40015;
// This box has usetype 4 and two choices, while the batch box has usetype 0 and a fixed content of
// two of item 40100.
inline constexpr std::int64_t kChooseBox = 40200;
inline constexpr std::int64_t kBatchBox = 40300;

class DialogsTest : public ::testing::Test {
  public:
    void SetUp() override {
        // The client comes first because the data folder lies inside its temp directory.
        client_ = std::make_unique<TestClient>();
        folder_ = client_->tempDir() / "dialog-data";
        data_ = std::make_unique<DataFolder>(folder_);
        // The quickuse values differ by group: 1 for the energy, stamina and campaign items, 2 for
        // the batch boxes, 3 for the choice boxes and 0 for the truce items. 44001 and 44002 are
        // parts 1 and 2 of the same target, 15001, while the other fragments have a single part.
        table("commoditys", R"({
            "40002": {"defineid": 40002, "name": "精力丹", "pos": "nomalcom", "color": 3, "icon": 40002,
                      "iconpath": "item", "quickuse": 1},
            "40003": {"defineid": 40003, "name": "体力丹", "pos": "nomalcom", "color": 3, "icon": 40003,
                      "iconpath": "item", "quickuse": 1},
            "40013": {"defineid": 40013, "name": "征战令", "pos": "nomalcom", "color": 4, "icon": 40013,
                      "iconpath": "item", "quickuse": 1},
            "40015": {"defineid": 40015, "name": "小免战牌", "pos": "nomalcom", "color": 2, "quickuse": 0},
            "40016": {"defineid": 40016, "name": "大免战牌", "pos": "nomalcom", "color": 4, "quickuse": 0},
            "40064": {"defineid": 40064, "name": "银币袋", "pos": "nomalcom", "color": 2},
            "40100": {"defineid": 40100, "name": "铜钱", "pos": "nomalcom", "color": 1},
            "40101": {"defineid": 40101, "name": "金条", "pos": "nomalcom", "color": 5},
            "40200": {"defineid": 40200, "name": "自选箱", "pos": "nomalcom", "color": 5, "quickuse": 3},
            "40201": {"defineid": 40201, "name": "英雄自选箱", "pos": "nomalcom", "color": 5, "quickuse": 3},
            "40202": {"defineid": 40202, "name": "残缺自选箱", "pos": "nomalcom", "color": 4, "quickuse": 3},
            "40300": {"defineid": 40300, "name": "福袋", "pos": "nomalcom", "color": 4, "quickuse": 2},
            "40301": {"defineid": 40301, "name": "体力福袋", "pos": "nomalcom", "color": 4, "quickuse": 2},
            "40302": {"defineid": 40302, "name": "英雄福袋", "pos": "nomalcom", "color": 4, "quickuse": 2},
            "41001": {"defineid": 41001, "name": "英雄碎片", "pos": "partnersp", "color": 1, "sp_target": 21001,
                      "sp_partid": 1},
            "42001": {"defineid": 42001, "name": "魂兵碎片", "pos": "soulwpsp", "color": 4, "sp_target": 90001,
                      "sp_partid": 1},
            "43001": {"defineid": 43001, "name": "暗器碎片", "pos": "aq", "color": 4, "sp_target": 70001,
                      "sp_partid": 1},
            "44001": {"defineid": 44001, "name": "破军印·上", "pos": "fabaosp", "color": 5, "sp_target": 15001,
                      "sp_partid": 1},
            "44002": {"defineid": 44002, "name": "破军印·下", "pos": "fabaosp", "color": 5, "sp_target": 15001,
                      "sp_partid": 2},
            "90011": {"defineid": 90011, "name": "体力", "pos": "autouse", "color": 2, "icon": 11, "iconpath": "money"},
            "90052": {"defineid": 90052, "name": "银币", "pos": "autouse", "color": 2, "icon": 1, "iconpath": "money"},
            "90053": {"defineid": 90053, "name": "元宝", "pos": "autouse", "color": 5, "icon": 2, "iconpath": "money"},
            "90054": {"defineid": 90054, "name": "钻石", "pos": "autouse", "color": 5, "icon": 3, "iconpath": "money"}})");
        // Each item list is a type, an id and a count: [4, 40100, 5] is five of item 40100, and
        // [11, 0, 25] is 25 on counter 11. The choice boxes 40201 and 40202 have an empty list in
        // the middle and at the front, so a choice's number can differ from its position among the
        // filled ones.
        table("commoditysuse", R"({
            "40002": {"defineid": 40002, "usetype": 0, "item1": [12, 0, 10]},
            "40003": {"defineid": 40003, "usetype": 0, "item1": [11, 0, 25]},
            "40013": {"defineid": 40013, "usetype": 0, "item1": [13, 0, 1]},
            "40200": {"defineid": 40200, "usetype": 4, "item1": [4, 40100, 5], "item2": [4, 40101, 1]},
            "40015": {"defineid": 40015, "usetype": 0, "item1": [4, 40100, 1]},
            "40201": {"defineid": 40201, "usetype": 4, "item1": [1, 21001, 1], "item2": [], "item3": [1, 21002, 1]},
            "40202": {"defineid": 40202, "usetype": 4, "item1": [], "item2": [4, 40100, 5], "item3": [4, 40101, 1]},
            "40300": {"defineid": 40300, "usetype": 0, "item1": [4, 40100, 2]},
            "40301": {"defineid": 40301, "usetype": 0, "item1": [11, 0, 25]},
            "40302": {"defineid": 40302, "usetype": 0, "item1": [1, 21001, 1]}})");
        // The oritype is the counter number used in the item lists above. For counter 11, one
        // stamina item at 100 leads to 125, below the overlimit of 140, and a second one to 150,
        // above it.
        table("partnerautoinc", R"([
            {"defineid": 1, "oritype": 11, "maxlimit": 100, "recoverinterval": 360, "overlimit": 140},
            {"defineid": 2, "oritype": 12, "maxlimit": 30, "recoverinterval": 1800, "overlimit": 100},
            {"defineid": 3, "oritype": 13, "maxlimit": 10, "recoverinterval": 3600, "overlimit": 0}])");
        // Lists both parts of 15001, in step with their sp_target values above.
        table("sp_compose", R"({"15001": [44001, 44002]})");
        // Five rising prices for the stamina item; the energy item has no row here.
        table("storeitemprice", R"({"40003": [10, 20, 30, 40, 50]})");
        table("viptimes", R"({"0": {"defineid": 0, "bagLimit_1": 10, "bagLimit_3": 10, "bagLimit_5": 10,
                                    "bagLimit_7": 10, "bagLimit_19": 10}})");

        client_->enterMainScene();
        client_->connectGameServer();
        InventoryData::get().initData();
        PlayerData::reload();
        // Tips can arrive through either of two hooks. Both add to the same list, so a case sees
        // them in the order they were shown, whichever way they came.
        CoreHooks::get().showTips = [this](const std::string& text) { tips_.push_back(text); };
        BagServices::get().showTips = [this](const std::string& text) { tips_.push_back(text); };
        // Spelling out WindowId gives the ids one element type, which a bare braced list would
        // have to deduce. The probes are in place before a case opens its first dialog.
        for (WindowId probe :
             std::initializer_list<WindowId>{eUI::UI_CHARGE, eUI::UI_WUXIANZIYUAN_UI, eUI::UI_BagFull,
                                             eUI::UI_DropinfoDropInfo, eUI::UI_BaseInfoKnightMain}) {
            probeWindow(probe);
        }
    }

    // Members are destroyed in reverse order of declaration, which would leave the client until
    // last. Resetting it here ends it while tips_, which the hooks write to, and data_ still
    // exist.
    void TearDown() override { client_.reset(); }

    // Replaces `<name>.json` of this case's data.
    void table(std::string_view name, std::string_view json) { data_->table(name, json); }

    // The id is narrowed to 32 bits without a sign, so it must be positive and fit.
    void give(std::int64_t defineid, std::uint32_t count) {
        InventoryData::get().onRecvDataList("updateone", {{static_cast<std::uint32_t>(defineid), count, 0}});
    }
    // Heroes of the sample hero 21001.
    void giveHeroes(int count) {
        // Each hero gets its own uuid, hero-0, hero-1 and so on, so that equal heroes stay
        // separate entries. The numbering restarts with every call, and a count of 0 sends an
        // empty list.
        std::vector<pkt::InventoryPartner> heroes;
        for (int i = 0; i < count; ++i) {
            pkt::InventoryPartner hero;
            hero.defineid = 21001;
            hero.uuid = "hero-" + std::to_string(i);
            hero.level = 1;
            heroes.push_back(hero);
        }
        InventoryData::get().onRecvPartnerList("updateall", heroes);
    }
    // Writes the counter directly, with no packet or event, so set it before opening a dialog that
    // should show it.
    void setStamina(std::int64_t value) { PlayerData::get().AutoIncValue[11].curcount = value; }
    void setEnergy(std::int64_t value) { PlayerData::get().AutoIncValue[12].curcount = value; }
    void setMoney(std::int64_t type, double value) { PlayerData::get().MoneyBag[type] = value; }

    TestClient& client() { return *client_; }
    std::string text(std::string_view name) { return client_->text("//" + std::string(name)); }
    // False means either hidden or not found. A case that expects a hidden node should also make
    // sure that the name exists.
    bool visible(std::string_view name) {
        engine::Node* node = client_->find("//" + std::string(name));
        return node != nullptr && node->isVisible();
    }
    bool tap(std::string_view name) { return client_->tap("//" + std::string(name)); }
    // Lets a closing animation finish.
    void settle() { client_->runFor(0.2); }
    // The returned pointer shares ownership, so holding it can keep the window object alive after
    // closing; it does not prove that the window is still open.
    template <class T>
    std::shared_ptr<T> window(WindowId id) {
        return client_->window<T>(id);
    }

    std::unique_ptr<TestClient> client_;
    std::filesystem::path folder_;
    std::unique_ptr<DataFolder> data_;
    std::vector<std::string> tips_;
};

}  // namespace dialogtest
