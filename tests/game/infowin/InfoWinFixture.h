#pragma once

// Scenario cases for the info windows on a clean test client: the repo's tables copied into a folder of the
// case (a case writes the rows it needs over them), and a recording stand-in window in the registry for
// every window the info windows lead to, so that a case sees which window opened with which arguments.

#include "support/DataFolder.h"
#include "support/TestClient.h"

#include "app/global/EventManager.h"
#include "app/global/helper/GlobalFunState.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/UiTable.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/bag/BagWindowIds.h"
#include "app/ui/common/CommonWindowIds.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/TouchInput.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace infowin {

// What a stand-in window was opened with.
struct Opened {
    WindowId id;
    UIArgs args;
};

inline std::vector<Opened>& openedLog() {
    static std::vector<Opened> log;
    return log;
}

// Stands in for a window of another feature; records its id and arguments when added.
class RecordingUI : public GameUI {
  public:
    void init(const UIArgs& args) override { args_ = args; }
    void build() override { openedLog().push_back({id(), args_}); }

  private:
    UIArgs args_;
};

class InfoWinTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client = std::make_unique<TestClient>();
        tables_ = client->tempDir() / "tables";
        data_ = std::make_unique<DataFolder>(tables_);
        resetState();
        openedLog().clear();
        for (WindowId id : std::initializer_list<WindowId>{
                 eUI::UI_DropinfoAcquire, eUI::UI_DropinfoDropInfo, eUI::UI_CHAPTER, eUI::UI_Friend,
                 eUI::UI_BAGSELL, eUI::UI_RecoverMain, eUI::UI_CHECKPOINT, eUI::UI_TREASURESTORE}) {
            recordWindow(id);
        }
        client->enterMainScene();
    }

    void TearDown() override {
        resetState();
        openedLog().clear();
        client.reset();
    }

    static void resetState() {
        GlobalFun::resetHelperState();
        InventoryData::get().initData();
        PlayerData::get().reset();
    }

    // Replaces the window of the id by a recording stand-in, on layer 3 like the info windows.
    static void recordWindow(WindowId id, std::int64_t layer = 3) {
        UiRow row;
        row.defineid = static_cast<std::int64_t>(id);
        row.ClassName = "RecordingUI";
        row.IsSingle = 1;
        row.UiType = layer;
        row.UiName = "recording";
        UiTable::setRow(row);
    }

    // Writes a whole table of the case (read on first use).
    void table(std::string_view name, std::string_view json) { data_->table(name, json); }

    // The stand-in openings of a window id, oldest first.
    static std::vector<UIArgs> openings(WindowId id) {
        std::vector<UIArgs> found;
        for (const Opened& opened : openedLog()) {
            if (opened.id == id) {
                found.push_back(opened.args);
            }
        }
        return found;
    }

    // A node of the window's own tree by path ("Panel_page_2//Button_get"); null when missing.
    engine::Node* in(WindowId id, std::string_view path) {
        const auto window = client->window(id);
        return window ? engine::ui::findByName(window->frameNode.get(), path) : nullptr;
    }
    template <class T>
    T* in(WindowId id, std::string_view path) {
        return dynamic_cast<T*>(in(id, path));
    }
    // Presses the node through the touch path; false when it is missing or nothing took the touch.
    bool tapIn(WindowId id, std::string_view path) {
        engine::Node* node = in(id, path);
        if (node == nullptr) {
            ADD_FAILURE() << "no node " << path;
            return false;
        }
        return engine::ui::tap(*node);
    }
    std::string textIn(WindowId id, std::string_view path) {
        const auto* label = in<engine::ui::Text>(id, path);
        return label == nullptr ? "<missing " + std::string(path) + ">" : label->getString();
    }
    std::string imageIn(WindowId id, std::string_view path) {
        const auto* image = in<engine::ui::ImageView>(id, path);
        return image == nullptr ? "<missing " + std::string(path) + ">" : image->getRenderFile();
    }

    // Gives the player stacks of items of a kind (fragments and other stackables).
    static void giveStacks(std::vector<pkt::InventoryItem> items) {
        InventoryData::get().onRecvDataList("updateall", items);
    }

    std::unique_ptr<TestClient> client;
    std::filesystem::path tables_;
    std::unique_ptr<DataFolder> data_;
};

}  // namespace infowin
