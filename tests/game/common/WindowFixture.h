#pragma once

// Scenario cases on a clean test client: the repo's tables copied into a folder of the case (so a case can
// add the tables it needs), the registry rows of this area's windows, and this area's state reset on both
// ends.

#include "support/DataFolder.h"
#include "support/TestClient.h"

#include "app/global/PoolRegistry.h"
#include "app/global/helper/GlobalFunState.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UiTable.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/BarrageData.h"
#include "app/ui/common/CommonWindowIds.h"
#include "app/ui/common/SystemSettings.h"
#include "app/ui/knight/FormationStore.h"

#include "engine/ui/TouchInput.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

namespace common_testing {

inline void resetCommonState() {
    GlobalFun::resetHelperState();
    PoolRegistry::resetAll();
    SystemSettings::build();
}

// The rows this area's windows need in the window registry.
inline void addCommonRows() {
    const auto row = [](WindowId id, const char* className, std::int64_t layer, std::int64_t single) {
        UiRow entry;
        entry.defineid = static_cast<std::int64_t>(id);
        entry.ClassName = className;
        entry.IsSingle = single;
        entry.UiType = layer;
        entry.IsClose = 1;
        entry.UiName = className;
        UiTable::setRow(entry);
    };
    row(eUI::UI_Notice, "NoticeLayer", 4, 1);
    row(eUI::UI_Barrage, "BarrageUI", 3, 1);
    row(eUI::UI_SystemSetUp, "SystemSetUp", 3, 1);
    row(eUI::UI_SettingSahre, "SettingShareDetailUi", 4, 1);
}

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client = std::make_unique<TestClient>();
        tables_ = client->tempDir() / "tables";
        data_ = std::make_unique<DataFolder>(tables_);
        resetCommonState();
        addCommonRows();
    }

    void TearDown() override {
        resetCommonState();
        client.reset();
    }

    // Writes the case's table; one that the windows read already is read again.
    void table(std::string_view name, std::string_view json) { data_->table(name, json); }

    std::unique_ptr<TestClient> client;
    std::filesystem::path tables_;
    std::unique_ptr<DataFolder> data_;
};

}  // namespace common_testing
