#pragma once

#include "app/global/EventArgs.h"
#include "app/ui/GameUI/WindowId.h"

#include <memory>
#include <optional>

class GameScene;
class GameUI;
class HeartbeatTarget;

// What a window asks of the scene that holds it: to open, raise, hide and close windows, and to tick it. The
// scene implements it, so the window base, on the floor below the scenes, names no scene's members.
class WindowHost {
  public:
    WindowHost() = default;
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    // The scene in force when it holds windows (the launcher's does not).
    static WindowHost* current();

    virtual GameScene* asScene() = 0;
    virtual std::shared_ptr<GameUI> getUI(WindowId id) const = 0;
    virtual void setTopWindowInSameType(WindowId id) = 0;
    virtual void closeUI(WindowId id) = 0;
    virtual void closeUIByObj(const GameUI* window) = 0;
    virtual void hideUI(WindowId id, bool keep) = 0;
    virtual void hideUIByObj(const GameUI* window) = 0;
    // "Hearbeat", "regist": sic, the established names.
    virtual void registHearbeat(HeartbeatTarget* target) = 0;
    virtual void unregistHearbeat(HeartbeatTarget* target) = 0;

  protected:
    // Virtual though protected: with a friend, the compiler counts it as reachable.
    virtual ~WindowHost() = default;

  private:
    // Only the window base opens a window through its host: other code calls openWindow.
    friend class GameUI;
    virtual std::optional<bool> showUIWithArgs(WindowId id, const EventArgs& args) = 0;
};
