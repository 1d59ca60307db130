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

#include "engine/Component.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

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

private:
    Help_Layer help_;
    std::string firstObjective_;
    int objectiveNumber_ = 0;
    std::string lastObjective_;
};

}  // namespace game
