// The hero store's list build and sort for a bag of 500 heroes: the list the store builds on every show, page
// switch and fragment change, over records shaped as the inventory holds them.

#include "app/ui/bag/HeroStoreRules.h"

#include "BenchCheck.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

constexpr int kHeroes = 500;

struct Bag {
    std::deque<gamedata::PartnerBaseRow> rows;
    UuidIndex<bag::HeroPtr> heroes;
    std::set<std::string> battle;
    std::set<std::string> reinforcement;
};

Bag makeBag() {
    Bag made;
    // A small deterministic spread, so that every key of the order is reached.
    std::uint32_t seed = 12345;
    const auto next = [&seed](std::uint32_t range) {
        seed = seed * 1103515245U + 12345U;
        return (seed >> 16) % range;
    };
    for (int i = 0; i < kHeroes; ++i) {
        gamedata::PartnerBaseRow& row = made.rows.emplace_back();
        row.defineid = 21000 + static_cast<std::int64_t>(next(200));
        row.color = 1 + static_cast<std::int64_t>(next(7));
        auto hero = std::make_shared<bag::HeroRecord>();
        hero->data.uuid = "hero-" + std::to_string(i);
        hero->data.defineid = static_cast<std::uint32_t>(row.defineid);
        hero->data.level = static_cast<std::uint8_t>(1 + next(100));
        hero->data.tplevel = static_cast<std::uint8_t>(next(4));
        hero->data.fslevel = static_cast<std::uint8_t>(next(14));
        hero->data.jxlevel = static_cast<std::uint8_t>(next(3));
        hero->data.tmlevel = static_cast<std::uint8_t>(next(3));
        hero->row = &row;
        made.heroes.put(hero);
        if (i < 6) {
            made.battle.insert(hero->data.uuid);
        } else if (i < 12) {
            made.reinforcement.insert(hero->data.uuid);
        }
    }
    return made;
}

void BM_HeroStoreListOf500Heroes(benchmark::State& state) {
    const Bag bag = makeBag();
    std::size_t listed = 0;
    for (auto _ : state) {
        auto list = HeroStoreRules::buildHeroList(bag.heroes, "hero-0", bag.battle, bag.reinforcement);
        listed = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    benchcheck::measured(state, listed == bag.heroes.size(), "the list left heroes out");
    state.SetItemsProcessed(state.iterations() * kHeroes);
}
BENCHMARK(BM_HeroStoreListOf500Heroes);

}  // namespace
