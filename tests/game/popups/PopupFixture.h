#pragma once

// Scenario cases on a clean test client in the main scene, connected to the game server, over a copy of the
// repo's tables in a folder of the case (so a case can write the rows it needs), with the popups' own state
// reset on both ends and their modules loaded.

#include "support/DataFolder.h"
#include "support/TestClient.h"

#include "app/ModuleRegistry.h"
#include "app/global/PoolRegistry.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/bagsystem/ItemLoader.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/arena/CheckLineupDataPool.h"
#include "app/ui/knight/AttrTips.h"
#include "app/ui/knight/FormationStore.h"
#include "app/ui/knight/ItemTempMgr.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchInput.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

namespace popups_testing {

inline void resetPopupState() {
    AttrTips::removeUiWidget();
}

class PopupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client = std::make_unique<TestClient>();
        tables_ = client->tempDir() / "tables";
        data_ = std::make_unique<DataFolder>(tables_);
        client->enterMainScene();
        client->connectGameServer();
    }

    void TearDown() override {
        resetPopupState();
        client.reset();
    }

    // Writes `<name>.json` of the case; call before the table is first read.
    void table(std::string_view name, std::string_view json) { data_->table(name, json); }

    engine::ui::Text* label(std::string_view path) {
        return dynamic_cast<engine::ui::Text*>(client->find(path));
    }
    engine::ui::ImageView* image(std::string_view path) {
        return dynamic_cast<engine::ui::ImageView*>(client->find(path));
    }
    // The texture an image shows; "" when the image is missing.
    std::string texture(std::string_view path) {
        const engine::ui::ImageView* found = image(path);
        return found != nullptr ? found->getRenderFile() : "";
    }

    std::unique_ptr<TestClient> client;
    std::filesystem::path tables_;
    std::unique_ptr<DataFolder> data_;
};

inline engine::Color4B rgba(int r, int g, int b) {
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b), 255};
}

}  // namespace popups_testing
