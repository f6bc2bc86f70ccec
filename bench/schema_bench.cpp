// Codec speed on the largest messages the client receives: the inventory lists sent whole on entering the
// game and a long battle report. Each message also runs a memcpy of its encoded bytes, so the codec's
// bytes per second read against the machine's copy speed in the same run; the ratios come from the codec
// and the copy taking turns in one benchmark, so that both run at the same speed of a shared host.

#include "BenchCheck.h"
#include "BenchRatios.h"
#include "SchemaBenchMessages.h"
#include "engine/net/Codec.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<std::uint8_t> encodeOnce(const auto& msg) {
    std::vector<std::uint8_t> bytes;
    std::string error;
    engine::net::encodePayload(msg, bytes, error);
    return bytes;
}

// One encoding into a buffer used over again, of the type frames go out in.
template <class Message>
struct Encoding {
    explicit Encoding(Message message) : msg(std::move(message)) {}
    void operator()() {
        out.clear();
        engine::net::encodePayload(msg, out, error);
        benchmark::DoNotOptimize(out.data());
    }
    Message msg;
    engine::net::FrameBuffer out;
    std::string error;
};

// One decoding into the same message, as a handler binding keeps its scratch message.
template <class Message>
struct Decoding {
    explicit Decoding(const Message& message) : bytes(encodeOnce(message)) {}
    void operator()() {
        const bool decoded = engine::net::decodePayload(bytes, msg, error);
        ok = ok && decoded;
        benchmark::DoNotOptimize(msg);
    }
    std::vector<std::uint8_t> bytes;
    Message msg;
    std::string error;
    bool ok = true;
};

// One decoding into a fresh, empty message that goes when the handler returns: what every inventory list,
// battle reply and the burst on entering the main scene get.
template <class Message>
struct FreshDecoding {
    explicit FreshDecoding(const Message& message) : bytes(encodeOnce(message)) {}
    void operator()() {
        Message msg;
        const bool decoded = engine::net::decodePayload(bytes, msg, error);
        ok = ok && decoded;
        benchmark::DoNotOptimize(msg);
    }
    std::vector<std::uint8_t> bytes;
    std::string error;
    bool ok = true;
};

// The copy's two buffers lie at the same places in every benchmark and every run: each on a cache line, the
// copy half a page after a page from the source. Between two vectors of their own, wherever the allocator put
// them, the same 44 903 bytes copied in 262-274 ns in one benchmark and in 445-484 ns in another, and the
// ratio measured where the heap put them.
constexpr std::size_t kPage = 4096;
constexpr std::size_t kMostCopied = 256 * 1024;
constexpr std::size_t kCopyOffset = kMostCopied + kPage / 2;

struct alignas(kPage) CopyArea {
    std::uint8_t bytes[kCopyOffset + kMostCopied];
};

struct Copying {
    explicit Copying(const std::vector<std::uint8_t>& from) : size(from.size()) {
        if (size > kMostCopied) {
            size = 0;
            return;
        }
        std::memcpy(area->bytes, from.data(), size);
    }
    void operator()() {
        std::memcpy(area->bytes + kCopyOffset, area->bytes, size);
        benchmark::ClobberMemory();
    }
    bool copied() const { return size > 0 && std::memcmp(area->bytes + kCopyOffset, area->bytes, size) == 0; }
    std::unique_ptr<CopyArea> area = std::make_unique<CopyArea>();
    std::size_t size;
};

// What each side of a run did, once its loop is done: a message that did not encode or decode took no time.
template <class Message>
bool worked(benchmark::State& state, const Encoding<Message>& encode) {
    return benchcheck::measured(state, !encode.out.empty() && encode.error.empty(),
                                "the message did not encode");
}
template <class Decode>
bool worked(benchmark::State& state, const Decode& decode) {
    return benchcheck::measured(state, !decode.bytes.empty() && decode.ok, "the message did not decode");
}
bool worked(benchmark::State& state, const Copying& copy) {
    return benchcheck::measured(state, copy.copied(),
                                "nothing was copied (or more than the copy area holds)");
}

void countBytes(benchmark::State& state, std::size_t size) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
    state.counters["bytes"] = static_cast<double>(size);
}

template <class Make>
void BM_Encode(benchmark::State& state, Make make) {
    Encoding encode(make());
    for (auto _ : state) {
        encode();
    }
    worked(state, encode);
    countBytes(state, encode.out.size());
}

template <class Make>
void BM_Decode(benchmark::State& state, Make make) {
    Decoding decode(make());
    for (auto _ : state) {
        decode();
    }
    worked(state, decode);
    countBytes(state, decode.bytes.size());
}

template <class Make>
void BM_DecodeFresh(benchmark::State& state, Make make) {
    FreshDecoding decode(make());
    for (auto _ : state) {
        decode();
    }
    worked(state, decode);
    countBytes(state, decode.bytes.size());
}

template <class Make>
void BM_Memcpy(benchmark::State& state, Make make) {
    Copying copy(encodeOnce(make()));
    for (auto _ : state) {
        copy();
    }
    worked(state, copy);
    countBytes(state, copy.size);
}

template <class Make>
void BM_EncodeInTurnWithMemcpy(benchmark::State& state, Make make) {
    Encoding encode(make());
    Copying copy(encodeOnce(encode.msg));
    benchratio::timeInTurn(state, encode, copy);
    worked(state, encode) && worked(state, copy);
    state.counters["bytes"] = static_cast<double>(copy.size);
}

