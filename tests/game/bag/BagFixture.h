#pragma once

// Each case starts from a clean item model, with the bag's window-side answers to its events, over a fresh
// data folder that holds every table the formation runtime reads, nearly empty; a case writes the rows it
// needs next to its assertions.

#include "app/global/EventManager.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemExp.h"
#include "app/public/bagsystem/ItemLoader.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/bag/InventoryReactions.h"
#include "support/ProbeWindow.h"
#include "support/TestClient.h"

#include "engine/base/Log.h"
#include "engine/base/SourceRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace bagtest {

class BagTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "hg_bag_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        if (onClient_) {
            // The client's start reset the model and loaded the bag's modules; its scenes read the repo's
            // other tables.
            for (const auto& entry :
                 std::filesystem::directory_iterator(std::string(HG_SOURCE_ROOT) + "/data")) {
                if (entry.path().extension() == ".json") {
                    std::filesystem::copy_file(entry.path(), folder_ / entry.path().filename());
                }
            }
            gamedata::loader().reset();
        } else {
            resetModel();
            InventoryReactions::install();
        }
        gamedata::loader().setDataFolder(folder_.string());
        for (const char* name : {"partnerbase",
                                 "partnerchengzhang",
                                 "partnerfengshen",
                                 "jinjiangchengzhang",
                                 "partnertianfu",
                                 "partnerpromotionattr",
                                 "partneryuanfen",
                                 "partnerpystar",
                                 "partnerpyhunge",
                                 "partnerjuexingshuxing",
                                 "partnerjuexingshuxingex",
                                 "partnerhunling",
                                 "equipmentbase",
                                 "equip_jinglianskill",
                                 "taozhuang",
                                 "shenguduancai",
                                 "equip_jewel",
                                 "sanguozhi",
                                 "dress",
                                 "dressqianghua",
                                 "dresstupo",
                                 "dressskill",
                                 "dresstaozhuang",
                                 "godspeed",
                                 "anqimentbase",
                                 "anqi_lvup",
                                 "anqi_upstage",
                                 "anqi_taozhuang",
                                 "wings",
                                 "wings_gemstone",
                                 "wings_resonance",
                                 "soulwp_title",
                                 "hunqimentbase",
                                 "douzhentu",
                                 "zhentuchengjiu",
                                 "xinfaattributeStock",
                                 "nightfairbuff",
                                 "commoditys",
                                 "commoditysuse",
                                 "sp_compose",
                                 "String",
                                 "viptimes",
                                 "vip",
                                 "fabao_qianghua",
                                 "partnershengji",
                                 "hunqi_lvup",
                                 "hejiskill"}) {
            table(name, "{}");
        }
        for (const char* name :
             {"equip_duanjin", "equip_upstar", "wings_qianghua", "wings_upstar", "soulwp_washgm",
              "partneryuanjun", "faction_study", "partnerpeiyang", "partnerautoinc"}) {
            table(name, "[]");
        }
        // Every master category has a row no test lineup reaches, unless a case writes its own.
        table("qianghuadashi", R"([
            {"pos": "equipQH", "level": 1, "needlevel": 900, "qianghuadashivalue": {"atk": 1}},
            {"pos": "equipJL", "level": 1, "needlevel": 900, "qianghuadashivalue": {"atk": 1}},
            {"pos": "equipCL", "level": 1, "needlevel": 900, "qianghuadashivalue": {"atk": 1}},
            {"pos": "fabaoQH", "level": 1, "needlevel": 900, "qianghuadashivalue": {"atk": 1}},
            {"pos": "fabaoJL", "level": 1, "needlevel": 900, "qianghuadashivalue": {"atk": 1}}])");
        table("level_limit", R"({"46": {"defineid": 46, "OpenLevel": 75, "VipLevel": 0, "des": "援军"},
                                 "10": {"defineid": 10, "OpenLevel": 1, "VipLevel": 0, "des": "灵宝合成"},
                                 "26": {"defineid": 26, "OpenLevel": 1, "VipLevel": 0, "des": "觉醒"},
                                 "102": {"defineid": 102, "OpenLevel": 1, "VipLevel": 0, "des": "神翼"}})");
        // The main hero kind and its growth row: level L gives atk 100 + 10 (L - 1), maxhp 1000 + 100 (L -
        // 1), each defence 50 + 5 (L - 1); rates hit 0.1, dodge 0.05, crichance 0.05 (R = 0.2).
        table("partnerbase", R"({
            "20001": {"defineid": 20001, "pos": "first", "color": 4, "faction": 0, "atrtype": 100,
                      "juexingid": 1, "talentid": 1, "baseexp": 100, "skill": [10001, 10002, 10003]},
            "21001": {"defineid": 21001, "pos": "", "color": 5, "faction": 1, "atrtype": 200,
                      "juexingid": 1, "talentid": 1, "baseexp": 50, "skill": [11001, 11002, 11003, 11004],
                      "upskill": [12001, 12002, 12003, 12004], "maxskill": [13001, 13002, 13003, 13004],
                      "goldskill": [14001, 14002, 14003, 14004], "goldmodelID": 7}})");
        table("partnerchengzhang", R"({
            "1001": {"defineid": 1001, "atk": 100, "maxhp": 1000, "def": 50, "mdef": 50,
                     "per": {"atk": 10, "maxhp": 100, "def": 5, "mdef": 5},
                     "hit": 0.1, "dodge": 0.05, "crichance": 0.05},
            "2001": {"defineid": 2001, "atk": 200, "maxhp": 2000, "def": 100, "mdef": 100,
                     "per": {"atk": 0, "maxhp": 0, "def": 0, "mdef": 0}, "hit": 0.5}})");
    }

    void TearDown() override {
        if (!onClient_) {
            resetModel();
        }
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    static void resetModel() {
        gamedata::loader().reset();
        itemloader::reset();
        itemmodel::reset();
        BagServices::reset();
        EventManager::reset();
        InventoryData::get().initData();
        FormationRuntimeMgr::get().reset();
    }

    // Writes `<name>.json` of the case, replacing what SetUp wrote.
    void table(std::string_view name, std::string_view json) {
        std::ofstream out(folder_ / (std::string(name) + ".json"), std::ios::binary);
        out << json;
    }

    // Set by cases on a started client before SetUp.
    bool onClient_ = false;
    std::filesystem::path folder_;
    engine::LogCapture log_;
};

