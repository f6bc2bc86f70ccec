#include "support/DataFolder.h"
#include "engine/base/SourceRoot.h"

#include "app/public/config/GameDataLoader.h"

#include <fstream>
#include <string>
#include <utility>

DataFolder::DataFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
    for (const auto& entry : std::filesystem::directory_iterator(std::string(HG_SOURCE_ROOT) + "/data")) {
        if (entry.path().extension() == ".json") {
            std::filesystem::copy_file(entry.path(), folder_ / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
    gamedata::loader().setDataFolder(folder_.string() + "/");
}

void DataFolder::table(std::string_view name, std::string_view json) const {
    std::ofstream(folder_ / (std::string(name) + ".json"), std::ios::binary | std::ios::trunc) << json;
    if (gamedata::loader().isLoaded(name)) {
        gamedata::loader().reloadConfig(name);
    }
}
