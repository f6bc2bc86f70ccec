// Codec speed on the largest messages the client receives: the inventory lists sent whole on entering the
// game and a long battle report. Each message also runs a memcpy of its encoded bytes, so the codec's
// bytes per second read against the machine's copy speed in the same run.

#include "BenchRatios.h"
#include "SchemaBenchMessages.h"
#include "engine/net/Codec.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> encodeOnce(const auto& msg) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    engine::net::encodePayload(msg, bytes, error);
    return bytes;
}

template <class Make>
void BM_Encode(benchmark::State& state, Make make) {
    const auto msg = make();
    std::vector<std::uint8_t> out;
    std::string error;
    std::size_t size = 0;
    for (auto _ : state) {
        out.clear();
        engine::net::encodePayload(msg, out, error);
        benchmark::DoNotOptimize(out.data());
        size = out.size();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
    state.counters["bytes"] = static_cast<double>(size);
}

template <class Make>
void BM_Decode(benchmark::State& state, Make make) {
    const auto bytes = encodeOnce(make());
    decltype(make()) msg;
    std::string error;
    for (auto _ : state) {
        const bool ok = engine::net::decodePayload(bytes, msg, error);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(msg);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

template <class Make>
void BM_Memcpy(benchmark::State& state, Make make) {
    const auto bytes = encodeOnce(make());
    std::vector<std::uint8_t> copy(bytes.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), bytes.data(), bytes.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

const auto partners = [] { return benchmsg::makePartners(300); };
const auto equipment = [] { return benchmsg::makeEquipment(600); };
const auto stacks = [] { return benchmsg::makeStacks(400); };
const auto battle = [] { return benchmsg::makeBattle(240); };

BENCHMARK_CAPTURE(BM_Encode, SC_InventoryPartnerList_300, partners);
BENCHMARK_CAPTURE(BM_Decode, SC_InventoryPartnerList_300, partners);
BENCHMARK_CAPTURE(BM_Memcpy, SC_InventoryPartnerList_300, partners);
BENCHMARK_CAPTURE(BM_Encode, SC_InventoryEquipmentList_600, equipment);
BENCHMARK_CAPTURE(BM_Decode, SC_InventoryEquipmentList_600, equipment);
BENCHMARK_CAPTURE(BM_Memcpy, SC_InventoryEquipmentList_600, equipment);
BENCHMARK_CAPTURE(BM_Encode, SC_InventoryList_400, stacks);
BENCHMARK_CAPTURE(BM_Decode, SC_InventoryList_400, stacks);
BENCHMARK_CAPTURE(BM_Memcpy, SC_InventoryList_400, stacks);
BENCHMARK_CAPTURE(BM_Encode, SC_BattleReply_240, battle);
BENCHMARK_CAPTURE(BM_Decode, SC_BattleReply_240, battle);
BENCHMARK_CAPTURE(BM_Memcpy, SC_BattleReply_240, battle);

// The codec against a copy of the same bytes: at least a quarter of memcpy's bandwidth, both ways.
const benchratio::Ratio kRatios[] = {
    {"decode SC_InventoryPartnerList_300 vs memcpy", "BM_Decode/SC_InventoryPartnerList_300",
     "BM_Memcpy/SC_InventoryPartnerList_300", 0.25},
    {"encode SC_InventoryPartnerList_300 vs memcpy", "BM_Encode/SC_InventoryPartnerList_300",
     "BM_Memcpy/SC_InventoryPartnerList_300", 0.25},
    {"decode SC_InventoryEquipmentList_600 vs memcpy", "BM_Decode/SC_InventoryEquipmentList_600",
     "BM_Memcpy/SC_InventoryEquipmentList_600", 0.25},
    {"encode SC_InventoryEquipmentList_600 vs memcpy", "BM_Encode/SC_InventoryEquipmentList_600",
     "BM_Memcpy/SC_InventoryEquipmentList_600", 0.25},
    {"decode SC_BattleReply_240 vs memcpy", "BM_Decode/SC_BattleReply_240", "BM_Memcpy/SC_BattleReply_240",
     0.25},
    {"encode SC_BattleReply_240 vs memcpy", "BM_Encode/SC_BattleReply_240", "BM_Memcpy/SC_BattleReply_240",
     0.25},
};

}  // namespace
