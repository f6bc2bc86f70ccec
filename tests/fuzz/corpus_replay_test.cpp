/*
 * Runs the stored corpus through the fuzz entry functions as ordinary tests, then checks two
 * things the fuzzing relies on. One is that an exception in a message handler ends the process;
 * the other is that the decoder list holds each catalogue schema and each schema the client
 * receives exactly once.
 */
#include "fuzz/FuzzTargets.h"
#include "fuzz/SchemaDecoders.h"

#include "app/network/NetInit.h"
#include "app/public/BagPacket.h"
#include "app/public/LoginPacket.h"
#include "app/public/PacketCatalogue.h"
#include "app/public/PacketEnum.h"
#include "app/ui/LoginModule/LoginPack.h"

#include "engine/base/Crash.h"

#include "engine/net/NetManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Target {
    const char* name;
    int (*entry)(const std::uint8_t*, std::size_t);
};

// GoogleTest finds this by argument-dependent lookup; without it a failing parameter is printed as
// raw bytes.
void PrintTo(const Target& target, std::ostream* out) {
    *out << target.name;
}

// The name is both the corpus folder and the test's suffix, so it must be unique and hold just
// letters, digits and underscores.
const Target kTargets[] = {
    {"frame_reader", fuzz::frameReader},
    {"schema_decoders", fuzz::schemaDecoders},
    {"client_receive", fuzz::clientReceive},
    {"devserver_dispatch", fuzz::devServerDispatch},
    {"config_table", fuzz::configTable},
    {"layout", fuzz::layout},
    {"file_list", fuzz::fileList},
    {"stored_values", fuzz::storedValues},
    {"rich_text", fuzz::richText},
    {"chat_markup", fuzz::chatMarkup},
    {"armature", fuzz::armature},
};

std::vector<fs::path> corpusFiles(const char* target) {
    std::vector<fs::path> files;
    // A missing folder throws here, while an empty one gives an empty list, which the replay test
    // rejects.
    for (const auto& entry : fs::directory_iterator(fs::path(HG_FUZZ_CORPUS) / target)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    // Directory order is unspecified; sorting makes the replay order the same on each run.
    std::sort(files.begin(), files.end());
    return files;
}

class FuzzCorpus : public ::testing::TestWithParam<Target> {};

// Every seed, crash and slow input a fuzz run found goes through the same entry function as under the
// fuzzer; a fault aborts, and the line before it names the file.
TEST_P(FuzzCorpus, EveryFileReplaysWithoutAFault) {
    const Target target = GetParam();
    const std::vector<fs::path> files = corpusFiles(target.name);
    ASSERT_FALSE(files.empty()) << "no corpus for " << target.name;
    for (const fs::path& file : files) {
        std::printf("replay %s/%s\n", target.name, file.filename().c_str());
        // An abort does not flush stdio buffers, so without this the name of the failing file
        // could be lost.
        std::fflush(stdout);
        std::ifstream in(file, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        target.entry(bytes.data(), bytes.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpus, ::testing::ValuesIn(kTargets),
                         [](const auto& param) { return std::string(param.param.name); });

// A game message the target sends now throws from its handler; it is sent with an empty payload as it is.
void receiveAMessageWhoseHandlerThrows() {
    const auto& ids = fuzz::clientReceiveIds();
    const auto sent = std::find(ids.begin(), ids.end(), packetId(PktType::S2C_EnterMain));
    ScriptPacketManager::RegistScriptPacket<pkt::SC_EmptPacket>(
        *sent, [](const pkt::SC_EmptPacket&) { throw engine::ScriptError("a value no handler expects"); });
    const auto n = static_cast<unsigned>(ids.size());
    const auto index = static_cast<unsigned>(sent - ids.begin());
    // Finds a number from 0x8000 up whose remainder by n is index. With n = 100 and index = 5,
    // 32768 % 100 is 68, (5 + 100 - 68) % 100 is 37, and 32805 % 100 is 5 again.
    const unsigned choice = 0x8000 + (index + n - 0x8000 % n) % n;
    const std::uint8_t record[] = {static_cast<std::uint8_t>(choice & 0xFF),
                                   static_cast<std::uint8_t>(choice >> 8), 0, 0};
    fuzz::clientReceive(record, sizeof record);
}

// The receive target's one oracle: a handler's exception, which the client would only log, stops the run.
TEST(FuzzClientReceiveDeathTest, AnExceptionInAHandlerIsAFault) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The statement runs in a child process, so the throwing handler is not left registered for
    // other tests.
    EXPECT_DEATH(receiveAMessageWhoseHandlerThrows(),
                 "an exception reached the crash boundary: .*a value no handler expects");
}

TEST(FuzzSchemaDecoders, CoverEveryCatalogueSchemaAndEveryRegisteredOne) {
    // A multiset, since a plain set would hide a schema that was appended twice.
    std::multiset<std::string_view> decoders;
    for (const auto& decoder : fuzz::schemaDecoders()) {
        decoders.insert(decoder.name);
    }
    for (const auto& entry : schemaCatalogue()) {
        EXPECT_EQ(decoders.count(entry.schema->name), 1u) << entry.schema->name;
    }
    const auto& registry = engine::net::NetManager::GetShareNetManager().registry();
    const auto& ids = fuzz::clientReceiveIds();
    // Were the id list empty, the loop below would pass without checking anything; these three ids
    // rule that out.
    for (const std::uint16_t expected :
         {packetId(PktType::S2C_EnterMain), packetId(PktType::S2C_InventoryList),
          packetId(EScriptPacketType::EPacket_SC_LoginResult)}) {
        EXPECT_NE(std::find(ids.begin(), ids.end(), expected), ids.end())
            << packetLabel(expected) << ": the modules' handlers are registered";
    }
    for (const std::uint16_t id : ids) {
        const auto* schema = registry.schemaOf(id);
        ASSERT_NE(schema, nullptr) << id;
        EXPECT_EQ(decoders.count(schema->name), 1u) << schema->name << " under " << id;
    }
}

}  // namespace
