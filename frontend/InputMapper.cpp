/*
 * Turns SDL mouse, touch, keyboard and gamepad events into pointer presses on the engine's
 * on-screen controls. Clicks and fingers go straight to the pointer router, while bound keys tap a
 * named button. Held keys and gamepad sticks are instead turned by the per-frame update into drags
 * that stay down on the joystick and look area. Each source has its own pointer id, so they can be
 * down together, but mouse and gamepad share one look drag. Positions are drawable pixels with y
 * up, so the screen sizes must be set before events are handled.
 */
#include "frontend/InputMapper.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchField.h"

namespace frontend {
namespace {

engine::PointerRouter& Router() {
    return engine::World::Get().Service<engine::PointerRouter>();
}

float Axis(SDL_GameController* pad, SDL_GameControllerAxis axis) {
    // SDL's range is -32768 to 32767, so full deflection one way is 1 and the other a hair beyond
    // -1.
    return static_cast<float>(SDL_GameControllerGetAxis(pad, axis)) / 32767.0f;
}

// Of the widgets that are on, the one a touch at its centre reaches (a canvas drawn over
// another hides that one's controls), else the first.
template <class Widget>
const Widget* Reachable(const std::vector<Widget*>& widgets) {
    const Widget* first = nullptr;
    const auto* router = engine::World::Get().FindService<engine::PointerRouter>();
    for (const Widget* w : widgets) {
        if (!w->isActiveAndEnabled())
            continue;
        if (!first)
            first = w;
        if (router && router->IsReachable(w->gameObject))
            return w;
    }
    return first;
}

const engine::RectTransform* StickRect() {
    const engine::Joystick* stick = Reachable(engine::FindObjectsOfType<engine::Joystick>());
    if (!stick)
        return nullptr;
    // The drag is measured on the background when there is one, else on the joystick's own rect.
    return stick->background ? stick->background
                             : stick->gameObject->GetComponent<engine::RectTransform>();
}

const engine::RectTransform* LookRect() {
    const engine::TouchField* field = Reachable(engine::FindObjectsOfType<engine::TouchField>());
    return field ? field->gameObject->GetComponent<engine::RectTransform>() : nullptr;
}

}  // namespace

InputMapper::InputMapper(InputBindings bindings) : bindings_(std::move(bindings)) {}

InputMapper::~InputMapper() {
    // Must run while SDL is still up; the Session destroys the mapper before it calls SDL_Quit.
    for (auto& [id, pad] : pads_)
        SDL_GameControllerClose(pad);
}

void InputMapper::SetScreen(glm::ivec2 windowSize, glm::ivec2 drawableSize) {
    // Sizes are raised to at least 1, so a window of zero size cannot cause a division by zero. A
    // 1280-point window with 2560 pixels gives a ratio of 2.
    drawable_ = glm::max(drawableSize, glm::ivec2(1));
    pixelsPerPoint_ = glm::vec2(drawable_) / glm::vec2(glm::max(windowSize, glm::ivec2(1)));
}

glm::vec2 InputMapper::FromWindow(float x, float y) const {
    // SDL counts y down from the top, the engine up from the bottom: at ratio 2 and a drawable
    // height of 1440, window y 100 becomes 1440 - 200 = 1240.
    return {x * pixelsPerPoint_.x, static_cast<float>(drawable_.y) - y * pixelsPerPoint_.y};
}

void InputMapper::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL also reports touches as mouse events; they are dropped because the finger events
            // below already carry them.
            if (e.button.which == SDL_TOUCH_MOUSEID)
                break;
            const glm::vec2 p =
                FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (e.button.button == SDL_BUTTON_LEFT) {
                if (down)
                    Router().PointerDown(kMousePointer, p);
                else
                    Router().PointerUp(kMousePointer, p);
            } else if (e.button.button == SDL_BUTTON_RIGHT) {
                mouseLook_ = down;
                if (down)
                    StartLook();
                else
                    EndLook();
            }
            break;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID)
                break;
            if (e.motion.state & SDL_BUTTON_LMASK)
                Router().PointerMove(kMousePointer, FromWindow(static_cast<float>(e.motion.x),
                                                               static_cast<float>(e.motion.y)));
            // Look uses relative motion, with y negated because SDL's grows downwards.
            if (mouseLook_)
                MoveLook(glm::vec2(static_cast<float>(e.motion.xrel),
                                   -static_cast<float>(e.motion.yrel)) *
                         pixelsPerPoint_);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions come as fractions of the window from its top left, so they scale by
            // the drawable size directly.
            const glm::vec2 p(e.tfinger.x * static_cast<float>(drawable_.x),
                              (1.0f - e.tfinger.y) * static_cast<float>(drawable_.y));
            const auto key = static_cast<std::int64_t>(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) {
                // SDL's finger ids may be any 64-bit value, so each touch gets a small pointer id
                // of its own, kept until the finger lifts.
                const int id = fingers_.count(key) ? fingers_[key] : nextFinger_++;
                fingers_[key] = id;
                Router().PointerDown(id, p);
            } else if (auto it = fingers_.find(key); it != fingers_.end()) {
                if (e.type == SDL_FINGERMOTION) {
                    Router().PointerMove(it->second, p);
                } else {
                    Router().PointerUp(it->second, p);
                    fingers_.erase(it);
                }
            }
            break;
        }
        case SDL_KEYDOWN:
            // Held keys are kept by scancode, the key's physical place, so WASD keeps its shape on
            // other layouts. Bindings go by the key's name instead.
            heldKeys_.insert(e.key.keysym.scancode);
            if (!e.key.repeat)
                PressBinding(SDL_GetKeyName(e.key.keysym.sym));
            break;
        case SDL_KEYUP:
            heldKeys_.erase(e.key.keysym.scancode);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // On arrival "which" is a device index, but on removal it is an instance id, so the
            // pads are stored under the instance id.
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which))
                pads_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
                SDL_GameControllerClose(it->second);
                pads_.erase(it);
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
            if (e.cbutton.button == SDL_CONTROLLER_BUTTON_A)
                PressBinding("E");
            else if (e.cbutton.button == SDL_CONTROLLER_BUTTON_START)
                PressBinding("Escape");
            break;
        default:
            break;
    }
}

