// Recipe_Script: what every recipe script shares; one derived class per recipe.
//
// A recipe script is the level script of a kitchen level. Its object (with the recipe's
// Item_Manager and items) is switched on when the recipe starts; from then on the scene's
// events call its step methods one after another. Progress lives in which objects, colliders
// and run-time listeners are on, never in a step variable: only the next item is aimable.
//
// Switching the object on parks the player at Start_Standing_Pos with the controller off; the
// first frame turns the camera to Start_look_At, gives control back, applies the utensil
// states, hands the recipe's Item_Manager to the hub, shows the first objective and runs
// Step_00_InitializeLevel. Steps use the helpers below; a helper given a missing reference
// logs one line and returns false, and the step stops there.
#pragma once

#include <cstdint>
#include <source_location>
#include <string>

#include <vector>

#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/Object.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Pick_Drop_CustomAnimator;
class Timer_Scripts;
class Utensils_Refrences;

// Whether the look camera shows the help layer during a recipe.
enum class Help_Layer : std::uint8_t { Hidden, Shown };

class Recipe_Script : public engine::Behaviour {
public:
    // The kitchen's utensil set whose stored states apply when the recipe starts.
    Utensils_Refrences* _Utensils_Refrences = nullptr;
    // Where the player stands and what the camera turns to when the recipe begins.
    engine::GameObject* Start_Standing_Pos = nullptr;
    engine::GameObject* Start_look_At = nullptr;
    // The pose at which the delivery window takes this recipe's dish.
    engine::Transform* Delivery_Taker_Obj = nullptr;

    // Parks the player at Start_Standing_Pos with the third-person controller off.
    void OnEnable() override;
    // The first-frame step: camera turn, control back, help layer, utensils, hand slots,
    // first objective, Step_00_InitializeLevel, start-of-level ad request.
    void Start() override;

    // Offers the first item (and places what the recipe needs at its start).
    virtual void Step_00_InitializeLevel() = 0;

    void VisitReferences(engine::ReferenceVisitor& v) override;

protected:
    Recipe_Script(Help_Layer help, std::string firstObjective);

    using Where = std::source_location;

    // Each helper returns false, with one log line naming the calling step, when a reference
    // it needs is missing.
    // Switches `obj` on or off.
    bool Switch_On(engine::GameObject* obj, Where at = Where::current());
    bool Switch_Off(engine::GameObject* obj, Where at = Where::current());
    // Enables or disables the collider on `obj`.
    bool Collider_On(engine::GameObject* obj, Where at = Where::current());
    bool Collider_Off(engine::GameObject* obj, Where at = Where::current());
    // Makes `item` the next thing to use: collider on and glow added.
    bool On(engine::GameObject* item, Where at = Where::current());
    // Switches `item` on and flies it back to where it stood when the scene started.
    bool Home(engine::GameObject* item, Where at = Where::current());
    // How many objectives the recipe shows (each new Show is the next); the banner counts them.
    int Objective_Count = 0;
    // Shows `text` on the objective banner.
    bool Show(const std::string& text, Where at = Where::current());
    // Logs that the calling step lacks `what` and returns false.
    bool Missing(const char* what, Where at = Where::current()) const;
    // Adds or removes the glow of `obj` without touching its collider.
    bool Glow_On(engine::GameObject* obj, Where at = Where::current());
    bool Glow_Off(engine::GameObject* obj, Where at = Where::current());
    // Switches `item` on and flies it to `pose` (where it stays).
    bool Put_Down_At(engine::GameObject* item, const engine::Transform* pose,
                     Where at = Where::current());
    // Switches `item` on, flies it back to the place it had when the scene started and turns
    // its collider off, so it cannot be used again.
    bool Return_For_Good(engine::GameObject* item, Where at = Where::current());
    // Enables (or disables) an animation state machine a step starts.
    bool Animator_On(engine::Animator* animator, Where at = Where::current());
    // The delivery window takes the dish at Delivery_Taker_Obj / the dish is placed there.
    bool Ready_Delivery(Where at = Where::current());
    bool Place_Delivery(engine::GameObject* dish, Where at = Where::current());
    // The HUD's cooking timer, or nullptr (logged) when the kitchen has none.
    Timer_Scripts* Cooking_Timer(Where at = Where::current());
    // Entry 0 of an item's Picked_Event or Drop_Event: where run-time steps are bound.
    using Flight_Lists = std::vector<engine::EventList> Pick_Drop_CustomAnimator::*;
    static engine::EventList* First_Entry(engine::GameObject* item, Flight_Lists lists);

    // Adds a run-time listener to `list` that calls `step` for as long as `recipe` exists.
    template <class T>
    static engine::ListenerId Bind_Step(engine::EventList& list, T* recipe, void (T::*step)()) {
        return list.AddListener([self = engine::Ref<T>(recipe), step] {
            if (T* r = self.get())
                (r->*step)();
        });
    }

    // Runs in the first frame between applying the utensil states and taking the hand slots.
    virtual void Before_Hand_Slots() {}

private:
    Help_Layer help_;
    std::string firstObjective_;
    int objectiveNumber_ = 0;
    std::string lastObjective_;
};

}  // namespace game
