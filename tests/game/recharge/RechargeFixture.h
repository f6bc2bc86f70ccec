/*
 * Gives the recharge tests a running client and a record of what the promotions signal to the main
 * scene. SetUp connects the client, enters the main scene and hooks handlers that write button and
 * red-point events into two maps, and tips into a list. A test then pushes a server message, which
 * also steps the client, and reads the effect through topButton, red, tips_ or takePopup. The maps
 * keep the latest value per key until forgetSignals empties them, so a test clears them before
 * checking that a message signals nothing. TearDown removes the event handlers before it destroys
 * the client.
 */
#pragma once

// A client in the main scene with the recharge promotions' modules loaded, on a fixed clock, level 60; the
// reward popup, the recharge window and the not-enough window are probes. Replies and pushes are sent as
// the server would; top buttons and red points are recorded from their events.

#include "support/ProbeWindow.h"
#include "support/TestClient.h"

#include "app/global/CoreHooks.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/PacketEnum.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"

#include "engine/base/Clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rechargetest {

inline constexpr std::int64_t kNow = 1'798'606'800;

class RechargeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client_ = std::make_unique<TestClient>();
        GlobalFun::setServerUtcOffset(GlobalFun::kDefaultServerUtcOffset);
        engine::Clock::setFixed(static_cast<double>(kNow));
        client_->connectGameServer();
        client_->enterMainScene();
        PlayerData::reload();
        PlayerData& player = PlayerData::get();
        // Set after reload, which would otherwise be free to replace these values.
        player.level = 60;
        player.guid = "role-me";
        CoreHooks::get().isGuideLoaded = [] { return true; };
        CoreHooks::get().showTips = [this](const std::string& text) { tips_.push_back(text); };
        EventManager::registEvent(EventHandler([this](const evt::UPDATE_MAIN_TOPBTN& button) {
                                      topButtons_[button.index] = button.visible;
                                  }),
                                  this);
        // Open and close are separate events feeding one map, so the later of the two decides what
        // red returns.
        EventManager::registEvent(
            EventHandler([this](const evt::UI_RED_POINT_OPEN& red) { redPoint(red.key, true); }), this);
        EventManager::registEvent(
            EventHandler([this](const evt::UI_RED_POINT_CLOSE& red) { redPoint(red.key, false); }), this);
        // Floating tips open their window directly.
        EventManager::registEvent(EVT::UI_SHOW, EventHandler([this](const EventArgs& args) {
                                      // UI_SHOW is raised for other windows too, so the id is
                                      // compared before the tip's text is read from the layout.
                                      if (args.get<int>(0) == static_cast<int>(eUI::UI_CommonUIShowTips)) {
                                          tips_.push_back(client_->text("//Text_1"));
                                      }
                                  }),
                                  this);
        for (const WindowId probe : std::initializer_list<WindowId>{eUI::UI_CommonAwardTips, eUI::UI_CHARGE,
                                                                    eUI::UI_ShopGoldNotEnough,
                                                                    eUI::UI_CommonUIMsgBox, eUI::UI_HELP}) {
            probeWindow(probe);
        }
        client_->step();
    }

    void TearDown() override {
        // The handlers capture this and were registered with it as owner. They go first, so that
        // events raised while the client shuts down do not reach a fixture being taken apart.
        EventManager::removeObjectAllFunc(EVT::UI_SHOW, this);
        EventManager::removeObjectAllFunc(EVT::UPDATE_MAIN_TOPBTN, this);
        EventManager::removeObjectAllFunc(EVT::UI_RED_POINT_OPEN, this);
        EventManager::removeObjectAllFunc(EVT::UI_RED_POINT_CLOSE, this);
        client_.reset();
    }

    template <engine::net::Schema S>
    void push(PacketId type, const S& msg) {
        client_->push(type, msg);
        client_->step();
    }

    // The waiting layer and floating tips would take the taps meant for the window under them.
    void clearCover() {
        client_->close(eUI::UI_WAITINGLAYER);
        client_->close(eUI::UI_CommonUIShowTips);
        client_->step();
    }

    // An empty result means no event for this button since the start or the last forgetSignals,
    // which is different from false, an event that hid it.
    std::optional<bool> topButton(int index) const {
        const auto found = topButtons_.find(index);
        return found == topButtons_.end() ? std::nullopt : std::optional<bool>(found->second);
    }
    // Tells "never signalled" (empty) from "switched off" (false), as topButton does.
    std::optional<bool> red(const evt::RedPointKey& key) const {
        const auto found = reds_.find(key);
        return found == reds_.end() ? std::nullopt : std::optional<bool>(found->second);
    }
    void forgetSignals() {
        topButtons_.clear();
        reds_.clear();
    }

    // The rewards of the open reward popup, which is then closed; nothing when none is open.
    std::optional<std::vector<RewardEntry>> takePopup() {
        // No popup gives nullopt, while a popup opened without arguments gives an empty list, so a
        // test can tell a missing popup from one with no rewards.
        const auto probe = client_->window<ProbeWindowUI>(eUI::UI_CommonAwardTips);
        if (!probe) {
            return std::nullopt;
        }
        std::vector<RewardEntry> rewards;
        if (!probe->opened.empty()) {
            // Copies the rewards out before the window that holds them is closed.
            rewards = probe->opened.get<CommonAwardTips::Args>(0).rewards;
        }
        client_->close(eUI::UI_CommonAwardTips);
        client_->step();
        return rewards;
    }

    std::unique_ptr<TestClient> client_;
    // Texts from the showTips hook and from the floating tip window, in order of arrival;
    // forgetSignals does not clear it.
    std::vector<std::string> tips_;

  private:
    void redPoint(const evt::RedPointKey& key, bool on) { reds_[key] = on; }

    std::map<int, bool> topButtons_;
    std::map<evt::RedPointKey, bool> reds_;
};

}  // namespace rechargetest
