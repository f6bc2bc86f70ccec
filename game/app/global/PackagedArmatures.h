#pragma once

// The art's animation files (the battle folder's models and effects, the interface effects) are not part of
// the project: the armatures the game names are described in one packaged file of our own format instead.
// Every place that creates an armature registers it first, so the game finds them wherever it starts and
// again after the animation cache was emptied. A real animation file of the same name still takes over.

#include <string>
#include <string_view>

namespace PackagedArmatures {

inline constexpr std::string_view kFile = "animation/armatures.json";

// Registers kFile with the animation cache unless it is registered already.
void require();

// require(), then registers the animation file at `path` when the search paths hold it. A file that is not
// shipped is not registered: its armatures come from kFile, or play default movements, which the engine
// logs when such an armature is created.
void addFile(const std::string& path);

}  // namespace PackagedArmatures