bool InputMapper::PressBinding(const std::string& keyName) {
    auto it = bindings_.keyButtons.find(keyName);
    if (it == bindings_.keyButtons.end())
        return false;
    const std::vector<std::string>& names = it->second;
    // At most one button is tapped per press: the search stops at the first that is interactable
    // and has a listed name.
    for (engine::Button* b : engine::FindObjectsOfType<engine::Button>()) {
        if (!b->IsInteractable() ||
            std::find(names.begin(), names.end(), b->gameObject->name) == names.end())
            continue;
        Router().Tap(engine::PointerRouter::CenterOf(b->gameObject), kKeyTapPointer);
        return true;
    }
    return false;
}

glm::vec2 InputMapper::heldDirection() const {
    auto held = [&](std::initializer_list<SDL_Scancode> keys) {
        return std::any_of(keys.begin(), keys.end(),
                           [&](SDL_Scancode k) { return heldKeys_.count(k) > 0; });
    };
    glm::vec2 d(0.0f);
    if (held({SDL_SCANCODE_W, SDL_SCANCODE_UP}))
        d.y += 1.0f;
    if (held({SDL_SCANCODE_S, SDL_SCANCODE_DOWN}))
        d.y -= 1.0f;
    if (held({SDL_SCANCODE_D, SDL_SCANCODE_RIGHT}))
        d.x += 1.0f;
    if (held({SDL_SCANCODE_A, SDL_SCANCODE_LEFT}))
        d.x -= 1.0f;
    // Below the dead zone the stick is ignored, so drift does not move the player; above it the
    // raw value is added to the keys.
    if (glm::length(padLeft_) > bindings_.stickDeadZone)
        d += padLeft_;
    const float len = glm::length(d);
    // W and D give (1, 1), of length 1.41, which is cut to (0.71, 0.71) so diagonals are no
    // faster. A half-tilted stick keeps its length.
    return len > 1.0f ? d / len : d;
}

