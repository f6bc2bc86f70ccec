/*
 * Sets up a logged-in client on a fixed clock, replaces the windows named by probed() with probes,
 * and gives suites helpers to feed replies and observe the result. A test builds a packet with
 * landList or landDetail, hands it to reply, which also advances the client one step, and then
 * checks widgets, sent packets, tips or event counts. Handlers are registered under the fixture's
 * own pointer and write into its members, so TearDown has to remove them before the object goes
 * away.
 */
#pragma once

// A client in the main scene with the training lands' module loaded, on a fixed clock, level 60. The lands'
// own windows are probes (they are opened by id only); the land-list and land-detail replies are built here.

#include "support/ProbeWindow.h"
#include "support/TestClient.h"

#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/JinDiPacket.h"
#include "app/public/PacketEnum.h"
#include "app/public/WanFaPackets.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/jindixiulian/JinDiData.h"
#include "app/ui/jindixiulian/JinDiEvents.h"
#include "app/ui/jindixiulian/JindixiulianWindowIds.h"

#include "engine/base/Clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace jinditest {

inline constexpr std::int64_t kNow = 1'798'606'800;

// The defaults describe an open, conquered, idle land. A lefttime of -1 means idle, 0 means
// finished and a positive value is the seconds still to train, so {1, 1, 3600} is a land with an
// hour to go.
struct LandSetup {
    std::uint8_t open = 1;
    std::uint8_t gain = 1;
    std::int32_t lefttime = -1;
    std::string planned{};
    std::uint8_t skilllevel = 0;
};

inline pkt::SC_OpenJdxl landList(const std::vector<LandSetup>& setups, std::uint32_t totaltime = 0,
                                 std::uint8_t openui = 1, std::uint32_t friendtimes = 3,
                                 std::uint8_t times = 2) {
    pkt::SC_OpenJdxl reply;
    reply.friendtimes = friendtimes;
    reply.openui = openui;
    reply.totaltime = totaltime;
    reply.times = times;
    for (const LandSetup& setup : setups) {
        pkt::LandInfo land;
        // Ids follow the position in the list and start at 1. The size is read before the push, so
        // the first setup becomes land 1.
        land.landid = static_cast<std::uint8_t>(reply.landlist.size() + 1);
        land.open = setup.open;
        land.gain = setup.gain;
        land.lefttime = setup.lefttime;
        // A land without a planned hero gets zeros in the rest of its record too, so the record is
        // either wholly empty or wholly filled.
        land.record = {setup.planned, setup.planned.empty() ? std::uint8_t{0} : std::uint8_t{2},
                       setup.planned.empty() ? std::uint8_t{0} : std::uint8_t{3}};
        land.skilllevel = setup.skilllevel;
        land.times = 1;
        reply.landlist.push_back(land);
    }
    return reply;
}

inline pkt::SC_OpenJdxlLand landDetail(std::uint8_t landId, std::int32_t lefttime,
                                       const std::string& hero = "", std::uint32_t totaltime = 0) {
    pkt::SC_OpenJdxlLand detail;
    detail.landid = landId;
    detail.lefttime = lefttime;
    detail.guid = hero;
    detail.timetype = 3;
    detail.totaltime = totaltime;
    return detail;
}

class JinDiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client_ = std::make_unique<TestClient>();
        GlobalFun::setServerUtcOffset(GlobalFun::kDefaultServerUtcOffset);
        // The clock is fixed before the client connects, so whatever the login and the main scene
        // read from it is already kNow.
        engine::Clock::setFixed(static_cast<double>(kNow));
        client_->connectGameServer();
        client_->enterMainScene();
        PlayerData::reload();
        PlayerData& player = PlayerData::get();
        // These fields are written after reload so that it cannot overwrite them. The guid matters
        // to suites that open the player's own lands by passing "role-me".
        player.level = 60;
        player.guid = "role-me";
        player.name = "我自己";
        // probed() is virtual and is called from SetUp, not from a constructor, so a derived
        // suite's override takes effect.
        for (const WindowId probe : probed()) {
            probeWindow(probe);
        }
        // The tip's text is copied when the tip shows, so tipped() can still find it after the tip
        // has closed or another has taken its place.
        EventManager::registEvent(EVT::UI_SHOW, EventHandler([this](const EventArgs& args) {
                                      if (args.get<int>(0) == static_cast<int>(eUI::UI_CommonUIShowTips)) {
                                          tips_.push_back(client_->text("//Text_1"));
                                      }
                                  }),
                                  this);
        client_->step();
    }

    void TearDown() override {
        EventManager::removeObjectAllFunc(EVT::UI_SHOW, this);
        // The handlers made by count() refer to a counter inside this object, so an event passed
        // to count() has to be listed here to be unregistered with the rest.
        for (const EvtId event :
             {EVT::JIN_DI_MAIN_UPDATE, EVT::START_XIU_LIAN_ANIMATION, EVT::JIN_DI_ONE_KEY_RESULT,
              EVT::JINDI_CLOSE_FRIENDLIST, EVT::JIN_DI_SKILL_GET_DATA, EVT::TEQUAN_JIANTIME_BACK,
              EVT::JDXL_SHOW_SHOUHUO_BUTTON}) {
            EventManager::removeObjectAllFunc(event, this);
        }
        client_.reset();
    }

    // The windows that only record how they were opened; a suite of a window's own leaves that one real.
    virtual std::vector<WindowId> probed() const {
        return {eUI::UI_JinDiMainUI,     eUI::UI_JinDiXunLuoUI,    eUI::UI_XunLuoStateUI,
                eUI::UI_XunLuoRewardUI,  eUI::UI_FriendJinDlistUI, eUI::UI_AddFirendTips,
                eUI::UI_CommonAwardTips, eUI::UI_JinDiChallengeUI, eUI::UI_JinDiOneKey,
                eUI::UI_JINDI_SKILL};
    }

    // Counts the sends of an event from now on.
    int& count(EvtId event) {
        // References into a std::map stay valid when other keys are added, so the handler and the
        // caller can both keep this one while further events are counted. A new counter starts at
        // zero.
        int& counter = counts_[static_cast<int>(event)];
        EventManager::registEvent(event, EventHandler([&counter](const EventArgs&) { ++counter; }), this);
        return counter;
    }

    template <engine::net::Schema S>
    void reply(PacketId type, const S& msg) {
        client_->push(type, msg);
        client_->step();
    }

    // Closes the waiting layer and the tip so that the next tap reaches the window beneath. The
    // texts in tips_ are kept.
    void clearCover() {
        client_->close(eUI::UI_WAITINGLAYER);
        client_->close(eUI::UI_CommonUIShowTips);
        client_->step();
    }

    // Whether a floating tip showed the text.
    bool tipped(const std::string& text) const {
        return std::find(tips_.begin(), tips_.end(), text) != tips_.end();
    }
    // Whether the widget exists and shows.
    bool shows(const std::string& name) {
        // A missing widget counts as not shown, so a misspelled name would satisfy a check that
        // something is hidden.
        engine::Node* node = client_->find("//" + name);
        return node != nullptr && node->isVisible();
    }

    std::unique_ptr<TestClient> client_;
    std::vector<std::string> tips_;

  private:
    std::map<int, int> counts_;
};

}  // namespace jinditest
