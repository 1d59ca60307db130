// Level_Script: what every story level script shares; one derived class per level.
//
// A level script drives one level object from its first objective to success. It never keeps
// a step number: each step arms the next item (or switches on the next checkpoint) with the
// following step as its listener, so the player's use of that item is what moves the level on
// and no step can be skipped. Steps are written in the vocabulary below, each helper one word
// of it. A helper given a missing reference logs one "STORY:" line naming the calling step and
// returns false; the step stops there, and the level with it, as a broken scene would.
#pragma once

#include <cstdint>
#include <functional>
#include <source_location>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/animation/AnimationClip.h"
#include "engine/render/Material.h"
#include "game/story/PickObject.h"

namespace engine {
class Animation;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace game {

class referenceManager;

// The three kinds of item a level script arms.
enum class Arm_Kind : std::uint8_t { Engage, Pickable, Interactable };

class Level_Script : public engine::Behaviour {
protected:
    using Where = std::source_location;
    using Step = std::function<void()>;
    using Hands = PickObject::Hands;

    // The scene's reference hub (one log line when there is none).
    referenceManager* Hub(Where at = Where::current()) const;

    // --- The step vocabulary.
    // Text: the objective into the panel, the panel on.
    bool Text(std::string_view text, Where at = Where::current());
    // Panel off.
    bool Panel_Off(Where at = Where::current());
    // Arm X as engage / pickable / interactable -> step: component on, collider on, tag, glow,
    // the step as a run-time listener of the item's event.
    bool Arm(Arm_Kind kind, engine::GameObject* item, Step step, Where at = Where::current());
    // with P: copies the pick's controller, hand copy and hand targets into X's pickableObject.
    bool With(engine::GameObject* item, const PickObject* pick, Hands hands,
              Where at = Where::current());
    // Disarm X: glow off, collider and component off, tag "Untagged".
    bool Disarm(engine::GameObject* item, Where at = Where::current());
    // Sound: the short confirmation sound (skipped without the sound manager).
    void Sound();
    // IK off: the player's hands let go.
    bool IK_Off(Where at = Where::current());
    // Success: the level is done.
    void Success();

    // How many objectives the level shows (each new Text is the next); the panel counts them.
    int Objective_Count = 0;

    // --- Smaller pieces the steps are made of.
    bool Switch(engine::GameObject* obj, bool on, Where at = Where::current());
    bool Glow(engine::GameObject* item, bool on, Where at = Where::current());
    bool Collider(engine::GameObject* item, bool on, Where at = Where::current());
    // A checkpoint on, with the step as the listener of its arrival.
    bool Checkpoint(engine::GameObject* checkpoint, Step step, Where at = Where::current());
    // Body and camera (the hub's thirdPerson and thirdPersonCam) on or off.
    bool Body_And_Camera(bool on, Where at = Where::current());
    // Controls (the hub's fpsController) on or off.
    bool Controls(bool on, Where at = Where::current());
    // Body position := T's position; camera rotation := T's rotation.
    bool Place_At(const engine::Transform* t, Where at = Where::current());
    // The camera (the hub's thirdPersonCam) alone on or off.
    bool Camera(bool on, Where at = Where::current());
    // The objective changes on the panel as it stands (shown or not); it counts as the next.
    bool Retext(std::string_view text, Where at = Where::current());
    // X takes material M: every mesh of X and below it is drawn with `material`.
    bool Take_Material(engine::GameObject* item, const std::shared_ptr<engine::Material>& material,
                       Where at = Where::current());
    // A clip player plays `clip` from its start.
    bool Play_Clip(engine::Animation* player, const engine::AnimationClipPtr& clip,
                   Where at = Where::current());
    // Logs that the calling step lacks `what` and returns false.
    bool Missing(std::string_view what, Where at = Where::current()) const;

    // A member step of the derived script as a listener.
    template <class T>
    Step Next(void (T::*step)()) {
        T* self = static_cast<T*>(this);
        return [self, step] { (self->*step)(); };
    }

    // A level with an objective panel of its own: Text and Panel_Off use these when set.
    engine::GameObject* ownPanel = nullptr;
    engine::Text* ownText = nullptr;

private:
    // The panel and its text, the level's own when set; false (logged) without them.
    bool Objective_Panel(engine::GameObject*& panel, engine::Text*& label, Where at);
    void Count(std::string_view text, engine::GameObject* panel);

    int objectiveNumber_ = 0;
    std::string lastObjective_;
};

}  // namespace game
