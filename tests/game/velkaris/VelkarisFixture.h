#pragma once

// A client in the main scene with the academy pass loaded, the server clock in UTC+8 and the device in UTC,
// on the sample pass tables (40 levels of 100 experience, stage rewards every 5 levels, big ones every 10).
// Floating tips, top buttons and red points are recorded from their events; the pass's main window, the
// reward popup, the recharge window and the not-enough window can be probes.

#include "support/ProbeWindow.h"
#include "support/TestClient.h"

#include "app/global/CoreHooks.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/TimeFormats.h"
#include "app/network/LoginMgr.h"
#include "app/public/PacketEnum.h"
#include "app/public/VelkarPacket.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/velkaris/VelkarisDataPool.h"
#include "app/ui/velkaris/VelkarisMsg.h"

#include "engine/base/Clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velkaristest {

// 2027-03-07 02:00 on the server (UTC+8); still 3-6 on the device (UTC).
inline constexpr std::int64_t kNow = 1'804'356'000;
inline constexpr std::int64_t kDay = 86400;

class VelkarisTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client_ = std::make_unique<TestClient>();
        GlobalFun::setServerUtcOffset(GlobalFun::kDefaultServerUtcOffset);
        engine::Clock::setUtcOffsetSeconds(0);
        engine::Clock::setFixed(static_cast<double>(kNow));
        client_->connectGameServer();
        client_->enterMainScene();
        PlayerData::reload();
        PlayerData::get().level = 60;
        LoginMgr::get().serverListPacket.userid = "u-7";
        LoginMgr::get().curSelectArea.name = "一区";
        CoreHooks::get().isGuideLoaded = [] { return true; };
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
        client_->step();
    }

    void TearDown() override {
        for (const EvtId id :
             {EVT::UI_SHOW, EVT::UPDATE_MAIN_TOPBTN, EVT::UI_RED_POINT_OPEN, EVT::UI_RED_POINT_CLOSE}) {
            EventManager::removeObjectAllFunc(id, this);
        }
        client_.reset();
        engine::Clock::resetUtcOffset();
    }

    VelkarisDataPool& pool() { return VelkarisDataPool::get(); }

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

    // A season that started a day ago: active for 30 days, shown 3 more.
    static pkt::SC_VelkarMain mainData(std::uint8_t lv, std::uint32_t exp, std::uint8_t senior = 0,
                                       std::vector<std::uint16_t> free = {},
                                       std::vector<std::uint16_t> badge = {}) {
        pkt::SC_VelkarMain main;
        main.starttime = static_cast<std::uint32_t>(kNow - kDay);
        main.encendtime = static_cast<std::uint32_t>(kNow + 29 * kDay);
        main.endtime = static_cast<std::uint32_t>(kNow + 32 * kDay);
        main.collegeindex = 1;
        main.lv = lv;
        main.exp = exp;
        main.senior = senior;
        main.ptreward = std::move(free);
        main.seniorreward = std::move(badge);
        return main;
    }
    static pkt::SC_VelkarOpen openRecord(std::uint8_t isopen, std::int64_t opentime = kNow - kDay) {
        return pkt::SC_VelkarOpen{isopen, static_cast<std::uint32_t>(opentime), 1};
    }

    std::vector<std::string> takeTips() {
        std::vector<std::string> taken;
        taken.swap(tips_);
        return taken;
    }
    std::optional<bool> topButton(int index) const {
        const auto found = topButtons_.find(index);
        return found == topButtons_.end() ? std::nullopt : std::optional<bool>(found->second);
    }
    std::optional<bool> red(WindowId window) const {
        const auto found = reds_.find(RedPoint::key(window));
        return found == reds_.end() ? std::nullopt : std::optional<bool>(found->second);
    }
    // The ids sent since the mark, in order, among the pass's requests.
    std::vector<PacketId> passRequestsSince(std::size_t mark) {
        std::vector<PacketId> sent;
        const std::vector<std::uint16_t> ids = client_->sentIds();
        for (std::size_t i = mark; i < ids.size(); ++i) {
            for (const PacketId type : {PktType::CS_VelkarMain, PktType::CS_VelkarTask,
                                        PktType::CS_VelkarShop, PktType::CS_VelkarOpen}) {
                if (ids[i] == packetId(type)) {
                    sent.push_back(type);
                }
            }
        }
        return sent;
    }

    std::unique_ptr<TestClient> client_;
    std::vector<std::string> tips_;
    std::map<int, bool> topButtons_;
    std::map<evt::RedPointKey, bool> reds_;
};

}  // namespace velkaristest
