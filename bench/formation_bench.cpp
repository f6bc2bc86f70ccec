// Recomputation of a full six-hero lineup: every battle hero with four pieces of equipment of one set, two
// treasures, talents and promotion talents, a strengthen master, a god blessing, outfit sets and a hidden
// weapon unit. Reported as time per recomputation (the benchmark's own per-iteration time, in microseconds).

#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemLoader.h"
#include "app/public/config/GameDataLoader.h"

#include "BenchCheck.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

namespace {

// Builds a small, self-contained set of game tables in a temporary folder, fills the inventory and
// the formation with a lineup that refers to those tables, and times the power calculation on it.
// One benchmark recomputes the whole lineup, the other swaps a single weapon back and forth. Both
// work on process-wide singletons, so each starts with setUp, which resets them and computes the
// lineup once, and ends with tearDown, which resets them again and deletes the folder. The ids in
// the tables and in the lineup have to agree, so a change to one usually needs a change to the
// other.
void writeTable(const std::filesystem::path& folder, const std::string& name, const std::string& json) {
    std::ofstream(folder / (name + ".json"), std::ios::binary) << json;
}

std::filesystem::path makeTables() {
    // mkdtemp replaces the six X characters in place, so after the call pattern holds the path of
    // a new folder with a name of its own. Without a folder there is nothing to measure, so a
    // failure ends the process.
    std::string pattern = (std::filesystem::temp_directory_path() / "hg_formation_bench_XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::abort();
    }
    const std::filesystem::path folder = pattern;
    // These tables exist but hold no rows, so they add no bonuses to the lineup. They are written
    // as empty objects and those of the next loop as empty arrays; keep a table in its group when
    // adding rows to it.
    for (const char* name : {"partnerfengshen",
                             "jinjiangchengzhang",
                             "partnerpystar",
                             "partnerpyhunge",
                             "partnerjuexingshuxing",
                             "partnerjuexingshuxingex",
                             "partnerhunling",
                             "shenguduancai",
                             "equip_jewel",
                             "dress",
                             "dressqianghua",
                             "dresstupo",
                             "dressskill",
                             "dresstaozhuang",
                             "wings",
                             "wings_gemstone",
                             "wings_resonance",
                             "soulwp_title",
                             "hunqimentbase",
                             "douzhentu",
                             "zhentuchengjiu",
                             "xinfaattributeStock",
                             "nightfairbuff",
                             "anqi_upstage"}) {
        writeTable(folder, name, "{}");
    }
    for (const char* name : {"equip_duanjin", "equip_upstar", "wings_qianghua", "wings_upstar",
                             "soulwp_washgm", "partneryuanjun", "faction_study"}) {
        writeTable(folder, name, "[]");
    }
    // Both heroes list the talents 801 and 802 and the yuanfen 1, which are defined in the tables
    // below. Position 1 of the lineup uses 20001 and the other five share 21001.
    writeTable(folder, "partnerbase", R"({
        "20001": {"defineid": 20001, "pos": "first", "color": 5, "atrtype": 100, "talentid": 1,
                  "skill": [1, 2, 3], "tianfu": [801, 802], "yuanfen": [1]},
        "21001": {"defineid": 21001, "color": 5, "faction": 1, "atrtype": 100, "talentid": 1,
                  "skill": [4, 5, 6, 7], "tianfu": [801, 802], "yuanfen": [1]}})");
    writeTable(folder, "partnerchengzhang",
               R"({"1003": {"defineid": 1003, "atk": 100, "maxhp": 1000, "def": 50,
        "mdef": 50, "per": {"atk": 10, "maxhp": 100, "def": 5, "mdef": 5}, "hit": 0.1, "dodge": 0.05,
        "crichance": 0.05, "atkpercent": 0.01}})");
    writeTable(folder, "partnertianfu", R"({"801": {"defineid": 801, "addtype": 100, "addvalue": {"atk": 10}},
                                            "802": {"defineid": 802, "addtype": 1, "addvalue": {"def": 10}}})");
    writeTable(folder, "partnerpromotionattr", R"({"1": [{"defineid": 1, "talent": 1, "level": 1,
        "addvalue": [{"eqgmaddper": 0.1, "atk": 20}]}]})");
    writeTable(folder, "partneryuanfen", R"({"1": {"defineid": 1, "combination": "partner",
        "yuanfen": [20001], "yuanfenvalue": {"maxhp": 100}}})");
    // The ids 10001 to 10004 and 15001 to 15002 must stay consecutive and in slot order, because
    // loadLineup computes them from the slot number. The four equipment rows carry the same
    // taozhuangid 1, the one row of the taozhuang table; the two treasures have none.
    writeTable(folder, "equipmentbase", R"({
        "10001": {"defineid": 10001, "typeid": "equip", "pos": "weapon", "color": 5, "basevalue": {"atk": 200},
                  "qhlevelvalue": {"atk": 20}, "jllevelvalue": {"atkpercent": 0.01}, "taozhuangid": 1},
        "10002": {"defineid": 10002, "typeid": "equip", "pos": "body", "color": 5, "basevalue": {"maxhp": 400},
                  "qhlevelvalue": {"maxhp": 40}, "taozhuangid": 1},
        "10003": {"defineid": 10003, "typeid": "equip", "pos": "head", "color": 5, "basevalue": {"def": 40},
                  "qhlevelvalue": {"def": 4}, "taozhuangid": 1},
        "10004": {"defineid": 10004, "typeid": "equip", "pos": "gridle", "color": 5, "basevalue": {"mdef": 40},
                  "qhlevelvalue": {"mdef": 4}, "taozhuangid": 1},
        "15001": {"defineid": 15001, "typeid": "fabao", "pos": "atkfabao", "color": 5, "basevalue": {"atk": 80},
                  "qhlevelvalue": {"atk": 8}},
        "15002": {"defineid": 15002, "typeid": "fabao", "pos": "deffabao", "color": 5, "basevalue": {"def": 30},
                  "qhlevelvalue": {"def": 3}}})");
    writeTable(folder, "equip_jinglianskill", "{}");
    writeTable(folder, "taozhuang", R"({"1": {"defineid": 1, "typeid": "taozhuang",
        "taozhuangvalue": [{"atk": 100}, {"maxhp": 1000}, {"atkpercent": 0.05}]}})");
    // The needlevels of 10 and 1 are no higher than the level of 20 and the jllevel of 2 or 1 that
    // loadLineup gives the worn equipment and treasures. Lowering those values there could drop
    // these bonuses from the measured work.
    writeTable(folder, "qianghuadashi", R"([
        {"pos": "equipQH", "level": 1, "needlevel": 10, "qianghuadashivalue": {"atk": 50}},
        {"pos": "equipJL", "level": 1, "needlevel": 1, "qianghuadashivalue": {"def": 10}},
        {"pos": "equipCL", "level": 1, "needlevel": 1, "qianghuadashivalue": {"mdef": 10}},
        {"pos": "fabaoQH", "level": 1, "needlevel": 10, "qianghuadashivalue": {"atk": 30}},
        {"pos": "fabaoJL", "level": 1, "needlevel": 1, "qianghuadashivalue": {"maxhp": 30}}])");
    writeTable(folder, "sanguozhi",
               R"([{"level": 1, "sgzvalue": {"atk": 5}}, {"level": 2, "sgzvalue": {"atk": 5}}])");
    writeTable(folder, "level_limit", R"({"46": {"defineid": 46, "OpenLevel": 75}})");
    writeTable(folder, "godspeed",
               R"({"1": [{"GodID": 1, "GodLevel": 1, "ActType": [5, 10, 0], "GodAttr": {"atk": 100}},
        {"GodID": 1, "GodLevel": 2, "ActType": [5, 99, 0], "GodAttr": {"atk": 200}}]})");
    // The id 70001 is the one that the hidden weapon entries in loadLineup use.
    writeTable(folder, "anqimentbase", R"({"70001": {"defineid": 70001, "uppath": 1000, "unit": 1,
        "basevalue": [1200, 6000, 360, 360, 0, 0.05], "skilllist": [8001, 8011], "castparam1": [1]}})");
    writeTable(folder, "anqi_lvup",
               R"({"1010": {"defineid": 1010, "upvalue_total": [100, 1000, 40, 40, 0.01]}})");
    writeTable(folder, "anqi_taozhuang", R"([{"defineid": 1, "AddType": 3, "AddValue": {"atk": 300}}])");
    return folder;
}

