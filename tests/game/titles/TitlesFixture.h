#pragma once

// The stored account in the main scene over the devserver with the titles module loaded, on a fixed clock.
// The devserver keeps each role's titles and badges; `serve` sets a title's use period there and has the
// client take the server's full title data.

#include "game/login/LoginRoadFixture.h"

#include "devserver/DevServerTitles.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/global/helper/TimeFormats.h"
#include "app/public/PacketEnum.h"
#include "app/public/TitlePacket.h"
#include "app/public/bagsystem/BagServices.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/enum/RewardEnums.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/designation/BadgeData.h"
#include "app/ui/designation/DesignationActiveUI.h"
#include "app/ui/designation/DesignationData.h"
#include "app/ui/designation/DesignationEvents.h"
#include "app/ui/designation/DesignationInfoUI.h"
#include "app/ui/designation/DesignationMsg.h"
#include "app/ui/designation/DesignationUI.h"

#include "engine/base/Clock.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace titlestest {

// Wednesday 30 December 2026, 13:00 in the server's zone.
inline constexpr std::int64_t kNow = 1798606800;
inline constexpr std::int64_t kDay = 86400;
inline constexpr std::int64_t kHour = 3600;
// The sample titles: 7 days (item 42057), for good (42058), exclusive (42056).
inline constexpr std::uint32_t kTimed = 1001;
inline constexpr std::uint32_t kPermanent = 1002;
inline constexpr std::uint32_t kExclusive = 7001;
inline constexpr std::uint32_t kTimedItem = 42057;

// Every call of the events, in order.
class EventLog {
  public:
    explicit EventLog(std::vector<EvtId> events) : events_(std::move(events)) {
        for (EvtId event : events_) {
            EventManager::registEvent(event, EventHandler([this, event](const EventArgs& args) {
                                          calls.push_back({event, args});
                                      }),
                                      this);
        }
    }
    ~EventLog() {
        for (EvtId event : events_) {
            EventManager::removeObjectAllFunc(event, this);
        }
    }
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    std::size_t count(EvtId event) const {
        return static_cast<std::size_t>(
            std::count_if(calls.begin(), calls.end(), [&](const auto& call) { return call.first == event; }));
    }
    // The title ids of the row redraws, in order.
    std::vector<std::int64_t> redraws() const {
        std::vector<std::int64_t> ids;
        for (const auto& [event, args] : calls) {
            if (event == EVT::UPDATE_DESIGNATION_CELL && args.has(0)) {
                ids.push_back(args.get<std::int64_t>(0));
            }
        }
        return ids;
    }

    std::vector<std::pair<EvtId, EventArgs>> calls;

  private:
    std::vector<EvtId> events_;
};

class TitlesTest : public LoginRoadFixture {
  protected:
    void SetUp() override {
        engine::Clock::setFixed(static_cast<double>(kNow));
        // The bag's messages carry the title items.
        role_ = logInToMainCity();
        ASSERT_NE(role_, nullptr);
        session_ = server.latestSession(devserver::Side::Game);
    }

    devserver::TitleRole& served() { return devserver::titles::roleOf(server, role_->guid); }

    // The title's use period on the server ends `secondsLeft` from now (0: never activated); `worn` makes it
    // the worn title. The client then holds the server's title data.
    void serve(std::uint32_t titleId, std::int64_t secondsLeft, bool worn = false) {
        pkt::TitleStateData& record = served().titles[titleId];
        record.TitleID = titleId;
        record.UseEndTime =
            secondsLeft == 0 ? 0 : static_cast<double>(engine::Clock::nowSeconds() + secondsLeft);
        if (worn) {
            served().worn = titleId;
        }
        // Asked rather than pushed, so that the answer is known to have arrived.
        DesignationMsg::SendC2S_GetTitleData();
        ASSERT_TRUE(idle());
    }

    // Gives the role the title item and waits for the bag to hear of it.
    void giveItem(std::uint32_t item) {
        ASSERT_TRUE(server.pushItems({{item, 1}}));
        ASSERT_TRUE(
            waitFor([item] { return InventoryData::get().GetItemCount(ItemShowType::nomalcom, item) > 0; }));
    }

    std::shared_ptr<DesignationUI> openTitles(std::int64_t section = 1) {
        client.open(eUI::UI_Designation, section);
        client.runFor(0.5);
        return client.window<DesignationUI>(eUI::UI_Designation);
    }
    static engine::Node* part(engine::Node* row, std::string_view name) {
        return row == nullptr ? nullptr : engine::ui::findByName(row, name);
    }
    static bool shown(engine::Node* row, std::string_view name) {
        engine::Node* node = part(row, name);
        return node != nullptr && node->isVisible();
    }
    static std::string textOf(engine::Node* row, std::string_view name) {
        auto* text = dynamic_cast<engine::ui::Text*>(part(row, name));
        return text == nullptr ? std::string("<none>") : text->getString();
    }
    // The one control of the row's four that shows ("" for none).
    static std::string control(engine::Node* row) {
        std::string found;
        for (const char* name : {"Button_goto", "Button_active", "Image_already", "Button_dress"}) {
            if (shown(row, std::string("//") + name)) {
                found += found.empty() ? name : std::string("+") + name;
            }
        }
        return found;
    }
    bool press(engine::Node* row, std::string_view name) {
        engine::Node* node = part(row, name);
        return node != nullptr && engine::ui::tap(*node);
    }

    devserver::Session* session_ = nullptr;
    devserver::Character* role_ = nullptr;
};

}  // namespace titlestest
