// The recycling candidate lists over a bag of 500 heroes and 500 pieces of equipment: six heroes and 24
// pieces in the lineup, the rest of mixed colours and levels. Each list is built afresh per call, as the
// windows and the red point ask for it. Reported as time per call.

#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemConstants.h"
#include "app/public/bagsystem/ItemLoader.h"
#include "app/public/config/GameDataLoader.h"
#include "app/ui/recuperation/RecycleData.h"
#include "engine/base/SourceRoot.h"

#include "BenchCheck.h"

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Sizes both lists, heroes and pieces alike. It must stay at 24 or more, because setUp() takes the
// first 6 heroes and the first 24 pieces for the lineup by index.
constexpr int kBag = 500;
constexpr int kBattlePositions = 6;
// Handed out in turn by index. Seven kinds share no factor with the 90 hero levels, so no pair of
// kind and level repeats within 500 heroes: hero 95 is a 21001 at level 6.
const std::vector<std::uint32_t> kHeroKinds{21101, 21102, 21004, 21003, 21001, 21002, 21005};
const std::vector<std::uint32_t> kEquipmentKinds{10001, 10002, 10003, 10004, 10101};
// Four slots a position; setUp() steps through the pieces with a literal 4, which has to match
// this count.
constexpr int kWornSlots[] = {FormationPosType::weapon, FormationPosType::body, FormationPosType::head,
                              FormationPosType::gridle};

// Keyed by position and slot. The map is static because the lookup that setUp() installs reads it
// long after setUp() has returned.
std::map<std::pair<int, int>, std::string>& lineup() {
    static std::map<std::pair<int, int>, std::string> slots;
    return slots;
}

// Builds the same bag on each call, with no random values, so the benchmarks here work on equal
// data. The lineup is filled before the lists are handed to the inventory, so a lookup made while
// they are taken in already finds its slots.
void setUp() {
    gamedata::loader().reset();
    gamedata::loader().setDataFolder(std::string(HG_SOURCE_ROOT) + "/data/");
    itemloader::reset();
    BagServices::reset();
    InventoryData::get().initData();
    lineup().clear();
    // An unfilled slot gives an empty string; find() keeps such a lookup from adding an entry to
    // the map.
    BagServices::lineup().lineupUuid = [](int position, int slot) {
        const auto found = lineup().find({position, slot});
        return found != lineup().end() ? found->second : std::string();
    };
    std::vector<pkt::InventoryPartner> heroes;
    std::vector<pkt::InventoryEquipment> pieces;
    for (int i = 0; i < kBag; ++i) {
        pkt::InventoryPartner hero;
        hero.uuid = "hero" + std::to_string(i);
        hero.defineid = kHeroKinds[static_cast<std::size_t>(i) % kHeroKinds.size()];
        hero.level = static_cast<std::uint8_t>(1 + i % 90);
        hero.tplevel = static_cast<std::uint8_t>(i % 5);
        hero.tmlevel = 1;
        hero.fslevel = static_cast<std::uint8_t>(i % 17);
        heroes.push_back(hero);
        pkt::InventoryEquipment piece;
        piece.uuid = "piece" + std::to_string(i);
        piece.defineid = kEquipmentKinds[static_cast<std::size_t>(i) % kEquipmentKinds.size()];
        piece.level = static_cast<std::uint32_t>(1 + i % 100);
        piece.jllevel = static_cast<std::uint32_t>(i % 9);
        pieces.push_back(piece);
    }
    // Positions count from 1 and the vectors from 0: position 1 gets hero0 with pieces 0 to 3,
    // position 6 gets hero5 with pieces 20 to 23.
    for (int position = 1; position <= kBattlePositions; ++position) {
        lineup()[{position, FormationPosType::partner}] = heroes[static_cast<std::size_t>(position - 1)].uuid;
        int n = 0;
        for (const int slot : kWornSlots) {
            lineup()[{position, slot}] = pieces[static_cast<std::size_t>((position - 1) * 4 + n++)].uuid;
        }
    }
    InventoryData::get().onRecvPartnerList("updateall", heroes);
    InventoryData::get().onRecvEquipmentList("updateall", pieces);
}

// Leaves the entries of lineup() in place; the next setUp() clears them before it fills the map
// again.
void tearDown() {
    InventoryData::get().initData();
    BagServices::reset();
    gamedata::loader().reset();
}

// Builds the bag before the timed loop and drops it after, so neither counts. The list is local to
// an iteration, so freeing it is part of the time reported. An empty list is reported through the
// check, whose result is not acted on, so that tearDown() runs either way.
template <class Build>
void run(benchmark::State& state, Build build) {
    setUp();
    std::size_t offered = 0;
    for (auto _ : state) {
        const auto list = build();
        offered = list.size();
        benchmark::DoNotOptimize(list);
    }
    state.counters["offered"] = static_cast<double>(offered);
    benchcheck::measured(state, offered > 0, "the list offered nothing");
    tearDown();
}

void BM_HeroDecomposeList(benchmark::State& state) {
    run(state, [] { return RecycleData::getWJFJData(); });
}
BENCHMARK(BM_HeroDecomposeList)->Unit(benchmark::kMicrosecond);

void BM_HeroRebirthList(benchmark::State& state) {
    run(state, [] { return RecycleData::getWJCSData(); });
}
BENCHMARK(BM_HeroRebirthList)->Unit(benchmark::kMicrosecond);

void BM_EquipmentDecomposeList(benchmark::State& state) {
    run(state, [] { return RecycleData::getZBFJData(); });
}
BENCHMARK(BM_EquipmentDecomposeList)->Unit(benchmark::kMicrosecond);

// Walks the same 500 pieces as the decompose benchmark above, so the two times can be compared.
void BM_EquipmentRebirthList(benchmark::State& state) {
    run(state, [] { return RecycleData::getZBCSData(); });
}
BENCHMARK(BM_EquipmentRebirthList)->Unit(benchmark::kMicrosecond);

// The picker's entries of the hero decompose kind.
void BM_HeroDecomposeCandidates(benchmark::State& state) {
    run(state, [] { return RecycleData::candidates(RecycleType::WuJiangFenJie); });
}
BENCHMARK(BM_HeroDecomposeCandidates)->Unit(benchmark::kMicrosecond);

// Both red-point tests, as every hero list message asks for them.
void BM_RecycleRedPointTests(benchmark::State& state) {
    // Does its own set-up and loop, since run() needs a result with a size() and these tests give
    // a bool.
    setUp();
    bool lit = false;
    for (auto _ : state) {
        lit = RecycleData::checkWJFJIsMeetDemand() || RecycleData::checkZBFJIsMeetDemand();
        benchmark::DoNotOptimize(lit);
    }
    state.counters["lit"] = lit ? 1 : 0;
    // The bag holds heroes and pieces to decompose: a test that finds none has nothing to walk.
    benchcheck::measured(state, lit, "neither red point found anything to decompose");
    tearDown();
}
BENCHMARK(BM_RecycleRedPointTests)->Unit(benchmark::kMicrosecond);

}  // namespace