void loadLineup() {
    InventoryData& inventory = InventoryData::get();
    std::vector<pkt::InventoryPartner> heroes;
    std::vector<pkt::InventoryEquipment> pieces;
    std::vector<pkt::InventoryFabao> treasures;
    // The store holds uuids for the positions, while the records behind them are collected in the
    // three lists above and go to the inventory.
    LineupStore store;
    store.sgz = 2;
    store.godspeed->push_back({1, 2});
    pkt::SC_AQList hiddenWeapons;
    // Positions are numbered from 1. The number also goes into each uuid, which keeps the five
    // heroes with the same defineid apart.
    for (int p = 1; p <= kBattlePositions; ++p) {
        const std::string tag = std::to_string(p);
        pkt::InventoryPartner hero;
        hero.uuid = "h" + tag;
        hero.defineid = p == 1 ? 20001 : 21001;
        hero.level = 60;
        hero.tplevel = 2;
        hero.tmlevel = 3;
        hero.talentlist = {{1, 1}};
        heroes.push_back(hero);
        store.positions[static_cast<std::size_t>(p)][FormationPosType::partner] = hero.uuid;
        // Relies on the slots from weapon to gridle being four consecutive values: the slot two
        // after weapon gets 10001 + 2 = 10003. A slot added in between would shift the ids and ask
        // for one that the table does not have.
        for (int slot = FormationPosType::weapon; slot <= FormationPosType::gridle; ++slot) {
            pkt::InventoryEquipment piece;
            piece.uuid = "e" + tag + "_" + std::to_string(slot);
            piece.defineid = static_cast<std::uint32_t>(10001 + slot - FormationPosType::weapon);
            piece.level = 20;
            piece.jllevel = 2;
            pieces.push_back(piece);
            store.positions[static_cast<std::size_t>(p)][slot] = piece.uuid;
        }
        // The same scheme for the two treasure slots: atkfabao gets 15001 and deffabao, one
        // further, gets 15002.
        for (int slot = FormationPosType::atkfabao; slot <= FormationPosType::deffabao; ++slot) {
            pkt::InventoryFabao treasure;
            treasure.uuid = "t" + tag + "_" + std::to_string(slot);
            treasure.defineid = static_cast<std::uint32_t>(15001 + slot - FormationPosType::atkfabao);
            treasure.level = 20;
            treasure.jllevel = 1;
            treasures.push_back(treasure);
            store.positions[static_cast<std::size_t>(p)][slot] = treasure.uuid;
        }
        hiddenWeapons.items.push_back({"q" + tag, 70001, 10, 0});
        hiddenWeapons.uselist.push_back("q" + tag);
    }
    // A spare weapon of the same kind at a higher level, for the one-piece change.
    pkt::InventoryEquipment spare;
    // It goes into the inventory list but into no position of the store, so it is not worn until
    // syncitem puts it on. Apart from its uuid it differs from the worn weapons only in its level,
    // 30 against 20.
    spare.uuid = "spare_weapon";
    spare.defineid = 10001;
    spare.level = 30;
    spare.jllevel = 2;
    pieces.push_back(spare);
    // A seventh unit, one more than there are battle positions; like the other six it is both
    // owned and in the use list.
    hiddenWeapons.items.push_back({"q7", 70001, 10, 0});
    hiddenWeapons.uselist.push_back("q7");
    // The inventory is filled before the formation receives the store, so that the uuids in the
    // store already have their records.
    inventory.onRecvPartnerList("updateall", heroes);
    inventory.onRecvEquipmentList("updateall", pieces);
    inventory.onRecvFabaoList("updateall", treasures);
    FormationRuntimeMgr& formation = FormationRuntimeMgr::get();
    formation.transfromclient(store);
    formation.syncAQ(hiddenWeapons);
}

