#pragma once

#include "app/global/EventArgs.h"
#include "app/ui/GameUI/EventBook.h"
#include "app/ui/GameUI/WidgetBinder.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/Heartbeat.h"

#include "engine/base/Action.h"
#include "engine/ui/Layout.h"

#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

class GameScene;
class WindowHost;

// The arguments of a window request, read back with typed getters.
using UIArgs = EventArgs;
// A callback handed to a window in its arguments; pass it as this type (a bare lambda is another type).
using UICallback = std::function<void()>;
// A callback argument: a UICallback, or none (absent, or nullptr); anything else fails loudly.
UICallback callbackArg(const UIArgs& args, std::size_t index);

// A window's typed arguments: each window declares one struct, `Args`, and a request carries it as its only
// value. A window opened by id from data (the guide, the jump table) gets none and takes the struct's
// defaults, so every field has a sensible one. A request carrying anything else is logged (naming the
// window) and gets the defaults too.
template <class Args>
Args windowArgs(const UIArgs& args, std::string_view window);

// The base class of every window. The scene creates a window from the registry by class name, calls `init`
// with the request's arguments, attaches `frameNode` to a layer, and drives it through the steps: `onAdd`
// once, which does the base work and then the window's own `build` (load the layout through the binder,
// fill the handles struct, bind the handlers), `onShow` after creation and after every return from hidden
// (with the request's arguments only when a single window is raised by a request), `onHide`, and
// `onRemove` once when it closes, which runs the window's own `teardown` and then the base work. The add
// and remove steps are not virtual, so no window can skip the base work.
//
// Windows are held by shared_ptr, and the scene keeps a closed window alive until the next frame, so a window
// may close itself from its own button or event handler.
class GameUI : public HeartbeatTarget, public std::enable_shared_from_this<GameUI> {
  public:
    using Ptr = std::shared_ptr<GameUI>;

    GameUI();
    ~GameUI() override;
    GameUI(const GameUI&) = delete;
    GameUI& operator=(const GameUI&) = delete;

    // The registered class name (`__cname`); also the id of the event that closes every window of the class.
    const std::string& className() const { return className_; }
    void setClassName(std::string name) { className_ = std::move(name); }

    // Steps.
    virtual void init(const UIArgs& args);
    void onAdd(WindowHost& host);
    void onRemove();
    virtual void onShow(const UIArgs& args);
    virtual void onHide() {}
    void heartbeat(double seconds) override;

    // Opens another window; while a destiny reminder is pending the request is held instead (see the .cpp).
    // By a WindowKey the value must be the window's struct, or none; by a plain id (a window that takes no
    // struct, a number from data) at most one value, which the window checks as it reads it.
    template <std::same_as<WindowId> Id, class... Values>
    void showUI(Id id, Values&&... values) {
        static_assert(sizeof...(Values) <= 1,
                      "a window takes its arguments as one typed struct, not loose values");
        showUIWithArgs(id, UIArgs::of(std::forward<Values>(values)...));
    }
    template <class Tag>
    void showUI(WindowKey<Tag> key) {
        showUIWithArgs(key, UIArgs::of());
    }
    template <class Tag, OpensWindowWith<Tag> Value>
    void showUI(WindowKey<Tag> key, Value&& value) {
        showUIWithArgs(key, UIArgs::of(typename WindowArgsOf<Tag>::type(std::forward<Value>(value))));
    }
    template <class Tag, class Value>
    requires(!OpensWindowWith<Value, Tag>) void showUI(WindowKey<Tag>, Value&&) {
        static_assert(
            OpensWindowWith<Value, Tag>,
            "this window takes its own Args struct (HG_WINDOW_ARGS beside it, its header included)");
    }
    void showUIWithArgs(WindowId id, const UIArgs& args);
    void onClose() { close(); }
    // Without an id, or with this window's own id: this window object; otherwise the topmost shown window
    // with that id.
    void hide();
    void hide(WindowId id);
    void close();
    void close(WindowId id);

    // Adds content under `frameNode`, sized to the visible screen.
    void addCCNode(const engine::Node::Ptr& node);
    void removeCCNode(const engine::Node::Ptr& node);
    bool isLoaded() const { return status != eUIStatus::UIS_Unload; }
    // True while an entrance that hides the content at first is still playing; a picture waits for it.
    virtual bool isEntering() const { return false; }

