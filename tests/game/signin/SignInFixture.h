#pragma once

// A client in the main scene with the activity centre's modules loaded and the activity list built (as the
// entry to the main scene builds it), on a fixed clock in the server's zone; floating tips are recorded and
// the windows of other features are probes. Replies are pushed as the server would send them; a page is
// asked for as the activity window asks (ACTIVITY_INITPANEL) and put under the scene.

#include "support/ProbeWindow.h"
#include "support/TestClient.h"

#include "app/global/CoreHooks.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/ActivityPagePacket.h"
#include "app/public/config/TextTable.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/activity/Activity.h"
#include "app/ui/activity/ActivityDataPool.h"

#include "engine/base/Clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace signintest {

// Server time (UTC+8): Wednesday 30 December 2026 at 13:00, day 3 of the server week.
inline constexpr std::int64_t kWednesday1300 = 1798606800;

inline pkt::SC_SignData signData(std::uint8_t normalDone, std::uint8_t normalNext, std::uint8_t highDone,
                                 std::uint8_t highNext, std::uint8_t charge = 1, std::uint8_t signtimes = 0) {
    pkt::SC_SignData data;
    data.list = {{1, normalDone, normalNext}, {2, highDone, highNext}};
    data.charge = charge;
    data.signtimes = signtimes;
    return data;
}

class SignInTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client_ = std::make_unique<TestClient>();
        GlobalFun::setServerUtcOffset(GlobalFun::kDefaultServerUtcOffset);
        engine::Clock::setFixed(static_cast<double>(kWednesday1300));
        client_->connectGameServer();
        client_->enterMainScene();
        PlayerData::reload();
        PlayerData& player = PlayerData::get();
        player.level = 60;
        player.guid = "role-me";
        CoreHooks::get().showTips = [this](const std::string& text) { tips_.push_back(text); };
        EventManager::registEvent(EVT::UI_SHOW, EventHandler([this](const EventArgs& args) {
                                      if (args.get<int>(0) == static_cast<int>(eUI::UI_CommonUIShowTips)) {
                                          tips_.push_back(client_->text("//Text_1"));
                                      }
                                  }),
                                  this);
        for (const WindowId probe : std::initializer_list<WindowId>{
                 eUI::UI_CommonAwardTips, eUI::UI_CHARGE, eUI::UI_XingMingReward, eUI::UI_CommonUIMsgBox}) {
            probeWindow(probe);
        }
        ActivityDataPool::get().clearActivityList();
        g_addActivityToList();
        client_->step();
    }

    void TearDown() override {
        EventManager::removeObjectAllFunc(EVT::UI_SHOW, this);
        EventManager::removeObjectAllFunc(EVT::ACTIVITY_ADDPANEL, this);
        client_.reset();
    }

    static void setVip(std::int64_t level) {
        PlayerData::get().vip = VipRecord{};
        PlayerData::get().vip->level = level;
    }

    template <engine::net::Schema S>
    void push(PacketId type, const S& msg) {
        client_->push(type, msg);
        client_->step();
    }

    // The page the registry hands the activity window for the kind, put under the scene; null when the kind
    // is not registered.
    template <class Page>
    std::shared_ptr<Page> openPage(ActivityType kind) {
        engine::Node::Ptr added;
        EventManager::registEvent(EVT::ACTIVITY_ADDPANEL,
                                  EventHandler([&added](const evt::ACTIVITY_ADDPANEL& e) { added = e.page; }),
                                  this);
        EventManager::sendEvent(evt::ACTIVITY_INITPANEL{toInt(kind)});
        EventManager::removeObjectAllFunc(EVT::ACTIVITY_ADDPANEL, this);
        if (!added) {
            return nullptr;
        }
        if (added->getParent() == nullptr) {
            client_->scene().addChild(added, 100000);
        }
        client_->step();
        return std::dynamic_pointer_cast<Page>(added);
    }

    // The rewards the last reward pop-up was opened with; empty when none is open. Closes it.
    std::vector<RewardEntry> takeAwards() {
        auto popup = client_->window<ProbeWindowUI>(eUI::UI_CommonAwardTips);
        if (!popup) {
            return {};
        }
        auto rewards = popup->opened.getOr<CommonAwardTips::Args>(0, {}).rewards;
        client_->close(eUI::UI_CommonAwardTips);
        client_->step();
        return rewards;
    }

    static bool tipOf(ActivityType kind) {
        const ActivityListEntry* entry = ActivityDataPool::get().findEntry(toInt(kind));
        return entry != nullptr && entry->tip;
    }
    static bool pending(ActivityType kind) {
        const auto& tips = ActivityDataPool::get().pendingTips();
        return std::find(tips.begin(), tips.end(), toInt(kind)) != tips.end();
    }
    std::string text(std::int64_t textId) const { return gamedata::getConsStr(textId); }
    bool tipShown(const std::string& shown) const {
        return std::find(tips_.begin(), tips_.end(), shown) != tips_.end();
    }
    static bool shown(const engine::Node* node) {
        for (const engine::Node* at = node; at != nullptr; at = at->getParent()) {
            if (!at->isVisible()) {
                return false;
            }
        }
        return node != nullptr;
    }
    // The node of that name under `root`, at any depth.
    static engine::Node* under(engine::Node& root, const std::string& name) {
        if (root.getName() == name) {
            return &root;
        }
        for (const auto& child : root.getChildren()) {
            if (engine::Node* found = under(*child, name)) {
                return found;
            }
        }
        return nullptr;
    }

    std::unique_ptr<TestClient> client_;
    std::vector<std::string> tips_;
};

}  // namespace signintest
