#pragma once

// Each case starts from a clean client in the login scene with the game's "entered main" flag set (the status
// bar only draws after it), the red-point module loaded (it loads the status bar and the quick-entry registry
// with it), a fresh player state and two host windows whose layouts carry a status bar of a chosen style.

#include "support/TestClient.h"

#include "app/Game.h"
#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/public/bagsystem/FormationRuntime.h"
#include "app/public/bagsystem/InventoryData.h"
#include "app/public/player/PlayerRecords.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/UiTable.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/designation/BadgeData.h"
#include "app/ui/designation/DesignationData.h"
#include "app/ui/knight/FormationStore.h"
#include "app/ui/knight/FormationTable.h"

#include "engine/ui/Layout.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace topbartest {

// A feature window that carries the bar in its layout, under "Panel_topbar", and binds it on every show with
// the style it was opened with (default 1).
class TopBarHostUI : public GameUI {
  public:
    void init(const UIArgs& args) override { style = args.getOr<int>(0, 1); }
    void build() override {
        auto holder = engine::ui::Layout::create();
        holder->setName("Panel_topbar");
        holder->setContentSize({640, 100});
        holder->setPosition(0, 860);
        if (auto bar = engine::ui::LayoutLoader::load("common_TopBar" + std::to_string(style) + ".csb")) {
            holder->addChild(bar);
        }
        topBar = holder.get();
        frameNode->addChild(holder);
    }
    void onShow(const UIArgs& args) override {
        GameUI::onShow(args);
        TopBarUI::entrance(topBar, this, style, playAni);
    }

    int style = 1;
    bool playAni = false;
    engine::Node* topBar = nullptr;
};

// A window that keeps the arguments it was opened with (stands for windows other areas build).
class RecordingUI : public GameUI {
  public:
    void init(const UIArgs& args) override { opened = args; }
    UIArgs opened;
};

inline void recordingRow(WindowId id) {
    UiRow row;
    row.defineid = toInt(id);
    row.ClassName = "RecordingUI";
    row.IsSingle = 1;
    row.UiType = 3;
    row.UiName = std::string(eUIToString(id));
    UiTable::setRow(row);
}

inline constexpr WindowId kHostA = eUI::UI_Friend;
inline constexpr WindowId kHostB = eUI::UI_CHAT;

// Every event of the kinds asked for, in the order they came.
class EventRecorder {
  public:
    explicit EventRecorder(std::vector<EvtId> events) : events_(std::move(events)) {
        for (EvtId event : events_) {
            EventManager::registEvent(event, EventHandler([this, event](const EventArgs& args) {
                                          calls.push_back({event, args});
                                      }),
                                      this);
        }
    }
    ~EventRecorder() {
        for (EvtId event : events_) {
            EventManager::removeObjectAllFunc(event, this);
        }
    }
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    std::size_t count(EvtId event) const {
        return static_cast<std::size_t>(
            std::count_if(calls.begin(), calls.end(), [&](const auto& call) { return call.first == event; }));
    }
    std::vector<EventArgs> of(EvtId event) const {
        std::vector<EventArgs> found;
        for (const auto& [id, args] : calls) {
            if (id == event) {
                found.push_back(args);
            }
        }
        return found;
    }

    std::vector<std::pair<EvtId, EventArgs>> calls;

  private:
    std::vector<EvtId> events_;
};

class TopBarTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PlayerData::reload();
        // The login screen, its announcement closed: no window there hosts the bar. A recording window holds
        // the login window's place, since the real one fetches the server list over HTTP and answers with a
        // box of its own at no set time.
        recordingRow(eUI::UI_LOGIN);
        client_.enterLoginScene();
        client_.close(eUI::UI_LoginGongGao);
        client_.connectGameServer();
        Game::get().enterMain = true;
        for (WindowId id : {kHostA, kHostB}) {
            UiRow row;
            row.defineid = toInt(id);
            row.ClassName = "TopBarHostUI";
            row.IsSingle = 1;
            row.UiType = 2;
            row.UiName = std::string(eUIToString(id));
            UiTable::setRow(row);
        }
    }

    void TearDown() override { Game::get().enterMain = false; }

    // The money balance as the player state keeps it, the previous one saved first (as the money messages
    // do).
    void changeMoney(std::int64_t type, double from, double to) {
        PlayerDataCache& cache = PlayerDataCache::get();
        if (type == MoneyType::liquan) {
            cache.newUnbind = from;
        } else if (type == MoneyType::bind) {
            cache.bind = from;
        }
        PlayerData::get().MoneyBag[type] = to;
    }

    // The main hero (formation slot 1) at a level, so that the experience slot has a need.
    void giveMainHero(std::uint8_t level) {
        pkt::InventoryPartner hero;
        hero.defineid = 20001;
        hero.uuid = "main";
        hero.level = level;
        InventoryData::get().onRecvPartnerList("updateall", {hero});
        FormationTable::get().setMainPartnerUID("main");
    }

    // Closed and opened again, so that its show step runs.
    void reshow(WindowId id, int style) {
        client_.close(id);
        client_.step();
        client_.open(id, style);
    }
    void tapBar() {
        if (engine::Node* root = TopBarUI::get().boundRoot()) {
            engine::ui::tap(*root);
        } else {
            ADD_FAILURE() << "no bar to tap";
        }
    }

    std::string slotText(int slot, std::string_view widget) {
        engine::Node* root = TopBarUI::get().boundRoot();
        if (root == nullptr) {
            ADD_FAILURE() << "the bar is not bound";
            return {};
        }
        auto* label = dynamic_cast<engine::ui::Text*>(
            engine::ui::findByName(root, "//Content_" + std::to_string(slot) + "//" + std::string(widget)));
        return label != nullptr ? label->getString() : std::string("<no ") + std::string(widget) + ">";
    }
    engine::Node* slotWidget(int slot, std::string_view widget) {
        engine::Node* root = TopBarUI::get().boundRoot();
        return root == nullptr ? nullptr
                               : engine::ui::findByName(
                                     root, "//Content_" + std::to_string(slot) + "//" + std::string(widget));
    }

    TestClient client_;
};

}  // namespace topbartest