    void registEvent(const EventId& event, const EventHandler& handler, const void* object = nullptr);
    void unregistEvent(const EventId& event, const EventHandler& handler, const void* object = nullptr);
    // A typed listener under its own event: `registEvent([this](const evt::UPDATE_PRO& update) {...})`.
    void registEvent(const EventHandler& typedHandler, const void* object = nullptr);
    void unregistAllEvents();
    // Registers a member function with this window as the owner.
    template <auto Method>
    void registMember(const EventId& event) {
        registEvent(event, EventHandler::member<Method>(), this);
    }
    // The same for a member that takes an event's payload: the event is the payload's.
    template <auto Method>
    void registMember() {
        registEvent(EventHandler::member<Method>(), this);
    }

    // On the scene's tick list; valid after onAdd. "Hearbeat", "regist": sic, the established names.
    // "Hearbeat" (sic), as the scene names it.
    void registHearbeat();
    void unregistHearbeat();

    engine::Action* runAction(std::shared_ptr<engine::Action> action);
    void setTopInSameType();

    // Parent and children: a window opened by a hidden window is its child; hiding the child shows it again.
    void setParent(GameUI* parent);
    GameUI* getParent() const;
    std::vector<GameUI*> getChildUIs() const;

    GameScene* getScene() const;
    // This window's id; nothing during construction.
    WindowId id() const { return WigetType.value_or(static_cast<WindowId>(0)); }

    // One line per node the window needed and its layout lacked (see WidgetBinder); empty when all bound.
    const std::vector<std::string>& bindMisses() const { return bindMisses_; }

    // Fields the scene sets and reads.
    eUIStatus status = eUIStatus::UIS_Unload;
    engine::ui::Layout::Ptr frameNode;
    // "Wiget": sic, the established name.
    std::optional<WindowId> WigetType;
    std::optional<WindowId> mutexUiType;

  protected:
    // The window's own part of the add step, after the base work: load and bind the layout.
    virtual void build() {}
    // The window's own part of the remove step, before the base work (its events still registered).
    virtual void teardown() {}

    // Loads the layout, adds it under `frameNode` sized to the screen, and binds over it. A layout that
    // cannot be loaded is recorded as a miss; the binder then works over an empty panel.
    WidgetBinder bindLayout(const std::string& layout);
    // Binds over a node the window made itself: a cell cloned from a template, a layout placed elsewhere.
    WidgetBinder binderFor(engine::Node& root, std::string name) { return {*this, root, std::move(name)}; }

    template <class Args>
    Args readArgs(const UIArgs& args) const {
        return windowArgs<Args>(args, className_);
    }

    // The running scene when this window has none of its own yet.
    GameScene* sceneForRequests() const;
    WindowHost* hostForRequests() const;

  private:
    friend class WidgetBinder;

    void baseInit();
    void onCloseEvent(const EventArgs& args);
    void keepStandIn(std::string missLine, engine::Node::Ptr standIn);

    std::string className_;
    WindowHost* host_ = nullptr;
    std::weak_ptr<GameUI> parent_;
    std::vector<std::weak_ptr<GameUI>> childuis_;
    EventBook manageEvt_;
    std::vector<std::string> bindMisses_;
    // Hidden holder of the binder's stand-ins, made at the first miss.
    engine::Node::Ptr standIns_;
};

namespace detail {
void logWrongWindowArgs(std::string_view window, const UIArgs& args, const std::type_info& wanted);
}

template <class Args>
Args windowArgs(const UIArgs& args, std::string_view window) {
    if (args.empty()) {
        return Args{};
    }
    if (const Args* typed = args.single<Args>()) {
        return *typed;
    }
    detail::logWrongWindowArgs(window, args, typeid(Args));
    return Args{};
}

// The request held while the hero-destiny screen has unsaved progress (the pending-call globals). All are
// empty at start and emptied when the main scene is left.
struct PendingWindowCall {
    struct Held {
        WindowId id;
        UIArgs args;
    };
    // "tianming" while the destiny screen shows a hero with unsaved destiny progress; "" otherwise.
    std::string OpenCallback;
    // The reminder window's arguments stored with the marker (the hero record).
    UIArgs PreCallBackData;
    std::optional<Held> PreCallBack;

    static PendingWindowCall& get();
    void clear() { *this = PendingWindowCall(); }
};
