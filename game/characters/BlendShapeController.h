// BlendShapeController: a button that does a job in steps, one press at a time.
//
// Each press moves one blend shape of `Skin` by 100 / Attampts towards full (or towards zero),
// at Speed weight units a second, and fills the progress bar. When the job is done the button
// hands over to Enable_Button and stops taking presses.
#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class Image;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game {

class GameManager;

class BlendShapeController final : public engine::Behaviour {
public:
    engine::SkinnedMeshRenderer* Skin = nullptr;
    engine::GameObject* Enable_Button = nullptr;  // may be empty
    engine::GameObject* ProgressPanel = nullptr;
    engine::Image* ProgressBar = nullptr;
    float Attampts = 4.0f;
    float Speed = 50.0f;
    bool Is_Completed = false;
    bool Is_Pressed = false;
    float Next_Value = 0.0f;
    // Set in the scene; nothing reads them.
    bool CanCompleteLevel = false;
    int InWhichCase = 0;
    int InWhichLevel = 0;
    GameManager* _GameManager = nullptr;

    BlendShapeController();

    void Start() override;
    void OnDisable() override;

    // One press towards 100.
    void Control_LegSkin_BlendShape(int index);
    // One press towards 0.
    void Control_LegSkin_BlendShape_Close(int index);
    void Control_BoneSkin_BlendShape(int index);

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    void TowardsZero(int index);
    engine::Routine Motion(int index, bool forwards);
    void Finish();
    void SetBar(float value);
    // The button itself: pressable, its animation and its hint (first child).
    void SetButtonLive(engine::GameObject* button, bool live);
};

}  // namespace game
