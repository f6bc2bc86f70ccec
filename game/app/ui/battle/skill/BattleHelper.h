#pragma once

// The one place through which the battle modules load armatures. Every file loaded here is remembered so
// that the animation data of one battle goes with it: the battle window unloads on BATTLE_OVER and the main
// scene when it is left (`clearAllCach`). Files loaded by other means (the common fighter armature, the
// interface effects of GlobalFun) are not remembered and stay.
//
// The names come from config tables: a file they name is loaded only when its path stays inside the search
// paths (`SafeMarkup::isResourcePath`); any other is logged and nothing is loaded.

#include "app/ui/battle/Battle.h"

#include "engine/armature/Armature.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace BattleHelper {

// True when `path` is a resource path; otherwise logs it as `what` and answers false.
bool isTableResource(std::string_view path, std::string_view what);

// Each create answers null for a name that would leave the search paths.
// "battle/animation/<name>.json".
engine::Armature::Ptr createAnimWithJson(const std::string& name);
// "battle/animation/<name>/<name>.ExportJson"; null for an empty name, loading nothing.
engine::Armature::Ptr createAnimWithExportJson(const std::string& name);
// "battle/effect/ani_effect/<name>.json".
engine::Armature::Ptr createEffectWithJson(const std::string& name);
// "uieffect/<name>/<name>.json".
engine::Armature::Ptr creatUiEffectWithJson(const std::string& name);

// Unloads every remembered file and forgets them.
// "Cach" (sic): the name the scene exit calls.
void clearAllCach();
void removeArmatureData();

// The files loaded since the last unload.
const std::set<std::string>& loadedFiles();

}  // namespace BattleHelper
