#include "game/equipdev/EquipDevFixture.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace equipdevtest {

void EquipDevTest::mergeEquipment(std::string_view rows) {
    const std::filesystem::path path = data_->path() / "equipmentbase.json";
    nlohmann::json table = nlohmann::json::object();
    if (std::ifstream in(path); in) {
        table = nlohmann::json::parse(in);
    }
    const nlohmann::json added = nlohmann::json::parse(rows);
    for (const auto& [key, value] : added.items()) {
        table[key] = value;
    }
    data_->table("equipmentbase", table.dump());
}

}  // namespace equipdevtest
