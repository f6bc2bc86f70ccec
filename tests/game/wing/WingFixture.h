/*
 * Sets up a client in the main scene with wing tables small enough to work out costs and gains by
 * hand. SetUp enters the scene, puts the tables in place and then initialises the inventory and
 * wing pools. A case builds records with wing() and sends them with wings(), so wing data reaches
 * the client as a server packet. A listener on UI_SHOW copies the text of each floating tip into
 * tips and is removed in TearDown.
 */
#pragma once

// Wings on a clean client in the main scene: the player, bag and wing modules loaded over a case's own wing
// tables, wings pushed as the game server sends them. Floating tips are recorded by their text.

#include "support/DataFolder.h"
#include "support/TestClient.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/public/BagPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/wing/WingDataPool.h"
#include "app/ui/wing/WingEvents.h"
#include "app/ui/wing/WingMsg.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace wingtest {

// 翠羽 (81001) is green (colour 2), 赤羽 (81002) orange (colour 5), 白羽 (81003) white (colour 1); all fly on
// star family 1.
inline constexpr std::uint32_t kGreenWing = 81001;
inline constexpr std::uint32_t kOrangeWing = 81002;
inline constexpr std::uint32_t kWhiteWing = 81003;

// Strengthen steps give the colour-5 wing 10 atk each (1 to 11 and 20), the breakthroughs at 10 and 20
// give 100; the colour-2 wing gets 1 and 10.
inline std::string wingQianghuaRows() {
    nlohmann::json rows = nlohmann::json::array();
    int id = 0;
    // One step's row, with gain and cost derived from its level. add(10, 0) gives the colour-5
    // wing 10 atk and 100 maxhp for 1000 coins and one stone; add(10, 1) gives 100 atk and 1000
    // maxhp for 100 * 10 + 1000 = 2000 coins and two stones. The colour-2 wing gets a tenth of the
    // atk.
    const auto add = [&](int level, int breakthrough) {
        const int gain = breakthrough != 0 ? 100 : 10;
        rows.push_back({{"defineid", ++id},
                        {"level", level},
                        {"breakthrough", breakthrough},
                        {"qhlevelvalue2", {{"atk", gain / 10}}},
                        {"qhlevelvalue5", {{"atk", gain}, {"maxhp", gain * 10}}},
                        {"use",
                         {{{"enctype", 52}, {"id", 0}, {"num", 100 * level + 1000 * breakthrough}},
                          {{"enctype", 4}, {"id", 40007}, {"num", 1 + breakthrough}}}}});
    };
    for (int level = 1; level <= 20; ++level) {
        add(level, 0);
        // Levels 10 and 20 have two rows that differ only in the breakthrough mark, so a row is
        // identified by level and mark together. That makes 22 rows in all.
        if (level % 10 == 0) {
            add(level, 1);
        }
    }
    return rows.dump();
}

// The defaults describe a wing that has not been developed at all. tplevel counts breakthroughs,
// jllevel refine levels, and stars goes into the first exdata entry.
inline pkt::InventoryWing wing(std::string uuid, std::uint32_t defineid, std::uint32_t level = 0,
                               std::uint32_t tplevel = 0, std::uint32_t jllevel = 0, std::uint8_t stars = 0) {
    pkt::InventoryWing record{};
    record.uuid = std::move(uuid);
    record.defineid = defineid;
    record.level = level;
    record.tplevel = tplevel;
    record.jllevel = jllevel;
    record.exdata = {{stars, 0}};
    // Seven empty gem slots, sized here because cases write into them by index.
    record.gem = std::vector<std::uint32_t>(7, 0);
    return record;
}

class WingTest : public ::testing::Test {
  protected:
    // The order matters: the tables lie in the client's temporary directory, and the pools are
    // initialised after the tables are in place.
    void SetUp() override {
        client.connectGameServer();
        client.enterMainScene();
        data_ = std::make_unique<DataFolder>(client.tempDir() / "wing-data");
        mergeRows("wings", R"({
            "81001": {"defineid": 81001, "name": "翠羽", "typeid": "wing", "pos": "wing", "color": 2,
                      "icon": 80001, "basevalue": {"atk": 50}, "jllevelvalue": {"atk": 0.02},
                      "star_type": 1, "wingsname": "翠羽", "effect": "qingyu", "jlskills": [601]},
            "81002": {"defineid": 81002, "name": "赤羽", "typeid": "wing", "pos": "wing", "color": 5,
                      "icon": 80001, "basevalue": {"atk": 300, "maxhp": 3000},
                      "jllevelvalue": {"atk": 0.05, "maxhp": 0.03}, "star_type": 1, "wingsname": "赤羽",
                      "effect": "qingyu", "jlskills": [601, 602]},
            "81003": {"defineid": 81003, "name": "白羽", "typeid": "wing", "pos": "wing", "color": 1,
                      "icon": 80001, "basevalue": {"atk": 10}, "star_type": 1, "wingsname": "白羽"}})");
        data_->table("wings_qianghua", wingQianghuaRows());
        // Experience is per level and not cumulative: the first two levels together take 10 + 20 =
        // 30.
        data_->table("wings_jinglian", R"({"1": {"defineid": 1, "exp_color2": 10, "exp_color5": 10},
            "2": {"defineid": 2, "exp_color2": 20, "exp_color5": 20},
            "3": {"defineid": 3, "exp_color2": 40, "exp_color5": 40}})");
        // The rows do not follow equip_star, and one of another family stands between them, so
        // taking a row by its position would give wrong values. The green wing uses the family 1
        // row with 200 experience.
        data_->table("wings_upstar", R"([
            {"defineid": 1, "star_type": 1, "equip_star": 2, "equip_maxatk": {"atk": 2}, "equip_maxexp": 200},
            {"defineid": 2, "star_type": 2, "equip_star": 1, "equip_maxatk": {"atk": 9}, "equip_maxexp": 100},
            {"defineid": 3, "star_type": 1, "equip_star": 1, "equip_maxatk": {"atk": 1}, "equip_maxexp": 100}])");
        InventoryData::get().initData();
        WingDataPool::get().initData();
        // UI_SHOW comes for every window, hence the check of the id. The text is read while the
        // tip is showing, because a later one may replace it.
        EventManager::registEvent(EVT::UI_SHOW, EventHandler([this](const EventArgs& args) {
                                      if (args.get<int>(0) == static_cast<int>(eUI::UI_CommonUIShowTips)) {
                                          tips.push_back(client.text("//Text_1"));
                                      }
                                  }),
                                  this);
    }
    // The handler captures the fixture, so it must not outlive it. The owner passed at
    // registration is what finds it again.
    void TearDown() override { EventManager::removeObjectAllFunc(EVT::UI_SHOW, this); }

    // Puts rows over the case's copy of a keyed table.
    void mergeRows(std::string_view table, std::string_view rows) { data_->merge(table, rows); }
    // operate names the reason for the update: cases pass "qianghua" after strengthening and
    // "jinglian" after refining.
    void wings(std::vector<pkt::InventoryWing> records, const std::string& operate = "updateone") {
        client.push(PktType::S2C_InventoryWingList, pkt::SC_InventoryWingList{operate, std::move(records)});
    }

    // Declared first and so destroyed last: data_ uses a folder inside this client's temporary
    // directory.
    TestClient client;
    std::unique_ptr<DataFolder> data_;
    // Grows over the whole case, so clear it before a step whose tips are compared exactly.
    std::vector<std::string> tips;
};

}  // namespace wingtest
