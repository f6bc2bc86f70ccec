/*
 * Gives the day event tests a connected client and records what the modules announce. Handlers
 * registered in SetUp write red-point and top-button events into maps, which lit and button read
 * back, and tips are collected in a list. Tests feed server messages through push, which also
 * steps the client, and read reward popups with takeAwards. TearDown removes the handlers before
 * it destroys the client.
 */
#pragma once

// A client in the main scene with the opening event, daily-task and roulette modules loaded, on a fixed
// clock in the server's zone (Wednesday 30 December 2026, 13:00); reward popups and the windows of other
// features are probes. Server messages are pushed as the server would send them.

#include "support/ProbeWindow.h"
#include "support/TestClient.h"

#include "app/global/CoreHooks.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/TimeFormats.h"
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
#include <set>
#include <string>
#include <vector>

namespace dayevents {

// Server time (UTC+8): Wednesday 30 December 2026 at 13:00.
inline constexpr std::int64_t kWednesday = 1798606800;
inline constexpr std::int64_t kDaySeconds = 86400;

class DayEventsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client_ = std::make_unique<TestClient>();
        // The zone and the fixed clock are set before connecting, so whatever the connection and
        // the main scene derive from the time already uses them.
        GlobalFun::setServerUtcOffset(GlobalFun::kDefaultServerUtcOffset);
        engine::Clock::setFixed(static_cast<double>(kWednesday));
        client_->connectGameServer();
        client_->enterMainScene();
        PlayerData& player = PlayerData::get();
        player.level = 30;
        player.guid = "role-me";
        CoreHooks::get().isGuideLoaded = [] { return true; };
        CoreHooks::get().showTips = [this](const std::string& text) { tips_.push_back(text); };
        // A probe stands in for the real window and keeps the arguments it was opened with;
        // takeAwards depends on this for the reward popup.
        for (const WindowId probe : std::initializer_list<WindowId>{
                 eUI::UI_CommonAwardTips, eUI::UI_CHARGE, eUI::UI_ShopGoldNotEnough, eUI::UI_SevenDayChoiseUI,
                 eUI::UI_CommonUIShowTips}) {
            probeWindow(probe);
        }
        // The handlers capture this and are registered under this as owner. TearDown removes them
        // by the same owner, so a handler added here needs its removal there.
        EventManager::registEvent(
            EventHandler([this](const evt::UI_RED_POINT_OPEN& e) { lit_[keyOf(e.key)] = true; }), this);
        EventManager::registEvent(
            EventHandler([this](const evt::UI_RED_POINT_CLOSE& e) { lit_[keyOf(e.key)] = false; }), this);
        EventManager::registEvent(
            EventHandler([this](const evt::UPDATE_MAIN_TOPBTN& e) { buttons_[e.index] = e.visible; }), this);
        // Stepped after the handlers are in place, so announcements made during this step are
        // recorded.
        client_->step();
    }

    void TearDown() override {
        EventManager::removeObjectAllFunc(EVT::UI_RED_POINT_OPEN, this);
        EventManager::removeObjectAllFunc(EVT::UI_RED_POINT_CLOSE, this);
        EventManager::removeObjectAllFunc(EVT::UPDATE_MAIN_TOPBTN, this);
        client_.reset();
    }

    // The key is a variant of a window id and a RedPoint key. Both are reduced to an int, so lit_
    // needs a single map and tests pass a plain number for either kind.
    static int keyOf(const evt::RedPointKey& key) {
        if (const WindowId* id = std::get_if<WindowId>(&key)) {
            return static_cast<int>(*id);
        }
        return std::get<RedPoint::Key>(key);
    }

    template <engine::net::Schema S>
    void push(PacketId type, const S& msg) {
        // The step after the push lets queued work run, so a test can check the effects as soon as
        // this returns.
        client_->push(type, msg);
        client_->step();
    }

    // The rewards the last reward pop-up was opened with; empty when none is open. Closes it.
    std::vector<RewardEntry> takeAwards() {
        auto popup = client_->window<ProbeWindowUI>(eUI::UI_CommonAwardTips);
        if (!popup) {
            return {};
        }
        // The rewards are held by value before the popup is closed. getOr falls back to empty
        // arguments, which give an empty list.
        auto rewards = popup->opened.getOr<CommonAwardTips::Args>(0, {}).rewards;
        client_->close(eUI::UI_CommonAwardTips);
        client_->step();
        return rewards;
    }

    // An empty result means no event came for this key, while false means a close event did.
    // Comparing with false therefore demands that the point was really announced as closed.
    std::optional<bool> lit(int key) const {
        const auto found = lit_.find(key);
        return found == lit_.end() ? std::nullopt : std::optional<bool>(found->second);
    }
    std::optional<bool> button(int index) const {
        const auto found = buttons_.find(index);
        return found == buttons_.end() ? std::nullopt : std::optional<bool>(found->second);
    }

    std::unique_ptr<TestClient> client_;
    std::vector<std::string> tips_;
    // Holds the last announced state for each key; a later event overwrites the earlier one.
    std::map<int, bool> lit_;
    std::map<int, bool> buttons_;
};

}  // namespace dayevents
