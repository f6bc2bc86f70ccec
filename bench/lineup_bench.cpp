// The lineup's fate-link list (`calcAllPartnerYuanFen`) over a bag of 500 heroes: six battle heroes, each
// of a kind with ten fate links, one of them active, the rest of the bag their spare copies. And the hero
// picker's list (candidates and their eight-key order) over bags of 500 to 50 000 heroes of distinct kinds,
// some of them combined-attack partners, and every eleventh the member a fate link of a battle hero lacks:
// the links grow with the bag. Reported as time per call; the picker's against the 33 ms of a frame.

#include "app/public/FormationPacket.h"
#include "app/public/LineupPacket.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemLoader.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/knight/FormationStore.h"
#include "app/ui/knight/FormationTable.h"
#include "app/ui/knight/LineupPickRules.h"
#include "engine/base/SourceRoot.h"

#include "BenchCheck.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kBag = 500;
constexpr double kFrameMilliseconds = 1000.0 / 30;
constexpr int kLinksPerHero = 10;
constexpr int kSpareKinds = 30000;
const std::vector<std::uint32_t> kKinds{21001, 21002, 21003, 21004, 21005};

nlohmann::json readTable(const std::string& name) {
    std::ifstream in(std::string(HG_SOURCE_ROOT) + "/data/" + name + ".json");
    return nlohmann::json::parse(in);
}

// The sample tables, with fate links given to the heroes in an update folder the loader reads first.
std::filesystem::path makeOverrides(int bagSize) {
    std::string pattern = (std::filesystem::temp_directory_path() / "hg_lineup_bench_XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::abort();
    }
    const std::filesystem::path folder = pattern;
    nlohmann::json heroes = readTable("partnerbase");
    nlohmann::json links = nlohmann::json::object();
    int next = 100;
    for (const std::uint32_t kind : kKinds) {
        nlohmann::json ids = nlohmann::json::array();
        for (int i = 0; i < kLinksPerHero; ++i, ++next) {
            // The first link of each hero pairs it with the first hero kind, which always stands in battle.
            const std::uint32_t partner = i == 0 ? kKinds.front() : 29000 + static_cast<std::uint32_t>(next);
            links[std::to_string(next)] = {{"defineid", next},
                                           {"combination", "partner"},
                                           {"yuanfen", {partner}},
                                           {"yuanfenvalue", {{"atk", 10}}},
                                           {"name", "缘分" + std::to_string(next)},
                                           {"yuanfeninfo", "同时上阵时攻击提升"}};
            ids.push_back(next);
        }
        heroes[std::to_string(kind)]["yuanfen"] = ids;
    }
    // Spare kinds for the picker's bag: every seventh a combined-attack partner of the first battle kind,
    // every eleventh the member a battle hero's fate link still lacks.
    const nlohmann::json spareTemplate = heroes["21003"];
    for (int i = 0; i < bagSize; ++i) {
        nlohmann::json spare = spareTemplate;
        const int id = kSpareKinds + i;
        spare["defineid"] = id;
        spare["color"] = 2 + i % 5;
        spare["exptype"] = i % 13 == 0 ? 1 : 0;
        spare["bothpartner"] = i % 7 == 0 ? nlohmann::json::array({kKinds.front()}) : nlohmann::json::array();
        spare["yuanfen"] = nlohmann::json::array();
        heroes[std::to_string(id)] = spare;
    }
    for (int i = 0; i < bagSize; i += 11) {
        links[std::to_string(next)] = {{"defineid", next},
                                       {"combination", "partner"},
                                       {"yuanfen", {kSpareKinds + i}},
                                       {"yuanfenvalue", {{"atk", 10}}},
                                       {"name", "缘分" + std::to_string(next)},
                                       {"yuanfeninfo", "同时上阵时攻击提升"}};
        heroes[std::to_string(kKinds[1])]["yuanfen"].push_back(next);
        ++next;
    }
    std::ofstream(folder / "partnerbase.json") << heroes.dump();
    std::ofstream(folder / "partneryuanfen.json") << links.dump();
    return folder;
}

