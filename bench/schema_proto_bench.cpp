// The protobuf twins of the codec benchmarks (proto/schema_twin.proto): the same content encoded into a
// reused buffer and parsed into a reused message, so that the ratio table shows the codec against
// protobuf. Built only where protoc is installed.

#include "BenchCheck.h"
#include "BenchRatios.h"
#include "SchemaBenchMessages.h"
#include "app/public/BagPacket.h"
#include "engine/net/Codec.h"
#include "schema_twin.pb.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// Ends the process, and [[noreturn]] lets callers carry on as if the field were valid. The name is
// a string_view, which need not end in a zero byte, so the format takes its length explicitly
// through %.*s.
[[noreturn]] void twinMismatch(const Message& twin, std::string_view field) {
    std::fprintf(stderr, "schema_twin.proto: %s has no field %.*s as the schema has it\n",
                 twin.GetDescriptor()->full_name().c_str(), static_cast<int>(field.size()), field.data());
    std::abort();
}

// Picks the setter from the twin's declared field type, not from T, because protobuf's reflection
// calls must match the field's own type. The value is converted to that type, so a schema integer
// of another width can still fill a uint32 field. A repeated field gains one element per call and
// a singular one is overwritten. Any type outside these four, such as bool or int64, ends in
// twinMismatch.
template <class T>
void addScalar(Message& twin, const FieldDescriptor* field, const T& value) {
    const auto* reflection = twin.GetReflection();
    switch (field->cpp_type()) {
        case FieldDescriptor::CPPTYPE_UINT32:
            field->is_repeated() ? reflection->AddUInt32(&twin, field, static_cast<std::uint32_t>(value))
                                 : reflection->SetUInt32(&twin, field, static_cast<std::uint32_t>(value));
            break;
        case FieldDescriptor::CPPTYPE_INT32:
            field->is_repeated() ? reflection->AddInt32(&twin, field, static_cast<std::int32_t>(value))
                                 : reflection->SetInt32(&twin, field, static_cast<std::int32_t>(value));
            break;
        case FieldDescriptor::CPPTYPE_FLOAT:
            field->is_repeated() ? reflection->AddFloat(&twin, field, static_cast<float>(value))
                                 : reflection->SetFloat(&twin, field, static_cast<float>(value));
            break;
        case FieldDescriptor::CPPTYPE_DOUBLE:
            field->is_repeated() ? reflection->AddDouble(&twin, field, static_cast<double>(value))
                                 : reflection->SetDouble(&twin, field, static_cast<double>(value));
            break;
        default:
            twinMismatch(twin, field->name());
    }
}

// Fills the twin field by field through protobuf's reflection, by the schema's field names: a field
// missing on either side stops the benchmark instead of comparing unequal content.
template <engine::net::Schema S>
void fillTwin(const S& msg, Message& twin) {
    // Counts the fields of this message level only; nested messages go through their own fillTwin
    // call and check their own count.
    int fields = 0;
    engine::net::forEachField(msg, [&](std::string_view name, const auto& member) {
        using M = std::remove_cvref_t<decltype(member)>;
        ++fields;
        // Matching goes by name alone, so field numbers and declaration order may differ between
        // the two sides.
        const FieldDescriptor* field = twin.GetDescriptor()->FindFieldByName(std::string(name));
        if (field == nullptr) {
            twinMismatch(twin, name);
        }
        const auto* reflection = twin.GetReflection();
        if constexpr (std::is_same_v<M, std::string>) {
            reflection->SetString(&twin, field, member);
        } else if constexpr (engine::net::detail::IsVector<M>::value) {
            using E = typename engine::net::detail::IsVector<M>::Element;
            // An empty vector adds nothing here, though its field has already been looked up by
            // name and counted.
            for (const auto& element : member) {
                if constexpr (engine::net::Schema<E>) {
                    // AddMessage appends an empty element owned by the twin and returns it, so the
                    // recursion fills it in place without a copy.
                    fillTwin(element, *reflection->AddMessage(&twin, field));
                } else {
                    // The cast hands addScalar a plain E even where the vector yields a proxy
                    // object, as std::vector<bool> may.
                    addScalar(twin, field, static_cast<E>(element));
                }
            }
        } else if constexpr (engine::net::Schema<M>) {
            fillTwin(member, *reflection->MutableMessage(&twin, field));
        } else {
            addScalar(twin, field, member);
        }
    });
    // The lookup above catches a schema field that the twin lacks; this catches the reverse. With
    // five schema fields all found and a twin of six, 5 != 6 stops the run.
    if (fields != twin.GetDescriptor()->field_count()) {
        twinMismatch(twin, "(a field the schema lacks)");
    }
}

template <class Twin, class Make>
Twin twinOf(Make make) {
    Twin twin;
    fillTwin(make(), twin);
    return twin;
}