std::filesystem::path setUp() {
    const std::filesystem::path folder = makeTables();
    // The singletons outlive a single benchmark run, so what an earlier run loaded is dropped
    // before the new folder is set and the lineup is built.
    gamedata::loader().reset();
    gamedata::loader().setDataFolder(folder.string());
    itemloader::reset();
    BagServices::reset();
    // Installed after the reset and before the lineup is loaded; it answers yes for every id, so
    // no hidden weapon is held back by this check.
    BagServices::get().handBookHasHiddenWeapon = [](std::int64_t) { return true; };
    InventoryData::get().initData();
    FormationRuntimeMgr::get().reset();
    loadLineup();
    // One computation outside the timed loop: work done only the first time stays out of the
    // figures, and the one-piece benchmark starts from a computed lineup.
    FormationRuntimeMgr::get().getruntime();
    return folder;
}

void tearDown(const std::filesystem::path& folder) {
    // The state built on the tables is cleared before the loader, and the folder is deleted last.
    FormationRuntimeMgr::get().reset();
    InventoryData::get().initData();
    BagServices::reset();
    gamedata::loader().reset();
    std::filesystem::remove_all(folder);
}

void BM_FullLineupRecomputation(benchmark::State& state) {
    // The library may call this function several times while it looks for an iteration count. Each
    // call builds its own tables and lineup, but only the loop below is timed.
    const std::filesystem::path folder = setUp();
    FormationRuntimeMgr& formation = FormationRuntimeMgr::get();
    for (auto _ : state) {
        formation.getruntime();
        // Passing the result to DoNotOptimize keeps the compiler from discarding the value.
        benchmark::DoNotOptimize(formation.getZDL());
    }
    state.counters["power"] = static_cast<double>(formation.getZDL());
    benchcheck::measured(state, formation.getZDL() > 0, "the lineup has no power");
    tearDown(folder);
}
BENCHMARK(BM_FullLineupRecomputation)->Unit(benchmark::kMicrosecond);

