// Armature data files are our own JSON (the animation editor's export format is not read):
//
//   {"armatures": [{
//       "name": "effect_kaichang_wu",          the name Armature::create takes
//       "fps": 60,                             optional: frames per second of its timelines
//       "size": [40, 40],                      optional: the box its displays fill, centred on the
//                                              armature's position (rich text and layouts place it by it)
//       "bones": ["Layer1", {"name": "bullet1", "parent": "renwu1", "x": 0, "y": 80}],
//       "movements": [                         addressed by index in this order, or by name
//         {"name": "play", "frames": 60, "loop": false,
//          "events": [{"name": "ChuXian", "frame": 30, "bone": "Layer1"}]},
//         {"name": "idle", "duration": 1.5, "loop": true, "events": [{"name": "step", "time": 0.5}]}]}]}
//
// A movement lasts "frames" at its "fps" (the armature's when absent) or "duration" seconds; a frame event
// sits at a "frame" or at a "time" in seconds. One file may hold one effect (the game's per-effect
// ".ExportJson" names) or many (res/animation/armatures.json). Errors are logged with the file and the
// armature; a broken movement keeps its index and lasts kDefaultMovementSeconds, a broken bone or event is
// left out.

#include "engine/armature/ArmatureData.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

namespace engine {
namespace {

using Json = nlohmann::json;

// Beyond these a frame count no longer fits the int the players count in (3e9 frames read as a negative
// length), and a rate near zero makes a movement last for ever.
constexpr double kMaxMovementFrames = 1e7;
constexpr double kMinFps = 0.1;
constexpr double kMaxFps = 1000;

// Both limits are included. Zero and negative rates fail, which the later divisions by fps rely
// on.
bool usableFps(double fps) {
    return fps >= kMinFps && fps <= kMaxFps;
}

// Holds references only, so it must not outlive the strings it was built from; it is passed down
// the parse calls to label log messages.
struct Where {
    const std::string& source;
    const std::string& armature;
};

// A missing key and a value of another type look the same to the caller: "60" in quotes counts as
// absent.
std::optional<double> numberAt(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number()) {
        return std::nullopt;
    }
    return it->get<double>();
}

std::string stringAt(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A plain string is a bone at the origin directly under the armature. Any other type than string
// or object leaves the name empty and is refused by the same check.
std::optional<BoneData> parseBone(const Json& item, const Where& where) {
    BoneData bone;
    if (item.is_string()) {
        bone.name = item.get<std::string>();
    } else if (item.is_object()) {
        bone.name = stringAt(item, "name");
        bone.parent = stringAt(item, "parent");
        bone.position = {static_cast<float>(numberAt(item, "x").value_or(0)),
                         static_cast<float>(numberAt(item, "y").value_or(0))};
    }
    if (bone.name.empty()) {
        log::error("armature data '{}', armature '{}': a bone without a name left out", where.source,
                   where.armature);
        return std::nullopt;
    }
    return bone;
}

// Parents must exist and must not lead back to the bone: a cycle would make the bones each other's children.
void checkBoneParents(std::vector<BoneData>& bones, const Where& where) {
    // The first pass fills this with parents already reduced to known names or none, so the second
    // pass can follow it from bone to bone.
    std::map<std::string, std::string> parentOf;
    for (BoneData& bone : bones) {
        const bool known = std::any_of(bones.begin(), bones.end(),
                                       [&](const BoneData& other) { return other.name == bone.parent; });
        if (!bone.parent.empty() && (!known || bone.parent == bone.name)) {
            log::error(
                "armature data '{}', armature '{}': bone '{}' has no parent bone '{}'; put under the "
                "armature",
                where.source, where.armature, bone.name, bone.parent);
            bone.parent.clear();
        }
        parentOf[bone.name] = bone.parent;
    }
    for (BoneData& bone : bones) {
        std::string current = parentOf[bone.name];
        // The step limit is needed for a bone that leads into a cycle it is not part of: its walk
        // never meets its own name and would not end. Such a bone keeps its parent, as the cycle
        // is cut at one of its members.
        for (std::size_t steps = 0; !current.empty() && steps <= bones.size(); ++steps) {
            if (current == bone.name) {
                log::error(
                    "armature data '{}', armature '{}': bone '{}' is its own ancestor; put under the "
                    "armature",
                    where.source, where.armature, bone.name);
                // Cutting one link is enough. With A under B, B under C and C under A, the walk
                // from A reaches A and clears its parent; the walks from B and C then end at A.
                bone.parent.clear();
                // The map has to change together with the bone, or the later walks would find the
                // same cycle again and cut more links.
                parentOf[bone.name].clear();
                break;
            }
            current = parentOf[current];
        }
    }
}

std::vector<BoneData> parseBones(const Json& armature, const Where& where) {
    std::vector<BoneData> bones;
    const auto it = armature.find("bones");
    // Bones are optional, so a missing list is not logged, unlike one of the wrong type.
    if (it == armature.end()) {
        return bones;
    }
    if (!it->is_array()) {
        log::error("armature data '{}', armature '{}': \"bones\" is not a list", where.source,
                   where.armature);
        return bones;
    }
    std::set<std::string> names;
    for (const Json& item : *it) {
        std::optional<BoneData> bone = parseBone(item, where);
        if (!bone) {
            continue;
        }
        // Names must be unique because an armature keys its bones by name; a second one would
        // replace the first in that map.
        if (!names.insert(bone->name).second) {
            log::error("armature data '{}', armature '{}': bone '{}' given twice; the first kept",
                       where.source, where.armature, bone->name);
            continue;
        }
        bones.push_back(std::move(*bone));
    }
    // Runs once the list is complete, since a bone may name a parent that comes after it.
    checkBoneParents(bones, where);
    return bones;
}

// Needs the movement's fps, frames and seconds to be final and the bones to be parsed. A valid
// "frame" wins over "time"; a negative frame falls through to the time.
std::optional<FrameEventData> parseEvent(const Json& item, const MovementData& movement,
                                         const std::vector<BoneData>& bones, const Where& where) {
    if (!item.is_object() || stringAt(item, "name").empty()) {
        log::error("armature data '{}', armature '{}', movement '{}': a frame event without a name left out",
                   where.source, where.armature, movement.name);
        return std::nullopt;
    }
    FrameEventData event;
    event.name = stringAt(item, "name");
    event.bone = stringAt(item, "bone");
    const std::optional<double> frame = numberAt(item, "frame");
    const std::optional<double> time = numberAt(item, "time");
    if (frame && *frame >= 0) {
        // Past the end is caught below; rounding a larger number would not fit the frame's int.
        event.frame = static_cast<int>(std::lround(std::min<double>(*frame, movement.frames + 1)));
        // Taken from the rounded frame: frame 30 at 60 fps gives 0.5 s. In a movement of 60
        // frames, an event at frame 500 is cut to 61, which still lies past the end and is caught
        // below.
        event.seconds = event.frame / movement.fps;
    } else if (time && *time >= 0) {
        event.seconds = *time;
        // Only the frame is limited here; the seconds stay as given, so the check below still
        // notices a time past the end.
        event.frame = static_cast<int>(std::lround(std::min<double>(*time * movement.fps, movement.frames)));
    } else {
        log::error(
            "armature data '{}', armature '{}', movement '{}': frame event '{}' has no \"frame\" or \"time\"",
            where.source, where.armature, movement.name, event.name);
        return std::nullopt;
    }
    // Events past the end would fire only when a long step happened to overshoot them. Rounding
    // can lead here too: 0.96 s at 10 fps counts as 10 frames, so an event on frame 10 falls at
    // 1.0 s and moves back to 0.96 s.
    if (event.seconds > movement.seconds) {
        log::error(
            "armature data '{}', armature '{}', movement '{}': frame event '{}' lies past the end; moved to "
            "it",
            where.source, where.armature, movement.name, event.name);
        event.seconds = movement.seconds;
        event.frame = movement.frames;
    }
    const bool boneKnown =
        std::any_of(bones.begin(), bones.end(), [&](const BoneData& b) { return b.name == event.bone; });
    if (!event.bone.empty() && !boneKnown) {
        log::error(
            "armature data '{}', armature '{}', movement '{}': frame event '{}' names unknown bone '{}'",
            where.source, where.armature, movement.name, event.name, event.bone);
        // The event itself is kept; with no bone name the player passes the armature's first bone.
        event.bone.clear();
    }
    return event;
}

// Returns a movement for whatever it is given, because callers address movements by position and
// dropping one would shift those after it.
MovementData parseMovement(const Json& item, double armatureFps, const std::vector<BoneData>& bones,
                           const Where& where) {
    MovementData movement;
    // The defaults come first, so the early return below already yields a playable movement, and
    // the fps stays the armature's unless a usable one replaces it.
    movement.fps = armatureFps;
    movement.seconds = kDefaultMovementSeconds;
    movement.frames = static_cast<int>(std::lround(kDefaultMovementSeconds * armatureFps));
    if (!item.is_object()) {
        log::error("armature data '{}', armature '{}': a movement that is not an object plays the default",
                   where.source, where.armature);
        return movement;
    }
    movement.name = stringAt(item, "name");
    if (movement.name.empty()) {
        log::error("armature data '{}', armature '{}': a movement without a name (playable by index only)",
                   where.source, where.armature);
    }
    if (const auto fps = numberAt(item, "fps"); fps && usableFps(*fps)) {
        movement.fps = *fps;
    } else if (fps) {
        log::error("armature data '{}', armature '{}': movement '{}' fps {} refused; {} used", where.source,
                   where.armature, movement.name, *fps, movement.fps);
    }
    const auto loop = item.find("loop");
    // Accepts true or a number other than zero; a missing key or any other type means no looping.
    movement.loop =
        loop != item.end() && (loop->is_boolean() ? loop->get<bool>() : loop->is_number() && *loop != 0);
    const std::optional<double> frames = numberAt(item, "frames");
    const std::optional<double> duration = numberAt(item, "duration");
    // Frames win when both lengths are valid: 45 frames at 30 fps last 1.5 s. Zero is allowed and
    // makes a movement that ends in its first step.
    if (frames && *frames >= 0 && *frames <= kMaxMovementFrames) {
        movement.frames = static_cast<int>(std::lround(*frames));
        movement.seconds = movement.frames / movement.fps;
    } else if (duration && *duration >= 0 && *duration * movement.fps <= kMaxMovementFrames) {
        movement.seconds = *duration;
        movement.frames = static_cast<int>(std::lround(*duration * movement.fps));
    } else {
        log::error(
            "armature data '{}', armature '{}': movement '{}' has no valid \"frames\" or \"duration\"; lasts "
            "{} s",
            where.source, where.armature, movement.name, kDefaultMovementSeconds);
        // The seconds still hold the default, but the frame count was worked out with the
        // armature's fps and must follow the movement's own.
        movement.frames = static_cast<int>(std::lround(kDefaultMovementSeconds * movement.fps));
    }
    if (const auto events = item.find("events"); events != item.end() && events->is_array()) {
        for (const Json& eventItem : *events) {
            if (auto event = parseEvent(eventItem, movement, bones, where)) {
                movement.events.push_back(std::move(*event));
            }
        }
    }
    // The player walks the events with a single rising index, so they must be in time order. The
    // stable sort keeps events of equal time in file order.
    std::stable_sort(movement.events.begin(), movement.events.end(),
                     [](const FrameEventData& a, const FrameEventData& b) { return a.seconds < b.seconds; });
    return movement;
}

// The name is required because it is the key in the cache. Other faults are logged and replaced by
// defaults or left out, so one bad entry does not cost the whole armature.
std::optional<ArmatureData> parseArmature(const Json& item, const std::string& source) {
    if (!item.is_object() || stringAt(item, "name").empty()) {
        log::error("armature data '{}': an armature without a name left out", source);
        return std::nullopt;
    }
    ArmatureData armature;
    armature.name = stringAt(item, "name");
    const Where where{source, armature.name};
    double fps = kDefaultArmatureFps;
    if (const auto given = numberAt(item, "fps")) {
        if (usableFps(*given)) {
            fps = *given;
        } else {
            log::error("armature data '{}', armature '{}': fps {} refused; {} used", source, armature.name,
                       *given, fps);
        }
    }
    // Zero is accepted as a side, but an armature takes over the size only when both sides are
    // above zero.
    if (const auto size = item.find("size"); size != item.end()) {
        if (size->is_array() && size->size() == 2 && (*size)[0].is_number() && (*size)[1].is_number() &&
            (*size)[0].get<double>() >= 0 && (*size)[1].get<double>() >= 0) {
            armature.size = {(*size)[0].get<float>(), (*size)[1].get<float>()};
        } else {
            log::error("armature data '{}', armature '{}': \"size\" is not [width, height]; none used",
                       source, armature.name);
        }
    }
    // Must come before the movements, whose events are checked against these bone names.
    armature.bones = parseBones(item, where);
    if (const auto movements = item.find("movements"); movements != item.end()) {
        if (!movements->is_array()) {
            log::error("armature data '{}', armature '{}': \"movements\" is not a list", source,
                       armature.name);
        } else {
            for (const Json& movement : *movements) {
                armature.movements.push_back(parseMovement(movement, fps, armature.bones, where));
            }
        }
    }
    return armature;
}

}  // namespace

// The pointer refers into this object's own list, so it is good only as long as the data is kept
// alive.
const MovementData* ArmatureData::findMovement(std::string_view movementName) const {
    const int index = movementIndex(movementName);
    return index < 0 ? nullptr : &movements[static_cast<std::size_t>(index)];
}

int ArmatureData::movementIndex(std::string_view movementName) const {
    // Without this check an empty name would match the first nameless movement, which is meant to
    // be reached by index.
    if (movementName.empty()) {
        return -1;
    }
    // When two movements share a name, the first one is found; the other can still be played by
    // its index.
    for (std::size_t i = 0; i < movements.size(); ++i) {
        if (movements[i].name == movementName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

ArmatureDataManager& ArmatureDataManager::get() {
    static ArmatureDataManager instance;
    return instance;
}

// Resolving to the full path lets different spellings of one file share an entry. A path that
// cannot be resolved serves as its own key.
std::string ArmatureDataManager::keyFor(const std::string& path) const {
    std::string full = FileUtils::get().fullPathForFilename(path);
    return full.empty() ? path : full;
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& configFilePath) {
    const std::string key = keyFor(configFilePath);
    // A registered file is not read again, so changes on disk show only after it is removed. A
    // failed load is not registered, and the next call tries again.
    if (files_.contains(key)) {
        return true;
    }
    const std::optional<std::string> text = FileUtils::get().getStringFromFile(key);
    if (!text) {
        log::info("armature file '{}' not found; its armatures play {} s default movements", configFilePath,
                  kDefaultMovementSeconds);
        return false;
    }
    return loadFromJsonText(key, *text);
}

// The first two arguments are ignored; only the configuration file matters.
bool ArmatureDataManager::addArmatureFileInfo(const std::string&, const std::string&,
                                              const std::string& configFilePath) {
    return addArmatureFileInfo(configFilePath);
}

void ArmatureDataManager::removeArmatureFileInfo(const std::string& configFilePath) {
    const std::string key = keyFor(configFilePath);
    // The fallback covers sources registered under their plain name, such as text handed directly
    // to loadFromJsonText.
    forgetSource(files_.contains(key) ? key : configFilePath);
}

bool ArmatureDataManager::isFileRegistered(const std::string& configFilePath) const {
    return files_.contains(keyFor(configFilePath)) || files_.contains(configFilePath);
}

bool ArmatureDataManager::loadFromJsonText(const std::string& sourceName, std::string_view text) {
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::exception& error) {
        log::error("armature data '{}' is not JSON: {}", sourceName, error.what());
        return false;
    }
    const auto list = root.is_object() ? root.find("armatures") : root.end();
    if (!root.is_object() || list == root.end() || !list->is_array()) {
        log::error("armature data '{}': no \"armatures\" list", sourceName);
        return false;
    }
    // Comes after the checks above, so text that is broken or lacks the list leaves the earlier
    // data of this source in place. It must also precede the next line, because it erases the
    // entry that line refers to.
    forgetSource(sourceName);
    // Creates the entry even when the list turns out empty, so the source counts as registered.
    std::vector<std::string>& names = files_[sourceName];
    for (const Json& item : *list) {
        std::optional<ArmatureData> armature = parseArmature(item, sourceName);
        if (!armature) {
            continue;
        }
        // Copied, because the armature is moved from below while its name is still needed.
        const std::string name = armature->name;
        if (const auto it = armatures_.find(name); it != armatures_.end()) {
            if (it->second.source == sourceName) {
                log::error("armature data '{}': armature '{}' given twice; the last kept", sourceName, name);
            } else {
                log::info("armature '{}' of '{}' replaces the one of '{}'", name, sourceName,
                          it->second.source);
            }
        }
        // A new object replaces the old one instead of changing it, so armatures already created
        // keep the data they hold.
        armatures_[name] = Entry{std::make_shared<const ArmatureData>(std::move(*armature)), sourceName};
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(name);
        }
    }
    return true;
}

void ArmatureDataManager::forgetSource(const std::string& key) {
    const auto file = files_.find(key);
    if (file == files_.end()) {
        return;
    }
    for (const std::string& name : file->second) {
        const auto it = armatures_.find(name);
        // An armature may have been replaced by another source since. If A and then B define the
        // same name, forgetting A leaves B's version; forgetting B removes the name, and A's
        // version does not return.
        if (it != armatures_.end() && it->second.source == key) {
            armatures_.erase(it);
        }
    }
    files_.erase(file);
}

std::shared_ptr<const ArmatureData> ArmatureDataManager::getArmatureData(std::string_view name) const {
    const auto it = armatures_.find(name);
    return it == armatures_.end() ? nullptr : it->second.data;
}

// Clears the cache only; armatures that already share ownership of their data go on using it.
void ArmatureDataManager::reset() {
    armatures_.clear();
    files_.clear();
}

}  // namespace engine
