/*
 * Carries a window from the add step to the remove step and passes its show, hide and close
 * requests to a host. That host is the one given to `onAdd`, or the current one before that; with
 * neither, hide and close do nothing. Event handlers go through the window's own record, so
 * removal or destruction can drop them together. Parent and child links are weak in both
 * directions and keep no window alive.
 */
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/WindowHost.h"

#include "app/global/EventManager.h"
#include "app/ui/GameUI/LayoutCalls.h"
#include "app/ui/GameUI/WindowEvents.h"
#include "app/ui/GameUI/eUI.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/ui/Layout.h"
#include "launcher/Boot.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <typeinfo>
#include <utility>

UICallback callbackArg(const UIArgs& args, std::size_t index) {
    // An explicit nullptr arrives as its own type, not as a UICallback, so it is caught before the
    // typed read.
    if (!args.has(index) || args.raw(index).type() == typeid(std::nullptr_t)) {
        return nullptr;
    }
    return args.get<UICallback>(index);
}

PendingWindowCall& PendingWindowCall::get() {
    // kept across resets: reset in its place by TestClient::resetAll
    static PendingWindowCall instance;
    return instance;
}

GameUI::GameUI() {
    baseInit();
}

GameUI::~GameUI() {
    // A window dropped without onRemove (its scene torn down) must not leave handlers that point at it.
    manageEvt_.unregistAll();
}

void GameUI::baseInit() {
    frameNode = engine::ui::Layout::create();
    manageEvt_.unregistAll();
    childuis_.clear();
    WigetType.reset();
}

void GameUI::init(const UIArgs&) {}

namespace {

std::string readableName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so the name is copied and the buffer freed.
    // On failure the mangled name is used, and freeing null does nothing.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    std::free(demangled);
    return name;
}

}  // namespace

namespace detail {

void logWrongWindowArgs(std::string_view window, const UIArgs& args, const std::type_info& wanted) {
    const std::type_info* type = args.firstType();
    const std::string first = type != nullptr ? readableName(*type) : "nothing";
    engine::log::error(
        "{}: opened with {} argument(s), the first a {}, instead of one {}; its defaults are used\n{}",
        window, args.size(), first, readableName(wanted), engine::currentStackTrace());
}

}  // namespace detail

void GameUI::onAdd(WindowHost& host) {
    host_ = &host;
    // The class name has to be set before this step, because its value at this moment becomes the
    // id of the close event.
    registEvent(EventId(className_), EventHandler::member<&GameUI::onCloseEvent>(), this);
    build();
}

void GameUI::onCloseEvent(const EventArgs&) {
    onClose();
}

void GameUI::onRemove() {
    teardown();
    unregistAllEvents();
    for (const std::weak_ptr<GameUI>& weak : childuis_) {
        if (const auto child = weak.lock()) {
            // Reset directly, since `setParent(nullptr)` would erase from the list this loop is
            // walking. The children only lose their parent here; they are not closed.
            child->parent_.reset();
        }
    }
    childuis_.clear();
}

void GameUI::onShow(const UIArgs&) {
    Boot::AddSearchPath();
}

void GameUI::heartbeat(double) {}

WidgetBinder GameUI::bindLayout(const std::string& layout) {
    engine::Node::Ptr root = GlobalFun::loadUI(layout);
    const bool loaded = root != nullptr;
    if (!loaded) {
        root = engine::ui::Layout::create();
        std::string line = className_ + ": " + layout + " cannot be loaded";
        engine::log::error("{}", line);
        bindMisses_.push_back(std::move(line));
    }
    addCCNode(root);
    return {*this, *root, layout, loaded};
}

void GameUI::keepStandIn(std::string missLine, engine::Node::Ptr standIn) {
    bindMisses_.push_back(std::move(missLine));
    if (!standIns_) {
        standIns_ = engine::Node::create();
        standIns_->setVisible(false);
        frameNode->addChild(standIns_);
    }
    standIns_->addChild(standIn);
}

GameScene* GameUI::getScene() const {
    return host_ != nullptr ? host_->asScene() : nullptr;
}

WindowHost* GameUI::hostForRequests() const {
    return host_ != nullptr ? host_ : WindowHost::current();
}

GameScene* GameUI::sceneForRequests() const {
    WindowHost* host = hostForRequests();
    return host != nullptr ? host->asScene() : nullptr;
}

