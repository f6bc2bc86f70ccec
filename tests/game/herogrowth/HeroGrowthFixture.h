/*
 * Drives the growth windows through a test client, with server messages as input and the node tree
 * or recorded window arguments as output. SetUp has a fixed order: the client gives the folder for
 * the tables, the main scene is entered, the records are reset, and the probes are in place before
 * the first hero arrives. The helpers that push a message also step the client, so a case can read
 * the result at once. The node helpers answer for a missing node instead of crashing.
 */
#pragma once

// A client in the main scene with the inventory and promotion-talent messages loaded, one hero in the
// inventory and probes in place of the tip and item-source windows.

#include "support/DataFolder.h"
#include "support/ProbeWindow.h"
#include "support/TestClient.h"

#include "app/global/CoreHooks.h"
#include "app/global/EventManager.h"
#include "app/public/BagPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonUIShowTips.h"
#include "app/ui/helper/GlobalFunLayout.h"

#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include <memory>
#include <string>
#include <vector>

// Hero qualities (`color`) the deification rules tell apart, and the sample fragment item.
inline constexpr std::int64_t kOrangeQuality = 5;
inline constexpr std::int64_t kRedQuality = 6;
inline constexpr std::uint32_t kFragmentItem = 49501;

namespace herogrowthtest {

inline constexpr std::uint32_t kHeroKind = 21001;  // orange, talent tree 1
inline constexpr std::uint32_t kTalentStone = 40352;

class HeroGrowthTest : public ::testing::Test {
  public:
    void SetUp() override {
        client_ = std::make_unique<TestClient>();
        data_ = std::make_unique<DataFolder>(client_->tempDir() / "growth-data");
        client_->connectGameServer();
        client_->enterMainScene();
        InventoryData::get().initData();
        PlayerData::reload();
        // Any code that asks this hook is told that the guide is loaded, so no case has to load
        // it.
        CoreHooks::get().isGuideLoaded = [] { return true; };
        // The probes keep the arguments they were opened with. takeTip depends on this, since it
        // reads the tip's text from them and not from a label.
        for (const WindowId probe :
             std::initializer_list<WindowId>{eUI::UI_CommonUIShowTips, eUI::UI_DropinfoAcquire}) {
            probeWindow(probe);
        }
        heroes({hero({})});
        client_->step();
    }
    // Members are destroyed in reverse order, which would remove the data folder first. The reset
    // ends the client while the folder object still exists.
    void TearDown() override { client_.reset(); }

    // The uuid is the same in each record built here, so pushing a changed record describes the
    // same hero again and not a second one.
    static pkt::InventoryPartner hero(std::vector<pkt::TalentData> talents) {
        pkt::InventoryPartner record;
        record.uuid = "hero-1";
        record.defineid = kHeroKind;
        record.level = 100;
        record.tmlevel = 1;
        record.talentlist = std::move(talents);
        return record;
    }
    // The operate word tells the client what kind of change the list brings. Cases pass others,
    // such as "jxlevelup", to start what follows that reply.
    void heroes(std::vector<pkt::InventoryPartner> list, const std::string& operate = "updateall") {
        pkt::SC_InventoryPartnerList message;
        message.operate = operate;
        message.items = std::move(list);
        client_->push(PktType::S2C_InventoryPartnerList, message);
        client_->step();
    }
    void holdItems(std::uint32_t defineid, std::uint32_t count) {
        pkt::SC_InventoryList patch;
        patch.operate = "updateone";
        patch.items = {{defineid, count, 0}};
        client_->push(PktType::S2C_InventoryList, patch);
        client_->step();
    }
    // Reading a tip also closes it, so a second call gives an empty text unless a new tip has
    // come. An empty result therefore proves that the last action showed none.
    std::string takeTip() {
        const auto window = client_->window<ProbeWindowUI>(eUI::UI_CommonUIShowTips);
        if (!window) {
            return "";
        }
        const std::string text = window->opened.get<CommonUIShowTips::Args>(0).text;
        client_->close(eUI::UI_CommonUIShowTips);
        client_->step();
        return text;
    }
    // A missing node, or one that is not a text, gives "<missing>", which cannot be confused with
    // a label that is empty.
    std::string text(std::string_view path) {
        auto* label = dynamic_cast<engine::ui::Text*>(client_->find(path));
        return label == nullptr ? "<missing>" : label->getString();
    }
    // A missing node counts as hidden. A check for false passes on a misspelt path too, so it is
    // worth pairing with a check for true on the same path.
    bool shownNode(std::string_view path) {
        engine::Node* node = client_->find(path);
        return node != nullptr && node->isVisible();
    }
    bool touchable(std::string_view path) {
        auto* widget = dynamic_cast<engine::ui::Widget*>(client_->find(path));
        return widget != nullptr && widget->isTouchEnabled();
    }

    // Writes a table of the case over the sample one.
    void table(std::string_view name, std::string_view json) { data_->table(name, json); }
    // Adds or replaces rows of the sample table.
    void merge(std::string_view name, std::string_view rows) { data_->merge(name, rows); }

    TestClient& client() { return *client_; }

  private:
    std::unique_ptr<TestClient> client_;
    std::unique_ptr<DataFolder> data_;
};

}  // namespace herogrowthtest
