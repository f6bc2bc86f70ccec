// Writes the seed files of the fuzz corpus: for the schema decoders and the receive path one file per schema
// module with a zero-valued message of each of its schemas (ids), and a few frame streams for the frame
// reader. Run it again when schemas or handlers change:   fuzz_make_seeds tests/fuzz/corpus
#include "fuzz/FuzzTargets.h"
#include "fuzz/SchemaDecoders.h"

#include "app/public/PacketCatalogue.h"

#include "engine/net/NetManager.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

void write(const fs::path& path, const Bytes& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes frame(std::uint32_t length, std::uint16_t id, Bytes payload) {
    Bytes out{static_cast<std::uint8_t>(length),       static_cast<std::uint8_t>(length >> 8),
              static_cast<std::uint8_t>(length >> 16), static_cast<std::uint8_t>(length >> 24),
              static_cast<std::uint8_t>(id),           static_cast<std::uint8_t>(id >> 8)};
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

// The login phase's schemas are the ones outside the catalogue.
std::string moduleOf(std::string_view schema) {
    const std::string_view module = moduleOfSchema(schema);
    return module.empty() ? "LoginPack" : std::string(module);
}

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const fs::path root(argv[1]);

    // Frame reader: the first byte 1 keeps the protocol's limit, an even one sets a small limit.
    write(root / "frame_reader/seed-frames", concat({{1},
                                                     frame(6, 561, {1, 2, 3, 4}),
                                                     frame(0, 0, {}),
                                                     {1, 0, 0, 0, 9},
                                                     frame(2, 2, {}),
                                                     frame(10, 7, {1, 2})}));
    write(root / "frame_reader/seed-oversize", concat({{16}, frame(4, 3, {1, 2}), frame(40, 3, {1, 2, 3})}));

    const auto& decoders = fuzz::schemaDecoders();
    std::map<std::string, Bytes> byModule;
    std::map<std::string_view, unsigned> indexOf;
    for (unsigned i = 0; i < decoders.size(); ++i) {
        indexOf.emplace(decoders[i].name, i);
        fuzz::appendRecord(byModule[moduleOf(decoders[i].name)], i, decoders[i].zero());
    }
    for (const auto& [module, bytes] : byModule) {
        write(root / "schema_decoders" / ("seed-" + module), bytes);
    }

    const auto& ids = fuzz::clientReceiveIds();
    const auto& registry = engine::net::NetManager::GetShareNetManager().registry();
    byModule.clear();
    for (unsigned i = 0; i < ids.size(); ++i) {
        const engine::net::SchemaInfo* schema = registry.schemaOf(ids[i]);
        const auto found = schema == nullptr ? indexOf.end() : indexOf.find(schema->name);
        if (found == indexOf.end()) {
            std::fprintf(stderr, "no schema decoder for id %u\n", ids[i]);
            continue;
        }
        // As it is, and shaped from nothing (every value zero).
        const unsigned n = static_cast<unsigned>(ids.size());
        const unsigned asItIs = 0x8000 + (i + n - 0x8000 % n) % n;
        fuzz::appendRecord(byModule[moduleOf(schema->name)], asItIs, decoders[found->second].zero());
        fuzz::appendRecord(byModule[moduleOf(schema->name)], i, {});
    }
    for (const auto& [module, bytes] : byModule) {
        write(root / "client_receive" / ("seed-" + module), bytes);
    }
    Bytes raw;
    fuzz::appendRecord(raw, 0xFF00, concat({frame(1, 0, {}), frame(3, 0xFFFF, {9})}));
    write(root / "client_receive/seed-raw", raw);
    std::printf("seeds written under %s\n", root.c_str());
    return 0;
}