// The twin type rides in as a null pointer, so that the benchmark keeps a plain name.
template <class Twin, class Make>
void BM_ProtoEncode(benchmark::State& state, Make make, Twin*) {
    // Built before the loop, so making the content and filling it through the slow reflection path
    // stay out of the timing.
    const Twin twin = twinOf<Twin>(make);
    std::vector<std::uint8_t> out;
    std::size_t size = 0;
    for (auto _ : state) {
        // This call must come before each serialization: it computes the nested sizes and caches
        // them in the message, and SerializeWithCachedSizesToArray writes by those cached values.
        // It is also part of the cost of encoding, hence inside the loop.
        size = twin.ByteSizeLong();
        // The content never changes, so the buffer grows in the first iteration only and later
        // ones allocate nothing for it.
        if (out.size() < size) {
            out.resize(size);
        }
        twin.SerializeWithCachedSizesToArray(out.data());
        benchmark::DoNotOptimize(out.data());
    }
    benchcheck::measured(state, size > 0, "the message encoded to nothing");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
    state.counters["bytes"] = static_cast<double>(size);
}

template <class Twin, class Make>
void BM_ProtoDecode(benchmark::State& state, Make make, Twin*) {
    // The input bytes come from protobuf's own encoder, once, outside the timed loop.
    const std::string bytes = twinOf<Twin>(make).SerializeAsString();
    Twin twin;
    bool ok = true;
    for (auto _ : state) {
        // ParseFromArray clears the message before reading, so iterations do not pile up elements,
        // while the cleared message can keep memory for the next round.
        const bool parsed = twin.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()));
        // The parse result has its own variable so that the parse runs in every iteration; ok
        // stays false after a single failure.
        ok = ok && parsed;
        benchmark::DoNotOptimize(twin);
    }
    // Comparing the size of the last parsed message with the input also catches a parse that
    // succeeded but left content out.
    benchcheck::measured(state, !bytes.empty() && ok && twin.ByteSizeLong() == bytes.size(),
                         "the message did not decode");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

// Carries only a type: the benchmarks deduce Twin from the pointer's type and leave the parameter
// unnamed, so the null is never dereferenced.
template <class Twin>
Twin* const twinType = nullptr;

// These are callables, so the messages are built when a benchmark runs, not while it is
// registered. The counts 300, 600 and 240 are repeated in the case names below and in kRatios, so
// a change has to reach all of them.
const auto partners = [] { return benchmsg::makePartners(300); };
const auto equipment = [] { return benchmsg::makeEquipment(600); };
const auto battle = [] { return benchmsg::makeBattle(240); };

// The registered name is the function and the case joined by a slash, here
// BM_ProtoEncode/SC_InventoryPartnerList_300. kRatios refers to the benchmarks by these exact
// strings.
BENCHMARK_CAPTURE(BM_ProtoEncode, SC_InventoryPartnerList_300, partners,
                  twinType<benchpb::SC_InventoryPartnerList>);
BENCHMARK_CAPTURE(BM_ProtoDecode, SC_InventoryPartnerList_300, partners,
                  twinType<benchpb::SC_InventoryPartnerList>);
BENCHMARK_CAPTURE(BM_ProtoEncode, SC_InventoryEquipmentList_600, equipment,
                  twinType<benchpb::SC_InventoryEquipmentList>);
BENCHMARK_CAPTURE(BM_ProtoDecode, SC_InventoryEquipmentList_600, equipment,
                  twinType<benchpb::SC_InventoryEquipmentList>);
BENCHMARK_CAPTURE(BM_ProtoEncode, SC_BattleReply_240, battle, twinType<benchpb::SC_BattleReply>);
BENCHMARK_CAPTURE(BM_ProtoDecode, SC_BattleReply_240, battle, twinType<benchpb::SC_BattleReply>);

// The codec against protobuf on the same content: at least three times faster, both ways.
const benchratio::Ratio kRatios[] = {
    {"decode SC_InventoryPartnerList_300 vs protobuf", "BM_Decode/SC_InventoryPartnerList_300",
     "BM_ProtoDecode/SC_InventoryPartnerList_300", 3},
    {"encode SC_InventoryPartnerList_300 vs protobuf", "BM_Encode/SC_InventoryPartnerList_300",
     "BM_ProtoEncode/SC_InventoryPartnerList_300", 3},
    {"decode SC_InventoryEquipmentList_600 vs protobuf", "BM_Decode/SC_InventoryEquipmentList_600",
     "BM_ProtoDecode/SC_InventoryEquipmentList_600", 3},
    {"encode SC_InventoryEquipmentList_600 vs protobuf", "BM_Encode/SC_InventoryEquipmentList_600",
     "BM_ProtoEncode/SC_InventoryEquipmentList_600", 3},
    {"decode SC_BattleReply_240 vs protobuf", "BM_Decode/SC_BattleReply_240",
     "BM_ProtoDecode/SC_BattleReply_240", 3},
    {"encode SC_BattleReply_240 vs protobuf", "BM_Encode/SC_BattleReply_240",
     "BM_ProtoEncode/SC_BattleReply_240", 3},
};

}  // namespace
