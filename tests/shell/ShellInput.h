#pragma once

#include "engine/render/GameWindow.h"

#include <SDL.h>

// Input a player gives the window, queued as SDL events for the window's next pump.
inline void pushClick(engine::render::GameWindow& window, engine::Vec2 design) {
    const engine::Vec2 at = window.toWindow(design);
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = window.windowId();
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = static_cast<int>(at.x);
        event.button.y = static_cast<int>(at.y);
        SDL_PushEvent(&event);
    }
}