// The bag: the main hero and five battle heroes, then spares; `spareKinds` gives every spare its own kind,
// else the spares are copies of the battle kinds.
void loadBag(int bagSize, bool spareKinds) {
    std::vector<pkt::InventoryPartner> bag;
    pkt::FormationPartnerPacket lineup;
    for (int i = 0; i < bagSize; ++i) {
        pkt::InventoryPartner hero;
        hero.uuid = "hero" + std::to_string(i);
        hero.defineid = i == 0 ? 20001 : kKinds[static_cast<std::size_t>(i) % kKinds.size()];
        if (spareKinds && i >= kBattlePositions) {
            hero.defineid = static_cast<std::uint32_t>(kSpareKinds + i);
        }
        hero.tplevel = static_cast<std::uint8_t>(i % 4);
        hero.level = static_cast<std::uint8_t>(1 + i % 80);
        hero.tmlevel = 1;
        bag.push_back(hero);
        if (i < kBattlePositions) {
            pkt::FormationOnePartner position;
            position.uuidlist = {hero.uuid};
            lineup.partners.push_back(position);
        }
    }
    InventoryData::get().onRecvPartnerList("updateall", bag);
    FormationTable::get().applyFullLineup(lineup);
    FormationRuntimeMgr& runtime = FormationRuntimeMgr::get();
    runtime.transfromclient(FormationTable::get().store());
    runtime.getruntime();
}

std::filesystem::path setUp(bool spareKinds, int bagSize = kBag) {
    const std::filesystem::path overrides = makeOverrides(bagSize);
    gamedata::loader().reset();
    gamedata::loader().setDataFolder(std::string(HG_SOURCE_ROOT) + "/data/");
    gamedata::loader().setUpdateDataFolder(overrides.string() + "/");
    // A partner table of 50 000 kinds.
    gamedata::loader().setMaxTableBytes(std::uintmax_t{512} << 20);
    itemloader::reset();
    BagServices::reset();
    InventoryData::get().initData();
    FormationRuntimeMgr::get().reset();
    clearFormationTable();
    loadBag(bagSize, spareKinds);
    return overrides;
}

void tearDown(const std::filesystem::path& overrides) {
    clearFormationTable();
    FormationRuntimeMgr::get().reset();
    InventoryData::get().initData();
    gamedata::loader().reset();
    std::filesystem::remove_all(overrides);
}

void BM_CalcAllPartnerYuanFen(benchmark::State& state) {
    const std::filesystem::path overrides = setUp(false);
    int active = 0;
    for (auto _ : state) {
        const AllFateLinks links = calcAllPartnerYuanFen();
        active = links.total;
        benchmark::DoNotOptimize(links);
    }
    state.counters["active"] = active;
    state.counters["bag"] = static_cast<double>(InventoryData::get().heroes().size());
    benchcheck::measured(state, active > 0, "no fate link was active");
    tearDown(overrides);
}
BENCHMARK(BM_CalcAllPartnerYuanFen)->Unit(benchmark::kMicrosecond);

// The picker opened on an empty battle position: every spare is a candidate.
void BM_HeroPickerList(benchmark::State& state) {
    const std::filesystem::path overrides = setUp(true, static_cast<int>(state.range(0)));
    FormationTable::get().applyOneChange(6, FormationPosType::partner, "");
    FormationRuntimeMgr::get().transfromclient(FormationTable::get().store());
    FormationRuntimeMgr::get().getruntime();
    std::size_t offered = 0;
    int completing = 0;
    std::chrono::steady_clock::duration spent{};
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        const auto list = LineupPick::heroCandidates(6, "up", true);
        spent += std::chrono::steady_clock::now() - started;
        offered = list.size();
        completing = static_cast<int>(std::count_if(
            list.begin(), list.end(), [](const auto& candidate) { return candidate.fateLinks > 0; }));
        benchmark::DoNotOptimize(list);
    }
    state.counters["offered"] = static_cast<double>(offered);
    state.counters["fate_completing"] = completing;
    state.counters["bag"] = static_cast<double>(InventoryData::get().heroes().size());
    const double perCall = std::chrono::duration<double, std::milli>(spent).count() /
                           static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["frame_pct"] = 100.0 * perCall / kFrameMilliseconds;
    benchcheck::measured(state, offered > 0, "the picker offered no hero");
    benchcheck::measured(state, completing > 0, "no candidate completes a fate link");
    tearDown(overrides);
}
BENCHMARK(BM_HeroPickerList)->Arg(kBag)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace
