/*
 * Turns bare armature names into file paths under the battle or UI effect folder, registers the
 * file and creates the armature. The public makers differ in folder, file ending and how they
 * treat an empty name, and share one loader that checks the path first. Each path loaded is
 * remembered in a static set, which the removal function walks to unregister the files again.
 * Callers must expect a null result.
 */
#include "app/ui/battle/skill/BattleHelper.h"

#include "app/global/GlobaVar.h"
#include "app/global/PackagedArmatures.h"
#include "app/ui/common/SafeMarkup.h"

#include "engine/armature/ArmatureData.h"
#include "engine/base/Log.h"

namespace BattleHelper {
namespace {

std::set<std::string>& files() {
    // kept across resets: config read once and kept, or checked against the loader's generation
    static std::set<std::string> loaded;
    return loaded;
}

// The name must be that of the armature inside the file, since creation goes by name and not by
// path.
engine::Armature::Ptr load(const std::string& path, const std::string& name) {
    if (!isTableResource(path, "armature file")) {
        return nullptr;
    }
    // The data store loads a file once; a second register of a known file does nothing.
    PackagedArmatures::addFile(path);
    // Recorded so that removeArmatureData can find it; a set keeps a path once however often it is
    // loaded.
    files().insert(path);
    return engine::Armature::create(name);
}

std::string battleFolder() {
    return std::string(config::dirRes::battle);
}

std::string uiEffectFolder() {
    return std::string(config::dirRes::effect);
}

}  // namespace

// Guards against names that would form an unusable path. The second argument only words the log
// line.
bool isTableResource(std::string_view path, std::string_view what) {
    if (SafeMarkup::isResourcePath(path)) {
        return true;
    }
    engine::log::error("battle: {} '{}' is not a resource path; not loaded", what, path);
    return false;
}

engine::Armature::Ptr createAnimWithJson(const std::string& name) {
    if (name.empty()) {
        engine::log::error("BattleHelper: createAnimWithJson without a name");
        return nullptr;
    }
    return load(battleFolder() + "animation/" + name + ".json", name);
}

// Each armature has a folder of its own here: "x" becomes "animation/x/x.ExportJson". An empty
// name gives null without a log line.
engine::Armature::Ptr createAnimWithExportJson(const std::string& name) {
    if (name.empty()) {
        return nullptr;
    }
    return load(battleFolder() + "animation/" + name + "/" + name + ".ExportJson", name);
}

// An option left out keeps the armature's own value, while a given 0 is applied, since presence is
// tested and not the value.
engine::Armature::Ptr createEffect(const std::string& name, std::optional<float> scale,
                                   std::optional<int> zOrder, std::optional<float> rotation) {
    if (name.empty()) {
        return nullptr;
    }
    auto armature = load(battleFolder() + "effect/" + name + "/" + name + ".ExportJson", name);
    if (!armature) {
        return nullptr;
    }
    if (scale) {
        armature->setScale(*scale);
    }
    if (zOrder) {
        armature->setLocalZOrder(*zOrder);
    }
    if (rotation) {
        armature->setRotation(*rotation);
    }
    return armature;
}

// These files lie side by side in one folder, without a subfolder per name as in createEffect.
engine::Armature::Ptr createEffectWithJson(const std::string& name) {
    if (name.empty()) {
        engine::log::error("BattleHelper: createEffectWithJson without a name");
        return nullptr;
    }
    return load(battleFolder() + "effect/ani_effect/" + name + ".json", name);
}

engine::Armature::Ptr createUiEffect(const std::string& name) {
    if (name.empty()) {
        engine::log::error("BattleHelper: createUiEffect without a name");
        return nullptr;
    }
    return load(uiEffectFolder() + name + "/" + name + ".ExportJson", name);
}

engine::Armature::Ptr creatUiEffectWithJson(const std::string& name) {
    if (name.empty()) {
        engine::log::error("BattleHelper: creatUiEffectWithJson without a name");
        return nullptr;
    }
    return load(uiEffectFolder() + name + "/" + name + ".json", name);
}

void clearAllCach() {
    removeArmatureData();
}

// Affects only files registered through this helper. A later create registers its file anew.
void removeArmatureData() {
    auto& store = engine::ArmatureDataManager::get();
    for (const auto& path : files()) {
        store.removeArmatureFileInfo(path);
    }
    // Emptied only after the loop, which is still iterating over this set.
    files().clear();
}

// A reference to the live set, not a copy: it grows with each new file and is emptied by
// removeArmatureData, so do not call that while iterating over it.
const std::set<std::string>& loadedFiles() {
    return files();
}

}  // namespace BattleHelper
