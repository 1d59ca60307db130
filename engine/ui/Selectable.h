// Selectable: the base of widgets the player presses (buttons, toggles).
//
// It is Normal, Pressed (a pointer is down on it) or Disabled (not interactable), and tints
// its target graphic with the colour for that state (the frontend draws the graphic's colour
// times the tint). A widget that is not interactable still catches touches, so nothing behind
// it is pressed, but it does not react.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/World.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;

enum class SelectionState : std::uint8_t { Normal, Pressed, Disabled };
enum class Transition : std::uint8_t { None, ColorTint };

struct ColorBlock {
    glm::vec4 normalColor{1.0f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    Graphic* targetGraphic = nullptr;  // tinted by state; the object's own graphic if unset
    Transition transition = Transition::ColorTint;
    ColorBlock colors;

    bool interactable() const { return interactable_; }
    // Makes the widget react to presses or not (it keeps catching touches either way).
    void SetInteractable(bool on);
    // Interactable and enabled on an active object.
    bool IsInteractable() const { return interactable_ && isActiveAndEnabled(); }
    SelectionState currentState() const;

    // Once, when first active: finds the target graphic if none was set.
    void Awake() override;
    // Each time it becomes active and enabled: shows its state.
    void OnEnable() override;
    // Each time it stops: forgets presses and goes back to the normal tint.
    void OnDisable() override;
    // Shows the pressed tint while interactable.
    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;

protected:
    void ApplyState();

private:
    bool interactable_ = true;
    std::vector<int> pressedBy_;  // pointer ids holding it down
};

}  // namespace engine
