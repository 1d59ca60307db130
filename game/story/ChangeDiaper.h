// ChangeDiaper: the evening diaper at the changing table. The dirty diaper into the lounge's
// bin, powder on the baby, a new diaper from the first drawer, and the baby back in the crib.
#pragma once

#include <memory>

#include "engine/Routine.h"
#include "engine/render/Material.h"
#include "game/story/Level_Script.h"

namespace engine {
class GameObject;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

namespace game {

class ChangeDiaper final : public Level_Script {
public:
    // --- The level object's own.
    engine::GameObject* checkPoint = nullptr;      // at the changing table
    engine::GameObject* trashBin = nullptr;        // the lounge's bin, an engage item
    engine::GameObject* powderSprinkle = nullptr;  // the sprinkling, seen from her eyes
    engine::GameObject* cribe = nullptr;           // the crib, an engage item
    engine::Transform* LevelStartPosition = nullptr;
    std::shared_ptr<engine::Material> DirtyDiaperMaterial;
    std::shared_ptr<engine::Material> CleanDiaperMaterial;

    // --- Copied from the reference hub when the script starts.
    engine::GameObject* changingTableBaby = nullptr;
    engine::SkinnedMeshRenderer* babydirtydiaper = nullptr;
    engine::GameObject* playerHandDiaper = nullptr;
    engine::GameObject* Powder = nullptr;
    engine::GameObject* handpowder = nullptr;
    engine::GameObject* babyHand = nullptr;
    std::vector<engine::GameObject*> drawDiaper;  // the first three: the drawer's diapers
    engine::GameObject* roombaby = nullptr;
    engine::GameObject* diaperPlaceindicator = nullptr;
    engine::GameObject* bedRoomDoor = nullptr;
    engine::GameObject* washRoomDoor = nullptr;
    engine::GameObject* trashBinDoor = nullptr;
    engine::GameObject* DrawerDoor = nullptr;
    engine::GameObject* thirdPerson = nullptr;
    engine::GameObject* thirdPersonCam = nullptr;

    static constexpr char Trash_Lid_Name[] = "trash";
    static constexpr int Drawer_Diapers = 3;

    ChangeDiaper();

    // Step 0: copies the hub's fields and sends her to the baby on the changing table.
    void Start() override;

    void Step_01_Diaper_Removed();
    void Step_02_Diaper_Thrown();
    void Step_03_Powder_Picked();
    void Step_04_Table_Reached();
    void WaitForSprinkle();
    void Step_05_Drawer_Diaper_Picked();
    void Step_06_Diaper_Put_On();
    void BabyColliderEnable();
    void Step_07_Baby_Picked();
    void Step_08_Baby_In_Crib();

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    void CopyFromHub();
    bool Diaper_Glow(bool on);
    engine::Routine Finish();
    referenceManager* hub_ = nullptr;
};

}  // namespace game
