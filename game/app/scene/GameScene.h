#pragma once

#include "app/ui/GameUI/EventBook.h"
#include "app/ui/GameUI/GameUI.h"
#include "app/ui/GameUI/UiTable.h"
#include "app/ui/GameUI/WindowHost.h"
#include "app/ui/GameUI/WindowId.h"
#include "app/ui/Heartbeat.h"

#include "engine/base/Scene.h"

#include <array>
#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

// One open window of a scene: its registry row, the window, and the windows it hid and gives back when it is
// itself hidden or closed.
struct UIData {
    UiRow* cfg = nullptr;
    std::shared_ptr<GameUI> ui;
    std::vector<std::shared_ptr<UIData>> hideOthers;

    WindowId id() const { return cfg->id(); }
};
using UIDataPtr = std::shared_ptr<UIData>;

// The base of the client's scenes: four window layers and the window manager. Every window is opened,
// raised, hidden and closed by id through the current scene. The open-window list runs from the oldest shown
// or raised window to the newest; "the topmost window with an id" is the newest entry with it.
//
// Everything is re-entrant: window hooks and event listeners may open, hide or close windows while an
// operation runs.
class GameScene : public engine::Scene, public WindowHost {
  public:
    // Sprite sheets live under this folder: "<root><Textures>.plist".
    static constexpr const char* kUiRoot = "ui/";
    // The ping goes once more than this many seconds have gathered on the main scene.
    static constexpr double kPingSeconds = 31;
    // The windows of the start bar's six tabs, in tab order: the only windows the bar stands over.
    static const std::array<WindowId, 6> kStartBarWindows;

    template <class T>
    static std::shared_ptr<T> create(const UIArgs& args = {}) {
        auto scene = std::make_shared<T>();
        scene->construct(args);
        return scene;
    }
    // The scene now running (`curScene` of `game`), when it is a GameScene.
    static GameScene* current();
    GameScene* asScene() override { return this; }

    GameScene();
    ~GameScene() override;
    std::string typeName() const override { return "GameScene"; }

    // The derived scene's own construction, after the base one.
    virtual void init(const UIArgs& args);

    // 1: the app may offer to quit (the native shell then asks the SDK); 0: handled here.
    int backButtonCallback();

    struct Lookup {
        eUIStatus status = eUIStatus::UIS_Unload;
        UIDataPtr entry;
        // 1-based position in the open-window list; 0 when none.
        std::size_t index = 0;
    };
    Lookup getUiData(WindowId id) const;
    std::shared_ptr<GameUI> getUI(WindowId id) const override;
    template <class T>
    std::shared_ptr<T> getUIAs(WindowId id) const {
        return std::dynamic_pointer_cast<T>(getUI(id));
    }

    std::optional<WindowId> uiMutex(const UiRow& row);
    void setTopWindowInSameType(WindowId id) override;
    bool isTopInSameType(const UIDataPtr& entry) const;

    void closeUI(WindowId id) override;
    void closeUIByData(const UIDataPtr& entry);
    void closeUIByObj(const GameUI* window) override;
    void hideUI(WindowId id, bool keep = false) override;
    void showHidedUI(const UIDataPtr& entry);
    void hideUIByData(const UIDataPtr& entry, bool keep);
    void hideUIByObj(const GameUI* window) override;

    void addCCNode(const engine::Node::Ptr& node);
    void removeCCNode(const engine::Node::Ptr& node);
    // No shown window covers the screen; callers then open the main window.
    bool isBlack() const;

    void addUI(const UIDataPtr& entry);
    void removeUI(const UIDataPtr& entry);
    // Topmost first, as drawn.
    std::vector<UIDataPtr> getOrderlyUiDatas() const;
    std::vector<WindowId> getUIOrder() const;
    void onUiOrderChange();
    // Shows the start bar while a start-bar window is the one in front beneath it and no full-screen window
    // lies over it; hides it otherwise, so that no other window's controls lie under the bar.
    void fitStartBar();
    // An overlay (a window of floating buttons) stands over one of `windows`: the rule the start bar follows
    // over its tab windows.
    bool floatsOver(WindowId overlay, std::span<const WindowId> windows) const;
    // "Rnder": sic, the established name.
    void optimizeRnder(bool inherit);
    void removeUiFromOptimizeQueue(const UIDataPtr& entry);
    bool checkHideOther(WindowId id) const;
    void clearOptimizeQueue(WindowId id);
    void closeHigherUI(WindowId id, bool all = false);

    // "Hearbeat", "regist": sic, the established names.
    // "Hearbeat" (sic): the name windows and pools call.
    void registHearbeat(HeartbeatTarget* target) override;
    void unregistHearbeat(HeartbeatTarget* target) override;
    bool isTicking(const HeartbeatTarget* target) const;
    void heartbeat(double seconds);

    // Life hooks. The engine's enter runs onEnter (then loadFinish) and its exit onExit.
    virtual void preEnter() {}
    void onEnter() override;
    virtual void loadFinish() {}
    virtual void preExit();
    void onExit() override;

