// Tutorial_Handler: the seven numbered instructions of the home tutorial.
//
// Each Play_Tutorial_Instruction writes the next instruction ("1/7: ...") into its help text
// and counts on; it plays only while "Can_Play_Tutorial" is 0 and the tutorial was not skipped
// in this scene. Completing it stores the key as 1 and flashes the completed text.
#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"
#include "game/tutorial/Tutorial_Status.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class Tutorial_Handler final : public engine::Behaviour {
public:
    engine::GameObject* FPC = nullptr;  // the body with the third-person controller
    engine::GameObject* Cam = nullptr;  // the camera with the third-person camera
    engine::GameObject* _DragField = nullptr;
    engine::GameObject* _JoyStick = nullptr;
    engine::GameObject* Open_Button = nullptr;
    engine::GameObject* Interact_Button = nullptr;
    engine::GameObject* Tutorial_Panal = nullptr;
    engine::GameObject* Skip_Tutorial_Button = nullptr;
    engine::GameObject* Help_JoyStick = nullptr;
    engine::GameObject* Help_LookAround = nullptr;
    engine::GameObject* Help_Interact = nullptr;
    engine::GameObject* Help_Interact_02 = nullptr;
    engine::GameObject* Tutorial_Completed_Text = nullptr;
    engine::Text* Help_JoyStick_Text = nullptr;
    engine::Text* Help_LookAround_Text = nullptr;
    engine::Text* Help_Interact_Text = nullptr;
    engine::Text* Help_Interact_Text_02 = nullptr;
    Tutorial_Status Current_Tutorial_Status = Tutorial_Status::Never_Finished;
    int Steps = 0;

    Tutorial_Handler();

    // The next instruction, while the tutorial can play.
    void Play_Tutorial_Instruction();
    // Whether the tutorial plays (creates its key with 0 when missing).
    bool Check_If_Can_Play_Tutorial();
    // Stores the tutorial as finished and flashes the completed text.
    void Tutorial_Completed();
    // Hides the tutorial for this scene (the key is left as it is).
    void Tutorial_Skiped();
    void Update_Tutorial_Status(Tutorial_Status _Status);
    void Disable_Joystick(bool _Enable);
    void Disable_LookAround(bool _Enable);
    void Disable_InteractionButton_01(bool _Enable);
    void Disable_InteractionButton_02(bool _Enable);

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    engine::Routine Flash_Completed();
};

}  // namespace game
