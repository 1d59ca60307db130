// SdlEvents: the keyboard and mouse events window tests push, as a desktop player makes them.
#pragma once

#include <SDL.h>

#include <glm/glm.hpp>

namespace frontend::test {

// A mouse button going down or up at a point in window coordinates.
inline void PushMouseButton(Uint32 type, Uint8 button, glm::ivec2 at) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = at.x;
    e.button.y = at.y;
    SDL_PushEvent(&e);
}

// A key going down or up.
inline void PushKey(Uint32 type, SDL_Scancode code) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.keysym.sym = SDL_GetKeyFromScancode(code);
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
}

}  // namespace frontend::test
