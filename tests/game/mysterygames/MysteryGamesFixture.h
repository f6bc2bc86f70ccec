/*
 * Gives the explore and match tests a running client, a way to feed it packets and recorders to
 * read afterwards. SetUp settles time and player first, then registers the recorders and probes,
 * and ends with one step. A test calls push, which delivers a packet and steps once, and then
 * reads red, ticks_ or takePopup. TearDown takes the recorders off before the client goes, since
 * the event manager is static and its handlers hold this.
 */
#pragma once

// A client in the main scene with the explore and match games loaded, on a fixed clock, level 60; the hub,
// the rank windows, the reward popup and the not-enough window are probes. Replies are pushed as the server
// would send them; the hub's red-point reports and countdown ticks are recorded from their events.

#include "support/ProbeWindow.h"
#include "support/TestClient.h"

#include "app/global/CoreHooks.h"
#include "app/global/EventManager.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/PacketEnum.h"
#include "app/public/config/GameDataLoader.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MsgBoxMgr/CommonAwardTips.h"
#include "app/ui/mystery/MysteryEvents.h"
#include "app/ui/mystery/MysteryWindowIds.h"

#include "engine/base/Clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mysterygamestest {

inline constexpr std::int64_t kNow = 1'798'606'800;

class MysteryGamesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client_ = std::make_unique<TestClient>();
        GlobalFun::setServerUtcOffset(GlobalFun::kDefaultServerUtcOffset);
        // Set before the client connects, so that nothing done on connecting depends on the
        // machine's clock.
        engine::Clock::setFixed(static_cast<double>(kNow));
        client_->connectGameServer();
        client_->enterMainScene();
        PlayerData::reload();
        // Taken after the reload, so that the values below are written to the reloaded data and
        // not overwritten by it.
        PlayerData& player = PlayerData::get();
        // The explore red point needs this level: the lap reward test drops to 59 and expects the
        // point to stay off.
        player.level = 60;
        player.guid = "role-me";
        player.name = "Vashtor";
        CoreHooks::get().isGuideLoaded = [] { return true; };
        // Keeps the last report for each entry, while the countdown handler below counts its
        // events, so a test can ask both for a state and for how often something ticked.
        EventManager::registEvent(EVT::MYSTERY_MAINSHOWRED, EventHandler([this](const EventArgs& args) {
                                      reds_[args.get<int>(0)] = args.get<bool>(1);
                                  }),
                                  this);
        EventManager::registEvent(EVT::MYSTERY_MAINUPDATECD,
                                  EventHandler([this](const EventArgs& args) { ++ticks_[args.get<int>(0)]; }),
                                  this);
        EventManager::registEvent(EVT::MYSTERY_MAINUPDATEINFO,
                                  EventHandler([this](const EventArgs&) { ++hubUpdates_; }), this);
        for (const WindowId probe : std::initializer_list<WindowId>{
                 eUI::UI_CommonAwardTips, eUI::UI_ShopGoldNotEnough, eUI::UI_MysteryMain, eUI::UI_MysterRank,
                 eUI::UI_MysterEndReward, eUI::UI_HELP}) {
            probeWindow(probe);
        }
        client_->step();
    }

    void TearDown() override {
        // Removal goes by owner, so handlers that a test registers with this for the same events
        // go too; those for other events have to be removed by the test.
        for (const EvtId event :
             {EVT::MYSTERY_MAINSHOWRED, EVT::MYSTERY_MAINUPDATECD, EVT::MYSTERY_MAINUPDATEINFO}) {
            EventManager::removeObjectAllFunc(event, this);
        }
        client_.reset();
    }

    // The step after the push lets windows opened by the reply appear, so a test can look for them
    // straight away.
    template <engine::net::Schema S>
    void push(PacketId type, const S& msg) {
        client_->push(type, msg);
        client_->step();
    }

    // Closes the waiting layer and the tip window, which would otherwise lie over the window under
    // test.
    void clearCover() {
        client_->close(eUI::UI_WAITINGLAYER);
        client_->close(eUI::UI_CommonUIShowTips);
        client_->step();
    }

    // This is the purse rolls are paid from: with 199 in it a ten-roll is refused, with 200 it
    // goes out.
    void setCoupons(double amount) { PlayerData::get().MoneyBag[RewardType::unbind] = amount; }

    // Nothing means that the entry was never reported, which is not the same as a report of false.
    std::optional<bool> red(int entry) const {
        const auto found = reds_.find(entry);
        return found == reds_.end() ? std::nullopt : std::optional<bool>(found->second);
    }

    // The rewards of the open reward popup, which is then closed; nothing when none is open.
    std::optional<std::vector<RewardEntry>> takePopup() {
        const auto probe = client_->window<ProbeWindowUI>(eUI::UI_CommonAwardTips);
        // No popup gives nothing, whereas a popup opened without recorded arguments gives an empty
        // list.
        if (!probe) {
            return std::nullopt;
        }
        std::vector<RewardEntry> rewards;
        if (!probe->opened.empty()) {
            rewards = probe->opened.get<CommonAwardTips::Args>(0).rewards;
        }
        // Closed after reading, so that the next call sees only a popup opened since then.
        client_->close(eUI::UI_CommonAwardTips);
        client_->step();
        return rewards;
    }

    // Two rank bands: place 1 and places 2 to 100, with the explore and match lists.
    void writeRankRewards() {
        const std::filesystem::path folder = client_->tempDir() / "mysterydata";
        std::filesystem::create_directories(folder);
        gamedata::loader().setUpdateDataFolder(folder.string());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before reloadConfig reads it. Within a band, key 1 holds the explore lists
        // and key 2 the match lists. The explore rank test, at place 1 in both rankings, gets 30
        // of 40063 from the first inner list and 3 of 40370 from the second.
        std::ofstream(folder / "qzmzsortenc.json") << (R"({"1": {"defineid": 1, "min": 1, "max": 1,
                     "1": {"1": [{"enctype": 4, "id": 40063, "num": 30}], "2": [{"enctype": 4, "id": 40370, "num": 3}]},
                     "2": {"1": [{"enctype": 4, "id": 40063, "num": 50}, {"enctype": 4, "id": 40004, "num": 500},
                                 {"enctype": 4, "id": 40370, "num": 5}],
                           "2": [{"enctype": 4, "id": 40370, "num": 9}, {"enctype": 4, "id": 40004, "num": 900},
                                 {"enctype": 4, "id": 40063, "num": 90}]}},
                "2": {"defineid": 2, "min": 2, "max": 100,
                     "1": {"1": [{"enctype": 4, "id": 40063, "num": 10}], "2": [{"enctype": 4, "id": 40370, "num": 1}]},
                     "2": {"1": [{"enctype": 4, "id": 40063, "num": 20}], "2": [{"enctype": 4, "id": 40370, "num": 2}]}}})");
        // The table is read again because it may already have been loaded from another folder.
        gamedata::loader().reloadConfig("qzmzsortenc");
    }

    std::unique_ptr<TestClient> client_;
    std::map<int, bool> reds_;
    std::map<int, int> ticks_;
    int hubUpdates_ = 0;
};

}  // namespace mysterygamestest