template <class Make>
void BM_DecodeInTurnWithMemcpy(benchmark::State& state, Make make) {
    Decoding decode(make());
    Copying copy(decode.bytes);
    benchratio::timeInTurn(state, decode, copy);
    worked(state, decode) && worked(state, copy);
    state.counters["bytes"] = static_cast<double>(copy.size);
}

template <class Make>
void BM_DecodeFreshInTurnWithMemcpy(benchmark::State& state, Make make) {
    FreshDecoding decode(make());
    Copying copy(decode.bytes);
    benchratio::timeInTurn(state, decode, copy);
    worked(state, decode) && worked(state, copy);
    state.counters["bytes"] = static_cast<double>(copy.size);
}

const auto partners = [] { return benchmsg::makePartners(300); };
const auto equipment = [] { return benchmsg::makeEquipment(600); };
const auto stacks = [] { return benchmsg::makeStacks(400); };
const auto battle = [] { return benchmsg::makeBattle(240); };

BENCHMARK_CAPTURE(BM_Encode, SC_InventoryPartnerList_300, partners);
BENCHMARK_CAPTURE(BM_Decode, SC_InventoryPartnerList_300, partners);
BENCHMARK_CAPTURE(BM_DecodeFresh, SC_InventoryPartnerList_300, partners);
BENCHMARK_CAPTURE(BM_Memcpy, SC_InventoryPartnerList_300, partners);
BENCHMARK_CAPTURE(BM_Encode, SC_InventoryEquipmentList_600, equipment);
BENCHMARK_CAPTURE(BM_Decode, SC_InventoryEquipmentList_600, equipment);
BENCHMARK_CAPTURE(BM_DecodeFresh, SC_InventoryEquipmentList_600, equipment);
BENCHMARK_CAPTURE(BM_Memcpy, SC_InventoryEquipmentList_600, equipment);
BENCHMARK_CAPTURE(BM_Encode, SC_InventoryList_400, stacks);
BENCHMARK_CAPTURE(BM_Decode, SC_InventoryList_400, stacks);
BENCHMARK_CAPTURE(BM_DecodeFresh, SC_InventoryList_400, stacks);
BENCHMARK_CAPTURE(BM_Memcpy, SC_InventoryList_400, stacks);
BENCHMARK_CAPTURE(BM_Encode, SC_BattleReply_240, battle);
BENCHMARK_CAPTURE(BM_Decode, SC_BattleReply_240, battle);
BENCHMARK_CAPTURE(BM_DecodeFresh, SC_BattleReply_240, battle);
BENCHMARK_CAPTURE(BM_Memcpy, SC_BattleReply_240, battle);
BENCHMARK_CAPTURE(BM_EncodeInTurnWithMemcpy, SC_InventoryPartnerList_300, partners);
BENCHMARK_CAPTURE(BM_DecodeInTurnWithMemcpy, SC_InventoryPartnerList_300, partners);
BENCHMARK_CAPTURE(BM_EncodeInTurnWithMemcpy, SC_InventoryEquipmentList_600, equipment);
BENCHMARK_CAPTURE(BM_DecodeInTurnWithMemcpy, SC_InventoryEquipmentList_600, equipment);
BENCHMARK_CAPTURE(BM_EncodeInTurnWithMemcpy, SC_BattleReply_240, battle);
BENCHMARK_CAPTURE(BM_DecodeInTurnWithMemcpy, SC_BattleReply_240, battle);
BENCHMARK_CAPTURE(BM_DecodeFreshInTurnWithMemcpy, SC_InventoryPartnerList_300, partners);
BENCHMARK_CAPTURE(BM_DecodeFreshInTurnWithMemcpy, SC_InventoryEquipmentList_600, equipment);
BENCHMARK_CAPTURE(BM_DecodeFreshInTurnWithMemcpy, SC_BattleReply_240, battle);

// The codec against a copy of the same bytes: at least a quarter of memcpy's bandwidth, both ways.
const benchratio::PairedRatio kRatios[] = {
    {"decode SC_InventoryPartnerList_300 vs memcpy", "BM_DecodeInTurnWithMemcpy/SC_InventoryPartnerList_300",
     0.25},
    {"encode SC_InventoryPartnerList_300 vs memcpy", "BM_EncodeInTurnWithMemcpy/SC_InventoryPartnerList_300",
     0.25},
    {"decode SC_InventoryEquipmentList_600 vs memcpy",
     "BM_DecodeInTurnWithMemcpy/SC_InventoryEquipmentList_600", 0.25},
    {"encode SC_InventoryEquipmentList_600 vs memcpy",
     "BM_EncodeInTurnWithMemcpy/SC_InventoryEquipmentList_600", 0.25},
    {"decode SC_BattleReply_240 vs memcpy", "BM_DecodeInTurnWithMemcpy/SC_BattleReply_240", 0.25},
    {"encode SC_BattleReply_240 vs memcpy", "BM_EncodeInTurnWithMemcpy/SC_BattleReply_240", 0.25},
    // A fresh message pays for every string and list it holds: a tenth of memcpy.
    {"fresh decode SC_InventoryPartnerList_300 vs memcpy",
     "BM_DecodeFreshInTurnWithMemcpy/SC_InventoryPartnerList_300", 0.10},
    {"fresh decode SC_InventoryEquipmentList_600 vs memcpy",
     "BM_DecodeFreshInTurnWithMemcpy/SC_InventoryEquipmentList_600", 0.10},
    {"fresh decode SC_BattleReply_240 vs memcpy", "BM_DecodeFreshInTurnWithMemcpy/SC_BattleReply_240", 0.10},
};

}  // namespace