void GameUI::showUIWithArgs(WindowId id, const UIArgs& args) {
    PendingWindowCall& pending = PendingWindowCall::get();
    if (!pending.OpenCallback.empty()) {
        // A request for the destiny screen itself is dropped, not held, and the marker stays set
        // for the next request.
        if (id == eUI::UI_WJTianMing) {
            return;
        }
        pending.PreCallBack = PendingWindowCall::Held{id, args};
        // Cleared before the call below, which comes back through this method: with the marker
        // still set, the reminder would itself be held and the calls would never end. With the
        // marker at "tianming", a request for window X is stored in `PreCallBack`, the marker
        // becomes empty, the reminder opens with the stored data, and the close event goes out
        // last.
        pending.OpenCallback.clear();
        showUIWithArgs(eUI::UI_WJTianMingTipsUI, std::exchange(pending.PreCallBackData, UIArgs()));
        EventManager::sendEvent(evt::CHENGZHANG_CLOSE{toInt(eUI::UI_WJTianMing)});
        return;
    }
    WindowHost* scene = hostForRequests();
    if (scene == nullptr) {
        return;
    }
    // Read before the request, which may change this window's status.
    const bool wasHidden = status == eUIStatus::UIS_Hided;
    // Held: the request may close this window.
    const std::shared_ptr<GameUI> self = weak_from_this().lock();
    scene->showUIWithArgs(id, args);
    if (wasHidden) {
        // When the host has no window under that id after the request, no link is made.
        if (const std::shared_ptr<GameUI> child = scene->getUI(id)) {
            child->setParent(this);
        }
    }
}

void GameUI::hide() {
    if (WindowHost* scene = hostForRequests()) {
        scene->hideUIByObj(this);
    }
}

void GameUI::hide(WindowId id) {
    if (WigetType && *WigetType == id) {
        hide();
        return;
    }
    if (WindowHost* scene = hostForRequests()) {
        scene->hideUI(id, false);
    }
}

void GameUI::close() {
    if (WindowHost* scene = hostForRequests()) {
        scene->closeUIByObj(this);
    }
}

void GameUI::close(WindowId id) {
    if (WigetType && *WigetType == id) {
        close();
        return;
    }
    if (WindowHost* scene = hostForRequests()) {
        scene->closeUI(id);
    }
}

void GameUI::addCCNode(const engine::Node::Ptr& node) {
    const auto& director = engine::Director::get();
    // Replaces whatever size the node had before, so a size set by the caller is lost.
    node->setContentSize({director.visibleWidth(), director.visibleHeight()});
    frameNode->addChild(node);
}

void GameUI::removeCCNode(const engine::Node::Ptr& node) {
    frameNode->removeChild(node.get());
}

void GameUI::registEvent(const EventId& event, const EventHandler& handler, const void* object) {
    manageEvt_.regist(event, handler, object);
}

void GameUI::registEvent(const EventHandler& typedHandler, const void* object) {
    manageEvt_.regist(EventManager::eventOf(typedHandler), typedHandler, object);
}

void GameUI::unregistEvent(const EventId& event, const EventHandler& handler, const void* object) {
    manageEvt_.unregist(event, handler, object);
}

void GameUI::unregistAllEvents() {
    manageEvt_.unregistAll();
}

void GameUI::registHearbeat() {
    if (host_ != nullptr) {
        host_->registHearbeat(this);
    }
}

void GameUI::unregistHearbeat() {
    if (host_ != nullptr) {
        host_->unregistHearbeat(this);
    }
}

engine::Action* GameUI::runAction(std::shared_ptr<engine::Action> action) {
    return frameNode->runAction(std::move(action));
}

void GameUI::setTopInSameType() {
    // The id is empty until it is assigned from outside; without one there is no type to raise.
    if (WindowHost* scene = hostForRequests(); scene != nullptr && WigetType) {
        scene->setTopWindowInSameType(*WigetType);
    }
}

void GameUI::setParent(GameUI* parent) {
    if (const auto old = parent_.lock()) {
        // Leaving the old parent first keeps a window in one list at most. With children A and B,
        // giving A the same parent again yields B, A and not a second A.
        auto& siblings = old->childuis_;
        const auto found =
            std::find_if(siblings.begin(), siblings.end(),
                         [this](const std::weak_ptr<GameUI>& weak) { return weak.lock().get() == this; });
        if (found != siblings.end()) {
            siblings.erase(found);
        }
    }
    if (parent == nullptr) {
        parent_.reset();
        return;
    }
    // Both links come from shared ownership, so both windows must already be held by a shared_ptr;
    // in a constructor these would be empty.
    parent->childuis_.push_back(weak_from_this());
    parent_ = parent->weak_from_this();
}

GameUI* GameUI::getParent() const {
    return parent_.lock().get();
}

std::vector<GameUI*> GameUI::getChildUIs() const {
    std::vector<GameUI*> children;
    // Children that no longer exist are skipped but not erased. The returned pointers own nothing,
    // so they are good only while those windows live.
    for (const std::weak_ptr<GameUI>& weak : childuis_) {
        if (const auto child = weak.lock()) {
            children.push_back(child.get());
        }
    }
    return children;
}
