/*
 * Draws the hub's four entries from the games' countdowns, orders them and opens the chosen game's
 * window. updateInfo turns each game's countdowns into an EntryState, applies it to the entry's
 * widgets and rebuilds the list in sorted order; it runs at every show and at each
 * MYSTERY_MAINUPDATEINFO. Between those, tick events change the time text and red-point events the
 * dots. entries_ stays in entry order, entry n at index n - 1, whatever order the list shows.
 */
#include "app/ui/mystery/MysteryMainUI.h"

#include "app/global/helper/Openers.h"
#include "app/global/helper/TimeFormats.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/common/TopBarUI.h"
#include "app/ui/helper/GlobalFunLayout.h"
#include "app/ui/mystery/MysteryEvents.h"
#include "app/ui/mystery/MysteryGame.h"
#include "app/ui/mystery/MysteryWindowIds.h"

#include <algorithm>
#include <string>

HG_REGISTER_WINDOW(MysteryMainUI);

namespace {

constexpr std::array<std::int64_t, 4> kMysteryExplainTexts{110643, 110644, 110645, 112029};

// Nodes that are not widgets cannot be greyed themselves, but their children are still visited.
void greyTree(engine::Node& node, bool grey) {
    if (auto* widget = dynamic_cast<engine::ui::Widget*>(&node)) {
        widget->setGrayed(grey);
    }
    for (const auto& child : node.getChildren()) {
        greyTree(*child, grey);
    }
}

}  // namespace

// Settling is tested last and overrides Claim. With claim at 300, play at 0 gives Settling, and
// play at -kSettleSeconds or lower gives Claim. With both at 0 the entry is closed and yet
// Settling, so a reader of the state has to check open as well.
MysteryMainUI::EntryState MysteryMainUI::entryState(std::int64_t play, std::int64_t claim) {
    EntryState result;
    result.open = play > 0 || claim > 0;
    if (result.open && play <= 0) {
        result.state = State::Claim;
    }
    if (play <= 0 && play > -Mystery::kSettleSeconds) {
        result.state = State::Settling;
    }
    return result;
}

// Open entries come first, then the lower state number; the stable sort keeps entry order among
// equals. If 2 and 4 are open in one state and 1 and 3 are closed in one state, the result is 2,
// 4, 1, 3.
std::vector<int> MysteryMainUI::order(const std::array<EntryState, 4>& states) {
    std::vector<int> entries{1, 2, 3, 4};
    std::stable_sort(entries.begin(), entries.end(), [&states](int a, int b) {
        const EntryState& left = states[static_cast<std::size_t>(a - 1)];
        const EntryState& right = states[static_cast<std::size_t>(b - 1)];
        if (left.open != right.open) {
            return left.open;
        }
        return static_cast<int>(left.state) < static_cast<int>(right.state);
    });
    return entries;
}

// The well is the default, so a number outside the other three entries also leads there.
WindowId MysteryMainUI::windowOf(int entry) {
    switch (entry) {
        case Mystery::kEntryExplore:
            return eUI::UI_MysteryExplore;
        case Mystery::kEntryMatch:
            return eUI::UI_MysteryMatch;
        case Mystery::kEntryPub:
            return eUI::UI_MysteryPub;
        default:
            return eUI::UI_MysteryWell;
    }
}

void MysteryMainUI::build() {
    WidgetBinder binder = bindLayout(kLayout);
    GlobalFun::setBgAdapation(binder.need<engine::ui::Widget>("//Image_bg"));
    binder.onClick("//Button_close", [this] { close(); });
    binder.onClick("//Button_help", [] { GlobalFun::showHelp(kHelp); });
    // Set before the entries are bound, because bindEntry searches the list through widgets_.
    widgets_ = Widgets{
        .topBar = binder.ref<engine::Node>("//ProjectNode_1"),
        .list = binder.ref<engine::ui::ListView>("//ListView_list"),
    };
    for (int entry = 1; entry <= Mystery::kEntries; ++entry) {
        entries_.push_back(bindEntry(binder, entry));
    }
    // The handlers index entries_, so they are registered after all four entries are in it.
    registEvent([this](const evt::MYSTERY_MAINUPDATECD& tick) { updateTime(tick.entry); });
    registEvent([this](const evt::MYSTERY_MAINSHOWRED& red) { updateRed(red.entry, red.on); });
    registEvent(EVT::MYSTERY_MAINUPDATEINFO, EventHandler([this](const EventArgs&) { updateInfo(); }), this);
    // Once per creation: every game's info and both its rankings.
    for (int entry = 1; entry <= Mystery::kEntries; ++entry) {
        // Asked for after the handlers are registered, so events raised by the replies reach this
        // window. An entry without a registered game is passed over.
        if (MysteryGame* game = MysteryGames::byEntry(entry)) {
            game->sendHubRequests();
        }
    }
}