void InputMapper::Update(float unscaledDelta) {
    // Sticks are read afresh each frame and summed over the connected pads, before heldDirection
    // uses the left one.
    padLeft_ = padRight_ = glm::vec2(0.0f);
    for (auto& [id, pad] : pads_) {
        padLeft_ +=
            glm::vec2(Axis(pad, SDL_CONTROLLER_AXIS_LEFTX), -Axis(pad, SDL_CONTROLLER_AXIS_LEFTY));
        padRight_ += glm::vec2(Axis(pad, SDL_CONTROLLER_AXIS_RIGHTX),
                               -Axis(pad, SDL_CONTROLLER_AXIS_RIGHTY));
    }
    HoldStick(heldDirection());
    // The HUD can swap look areas under a held drag (a panel opens or closes, a canvas comes
    // on): the drag goes down again on the one in use, as a thumb would.
    if (lookDown_ && LookRect() != lookRect_) {
        // A right-button drag restarts at once; a gamepad drag restarts below if its stick is
        // still tilted.
        EndLook();
        if (mouseLook_)
            StartLook();
    }
    // While the right mouse button holds the look drag, the right stick neither moves nor ends it.
    if (!mouseLook_) {
        if (glm::length(padRight_) > bindings_.stickDeadZone) {
            if (!lookDown_)
                StartLook();
            // At the default 900 pixels per second, full tilt over a 1/60 s frame drags 15 pixels.
            MoveLook(padRight_ * bindings_.lookPixelsPerSecond * unscaledDelta);
        } else if (lookDown_) {
            EndLook();
        }
    }
}

void InputMapper::HoldStick(const glm::vec2& direction) {
    if (direction == glm::vec2(0.0f)) {
        // Lifted once when the direction returns to zero; later idle frames send nothing.
        if (stickDown_)
            Router().PointerUp(kStickPointer, stickCentre_);
        stickDown_ = false;
        return;
    }
    const engine::RectTransform* rect = StickRect();
    if (!rect)
        return;
    const engine::UiRect r = engine::PointerRouter::RectOf(rect);
    stickCentre_ = r.center();
    // Half the size is the radius: direction (1, 0) on a 200-pixel stick presses 100 pixels right
    // of its centre. The rect is read each frame, so the drag follows a stick that moves.
    const glm::vec2 target = stickCentre_ + direction * r.size * 0.5f;
    if (!stickDown_)
        Router().PointerDown(kStickPointer, target);
    else
        Router().PointerMove(kStickPointer, target);
    stickDown_ = true;
}

void InputMapper::StartLook() {
    const engine::RectTransform* rect = LookRect();
    // Does nothing if a drag is already down, so mouse and gamepad cannot press the look pointer
    // twice.
    if (!rect || lookDown_)
        return;
    lookPos_ = engine::PointerRouter::CenterOf(rect);
    Router().PointerDown(kLookPointer, lookPos_);
    lookDown_ = true;
    // Remembered only to notice in Update that another look area has taken over.
    lookRect_ = rect;
}

void InputMapper::MoveLook(const glm::vec2& delta) {
    if (!lookDown_)
        return;
    // The position adds up without being clamped, so a long turn can carry on past the area's
    // edge.
    lookPos_ += delta;
    Router().PointerMove(kLookPointer, lookPos_);
}

void InputMapper::EndLook() {
    // Without a drag down no release is sent, so callers need not check first.
    if (lookDown_)
        Router().PointerUp(kLookPointer, lookPos_);
    lookDown_ = false;
}

}  // namespace frontend
