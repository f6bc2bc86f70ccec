// Writes the seed files of the fuzz corpus: for the schema decoders one file per schema with its zero-valued
// message, for the receive path one file per schema module with one of each of its ids, a few frame streams
// for the frame reader, the devserver's requests, and for the targets that read files a few small files of
// each kind (some written here, some copied from the checkout's own data and resources). Run it again when
// schemas or handlers change:
//   fuzz_make_seeds tests/fuzz/corpus
#include "fuzz/FuzzTargets.h"
#include "fuzz/SchemaDecoders.h"

#include "devserver/HostileChecks.h"

#include "app/public/PacketCatalogue.h"

#include "engine/base/SourceRoot.h"
#include "engine/net/NetManager.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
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

Bytes text(std::string_view value) {
    return Bytes(value.begin(), value.end());
}

Bytes fileOfCheckout(const char* name) {
    std::ifstream in(fs::path(HG_SOURCE_ROOT) / name, std::ios::binary);
    return Bytes{std::istreambuf_iterator<char>(in), {}};
}

// A first byte as the target reads it, then the text.
Bytes withControl(std::uint8_t control, std::string_view value) {
    Bytes out{control};
    out.insert(out.end(), value.begin(), value.end());
    return out;
}

void writeFileSeeds(const fs::path& root) {
    write(root / "config_table/seed-record", fileOfCheckout("data/WarSkipChannel.json"));
    write(root / "config_table/seed-record-sections",
          text(R"({"2": {"id": 2, "name": "\u597d"}, "1": {"id": 1, "list": [1, 2.5, -3]}, "01": {"id": 9},)"
               R"( "info": {"count": 2}, "big": 18446744073709551615, "3": null})"));
    write(root / "config_table/seed-list", text(R"([{"id": 1}, null, {"id": 3, "text": "a"}, [], 7])"));
    write(root / "config_table/seed-broken", text(R"({"1": {"id": 1}, "2": )"));

    write(root / "layout/seed-cell", fileOfCheckout("res/ui/fightend_cell_star.json"));
    write(
        root / "layout/seed-widgets",
        text(R"({"root": {"type": "Layout", "name": "Panel_Root", "size": [640, 960], "clipping": true,)"
             R"( "children": [{"type": "Button", "name": "Button_a", "title": "OK", "scale": [1, 2],)"
             R"( "texture": "x.png", "capInsets": [1, 1, 2, 2], "scale9": true},)"
             R"( {"type": "ListView", "direction": "vertical", "children": [{"type": "Text", "text": "a",)"
             R"( "outline": {"color": "#FF0000", "size": 2}}]}, {"type": "ProjectNode", "file": "ui/none"},)"
             R"( {"type": "RichText", "text": "<font color='#00FF00'>b</font>"}, {"type": "Mystery"}]}})"));

    write(root / "file_list/seed-packaged", fileOfCheckout("res/flist"));
    write(
        root / "file_list/seed-files",
        text(R"({"version": "1.2.10", "appVersion": 3, "skipVersion": ["57", 58], "isTest": true,)"
             R"( "dirPaths": [{"name": "res/ui"}], "fileInfoList": [{"name": "res/ui/login.json",)"
             R"( "code": "0123456789abcdef0123456789abcdef", "size": 1234}, {"name": "a/b", "code": ""}]})"));
    write(root / "file_list/seed-escape", text(R"({"fileInfoList": [{"name": "../x", "code": "c"}]})"));

    write(root / "stored_values/seed-account", withControl(0, std::string_view("player1\0"
                                                                               "0123abcd",
                                                                               16)));
    write(root / "stored_values/seed-not-utf8", withControl(0, std::string_view("\xFF\xFE\0"
                                                                                "d",
                                                                                4)));
    write(root / "stored_values/seed-not-a-store", withControl(1, "SQLite format 3"));

    write(root / "rich_text/seed-markup",
          withControl(80,
                      "a <font color='#FF0000' size='30' face='x'>red &amp; big</font><br/>"
                      "<img src='ui/a.png'/><img src=\"abc\"/><b>x</b></font><font>"));
    write(root / "rich_text/seed-plain", withControl(81, "x < y & z > 1 \xE5\xA5\xBD"));

    write(root / "chat_markup/seed-faces", withControl(60, "hi [1][2]x[09][1000][] [3 ]\xE5\xA5\xBD[12"));
    write(root / "chat_markup/seed-brackets", withControl(0, "]][[1]]["));

    write(root / "armature/seed-effect",
          fileOfCheckout("res/uieffect/effect_heifeng_xuanyun/effect_heifeng_xuanyun.ExportJson"));
    write(root / "armature/seed-events",
          text(R"({"armatures": [{"name": "a", "fps": 24, "size": [10, 20], "bones": ["b1", {"name": "b2",)"
               R"( "parent": "b1", "x": 3}], "movements": [{"name": "m", "frames": 12, "loop": 1, "events":)"
               R"( [{"name": "hit", "frame": 6, "bone": "b2"}, {"name": "end", "time": 9}]},)"
               R"( {"name": "d", "duration": 0.5}, {"frames": -1}]}, {"name": ""}, 3]})"));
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
    // One schema a file: an input of one record costs a tenth of a module's, and the fuzzer's cross-overs
    // join records anyway.
    for (unsigned i = 0; i < decoders.size(); ++i) {
        indexOf.emplace(decoders[i].name, i);
        Bytes record;
        fuzz::appendRecord(record, i, decoders[i].zero());
        write(root / "schema_decoders" / ("seed-" + std::string(decoders[i].name)), record);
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
    // The devserver's requests, a file per module: each shaped from nothing before login and with the role.
    std::map<std::string, Bytes> requests;
    const std::vector<hostile::Route> routes = hostile::requestRoutes();
    for (unsigned i = 0; i < routes.size(); ++i) {
        Bytes& bytes = requests[moduleOf(routes[i].name)];
        fuzz::appendRecord(bytes, i, {});
        fuzz::appendRecord(bytes, 0x8000 | i, {});
    }
    for (const auto& [module, bytes] : requests) {
        write(root / "devserver_dispatch" / ("seed-" + module), bytes);
    }
    writeFileSeeds(root);
    std::printf("seeds written under %s\n", root.c_str());
    return 0;
}
