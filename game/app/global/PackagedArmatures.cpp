/*
 * Registers armature files with the engine's animation cache, asking the cache itself each time
 * about the packaged file, so no flag kept here can go stale when the cache is emptied.
 */
#include "app/global/PackagedArmatures.h"

#include "engine/armature/ArmatureData.h"
#include "engine/platform/FileUtils.h"

namespace PackagedArmatures {

void require() {
    auto& store = engine::ArmatureDataManager::get();
    const std::string file(kFile);
    if (!store.isFileRegistered(file)) {
        store.addArmatureFileInfo(file);
    }
}

void addFile(const std::string& path) {
    require();
    const std::string fullPath = engine::FileUtils::get().fullPathForFilename(path);
    if (!fullPath.empty()) {
        engine::ArmatureDataManager::get().addArmatureFileInfo(fullPath);
    }
}

}  // namespace PackagedArmatures