    void setStack() { bStack = true; }
    bool isStacked() const { return bStack; }
    // Makes the scene current: starts the director with it, pushes it, or replaces the running scene.
    virtual void enter(bool push = false);

    void registEvent(const EventId& event, const EventHandler& handler, const void* object = nullptr);
    void unregistEvent(const EventId& event, const EventHandler& handler, const void* object = nullptr);
    void unregistAllEvents();

    void printUIOrder();
    void printUI(const std::vector<WindowId>& ids);
    void enterBattle();

    const std::vector<UIDataPtr>& uiDatas() const { return uiDatas_; }
    engine::Node* layerFor(std::int64_t uiType) const;

    // Layers, bottom to top; a derived scene may put another node in `topLayer`.
    engine::Node::Ptr bottomLayer;
    engine::Node::Ptr secondLayer;
    engine::Node::Ptr thirdLayer;
    engine::Node::Ptr topLayer;

    // Sprite sheet base name to the number of open windows that use it.
    std::map<std::string, int> textureCount;
    bool isMainScene = false;
    bool bStack = false;
    double sceneHeartbeatInterval = 0;
    double uiHeartbeatInterval = 0;
    double uiTickCount = 0;
    double serverTick = 0;

  protected:
    void construct(const UIArgs& args);

  private:
    // Opening is reached only through a window's own showUI (by its WindowHost) and openWindow, so that no
    // other code holds a scene to open windows on. True when a window was created, false when its class is
    // missing, nothing otherwise.
    friend std::optional<bool> openWindowWithArgs(WindowId id, const UIArgs& args);
    std::optional<bool> showUIWithArgs(WindowId id, const UIArgs& args) override;

    void baseInit();
    void printUIOrderEvent(const EventArgs& args);
    void enterBattleEvent(const EventArgs& args);
    UIDataPtr topmost(WindowId id) const;
    UIDataPtr entryOf(const GameUI* window) const;
    void raise(const UIDataPtr& entry, std::optional<WindowId> mutexId, const UIArgs& args);
    void attachToLayer(const UIDataPtr& entry, bool reAdd);
    // Makes a hidden window shown again with onShow and UI_SHOW, as a covering window going does.
    void giveBack(const UIDataPtr& entry);
    // The nearest shown window beneath the overlay is one of `windows` and no full-screen window lies over it
    // (the start bar and the chat windows count neither way).
    bool frontBeneathIsOneOf(const UIDataPtr& overlay, std::span<const WindowId> windows) const;
    void loadSheet(const UiRow& row);
    void releaseSheet(const UiRow& row);
    void keepUntilNextFrame(std::shared_ptr<GameUI> window);

    std::vector<UIDataPtr> uiDatas_;
    std::vector<HeartbeatTarget*> uiTickList_;
    EventBook manageEvt_;
    double frameAccumulator_ = 0;
    std::vector<std::shared_ptr<GameUI>> closing_;
    bool closingFlushQueued_ = false;
    // Windows in their build (nested when a build opens another) and those that asked to close meanwhile:
    // they are listed only once built, so the close is carried out then.
    std::vector<const GameUI*> building_;
    std::vector<const GameUI*> closeWhenBuilt_;
};

// The one call that opens a window from code that is not a window: on the current scene; without one (message
// modules under test) the request is logged and dropped. (A window opens others with its own showUI, which
// may hold the request for the destiny reminder.) A window that takes typed arguments gets its `Args` struct
// as the only value; by a WindowKey nothing else builds (as GameUI::showUI).
std::optional<bool> openWindowWithArgs(WindowId id, const UIArgs& args);
template <std::same_as<WindowId> Id, class... Values>
std::optional<bool> openWindow(Id id, Values&&... values) {
    static_assert(sizeof...(Values) <= 1,
                  "a window takes its arguments as one typed struct, not loose values");
    return openWindowWithArgs(id, UIArgs::of(std::forward<Values>(values)...));
}
template <class Tag>
std::optional<bool> openWindow(WindowKey<Tag> key) {
    return openWindowWithArgs(key, UIArgs::of());
}
template <class Tag, OpensWindowWith<Tag> Value>
std::optional<bool> openWindow(WindowKey<Tag> key, Value&& value) {
    return openWindowWithArgs(key, UIArgs::of(typename WindowArgsOf<Tag>::type(std::forward<Value>(value))));
}
template <class Tag, class Value>
requires(!OpensWindowWith<Value, Tag>) std::optional<bool> openWindow(WindowKey<Tag>, Value&&) {
    static_assert(OpensWindowWith<Value, Tag>,
                  "this window takes its own Args struct (HG_WINDOW_ARGS beside it, its header included)");
    return std::nullopt;
}

// The scene sends UI_SHOW, UI_HIDE and UI_CLOSE with the window id as an int (SceneEvents.h).
