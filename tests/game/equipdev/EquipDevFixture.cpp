/*
 * Merges a test's own rows into the fixture's copied equipmentbase table.
 */
#include "game/equipdev/EquipDevFixture.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace equipdevtest {

void EquipDevTest::mergeEquipment(std::string_view rows) {
    data_->merge("equipmentbase", rows);
}

}  // namespace equipdevtest
