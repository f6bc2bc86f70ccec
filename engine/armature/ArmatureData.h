#pragma once

#include "engine/base/Geometry.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What an unknown armature or movement plays: nothing, for this long, then it completes, so that callers
// waiting on a completion never hang.
inline constexpr double kDefaultMovementSeconds = 1.0;
// Frames per second of the animation editor's timelines, when the data gives none.
inline constexpr double kDefaultArmatureFps = 60.0;

struct BoneData {
    std::string name;
    // Empty: directly under the armature.
    std::string parent;
    Vec2 position;
};

struct FrameEventData {
    std::string name;
    // The bone the event belongs to; empty: the armature's first bone.
    std::string bone;
    int frame = 0;
    double seconds = 0;
};

struct MovementData {
    std::string name;
    int frames = 0;
    double fps = kDefaultArmatureFps;
    double seconds = 0;
    bool loop = false;
    // In time order.
    std::vector<FrameEventData> events;
};

struct ArmatureData {
    std::string name;
    // The box its displays fill; zero when the data gives none.
    Size size;
    std::vector<BoneData> bones;
    std::vector<MovementData> movements;

    const MovementData* findMovement(std::string_view movementName) const;
    int movementIndex(std::string_view movementName) const;
};

// The animation data cache. Files are registered by path once (a second add of the same file does nothing)
// and dropped by the same path; armatures already created keep the data they were made from.
class ArmatureDataManager {
  public:
    static ArmatureDataManager& get();

    ArmatureDataManager(const ArmatureDataManager&) = delete;
    ArmatureDataManager& operator=(const ArmatureDataManager&) = delete;

    // Reads the file through FileUtils (relative names through the search paths). A missing file is logged
    // and remembered as registered with no armatures: armatures of those names then play default movements.
    // False when the file is missing or its content is refused (logged).
    bool addArmatureFileInfo(const std::string& configFilePath);
    // The form that also names the texture sheets; this stand-in draws nothing, so only the data file counts.
    bool addArmatureFileInfo(const std::string& imagePath, const std::string& plistPath,
                             const std::string& configFilePath);
    void removeArmatureFileInfo(const std::string& configFilePath);
    bool isFileRegistered(const std::string& configFilePath) const;

    // Parses data text as if read from a file registered under `sourceName`, replacing what that name held.
    bool loadFromJsonText(const std::string& sourceName, std::string_view text);

    std::shared_ptr<const ArmatureData> getArmatureData(std::string_view name) const;

    // Forgets every file and armature: a clean cache for the next test.
    void reset();

  private:
    ArmatureDataManager() = default;
    std::string keyFor(const std::string& path) const;
    void forgetSource(const std::string& key);

    struct Entry {
        std::shared_ptr<const ArmatureData> data;
        std::string source;
    };
    std::map<std::string, Entry, std::less<>> armatures_;
    std::map<std::string, std::vector<std::string>> files_;
};

}  // namespace engine
