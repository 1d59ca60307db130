// Tutorial_Refrences: the kitchen's hints for a first-time cook.
//
// One lives in the cooking tutorial's root (off until the coffee starts). It owns the pieces
// the hints are drawn with: the pointing hand that glides to the button to press, the follow
// hint that sits over the next thing to use, the joystick and look-around helps, the black
// border with its instruction button and the skip button. Guidance runs only while neither
// tutorial key says it is done; Skip_Tutorial marks both done and gives every control back.
// Index_Counter is kept for the whole run of the app, across scene loads.
#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class CoffeeRecipe_Tutorial;
class Controller_Marger;
class Hand_Follow_3D_Target;
class Tutorial_LED_Interaction;

class Tutorial_Refrences final : public engine::Behaviour {
public:
    // The hint pieces.
    engine::GameObject* Tutorial_Hand = nullptr;  // carries Hand_Movement
    engine::Transform* Button_Pos = nullptr;      // the button the hand goes to
    engine::GameObject* Look_Around_Hand = nullptr;
    engine::GameObject* JoyStick_Help = nullptr;
    engine::GameObject* JoyStick_Help_Parent = nullptr;
    engine::GameObject* Help_Look_Around = nullptr;
    engine::GameObject* Help_Look_Around_Recipe = nullptr;  // follows a 3D object
    engine::GameObject* lookAround_instruction_text = nullptr;
    engine::GameObject* look_Around_Help_Green_BG = nullptr;
    engine::GameObject* InstRead_Hand_Gesture = nullptr;
    engine::GameObject* Black_Border = nullptr;  // its image is switched, not the object
    engine::GameObject* InstRead_Button = nullptr;
    engine::GameObject* Skip_Tutorial_Button = nullptr;
    // The HUD buttons the hand can point at.
    engine::Transform* Interactable_Button = nullptr;
    engine::Transform* PickDrop_Button = nullptr;
    engine::Transform* Place_Button = nullptr;  // our HUD drops with a button of its own
    engine::Transform* Open_Button = nullptr;
    engine::GameObject* LED_Panel = nullptr;
    CoffeeRecipe_Tutorial* _CoffeeRecipe_Tutorial = nullptr;
    Tutorial_LED_Interaction* _Tutorial_LED_Interaction = nullptr;
    Hand_Follow_3D_Target* _Hand_Follow_3D_Target = nullptr;
    // The cooking HUD's look input, held still while the view stays on the recipe screen.
    Controller_Marger* Look_Input = nullptr;

    static constexpr const char* Is_UI_TutorialCompleted_Once = "Tutorial_Actiavtion_Pref";
    static constexpr const char* Is_Recipe_TutorialCompleted_Once =
        "Tutorial_Recipe_Actiavtion_Pref";
    static constexpr int Yes = 1;
    static constexpr int No = 0;
    static inline int Index_Counter = 0;
    int ReadOnly_Index_Counter = 0;

    Tutorial_Refrences();

    // The scene's one, made on demand (from the "Ads_Mediator" template or on a new object).
    static Tutorial_Refrences* Instance();

    // Becomes Instance (a second one destroys its object) and creates the keys if missing.
    void Awake() override;

    // One hint action per index (-1, 0 to 5, 2.1, 2.2); nothing once a tutorial key is 1.
    void Tutorial_Based_On_Index(float index);
    // Steps Index_Counter: 5 looks at the object, 0 and 1 lead the hand on.
    void Tutorial_Based_On_Counter();
    // Switches the recipe screen's tap hint on.
    void Activate_LED_Tutorial();
    // The look ray is on the next thing: the hand goes to the button that uses it.
    void Looking_At_Obj();
    // The follow hint goes over `Obj_To_Look` and the camera is released.
    void Interacted_With_Obj(engine::GameObject* Obj_To_Look);
    // An action plays: hints off, camera locked.
    void Do_Nothing();
    // Turns `Obj` to face `Target` over a second, with the look input held.
    void Lerp_To(engine::GameObject* Obj, engine::GameObject* Target);
    // Both tutorials done; every control back; the hints' root off.
    void Skip_Tutorial();

    // Whether the recipe tutorial still runs (its key is not 1).
    static bool Recipe_Tutorial_Runs();

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    static inline engine::Ref<Tutorial_Refrences> instance_;
    engine::Routine Turn(engine::Ref<engine::Transform> obj, engine::Ref<engine::Transform> target);
    void Glide_Hand_To_Button();
};

}  // namespace game
