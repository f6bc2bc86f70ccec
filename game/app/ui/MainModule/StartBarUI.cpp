/*
 * Opens one of six hub windows per tab and keeps at most one tab marked. Tab presses, the back key
 * event and the first build all go through openUiByIndex, which also closes the windows hidden by
 * the new one when its table row asks for that. The mark follows the window show and hide events
 * too, so a hub window opened from elsewhere moves it. showIndex_ remembers the current tab and
 * keeps its value while no mark is shown.
 */
#include "app/ui/MainModule/StartBarUI.h"

#include "app/ModuleRegistry.h"
#include "app/global/EVT.h"
#include "app/global/EventManager.h"
#include "app/public/enum/RewardEnums.h"
#include "app/scene/GameScene.h"
#include "app/scene/SceneEvents.h"
#include "app/ui/GameUI/UIFactory.h"
#include "app/ui/GameUI/UiTable.h"
#include "app/ui/GameUI/eUI.h"
#include "app/ui/MainModule/RedPoint.h"
#include "app/ui/common/transition/PageEvents.h"
#include "app/ui/guide/Guide.h"

#include "engine/base/Log.h"

#include <set>
#include <string>

HG_REGISTER_WINDOW(StartBarUI);

// The guide's first argument is the tab number, counted from 1; a number outside the tabs yields
// null from getBtn.
HG_REGISTER_GUIDE_TARGET(StartBarUI, eUI::UI_STARTBAR, "getBtn",
                         [](StartBarUI& bar, const GuideTargetArgs& args) {
                             return bar.getBtn(static_cast<int>(args.integer(0)));
                         });

// The bar registers itself as a window class; loading its module needs nothing else.
HG_REGISTER_MODULE("app/ui/MainModule/StartBarUI", [] {});

namespace {

// The tabs with a red point: (tab, widget); the key is the tab window's id.
constexpr std::pair<int, const char*> kTabRedPoints[] = {
    {2, "img_red_zhenrong"}, {3, "img_red_fuben"}, {4, "img_red_wanfa"}, {6, "img_red_shancheng"}};

// Closes the windows an opening tab window hid, walking its list in order: each one's own list first, then
// the window itself, except that the main city screen ends the walk of the list it is in (it and the windows
// after it stay open behind every tab).
void closeHiddenBy(GameScene& scene, const UIDataPtr& entry, std::set<const UIData*>& visited) {
    // An entry reached a second time is not walked again, which ends the recursion when two
    // windows list each other.
    if (!visited.insert(entry.get()).second) {
        return;
    }
    // The loop runs over a copy because the entry's own list can be cleared during the walk, when
    // the entry turns up again further down.
    const std::vector<UIDataPtr> hidden = entry->hideOthers;
    for (const UIDataPtr& other : hidden) {
        closeHiddenBy(scene, other, visited);
        // The check comes after the recursive call, so the main city screen's own list is still
        // walked. With the list [A, main, B], A is closed, main stays and B is not reached.
        if (other->ui->id() == eUI::UI_Main) {
            break;
        }
        // Its list was walked: closing it must not show those windows again.
        other->hideOthers.clear();
        scene.closeUIByData(other);
    }
}

}  // namespace

std::optional<int> StartBarUI::tabOf(WindowId window) {
    for (int tab = 1; tab <= kTabs; ++tab) {
        // Tabs count from 1 and the array from 0: the window at position 2 gives tab 3.
        if (kTabWindows[static_cast<std::size_t>(tab - 1)] == window) {
            return tab;
        }
    }
    return std::nullopt;
}

void StartBarUI::build() {
    // The order matters: opening the first tab can lead to a show event, whose handler sets the
    // marks through widgets_, so the widgets are bound before the events are registered and the
    // window is opened.
    WidgetBinder binder = bindLayout(kLayout);
    widgets_ = Widgets{
        .tabs = partsOf<Tab, kTabs>([&](std::size_t k) {
            const int tab = static_cast<int>(k) + 1;
            auto* panel = binder.need<engine::Node>("//panel_" + std::to_string(tab));
            WidgetBinder tabBinder = binderFor(*panel, binder.layout() + " tab " + std::to_string(tab));
            return Tab{
                .button = tabBinder.onClickRef("btn", [this, tab] { onTabReleased(tab); }),
                .select = tabBinder.ref<engine::Node>("select"),
            };
        }),
    };
    for (const auto& [tab, name] : kTabRedPoints) {
        auto* point = binder.need<engine::Node>(std::string("//") + name);
        point->setVisible(false);
        RedPoint::registRedPoint(point, kTabWindows[static_cast<std::size_t>(tab - 1)]);
    }
    registEvent(EVT::OPEN_UI_BY_STARTBAR_INDEX, [this](const EventArgs&) { openUiByCurIndex(); });
    registEvent([this](const evt::UI_SHOW& shown) { onUiShowed(shown.window); });
    registEvent([this](const evt::UI_HIDE& hidden) { onUiHided(hidden.window); });
    openUiByIndex(showIndex_);
    updateTabStatus(showIndex_);
}

void StartBarUI::onShow(const UIArgs& args) {
    GameUI::onShow(args);
}