MysteryMainUI::Entry MysteryMainUI::bindEntry(WidgetBinder& binder, int entry) {
    auto& panel = binder.ref<engine::ui::Widget>("//Panel_btn" + std::to_string(entry));
    // The four panels use the same widget names inside; a binder on the panel keeps each lookup
    // within its own entry.
    WidgetBinder part = binderFor(panel, std::string(kLayout) + " entry");
    Entry e{
        .panel = panel,
        .button = part.onClickRef<engine::ui::Button>("//Button_btn", [this, entry] { touchEntry(entry); }),
        .explain = part.ref<engine::ui::Text>("//Text_explain"),
        .unopen = part.ref<engine::Node>("//Image_unopen"),
        .cdLabel = part.ref<engine::Node>("//Text_cdLabel"),
        .cd = part.ref<engine::ui::Text>("//Text_cd"),
        .running = part.ref<engine::Node>("//ArmatureNode_sign"),
        .signs = refsOf<engine::Node, 3>([&](std::size_t i) -> engine::Node& {
            return part.ref<engine::Node>("//Image_sign" + std::to_string(i + 1));
        }),
        .red = part.ref<engine::Node>("//Image_red"),
        .keep = nullptr,
    };
    // Dark until a red-point event for the entry arrives.
    e.red->setVisible(false);
    // Finds the list's own pointer to this panel, which updateInfo needs to put the panel back
    // after emptying the list. It stays null when the panel is not an item of the list.
    for (const engine::Node::Ptr& item : widgets_->list->getItems()) {
        if (item.get() == e.panel.get()) {
            e.keep = item;
        }
    }
    return e;
}

void MysteryMainUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
    TopBarUI::entrance(widgets_->topBar, this, 4);
    updateInfo();
}

void MysteryMainUI::updateInfo() {
    std::array<EntryState, 4> states{};
    for (int entry = 1; entry <= Mystery::kEntries; ++entry) {
        const MysteryGame* game = MysteryGames::byEntry(entry);
        // An entry with no registered game gets the default state.
        states[static_cast<std::size_t>(entry - 1)] =
            game ? entryState(game->getEndtime(), game->getEncendtime()) : EntryState{};
        setBtnInfo(entry, states[static_cast<std::size_t>(entry - 1)]);
    }
    order_ = order(states);
    // All or nothing: if one panel had no kept pointer, emptying the list would lose it, so the
    // list then keeps its present order while the entries' widgets are still updated.
    if (std::all_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.keep != nullptr; })) {
        widgets_->list->removeAllItems();
        for (const int entry : order_) {
            widgets_->list->pushBackCustomItem(entries_[static_cast<std::size_t>(entry - 1)].keep);
        }
        widgets_->list->refreshView();
    }
}

void MysteryMainUI::setBtnInfo(int entry, const EntryState& state) {
    Entry& e = entries_[static_cast<std::size_t>(entry - 1)];
    // Kept for touchEntry, which decides by the state last drawn and not by the countdowns at the
    // time of the touch.
    e.state = state;
    e.explain->setString(GlobalFun::getConsStr(kMysteryExplainTexts[static_cast<std::size_t>(entry - 1)]));
    e.button->setBright(state.open);
    // A settling entry stays touchable, so that a touch can show the settling tip.
    e.button->setTouchEnabled(state.open);
    greyTree(*e.button, !state.open);
    e.signs[0]->setVisible(false);
    e.unopen->setVisible(!state.open);
    // Each sign is tied to open because entryState can name a state for a closed entry too. Of an
    // open entry's three states exactly one sign shows, and while settling the countdown and its
    // label are hidden.
    const bool settling = state.open && state.state == State::Settling;
    e.running->setVisible(state.open && state.state == State::Running);
    e.signs[1]->setVisible(state.open && state.state == State::Claim);
    e.signs[2]->setVisible(settling);
    e.cdLabel->setVisible(state.open && !settling);
    e.cd->setVisible(state.open && !settling);
}

void MysteryMainUI::updateTime(int entry) {
    if (entry < 1 || entry > Mystery::kEntries) {
        return;
    }
    if (const MysteryGame* game = MysteryGames::byEntry(entry)) {
        // The time shown is the play countdown while it is above 0 and the claim countdown after
        // that: play 40 and claim 300 show 40, play -130 and claim 170 show 170.
        entries_[static_cast<std::size_t>(entry - 1)].cd->setString(GlobalFun::formatTime(game->getTime()));
    }
}

void MysteryMainUI::updateRed(int entry, bool on) {
    // The pub has no red point.
    if (entry < 1 || entry > Mystery::kEntries || entry == Mystery::kEntryPub) {
        return;
    }
    entries_[static_cast<std::size_t>(entry - 1)].red->setVisible(on);
}

void MysteryMainUI::touchEntry(int entry) {
    const Entry& e = entries_[static_cast<std::size_t>(entry - 1)];
    if (!e.state.open) {
        return;
    }
    // A settling game's window stays closed to the player; the tip appears in its place until a
    // redraw brings another state.
    if (e.state.state == State::Settling) {
        GlobalFun::showTips(kSettlingText);
        return;
    }
    btnEvent(entry);
}

void MysteryMainUI::btnEvent(int entry) {
    showUI(windowOf(entry));
}
