#pragma once

#include "engine/render/GameWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

// SDL's dummy video driver while it lives: the window opens on a machine without a display. The driver set
// before comes back after.
class DummyVideoDriver {
  public:
    DummyVideoDriver() {
        const char* driver = std::getenv("SDL_VIDEODRIVER");
        saved_ = driver != nullptr ? std::optional<std::string>(driver) : std::nullopt;
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
    ~DummyVideoDriver() {
        if (saved_) {
            setenv("SDL_VIDEODRIVER", saved_->c_str(), 1);
        } else {
            unsetenv("SDL_VIDEODRIVER");
        }
    }
    DummyVideoDriver(const DummyVideoDriver&) = delete;
    DummyVideoDriver& operator=(const DummyVideoDriver&) = delete;

  private:
    std::optional<std::string> saved_;
};

// Input a player gives the window, queued as SDL events for the window's next pump.
inline void pushButton(engine::render::GameWindow& window, Uint32 type, engine::Vec2 design) {
    const engine::Vec2 at = window.toWindow(design);
    SDL_Event event{};
    event.type = type;
    event.button.windowID = window.windowId();
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = static_cast<int>(at.x);
    event.button.y = static_cast<int>(at.y);
    SDL_PushEvent(&event);
}

inline void pushClick(engine::render::GameWindow& window, engine::Vec2 design) {
    pushButton(window, SDL_MOUSEBUTTONDOWN, design);
    pushButton(window, SDL_MOUSEBUTTONUP, design);
}

// Text typed on the keyboard, as SDL hands it over: UTF-8 in pieces that fit its event and never split a
// character.
inline void pushText(engine::render::GameWindow& window, std::string_view text) {
    constexpr std::size_t kRoom = sizeof(SDL_TextInputEvent::text) - 1;
    while (!text.empty()) {
        std::size_t size = std::min(text.size(), kRoom);
        while (size < text.size() && (static_cast<unsigned char>(text[size]) & 0xC0) == 0x80) {
            --size;
        }
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        event.text.windowID = window.windowId();
        std::memcpy(event.text.text, text.data(), size);
        SDL_PushEvent(&event);
        text.remove_prefix(size);
    }
}

inline void pushKey(engine::render::GameWindow& window, SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = window.windowId();
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

// A finger pressed at `from`, moved to `to` in `steps` moves and lifted there: a swipe.
inline void pushDrag(engine::render::GameWindow& window, engine::Vec2 from, engine::Vec2 to, int steps = 8) {
    pushButton(window, SDL_MOUSEBUTTONDOWN, from);
    for (int step = 1; step <= steps; ++step) {
        const float part = static_cast<float>(step) / static_cast<float>(steps);
        const engine::Vec2 at =
            window.toWindow({from.x + (to.x - from.x) * part, from.y + (to.y - from.y) * part});
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.windowID = window.windowId();
        event.motion.state = SDL_BUTTON_LMASK;
        event.motion.x = static_cast<int>(at.x);
        event.motion.y = static_cast<int>(at.y);
        SDL_PushEvent(&event);
    }
    pushButton(window, SDL_MOUSEBUTTONUP, to);
}
