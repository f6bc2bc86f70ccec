#include "app/ui/MainModule/RedPoint.h"

#include "app/ModuleRegistry.h"
#include "app/global/EventManager.h"
#include "app/scene/MainSceneExit.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/MainModule/FenZhengquickEntry.h"
#include "app/ui/MainModule/MainModule.h"
#include "app/ui/common/TopBarUI.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <typeinfo>

namespace RedPoint {
namespace {

// A bound widget. It is held weakly: a widget that went with its screen before the registry was emptied is
// skipped instead of touched, and a new node at a dead widget's address starts over.
struct Bound {
    std::weak_ptr<engine::Node> widget;
    std::map<Key, bool> flags;
};

struct Registry {
    std::map<const engine::Node*, Bound> widgets;
    std::map<Key, std::vector<const engine::Node*>> keys;
};

Registry& registry() {
    // kept across resets: reset in its place by TestClient::resetAll
    static Registry instance;
    return instance;
}

// The live entry of the widget at that address, or null.
Bound* liveEntry(const engine::Node* address) {
    auto& widgets = registry().widgets;
    const auto found = widgets.find(address);
    if (found == widgets.end()) {
        return nullptr;
    }
    const std::shared_ptr<engine::Node> widget = found->second.widget.lock();
    if (widget == nullptr || widget.get() != address) {
        return nullptr;
    }
    return &found->second;
}

bool anyLit(const std::map<Key, bool>& flags) {
    return std::any_of(flags.begin(), flags.end(), [](const auto& entry) { return entry.second; });
}

void mark(Key key, bool lit) {
    const auto found = registry().keys.find(key);
    if (found == registry().keys.end()) {
        return;
    }
    // A copy: a widget's visibility change may not re-enter, but the list must not move under the loop.
    const std::vector<const engine::Node*> addresses = found->second;
    for (const engine::Node* address : addresses) {
        Bound* entry = liveEntry(address);
        if (entry == nullptr) {
            continue;
        }
        entry->flags[key] = lit;
        entry->widget.lock()->setVisible(anyLit(entry->flags));
    }
}

Key keyOf(const evt::RedPointKey& carried) {
    if (const auto* window = std::get_if<WindowId>(&carried)) {
        return key(*window);
    }
    return std::get<Key>(carried);
}

void onOpen(const evt::UI_RED_POINT_OPEN& open) {
    showRedPoint(keyOf(open.key));
}

void onClose(const evt::UI_RED_POINT_CLOSE& close) {
    hideRedPoint(keyOf(close.key));
}

// The owner of the registry's own two listeners.
const int kListenerOwner = 0;

}  // namespace

void registRedPoint(engine::Node* widget, const std::vector<Key>& keys) {
    if (widget == nullptr) {
        return;
    }
    Registry& state = registry();
    Bound* entry = liveEntry(widget);
    if (entry == nullptr) {
        // A dead widget's address reused: forget its old keys along with it.
        for (auto& [key, addresses] : state.keys) {
            std::erase(addresses, widget);
        }
        entry = &(state.widgets[widget] = Bound{widget->weak_from_this(), {}});
    }
    for (const Key key : keys) {
        entry->flags[key] = false;
        // A screen that binds its dot again on a refresh must not list it twice under the key.
        std::vector<const engine::Node*>& addresses = state.keys[key];
        if (std::find(addresses.begin(), addresses.end(), widget) == addresses.end()) {
            addresses.push_back(widget);
        }
    }
}

void showRedPoint(Key key) {
    mark(key, true);
}

void hideRedPoint(Key key) {
    mark(key, false);
}

std::vector<engine::Node*> getRedPointWidget(Key key) {
    std::vector<engine::Node*> widgets;
    const auto found = registry().keys.find(key);
    if (found == registry().keys.end()) {
        return widgets;
    }
    for (const engine::Node* address : found->second) {
        if (Bound* entry = liveEntry(address)) {
            widgets.push_back(entry->widget.lock().get());
        }
    }
    return widgets;
}

void updateRedPointStatu(engine::Node* widget, const std::map<Key, bool>& flags) {
    if (widget != nullptr) {
        widget->setVisible(anyLit(flags));
    }
}

void unAllRegistRegPont() {
    registry() = Registry();
}

void onModuleLoad() {
    // One identity each, so loading again registers nothing twice.
    static const EventHandler open(onOpen);
    static const EventHandler close(onClose);
    EventManager::registEvent(open, &kListenerOwner);
    EventManager::registEvent(close, &kListenerOwner);
    MainSceneExit::join(MainSceneExit::Step::RedPoints, "RedPoint", unAllRegistRegPont);
}

}  // namespace RedPoint

// The main module's registries that live for the whole run load with the red points, first of the main
// module: the status bar and the quick-entry registry listen from here on.
HG_REGISTER_MODULE("app/ui/MainModule/RedPoint", [] {
    RedPoint::unAllRegistRegPont();
    RedPoint::onModuleLoad();
    TopBarUI::onModuleLoad();
    FenZhengquickEntry::onModuleLoad();
});
