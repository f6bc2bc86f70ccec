#include "fuzz/FuzzTargets.h"
#include "fuzz/SchemaDecoders.h"

#include "support/TestClient.h"

#include "app/ModuleRegistry.h"
#include "app/public/CommonPacketCore.h"
#include "app/public/PacketEnum.h"

#include "engine/base/Crash.h"
#include "engine/base/Log.h"

#include <fmt/format.h>

#include <chrono>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {
namespace {

// One client for the whole run: a fresh one per input would cost more than the input itself. After each
// input the client is put back on an open game connection in the main scene with the windows it started
// with, and what it logged and sent is dropped, so that the inputs do not pile up state. (The data pools
// keep what earlier inputs left in them.)
class Harness {
  public:
    Harness() {
        for (const std::string& path : ModuleRegistry::paths()) {
            engine::guardedCall("module " + path, [&] { ModuleRegistry::require(path); });
        }
        std::map<std::string_view, const SchemaDecoder*> byName;
        for (const SchemaDecoder& decoder : schemaDecoders()) {
            byName.emplace(decoder.name, &decoder);
        }
        const auto& registry = engine::net::NetManager::GetShareNetManager().registry();
        for (const PacketIdEntry& entry : packetIdTable()) {
            const engine::net::SchemaInfo* schema = entry.alias ? nullptr : registry.schemaOf(entry.id);
            if (schema == nullptr) {
                continue;
            }
            const auto decoder = byName.find(schema->name);
            if (decoder == byName.end()) {
                fail(fmt::format("no schema decoder for {}", schema->name));
            }
            ids_.push_back(entry.id);
            shapes_.push_back(decoder->second->shape);
        }
        if (ids_.empty()) {
            fail("no message handler is registered");
        }
        settle();
        // From here on an exception that reaches a callback boundary is a fault of the input's handling.
        engine::setCrashHandler([](const std::string& message, const std::string& trace) {
            fail(fmt::format("an exception reached the crash boundary: {}\n{}", message, trace));
        });
        // Every received message that is refused logs an error; the console would only slow the run.
        engine::log::setDebugLevel(0);
    }

    void run(const std::uint8_t* data, std::size_t size) {
        std::vector<std::uint8_t> stream;
        forEachRecord(data, size, [&](unsigned choice, std::span<const std::uint8_t> payload) {
            if (choice >= 0xFF00) {
                stream.insert(stream.end(), payload.begin(), payload.end());
                return;
            }
            const std::size_t index = choice % ids_.size();
            // The heartbeat's answer is left to the raw streams: answered with 0 it logs out, and an input
            // that logs out pays for a whole main scene again. Sent like the others, it was in a third of
            // the inputs, whose rebuilds took most of the run (the logout road has tests of its own). The
            // record is dropped rather than the id left out, so that the corpus keeps its meaning.
            if (ids_[index] == kHeartbeatAnswer) {
                return;
            }
            const engine::net::FrameBuffer frame = engine::net::encodeRawFrame(
                ids_[index],
                choice < 0x8000 ? shapes_[index](payload) : std::vector(payload.begin(), payload.end()));
            stream.insert(stream.end(), frame.begin(), frame.end());
        });
        client_.peer().pushBytes(stream);
        engine::net::NetManager::GetShareNetManager().poll();
        for (int i = 0; i < 3; ++i) {
            timedStep(1.0 / 30);
        }
        // Then some seconds pass, so that what the input set going runs too: heartbeats, timers, a window's
        // phases (a roll of two billion steps froze the roll window's heartbeat two seconds on, and three
        // frames never got there). Longer frames keep it cheap; every timer and action still sees the time.
        for (int i = 0; i < kLaterFrames; ++i) {
            timedStep(kLaterFrameSeconds);
        }
        settle();
    }

    const std::vector<std::uint16_t>& ids() const { return ids_; }

  private:
    void timedStep(double seconds) {
        const auto start = std::chrono::steady_clock::now();
        client_.step(seconds);
        const auto took = std::chrono::steady_clock::now() - start;
        if (took > kFrameBudget) {
            fail(fmt::format("a frame took {} ms",
                             std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
        }
        const std::size_t resident = TestClient::residentMegabytes();
        if (resident > kMemoryBoundMegabytes) {
            fail(fmt::format("the client holds {} MB after a frame", resident));
        }
    }

    void settle() {
        client_.returnToMainScene();
        // A window opened with arguments of another type than its own shows its defaults instead of what the
        // message carried (a restored month card once showed an empty box).
        if (client_.log().containsError(kWrongWindowArgs)) {
            for (const engine::LogCapture::Line& line : client_.log().lines()) {
                if (line.text.find(kWrongWindowArgs) != std::string::npos) {
                    fail(fmt::format("a window was opened with arguments it does not take: {}", line.text));
                }
            }
        }
        client_.dropSentAndLog();
    }

    static constexpr std::string_view kWrongWindowArgs = "its defaults are used";
    static constexpr int kLaterFrames = 16;
    static constexpr double kLaterFrameSeconds = 0.25;
    // Under the sanitizers at -O1 the main scene's frames take a few milliseconds; a second is a freeze.
    static constexpr std::chrono::milliseconds kFrameBudget{1000};
    // Below the fuzzer's own limit (4 GB), which only ends the run without naming the frame.
    static constexpr std::size_t kMemoryBoundMegabytes = 2048;
    static constexpr std::uint16_t kHeartbeatAnswer = packetId(PktType::C2S_Ping);

    TestClient client_;
    std::vector<std::uint16_t> ids_;
    std::vector<std::vector<std::uint8_t> (*)(std::span<const std::uint8_t>)> shapes_;
};

Harness& harness() {
    static Harness* instance = new Harness();
    return *instance;
}

}  // namespace

int clientReceive(const std::uint8_t* data, std::size_t size) {
    harness().run(data, size);
    return 0;
}

const std::vector<std::uint16_t>& clientReceiveIds() {
    return harness().ids();
}

}  // namespace fuzz
