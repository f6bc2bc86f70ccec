#pragma once

#include "engine/render/GameWindow.h"

#include <memory>
#include <string>
#include <vector>

// The client's window and screenshot modes: the one part of the client that draws. Each frame starts by
// handling the window's input and drawing the running scene (a frame poller, so what the input did shows in
// the frame that follows). In the screenshot mode the screen is saved as "DIR/NNN-<WindowClass>.png" a
// moment after each window opens (once its pop-in has run); once the main city screen is saved, the bag is
// opened from the start bar as a player would, and the mode is finished when the bag is saved.
namespace shell {

struct ShellOptions {
    // "" for the window mode; otherwise the screenshot folder, drawn offscreen.
    std::string screenshotDir;
    engine::render::WindowOptions window;
};

class ClientShell {
  public:
    // Frames between a window opening and its screenshot.
    static constexpr int kSettleFrames = 15;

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
    void openBag();

    struct Pending {
        std::string className;
        long long due = 0;
    };
    std::unique_ptr<engine::render::GameWindow> window_;
    std::string dir_;
    int poller_ = 0;
    long long frames_ = 0;
    std::vector<Pending> pending_;
    std::vector<std::string> written_;
    bool bagWanted_ = false;
    long long bagTriedAt_ = -1;
    bool finished_ = false;
};

}  // namespace shell
