// Level6_DiaperChange: the baby's morning change. The dirty diaper off and into the corridor's
// bin, hands washed at the basin, a new diaper from the changing table on, a shirt from the
// baby's wardrobe, and the baby dressed in it.
#pragma once

#include <memory>

#include "engine/Routine.h"
#include "engine/render/Material.h"
#include "game/story/Level_Script.h"

namespace engine {
class AudioSource;
class GameObject;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

namespace game {

class IKControl;

class Level6_DiaperChange final : public Level_Script {
public:
    using MaterialPtr = std::shared_ptr<engine::Material>;

    // --- The level object's own.
    engine::Transform* initPos = nullptr;
    engine::GameObject* diaperTrash = nullptr;     // the diaper shown in the bin
    engine::GameObject* checkPointWash = nullptr;  // at the wash basin
    engine::GameObject* washArm = nullptr;         // the arms washing, seen from her eyes
    engine::SkinnedMeshRenderer* washArmRenderer = nullptr;
    engine::GameObject* diaperCupboard = nullptr;  // the new diaper on the table
    MaterialPtr diaperCleanMat;
    MaterialPtr diaperDirtyMat;
    MaterialPtr shirt1Mat;
    MaterialPtr shirt2Mat;
    MaterialPtr cleanHandsMat;
    MaterialPtr dirtyHandsMat;
    MaterialPtr dirtyDiaperMat;
    MaterialPtr cleanLMat;
    MaterialPtr dirtyLMat;
    MaterialPtr babyClothes;  // the shirt chosen

    // --- Copied from the reference hub when the script starts.
    engine::Transform* DiaperIk = nullptr;
    engine::GameObject* roombaby = nullptr;
    engine::GameObject* babyDiaper = nullptr;
    engine::GameObject* DiaperHand = nullptr;
    engine::GameObject* CupBoardShirt1 = nullptr;
    engine::GameObject* CupBoardShirt2 = nullptr;
    engine::GameObject* handShirt1 = nullptr;
    engine::GameObject* handShirt2 = nullptr;
    engine::GameObject* babyBody = nullptr;
    engine::GameObject* babyPyjamas = nullptr;
    engine::SkinnedMeshRenderer* babyMeshRederer = nullptr;
    engine::SkinnedMeshRenderer* MomArmRendderer = nullptr;
    engine::AudioSource* babyCry = nullptr;
    engine::AudioSource* BabyLaugh = nullptr;
    engine::GameObject* trashBinDoor = nullptr;
    engine::GameObject* cupBoardDoor = nullptr;  // the baby's wardrobe
    engine::GameObject* bedRoomDoor = nullptr;
    engine::GameObject* washRoomDoor = nullptr;
    engine::GameObject* thirdPerson = nullptr;
    engine::GameObject* thirdPersonCam = nullptr;
    engine::Transform* IkObject = nullptr;
    engine::GameObject* newDiaperHand = nullptr;
    IKControl* diaperpickIK = nullptr;

    // The name the bin's lid carries, for its open action.
    static constexpr char Trash_Lid_Name[] = "trash";

    Level6_DiaperChange();

    // Step 0: copies the hub's fields, places her and sends her to the crying baby.
    void Start() override;

    void Step_01_Dirty_Diaper_Used();
    void Step_02_Lid_Opened();
    void Step_03_Basin_Reached();
    void Step_04_New_Diaper_Picked();
    void Step_05_Diaper_Put_On();
    void Step_06a_Shirt1_Picked();
    void Step_06b_Shirt2_Picked();
    void Step_07_Baby_Dressed();

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    void CopyFromHub();
    // Sets one of the crib baby's animator bools ("cry", "happy").
    bool Baby_Mood(const char* parameter, bool on);
    // Arms the baby's bare body for dressing (again after each shirt pick).
    bool Arm_Baby_Body();
    engine::Routine Show_Baby();
    engine::Routine Wash_Hands();
    engine::Routine Finish();
    referenceManager* hub_ = nullptr;
};

}  // namespace game
