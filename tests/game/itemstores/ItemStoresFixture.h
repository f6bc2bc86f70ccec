#pragma once

// A clean client on the sample tables, in the main scene with the inventory's handlers, whose floating tips
// are kept for the case to read. Cases fill the bag through the list messages as the server would.

#include "support/TestClient.h"

#include "app/global/CoreHooks.h"
#include "app/public/BagPacket.h"
#include "app/public/InventoryPacket.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/bag/InventoryMsg.h"
#include "app/ui/bag/InventoryReactions.h"

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/TouchInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ItemStoresTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client = std::make_unique<TestClient>();
        client->enterMainScene();
        client->connectGameServer();
        InventoryReactions::install();
        CoreHooks::get().showTips = [this](const std::string& text) { tips.push_back(text); };
        BagServices::get().showTips = [this](const std::string& text) { tips.push_back(text); };
    }
    void TearDown() override { client.reset(); }

    void giveStacks(std::vector<pkt::InventoryItem> items) {
        client->push(PktType::S2C_InventoryList, pkt::SC_InventoryList{"updateall", std::move(items)});
    }
    void giveHeroes(std::vector<pkt::InventoryPartner> heroes) {
        client->push(PktType::S2C_InventoryPartnerList,
                     pkt::SC_InventoryPartnerList{"updateall", std::move(heroes)});
    }
    // The first widget of the name in the window that shows on screen (row templates and recycled cells keep
    // hidden copies of every name); null when none shows.
    engine::Node* shown(WindowId window, std::string_view name) {
        const auto ui = client->window(window);
        if (!ui) {
            return nullptr;
        }
        for (engine::Node* node : engine::ui::findAllByName(ui->frameNode.get(), name)) {
            if (node->isVisibleInTree()) {
                return node;
            }
        }
        return nullptr;
    }
    bool tapShown(WindowId window, std::string_view name) {
        engine::Node* node = shown(window, name);
        return node != nullptr && engine::ui::tap(*node);
    }
    bool tipped(const std::string& text) const {
        return std::find(tips.begin(), tips.end(), text) != tips.end();
    }

    std::unique_ptr<TestClient> client;
    std::vector<std::string> tips;
};
