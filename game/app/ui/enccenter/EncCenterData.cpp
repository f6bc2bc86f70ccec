/*
 * Keeps the reward centre's records in one process-wide state and announces whether its
 * main-screen button and red point should show. An arriving list replaces the old one, then either
 * opens the window, if `setInitiative(true)` came first, or refreshes the button. Claims report a
 * position through an event, and `removeData` later drops the record at a given position.
 */
#include "app/ui/enccenter/EncCenterData.h"

#include "app/global/EventManager.h"
#include "app/global/PoolRegistry.h"
#include "app/public/EncCenterPacket.h"
#include "app/scene/GameScene.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/enccenter/EncCenterEvents.h"
#include "app/ui/helper/RedPointEvents.h"
#include "app/ui/helper/TopButtonEvents.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace EncCenterData {
namespace {

constexpr int kTopButton = 6;

struct State {
    List data;
    bool initiative = false;
    bool isShowIcon = false;
};

// A function-local static is built on first use, so it doesn't depend on the initialisation order
// of other files.
State& state() {
    static State kept;
    return kept;
}

void showButton(bool shown) {
    RedPoint::sendRedPoint(shown, eUI::UI_EncCenter);
    EventManager::sendEvent(evt::UPDATE_MAIN_TOPBTN{kTopButton, shown});
    state().isShowIcon = shown;
}

}  // namespace

void parseAllData(const List& list) {
    state().data = list;
    // Largest `time` first; the stable sort keeps arrival order among equals, so times 5, 9, 5
    // become 9, 5, 5 with the first 5 still ahead.
    std::stable_sort(
        state().data.begin(), state().data.end(),
        [](const pkt::EncCenterOneItem& a, const pkt::EncCenterOneItem& b) { return a.time > b.time; });
    // The flag is cleared before opening, so one request opens the window once. This path returns
    // without refreshing the button.
    if (state().initiative) {
        state().initiative = false;
        openWindow(eUI::UI_EncCenter);
        return;
    }
    showRedPoint();
}

// Shows the button without looking at the list; a later `showRedPoint` with an empty list hides it
// again.
void parseEncStatus() {
    showButton(true);
}

void getRewardSuc(const std::string& guid) {
    const List& data = state().data;
    const auto found = std::find_if(data.begin(), data.end(),
                                    [&guid](const pkt::EncCenterOneItem& item) { return item.guid == guid; });
    if (found == data.end()) {
        engine::log::error("reward centre: claimed record {} is not in the list", guid);
        return;
    }
    // The position counts from 0 and the record stays in the list here. Replacing or shortening
    // the list makes an earlier position stale.
    EventManager::sendEvent(evt::ENCCENTER_SHOW_REWARD{static_cast<std::size_t>(found - data.begin())});
}

// A position past the end removes nothing, but the button is still refreshed.
void removeData(std::size_t position) {
    if (position < state().data.size()) {
        state().data.erase(state().data.begin() + static_cast<std::ptrdiff_t>(position));
    }
    showRedPoint();
}

void getAllRewrdSuc() {
    // Sent before the clear, so a listener run during the send can still read the records.
    EventManager::sendEvent(EVT::ENCCENTER_SHOWALL_REWARD);
    state().data.clear();
    showRedPoint();
}

// A live reference: changes made through it don't refresh the button.
List& getData() {
    return state().data;
}

void showRedPoint() {
    showButton(!state().data.empty());
}

void setInitiative(bool asked) {
    state().initiative = asked;
}

bool initiative() {
    return state().initiative;
}

bool isShowIcon() {
    return state().isShowIcon;
}

// Empties only the list; both flags stay as they were and no event is sent.
void clearData() {
    state().data.clear();
}

void reset() {
    state() = State{};
}

}  // namespace EncCenterData

HG_REGISTER_POOL("EncCenterData", [] { EncCenterData::reset(); });