void StartBarUI::onTabReleased(int tab) {
    // On a refused or held request the current tab, its mark and the guide stay untouched.
    if (!openUiByIndex(tab)) {
        return;
    }
    showIndex_ = tab;
    updateTabStatus(tab);
    guide::touchEnd(eUI::UI_STARTBAR);
}

bool StartBarUI::openUiByIndex(int tab, bool resetLineupPosition) {
    const std::optional<WindowId> window = tab >= 1 && tab <= kTabs
                                               ? std::optional(kTabWindows[static_cast<std::size_t>(tab - 1)])
                                               : std::nullopt;
    if (!window) {
        engine::log::error("StartBarUI: no tab {}", tab);
        return false;
    }
    // A pending destiny prompt takes the request over: the tab does not change.
    const bool held = !PendingWindowCall::get().OpenCallback.empty();
    switch (tab) {
        case 2:
            if (resetLineupPosition) {
                // Sent before the lineup window is shown. The back key passes false for
                // resetLineupPosition and so keeps the position the player had selected.
                EventManager::sendEvent(evt::KNIGHT_SET_SELECTPOS{1, true});
            }
            showUI(*window);
            break;
        case 5:
            showUIWithArgs(*window, MainCity::ports().bagArgs());
            // The page event goes out after the window was requested, the reverse of the lineup
            // case.
            EventManager::sendEvent(evt::INVENTORYUI_UPDATE_PAGE{1});
            break;
        default:
            showUI(*window);
            break;
    }
    // The window request has been made by now; leaving here skips the closing below, so the
    // windows behind stay open while the prompt decides.
    if (held) {
        return false;
    }
    GameScene* scene = sceneForRequests();
    const UiRow* row = UiTable::row(*window);
    // Only rows with HideOther set to 1 close what they hid; for other windows nothing is closed
    // and the queue is left alone.
    if (scene != nullptr && row != nullptr && row->HideOther == 1) {
        const GameScene::Lookup found = scene->getUiData(*window);
        if (found.entry) {
            std::set<const UIData*> visited;
            closeHiddenBy(*scene, found.entry, visited);
        }
        scene->clearOptimizeQueue(*window);
    }
    return true;
}

void StartBarUI::openUiByCurIndex() {
    if (GameScene* scene = sceneForRequests()) {
        // Closing comes first, so that the tab's window is opened after the ones above the bar are
        // gone.
        scene->closeHigherUI(eUI::UI_STARTBAR, true);
    }
    openUiByIndex(showIndex_, false);
    updateTabStatus(showIndex_);
}

void StartBarUI::updateTabStatus(int tab) {
    // Every mark is set on each call, so at most one shows. Tab 4 shows the fourth and hides the
    // rest, and kNoTab matches none and hides all six.
    for (int k = 1; k <= kTabs; ++k) {
        widgets_->tabs[static_cast<std::size_t>(k - 1)].select->setVisible(k == tab);
    }
}

// Reads the widgets and not showIndex_, since the two differ after onUiHided finds no other loaded
// tab window.
std::optional<int> StartBarUI::markedTab() const {
    if (!widgets_) {
        return std::nullopt;
    }
    for (int k = 1; k <= kTabs; ++k) {
        if (widgets_->tabs[static_cast<std::size_t>(k - 1)].select->isVisible()) {
            return k;
        }
    }
    return std::nullopt;
}

void StartBarUI::onUiShowed(int windowId) {
    // Windows that belong to no tab, such as a popup, leave the mark where it is.
    if (const std::optional<int> tab = tabOf(static_cast<WindowId>(windowId))) {
        showIndex_ = *tab;
        updateTabStatus(*tab);
    }
}

void StartBarUI::onUiHided(int windowId) {
    if (!tabOf(static_cast<WindowId>(windowId))) {
        return;
    }
    // Only the mark is cleared. showIndex_ stays, so the back key still has a tab to return to
    // when the search below finds nothing.
    updateTabStatus(kNoTab);
    // A closing tab window reports its hide after the window it uncovered was shown again: that one is in
    // front now and keeps its mark.
    GameScene* scene = sceneForRequests();
    if (scene == nullptr) {
        return;
    }
    for (const UIDataPtr& entry : scene->getOrderlyUiDatas()) {
        const std::optional<int> tab = tabOf(entry->ui->id());
        // The window that reported the hide is left out by its id, even if its entry still reads
        // as loaded. The first match in the scene's order wins.
        if (tab && entry->ui->status == eUIStatus::UIS_Loaded &&
            entry->ui->id() != static_cast<WindowId>(windowId)) {
            showIndex_ = *tab;
            updateTabStatus(*tab);
            return;
        }
    }
}

engine::ui::Widget* StartBarUI::getBtn(int tab) const {
    // Null also before build() has bound the widgets.
    if (tab < 1 || tab > kTabs || !widgets_) {
        return nullptr;
    }
    return widgets_->tabs[static_cast<std::size_t>(tab - 1)].button;
}

engine::ui::Widget* StartBar::tabButton(int tab) {
    GameScene* scene = GameScene::current();
    // Null when there is no current scene, no open bar or no such tab, so callers have to check
    // the result.
    const auto bar = scene != nullptr ? scene->getUIAs<StartBarUI>(eUI::UI_STARTBAR) : nullptr;
    return bar ? bar->getBtn(tab) : nullptr;
}
