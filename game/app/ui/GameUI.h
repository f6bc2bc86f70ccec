#pragma once

#include "app/global/EventArgs.h"
#include "app/ui/EventBook.h"
#include "app/ui/Heartbeat.h"
#include "app/ui/eUI.h"

#include "engine/base/Action.h"
#include "engine/ui/Layout.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class GameScene;

// The arguments of a window request, read back with typed getters.
using UIArgs = EventArgs;
// A callback handed to a window in its arguments; pass it as this type (a bare lambda is another type).
using UICallback = std::function<void()>;
// A callback argument: a UICallback, or none (absent, or nullptr); anything else fails loudly.
UICallback callbackArg(const UIArgs& args, std::size_t index);

// The base class of every window. The scene creates a window from the registry by class name, calls `init`
// with the request's arguments, attaches `frameNode` to a layer, and drives it through the hooks: `onAdd`
// once (build the content: load the layout and bind the controls), `onShow` after creation and after every
// return from hidden (with the request's arguments only when a single window is raised by a request),
// `onHide`, and `onRemove` once when it closes. Overrides of `onAdd` and `onRemove` call the base first.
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

    // Hooks.
    virtual void init(const UIArgs& args);
    virtual void onAdd(GameScene& scene);
    virtual void onRemove();
    virtual void onShow(const UIArgs& args);
    virtual void onHide() {}
    void heartbeat(double seconds) override;

    // Opens another window; while a destiny reminder is pending the request is held instead (see the .cpp).
    template <class... Values>
    void showUI(eUI id, Values&&... values) {
        showUIWithArgs(id, UIArgs::of(std::forward<Values>(values)...));
    }
    void showUIWithArgs(eUI id, const UIArgs& args);
    void onClose() { close(); }
    // Without an id, or with this window's own id: this window object; otherwise the topmost shown window
    // with that id.
    void hide();
    void hide(eUI id);
    void close();
    void close(eUI id);

    // Adds content under `frameNode`, sized to the visible screen.
    void addCCNode(const engine::Node::Ptr& node);
    void removeCCNode(const engine::Node::Ptr& node);
    bool isLoaded() const { return status != eUIStatus::UIS_Unload; }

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

    // On the scene's tick list; valid after onAdd.
    void registHearbeat();
    void unregistHearbeat();

    engine::Action* runAction(std::shared_ptr<engine::Action> action);
    void setTopInSameType();

    // Parent and children: a window opened by a hidden window is its child; hiding the child shows it again.
    void setParent(GameUI* parent);
    GameUI* getParent() const;
    std::vector<GameUI*> getChildUIs() const;

    GameScene* getScene() const { return scene_; }
    // This window's id; nothing during construction.
    eUI id() const { return WigetType.value_or(static_cast<eUI>(0)); }

    // Fields the scene sets and reads.
    eUIStatus status = eUIStatus::UIS_Unload;
    engine::ui::Layout::Ptr frameNode;
    std::optional<eUI> WigetType;
    std::optional<eUI> mutexUiType;

  protected:
    // The running scene when this window has none of its own yet.
    GameScene* sceneForRequests() const;

  private:
    void baseInit();
    void onCloseEvent(const EventArgs& args);

    std::string className_;
    GameScene* scene_ = nullptr;
    std::weak_ptr<GameUI> parent_;
    std::vector<std::weak_ptr<GameUI>> childuis_;
    EventBook manageEvt_;
};

// The request held while the hero-destiny screen has unsaved progress (the pending-call globals). All are
// empty at start and emptied when the main scene is left.
struct PendingWindowCall {
    struct Held {
        eUI id;
        UIArgs args;
    };
    // "tianming" while the destiny screen shows a hero with unsaved destiny progress; "" otherwise.
    std::string OpenCallback;
    // The hero record stored with the marker, handed to the reminder window.
    std::any PreCallBackData;
    std::optional<Held> PreCallBack;

    static PendingWindowCall& get();
    void clear() { *this = PendingWindowCall(); }
};