// One position's weapon swapped for another and back, as the lineup window does: the time of one sync.
void BM_OnePieceChange(benchmark::State& state) {
    const std::filesystem::path folder = setUp();
    FormationRuntimeMgr& formation = FormationRuntimeMgr::get();
    const InventoryData& inventory = InventoryData::get();
    // Both records are fetched before the loop, so the lookup is not timed. The spare comes first
    // because position 3 starts out wearing the other one; in the opposite order the first sync
    // would put on the weapon already there.
    const SlotRecord pieces[] = {
        inventory.GetEquipDataWithUUID("spare_weapon"),
        inventory.GetEquipDataWithUUID("e3_" + std::to_string(FormationPosType::weapon))};
    std::size_t next = 0;
    // Each weapon gives its own power: a sync that changed nothing would leave the two alike.
    double powers[2] = {0, 0};
    for (auto _ : state) {
        formation.syncitem(3, FormationPosType::weapon, pieces[next]);
        powers[next] = static_cast<double>(formation.getZDL());
        // Flips between 0 and 1, so each sync puts on the weapon that the previous one took off.
        next ^= 1;
        benchmark::DoNotOptimize(formation.getZDL());
    }
    state.counters["power"] = static_cast<double>(formation.getZDL());
    // An empty record in either place means that a uuid was not found. With a single iteration
    // only powers[0] has been filled, so the two are compared only from two iterations on.
    benchcheck::measured(state,
                         !std::holds_alternative<std::monostate>(pieces[0]) &&
                             !std::holds_alternative<std::monostate>(pieces[1]) &&
                             (state.iterations() < 2 || powers[0] != powers[1]),
                         "the weapon swap did not change the lineup's power");
    tearDown(folder);
}
BENCHMARK(BM_OnePieceChange)->Unit(benchmark::kMicrosecond);

}  // namespace
