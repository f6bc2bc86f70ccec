#pragma once

#include "app/ui/GameUI/WindowId.h"
#include "engine/render/GameWindow.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The client's window and screenshot modes: the one part of the client that draws. Each frame starts by
// handling the window's input and drawing the running scene (a frame poller, so what the input did shows in
// the frame that follows). In the screenshot mode the screen is saved as "DIR/NNN-<WindowClass>.png" once a
// window that opened has been drawn on top for a moment (its pop-in run); a window covered before that is
// saved when it comes back on top, or not at all. Windows due in one frame share one picture, named for the
// highest of them that is not an overlay; a picture the same as one saved before is not saved again. After
// the login the road goes on as a player's would: the guide's targets are tapped, and once the guide rests
// the main city and then the bag are opened from the start bar; the mode is finished when the bag is saved.
namespace shell {

struct ShellOptions {
    // "" for the window mode; otherwise the screenshot folder, drawn offscreen.
    std::string screenshotDir;
    engine::render::WindowOptions window;
};

class ClientShell {
  public:
    // Frames a window is drawn on top before its screenshot.
    static constexpr int kSettleFrames = 8;

    // Windows that show nothing of their own (the guide's touch filter, the waiting layer): never pictured.
    static bool transparent(WindowId id);

    // Null (logged) when the window or the screenshot folder cannot be had.
    static std::unique_ptr<ClientShell> start(const ShellOptions& options);
    ~ClientShell();
    ClientShell(const ClientShell&) = delete;
    ClientShell& operator=(const ClientShell&) = delete;

    // The screenshot mode saved the bag.
    bool finished() const { return finished_; }
    const std::vector<std::string>& screenshots() const { return written_; }
    engine::render::GameWindow& window() { return *window_; }

  private:
    ClientShell() = default;
    void frame();
    void onWindowShown(int id);
    // Nothing shown after it lies above it but overlays (start bar, floating tips, chat buttons).
    bool onTop(WindowId id) const;
    // Of windows due in one frame, the one the picture is named for.
    WindowId highest(const std::vector<WindowId>& due) const;
    // Saves the screen named for `window`, one of the windows `pictured` (all due in this frame).
    void save(WindowId window, const std::vector<WindowId>& pictured);
    void followRoad();

    struct Pending {
        WindowId window{};
        int framesOnTop = 0;
    };
    std::unique_ptr<engine::render::GameWindow> window_;
    std::string dir_;
    int poller_ = 0;
    long long frames_ = 0;
    std::vector<Pending> pending_;
    // The order in which windows last showed.
    std::map<WindowId, long long> shownAt_;
    long long shows_ = 0;
    std::vector<std::string> written_;
    // Digests of the pictures saved so far.
    std::set<std::uint64_t> savedPictures_;
    bool mainCitySaved_ = false;
    long long lastPressAt_ = -1000;
    bool finished_ = false;
};

}  // namespace shell
