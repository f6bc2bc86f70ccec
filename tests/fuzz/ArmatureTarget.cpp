/*
 * Feeds arbitrary bytes to the armature loader as JSON and checks its verdict against a separate
 * parse. Accepted data must serve every named armature with consistent timing, and the first few
 * are also played for some frames. Broken expectations go to fail; input that is rightly refused
 * just ends the run.
 */
#include "fuzz/FuzzTargets.h"
#include "fuzz/InputFiles.h"

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureData.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <cmath>

namespace fuzz {
namespace {

constexpr const char* kSource = "fuzz/armature.json";

bool finiteNonNegative(double value) {
    return std::isfinite(value) && value >= 0;
}

// What the players and the waiting callers rely on: a positive rate, a finite length, events in time order
// inside the movement.
void checkArmature(const engine::ArmatureData& armature) {
    for (const engine::MovementData& movement : armature.movements) {
        if (!std::isfinite(movement.fps) || movement.fps <= 0 || !finiteNonNegative(movement.seconds) ||
            movement.frames < 0) {
            fail(fmt::format("armature '{}', movement '{}': {} frames at {} a second, {} s", armature.name,
                             movement.name, movement.frames, movement.fps, movement.seconds));
        }
        double last = 0;
        for (const engine::FrameEventData& event : movement.events) {
            // Equal times are allowed, backward steps are not: 0.5, 0.5 passes and 0.5, 0.25
            // fails. The finite test is needed as well, because comparisons with NaN are false and
            // would let it through.
            if (!finiteNonNegative(event.seconds) || event.seconds < last ||
                event.seconds > movement.seconds || event.frame < 0 || event.frame > movement.frames) {
                fail(fmt::format("armature '{}', movement '{}': event '{}' at frame {}, {} s", armature.name,
                                 movement.name, event.name, event.frame, event.seconds));
            }
            last = event.seconds;
        }
    }
}

}  // namespace

int armature(const std::uint8_t* data, std::size_t size) {
    prepareFiles();
    auto& manager = engine::ArmatureDataManager::get();
    const std::string_view text = asText(data, size);
    const bool loaded = manager.loadFromJsonText(kSource, text);
    // With exceptions off, malformed text yields a discarded value instead of throwing. The
    // contains test must precede the lookup, since indexing a const object by a missing key is
    // undefined.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    const bool readable = !json.is_discarded() && json.is_object() && json.contains("armatures") &&
                          json["armatures"].is_array();
    if (loaded != readable) {
        fail(loaded ? "armature data without an armature list was taken" : "an armature list was refused");
    }
    if (!loaded) {
        return 0;
    }
    int played = 0;
    for (const nlohmann::json& item : json["armatures"]) {
        const auto name = item.is_object() ? item.find("name") : item.end();
        if (!item.is_object() || name == item.end() || !name->is_string() ||
            name->get_ref<const std::string&>().empty()) {
            // Entries without a usable name, such as a number or an empty name, cannot be looked
            // up and are no error.
            continue;
        }
        const std::string& named = name->get_ref<const std::string&>();
        const auto served = manager.getArmatureData(named);
        if (served == nullptr) {
            fail(fmt::format("the armature '{}' of the data is not served", named));
        }
        // Checked for every named entry, while playing stops after four armatures and eight
        // movements each to bound the time per input.
        checkArmature(*served);
        // A few frames of every movement, as a window plays them.
        if (played++ < 4) {
            const auto figure = engine::Armature::create(served->name);
            for (std::size_t i = 0; i < served->movements.size() && i < 8; ++i) {
                figure->getAnimation().playWithIndex(static_cast<int>(i), -1, (i % 2) != 0 ? 1 : 0);
                for (int step = 0; step < 4; ++step) {
                    figure->getAnimation().update(1.0 / 30);
                }
            }
        }
    }
    // The manager is shared between runs, so the data is removed under the key it was loaded with;
    // otherwise a later input could be answered from this one.
    manager.removeArmatureFileInfo(kSource);
    return 0;
}

}  // namespace fuzz
