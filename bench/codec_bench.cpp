/*
 * Times the encoding and decoding of a 1000-record list and, as a floor, a plain copy of the same
 * encoded bytes. All three start from makeList and report bytes per second, so their figures
 * compare directly. What the loop produced is checked once it ends, so the checks add nothing to
 * the time.
 */
#include "engine/net/Codec.h"

#include "BenchCheck.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace benchcodec {

// The fields form an aggregate in this order, and makeList fills it by position; reordering them
// here means reordering them there.
HG_SCHEMA(BenchItem, (std::uint32_t, defineid), (std::string, uuid), (std::uint8_t, level), (double, hp),
          (std::int32_t, delta));
HG_SCHEMA(SC_BenchList, (std::string, operate), (std::vector<BenchItem>, items));

}  // namespace benchcodec

namespace {

using benchcodec::BenchItem;
using benchcodec::SC_BenchList;

// A list message of 1000 records, about the size of a full inventory push.
SC_BenchList makeList() {
    SC_BenchList list;
    list.operate = "updateall";
    list.items.reserve(1000);
    for (std::uint32_t i = 0; i < 1000; ++i) {
        // Record 3 is {100003, "uuid-23757", 3, 3703.5, -3}; ids, lengths and signs vary across
        // the list.
        list.items.push_back({100000 + i, "uuid-" + std::to_string(i * 7919),
                              static_cast<std::uint8_t>(i % 100), 1234.5 * i, -static_cast<std::int32_t>(i)});
    }
    return list;
}

void BM_EncodeFrame(benchmark::State& state) {
    const SC_BenchList list = makeList();
    std::size_t bytes = 0;
    for (auto _ : state) {
        engine::net::FrameBuffer frame = engine::net::encodeFrame(300, list);
        bytes = frame.size();
        benchmark::DoNotOptimize(frame.data());
    }
    // Each record holds its id, a uuid of at least six bytes and three numbers.
    benchcheck::measured(state, bytes >= 10 * list.items.size(), "the frame holds less than the list");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_EncodeFrame);

void BM_DecodePayload(benchmark::State& state) {
    std::vector<std::uint8_t> payload;
    std::string error;
    engine::net::encodePayload(makeList(), payload, error);
    // One object receives each decode, so the exact count checked below also shows that repeated
    // decodes do not pile up records.
    SC_BenchList decoded;
    bool ok = false;
    for (auto _ : state) {
        ok = engine::net::decodePayload(payload, decoded, error);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(decoded.items.data());
    }
    benchcheck::measured(state, ok && decoded.items.size() == 1000, "the list did not decode");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * payload.size()));
}
BENCHMARK(BM_DecodePayload);

// The floor: copying the same number of bytes into a fresh buffer.
void BM_MemcpySameBytes(benchmark::State& state) {
    std::vector<std::uint8_t> payload;
    std::string error;
    engine::net::encodePayload(makeList(), payload, error);
    for (auto _ : state) {
        // The vector zeroes its bytes before the copy, so the floor includes allocation and that
        // fill.
        std::vector<std::uint8_t> copy(payload.size());
        std::memcpy(copy.data(), payload.data(), payload.size());
        benchmark::DoNotOptimize(copy.data());
        // Makes the compiler treat the copied bytes as read, so it cannot drop the copy.
        benchmark::ClobberMemory();
    }
    benchcheck::measured(state, payload.size() >= 10'000, "the list did not encode");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * payload.size()));
}
BENCHMARK(BM_MemcpySameBytes);

}  // namespace
