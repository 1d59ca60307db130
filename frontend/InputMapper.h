// InputMapper: SDL input turned into the engine's pointer events.
//
// Everything the player does reaches the game as the pointers a phone would give: each finger
// is its own pointer, the mouse's left button is pointer 0 (SDL's copies of touches as mouse
// events are dropped), WASD / arrows and a gamepad's left stick hold a drag on the on-screen
// joystick (pointer 1), the right mouse button or the right stick drags across the look area
// (pointer 2), and bound keys tap buttons (pointer 3). Screen points are drawable pixels with
// the origin at the bottom left, as the engine expects.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <set>

#include "frontend/InputBindings.h"

union SDL_Event;
struct _SDL_GameController;

namespace frontend {

class InputMapper {
public:
    static constexpr int kMousePointer = 0;
    static constexpr int kStickPointer = 1;
    static constexpr int kLookPointer = 2;
    static constexpr int kKeyTapPointer = 3;
    static constexpr int kFirstFingerPointer = 10;

    explicit InputMapper(InputBindings bindings = {});
    ~InputMapper();
    InputMapper(const InputMapper&) = delete;
    InputMapper& operator=(const InputMapper&) = delete;

    // The window's size in points and its drawable size in pixels (they differ on high DPI).
    void SetScreen(glm::ivec2 windowSize, glm::ivec2 drawableSize);
    // Feeds one SDL event.
    void Handle(const SDL_Event& event);
    // Once per frame before the world ticks: holds or releases the stick and look drags.
    void Update(float unscaledDelta);
    // Taps the first interactable button named in the key's list; false if none is there.
    bool PressBinding(const std::string& keyName);
    // The joystick direction from the held keys and the gamepad, at most length 1.
    glm::vec2 heldDirection() const;

private:
    glm::vec2 FromWindow(float x, float y) const;
    void HoldStick(const glm::vec2& direction);
    void StartLook();
    void MoveLook(const glm::vec2& delta);
    void EndLook();

    InputBindings bindings_;
    glm::vec2 pixelsPerPoint_{1.0f};
    glm::ivec2 drawable_{1, 1};
    std::set<int> heldKeys_;  // SDL scancodes
    std::map<std::int64_t, int> fingers_;
    int nextFinger_ = kFirstFingerPointer;
    bool stickDown_ = false;
    glm::vec2 stickCentre_{0.0f};
    bool mouseLook_ = false;
    bool lookDown_ = false;
    glm::vec2 lookPos_{0.0f};
    const void* lookRect_ = nullptr;  // the look area the drag went down on
    glm::vec2 padLeft_{0.0f};
    glm::vec2 padRight_{0.0f};
    std::map<int, _SDL_GameController*> pads_;
};

}  // namespace frontend
