/*
 * Builds server replies with ready defaults and runs them through an in-memory client, so that a
 * case states just the numbers it is about. SetUp fixes zone and clock, connects, enters the main
 * scene, fills in the player and installs the hooks; a case then hands a packet to push and reads
 * the outcome from the pool, the window nodes, the sent packets or the collected tips. The client
 * and the tips belong to the fixture object, so TearDown must detach the UI_SHOW handler that
 * points back at it.
 */
#pragma once

// A client in the main scene with the bounty arena loaded, on a virtual clock in the server's zone (UTC+8)
// that a case sets; tips are recorded; the dialogs of other features are probes. Replies are pushed as the
// server would send them.

#include "support/ProbeWindow.h"
#include "support/TestClient.h"

#include "app/global/CoreHooks.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/BountyArenaPacket.h"
#include "app/public/SubmitArenaPacket.h"
#include "app/public/config/TextTable.h"
#include "app/public/enum/RewardEnums.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/FenZhengquickEntry.h"
#include "app/ui/peakroad/PeakRoadDataPool.h"

#include "engine/base/Clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace bountytest {

// Server times (UTC+8): Tuesday 29 December 2026 at 13:00, 11:00 and 20:30; Wednesday 30 at 13:00.
inline constexpr std::int64_t kTuesday1300 = 1798520400;
inline constexpr std::int64_t kTuesday1100 = 1798513200;
inline constexpr std::int64_t kTuesday2030 = 1798547400;
inline constexpr std::int64_t kWednesday1300 = 1798606800;

// The bought counts and both resume times keep the packet's own defaults; a case that needs them
// sets the fields afterwards. A left of 0 means the contest time is over.
inline pkt::S2C_SubmitArenaTimeData timeData(std::uint32_t attacks, std::uint32_t revenges = 3,
                                             std::uint32_t left = 3600) {
    pkt::S2C_SubmitArenaTimeData time;
    time.AttackTime = attacks;
    time.RevengeTime = revenges;
    time.LeftTime = left;
    return time;
}

inline pkt::S2C_GetSubmitArenaData baseInfo(std::uint32_t fixed, std::uint32_t mobile, std::uint32_t highest,
                                            pkt::S2C_SubmitArenaTimeData time = timeData(5)) {
    pkt::S2C_GetSubmitArenaData info;
    // The order is rank, fixed, mobile, highest, so replies built here carry rank 12; the main
    // window draws fixed plus mobile as the score.
    info.BaseData = {12, fixed, mobile, highest};
    info.TimeData = time;
    return info;
}

// The attacker goes into TargetID, the role a revenge strikes back at. Several records may share
// it, while the UUID names one record.
inline pkt::SubmitArenaRecordItem record(const std::string& uuid, const std::string& attacker,
                                         std::uint32_t time, bool avenged = false) {
    pkt::SubmitArenaRecordItem item;
    item.UUID = uuid;
    item.TargetID = attacker;
    item.TargetName = "仇人" + attacker;
    item.Time = time;
    item.Revenge = avenged;
    item.Model = 20001;
    item.Icon = 20001;
    item.Color = 3;
    item.BattleVar = 50000;
    item.Level = 60;
    return item;
}

inline pkt::SubmitArenaPlayerItem opponent(const std::string& id, std::uint32_t bounty,
                                           std::uint32_t wing = 0) {
    pkt::SubmitArenaPlayerItem item;
    item.PlayerID = id;
    item.Name = "对手" + id;
    item.Color = 4;
    // Above ten thousand, so a card shows it shortened: 123456 becomes 12万.
    item.BattleVar = 123456;
    item.Model = 20001;
    item.MobileBounty = bounty;
    item.wing = wing;
    return item;
}

class BountyArenaTest : public ::testing::Test {
  protected:
    void SetUp() override {
        client_ = std::make_unique<TestClient>();
        GlobalFun::setServerUtcOffset(GlobalFun::kDefaultServerUtcOffset);
        setClock(kTuesday1300);
        client_->connectGameServer();
        client_->enterMainScene();
        PlayerData::reload();
        // Written after the reload, so these are the values a case starts from. Level 60 meets the
        // arena's level condition, and a ranking entry counts as the player's own when it carries
        // this guid.
        PlayerData& player = PlayerData::get();
        player.level = 60;
        player.guid = "role-me";
        setCoupons(1000);
        CoreHooks::get().isGuideLoaded = [] { return true; };
        CoreHooks::get().showTips = [this](const std::string& text) { tips_.push_back(text); };
        // Texts shown as floating tips directly, not through the tip hook.
        EventManager::registEvent(EVT::UI_SHOW, EventHandler([this](const EventArgs& args) {
                                      // The text is read from the tip window's own label at the
                                      // moment of showing; other windows are ignored here.
                                      if (args.get<int>(0) == static_cast<int>(eUI::UI_CommonUIShowTips)) {
                                          tips_.push_back(client_->text("//Text_1"));
                                      }
                                  }),
                                  this);
        for (const WindowId probe :
             std::initializer_list<WindowId>{eUI::UI_ShopGoldNotEnough, eUI::UI_CommonAwardTips,
                                             eUI::UI_CommonNewMessage, eUI::UI_HELP, eUI::UI_BuZhen}) {
            probeWindow(probe);
        }
        client_->step();
    }

    void TearDown() override {
        // The handler captures this and uses client_, so it has to go before the client does.
        EventManager::removeObjectAllFunc(EVT::UI_SHOW, this);
        client_.reset();
    }

    static void setClock(std::int64_t serverTime) {
        engine::Clock::setFixed(static_cast<double>(serverTime));
    }
    static void setCoupons(double amount) { PlayerData::get().MoneyBag[RewardType::unbind] = amount; }
    static PeakRoadDataPool& pool() { return PeakRoadDataPool::get(); }

    template <engine::net::Schema S>
    void push(PacketId type, const S& msg) {
        client_->push(type, msg);
        client_->step();
    }
    static bool quickEntryShown() {
        return FenZhengquickEntry::shownStatuses(FenZhengquickEntry::DFZL).contains(1);
    }
    // Nodes of that name under the window (the rows a table built).
    std::size_t countNamed(WindowId id, const std::string& name, bool shownOnly = false) {
        std::size_t count = 0;
        std::function<void(const engine::Node&)> walk = [&](const engine::Node& node) {
            // A hidden node ends the walk for its whole subtree, so with shownOnly a visible child
            // of a hidden panel is not counted.
            if (shownOnly && !node.isVisible()) {
                return;
            }
            count += node.getName() == name ? 1 : 0;
            for (const auto& child : node.getChildren()) {
                walk(*child);
            }
        };
        if (auto window = client_->window(id)) {
            walk(*window->frameNode);
        }
        return count;
    }
    std::string text(std::int64_t textId) const { return gamedata::getConsStr(textId); }
    // Compares whole texts and ignores order and repeats. Tips pile up during a test, so a test
    // that loops over cases clears tips_ between them.
    bool tipShown(const std::string& text) const {
        return std::find(tips_.begin(), tips_.end(), text) != tips_.end();
    }

    std::unique_ptr<TestClient> client_;
    std::vector<std::string> tips_;
};

}  // namespace bountytest
