#pragma once

// A client in the main scene with the mystery realm's modules loaded, on a fixed clock, level 60; the reward
// popup, the not-enough window, the message box and the game windows the hub opens are probes where a test
// needs them. Replies are pushed as the server would send them.

#include "support/ProbeWindow.h"
#include "support/TestClient.h"

#include "app/ModuleRegistry.h"
#include "app/global/CoreHooks.h"
#include "app/global/EventManager.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/CommonPacketQuiz.h"
#include "app/public/CommonPacketRuins.h"
#include "app/public/PacketEnum.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/LoginModule/PlayerData.h"
#include "app/ui/MainModule/MainCityEvents.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"

#include "engine/base/Clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mysterytest {

inline constexpr std::int64_t kNow = 1'798'606'800;

class MysteryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client_ = std::make_unique<TestClient>();
        GlobalFun::setServerUtcOffset(GlobalFun::kDefaultServerUtcOffset);
        engine::Clock::setFixed(static_cast<double>(kNow));
        client_->connectGameServer();
        for (const char* module : {"app/ui/LoginModule/Init", "app/ui/mystery/MysteryInit"}) {
            ModuleRegistry::require(module);
        }
        client_->enterMainScene();
        PlayerData::reload();
        PlayerData& player = PlayerData::get();
        player.level = 60;
        player.guid = "role-me";
        CoreHooks::get().isGuideLoaded = [] { return true; };
        CoreHooks::get().showTips = [this](const std::string& text) { tips_.push_back(text); };
        EventManager::registEvent(EventHandler([this](const evt::UPDATE_MAIN_TOPBTN& button) {
                                      topButtons_[button.index] = button.visible;
                                  }),
                                  this);
        EventManager::registEvent(
            EventHandler([this](const evt::UI_RED_POINT_OPEN& red) { reds_[red.key] = true; }), this);
        EventManager::registEvent(
            EventHandler([this](const evt::UI_RED_POINT_CLOSE& red) { reds_[red.key] = false; }), this);
        EventManager::registEvent(EVT::UI_SHOW, EventHandler([this](const EventArgs& args) {
                                      if (args.get<int>(0) == static_cast<int>(eUI::UI_CommonUIShowTips)) {
                                          tips_.push_back(client_->text("//Text_1"));
                                      }
                                  }),
                                  this);
        for (const eUI probe :
             {eUI::UI_CommonAwardTips, eUI::UI_ShopGoldNotEnough, eUI::UI_HELP, eUI::UI_DropinfoAcquire}) {
            probeWindow(probe);
        }
        EventManager::sendEvent(EVT::ENTER_MAIN);
        client_->step();
    }

    void TearDown() override {
        EventManager::removeObjectAllFunc(EVT::UI_SHOW, this);
        EventManager::removeObjectAllFunc(EVT::UPDATE_MAIN_TOPBTN, this);
        EventManager::removeObjectAllFunc(EVT::UI_RED_POINT_OPEN, this);
        EventManager::removeObjectAllFunc(EVT::UI_RED_POINT_CLOSE, this);
        client_.reset();
    }

    template <engine::net::Schema S>
    void push(PktType type, const S& msg) {
        client_->push(type, msg);
        client_->step();
    }

    void clearCover() {
        client_->close(eUI::UI_WAITINGLAYER);
        client_->close(eUI::UI_CommonUIShowTips);
        client_->step();
    }

    std::optional<bool> topButton(int index) const {
        const auto found = topButtons_.find(index);
        return found == topButtons_.end() ? std::nullopt : std::optional<bool>(found->second);
    }
    std::optional<bool> red(const evt::RedPointKey& key) const {
        const auto found = reds_.find(key);
        return found == reds_.end() ? std::nullopt : std::optional<bool>(found->second);
    }

    // The rewards of the open reward popup, which is then closed; nothing when none is open.
    std::optional<std::vector<RewardEntry>> takePopup() {
        const auto probe = client_->window<ProbeWindowUI>(eUI::UI_CommonAwardTips);
        if (!probe) {
            return std::nullopt;
        }
        std::vector<RewardEntry> rewards;
        if (!probe->opened.empty()) {
            rewards = probe->opened.get<CommonAwardTips::Args>(0).rewards;
        }
        client_->close(eUI::UI_CommonAwardTips);
        client_->step();
        return rewards;
    }

    static pkt::SC_GetPubInfo pubInfo(std::int32_t play, std::int32_t claim) {
        pkt::SC_GetPubInfo info;
        info.EndDate = play;
        info.EncendTime = claim;
        return info;
    }
    static pkt::SC_YHZJ_OpenDlg wellInfo(std::int32_t play, std::int32_t claim) {
        pkt::SC_YHZJ_OpenDlg info;
        info.endtime = play;
        info.encendtime = claim;
        for (std::uint8_t id = 1; id <= 6; ++id) {
            info.CrystalList.push_back({id, static_cast<std::uint8_t>(id == 1 ? 1 : 0), 0, 1, 0});
        }
        return info;
    }

    std::unique_ptr<TestClient> client_;
    std::vector<std::string> tips_;

  private:
    std::map<int, bool> topButtons_;
    std::map<evt::RedPointKey, bool> reds_;
};

}  // namespace mysterytest
