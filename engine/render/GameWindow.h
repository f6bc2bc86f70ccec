#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/SceneRenderer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;
struct SDL_Surface;
union SDL_Event;

namespace engine {
class Node;
}

namespace engine::render {

struct WindowOptions {
    // SDL's dummy video driver (the offscreen one where that is missing), unless SDL_VIDEODRIVER names one:
    // no display is needed or touched.
    bool offscreen = false;
    // Output size in pixels; 0: the design size offscreen, or the design size scaled to fit the display.
    int width = 0;
    int height = 0;
    std::string title = "Hero";
    // "" finds a CJK font through fontconfig.
    std::string fontPath;
    // The platform's two-button alerts (`Native::showAlert`) shown in the window for the player to answer.
    // Unset: a window on a display does; an offscreen one leaves them to their scripted answer.
    std::optional<bool> playerAnswersAlerts;
};

// The window a person plays in. Each frame the running scene is drawn by SDL's software renderer into a
// picture of the window's size (the design resolution scaled to fit, centred), which the window shows and a
// screenshot saves. Input goes where the tests' input goes: the left mouse button presses, drags and
// releases touch 0 through the touch dispatcher, at the design point under the pointer; Escape is the back
// key; typed text, Backspace, Return and pasted text reach the edit box being edited. Closing the window
// ends the director's loop. A platform alert that waits for the player is drawn over the game, which takes
// no input until it is answered: a click on one of its buttons, Return for the first, Escape for the second.
class GameWindow {
  public:
    // Null (logged) when SDL cannot give a window or a renderer.
    static std::unique_ptr<GameWindow> open(const WindowOptions& options);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Handles every pending window event.
    void pumpEvents();
    void handleEvent(const SDL_Event& event);

    // Draws the running scene (black when there is none) and shows it.
    void drawFrame();
    void drawFrame(const Node& root);
    // The last drawn frame as a PNG file; false (logged) when it cannot be written.
    bool saveScreenshot(const std::string& path) const;

    // The drawn frame's pixel as 0xRRGGBB.
    std::uint32_t pixel(int x, int y) const;
    int width() const;
    int height() const;
    // Window pixels and design points.
    Vec2 toDesign(int x, int y) const;
    Vec2 toWindow(Vec2 designPoint) const;

    // The design rectangle of button 1 or 2 of the alert the window shows; none while it shows none.
    std::optional<Rect> alertButton(int button) const;

    bool isClosed() const { return closed_; }
    bool hasDisplayWindow() const { return window_ != nullptr; }
    std::uint32_t windowId() const;
    SceneRenderer& renderer() { return *renderer_; }

  private:
    GameWindow() = default;
    bool makeFrame(int width, int height);
    void updateFocus();
    // Builds the alert's picture when a new one waits, drops it when none does.
    void refreshAlert();
    // True when the event was the alert's: the game does not see it.
    bool handleAlertInput(const SDL_Event& event);

    struct AlertView {
        std::string title;
        std::string message;
        std::string button1;
        std::string button2;
        std::shared_ptr<Node> root;
        std::array<Rect, 2> buttons{};
    };

    SDL_Window* window_ = nullptr;
    SDL_Surface* frame_ = nullptr;
    struct SDL_Renderer* sdlRenderer_ = nullptr;
    std::unique_ptr<SceneRenderer> renderer_;
    std::string fontPath_;
    std::uint32_t subsystems_ = 0;
    bool pressed_ = false;
    bool closed_ = false;
    int pendingWidth_ = 0;
    int pendingHeight_ = 0;
    std::weak_ptr<Node> focus_;
    bool answersAlerts_ = false;
    int scriptedAnswer_ = 2;
    std::optional<AlertView> alert_;
};

}  // namespace engine::render