// The windows a case opens on the client's main scene, as the scene stacks them. The other features' windows
// the bag opens are probes, which keep what they were opened with; the windows of the scene's start are not
// counted.
class OpenedWindows {
  public:
    OpenedWindows(TestClient& client, std::initializer_list<WindowId> probes) : client_(client) {
        for (const WindowId id : probes) {
            probeWindow(id);
        }
        client_.enterMainScene();
        client_.step();
        const std::vector<WindowId> start = client_.order();
        start_.insert(start.begin(), start.end());
    }

    // The windows opened since the start, lowest first as the scene draws them (by layer, not by the order
    // they opened in).
    std::vector<int> ids() const {
        const std::vector<WindowId> order = client_.order();
        std::vector<int> opened;
        for (auto id = order.rbegin(); id != order.rend(); ++id) {
            if (!start_.contains(*id)) {
                opened.push_back(static_cast<int>(*id));
            }
        }
        return opened;
    }
    // What probe `id` was opened with; empty when it is not open.
    EventArgs args(WindowId id) const {
        const auto probe = client_.window<ProbeWindowUI>(id);
        return probe ? probe->opened : EventArgs{};
    }
    // Closes what the case opened, so that the next step starts from the scene's start.
    void closeAll() {
        for (const int id : ids()) {
            client_.close(static_cast<WindowId>(id));
        }
        client_.step();
    }

  private:
    TestClient& client_;
    std::set<WindowId> start_;
};

// Records built as the server sends them.
inline pkt::InventoryPartner hero(std::string uuid, std::uint32_t defineid, std::uint8_t level) {
    pkt::InventoryPartner h;
    h.uuid = std::move(uuid);
    h.defineid = defineid;
    h.level = level;
    h.tmlevel = 1;
    return h;
}

inline pkt::InventoryEquipment equipment(std::string uuid, std::uint32_t defineid, std::uint32_t level) {
    pkt::InventoryEquipment e;
    e.uuid = std::move(uuid);
    e.defineid = defineid;
    e.level = level;
    return e;
}

}  // namespace bagtest
