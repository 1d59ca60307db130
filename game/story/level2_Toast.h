// level2_Toast: breakfast. Toast in the toaster, jam from the fridge spread with the knife, both
// loaves on the plate, a milkshake from the fridge, and the plate carried to the dining table.
#pragma once

#include "engine/Routine.h"
#include "engine/animation/AnimationClip.h"
#include "game/story/Level_Script.h"

namespace engine {
class Animation;
class GameObject;
class MeshRenderer;
class Text;
class Transform;
}  // namespace engine

namespace game {

class level2_Toast final : public Level_Script {
public:
    // --- The level object's own.
    engine::Transform* initPos = nullptr;
    engine::GameObject* checkPoint = nullptr;      // in the kitchen
    engine::GameObject* untoastedPlate = nullptr;  // bread slices on a plate
    engine::GameObject* knife = nullptr;
    engine::GameObject* chinaPlate = nullptr;  // the empty plate
    engine::GameObject* plateToasted1 = nullptr;
    engine::GameObject* plateToasted2 = nullptr;
    engine::GameObject* shakeGlass = nullptr;
    engine::GameObject* finalPlate = nullptr;  // the finished plate to carry
    engine::GameObject* shakeTable = nullptr;  // its place on the dining table
    engine::GameObject* plateTable = nullptr;  // the breakfast served
    engine::GameObject* ToasterEnd = nullptr;  // the toaster popped up
    engine::AnimationClipPtr knifeAnimClip;

    // --- Copied from the reference hub when the script starts.
    engine::GameObject* thirdPerson = nullptr;
    engine::GameObject* thirdPersonCam = nullptr;
    engine::GameObject* Timer = nullptr;
    engine::GameObject* toaster = nullptr;
    engine::GameObject* toasterToast = nullptr;
    engine::GameObject* untoastedhand = nullptr;
    engine::GameObject* toasterToast1 = nullptr;
    engine::GameObject* toasterToast2 = nullptr;
    engine::GameObject* fridgeDoor = nullptr;
    engine::GameObject* JamBottle = nullptr;
    engine::GameObject* jamBottleShelf = nullptr;
    engine::GameObject* jamWithoutCap = nullptr;
    engine::GameObject* jamHand = nullptr;
    engine::GameObject* knifeHand = nullptr;
    engine::GameObject* ToastedHand1 = nullptr;
    engine::GameObject* ToastedHand2 = nullptr;
    engine::GameObject* jamApplied = nullptr;
    engine::GameObject* ShakeHand = nullptr;
    engine::GameObject* plateHand = nullptr;
    engine::GameObject* knifeIk = nullptr;
    engine::Animation* knifeAnim = nullptr;
    engine::GameObject* bedRoomDoor = nullptr;
    engine::GameObject* instructionsPanel = nullptr;
    engine::Text* dialogueText = nullptr;

    // How far the toast rises when the toaster pops.
    static constexpr float Toast_Pop_Height = 0.132f;

    level2_Toast();

    // Step 0: copies the hub's fields, places her and sends her to the kitchen.
    void Start() override;

    void Step_01_Kitchen_Reached();
    void Step_02_Bread_Picked();
    void Step_03_Toaster_Used();
    void Step_04_Countdown_Ended();
    void Step_05_Fridge_Opened();
    void Step_06_Jam_Picked();
    void Step_07_Jam_Placed();
    void Step_08_First_Loaf_Picked();
    void Step_09_Knife_Picked();
    void Step_10_Toast_On_Plate();
    void Step_11_Second_Loaf_Picked();
    void Step_12_Second_Loaf_Placed();
    void Step_13_Milkshake_Picked();
    void Step_14_Plate_Picked();
    void Step_15_Placed_On_Table();

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    void CopyFromHub();
    engine::Routine Spread_Jam();
    engine::Routine Finish();
    referenceManager* hub_ = nullptr;
};

}  // namespace game
