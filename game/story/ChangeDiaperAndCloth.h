// ChangeDiaperAndCloth: bedtime. The baby from the crib to the changing table, the day's
// clothes off and thrown into the clothes basket from where she stands.
#pragma once

#include "engine/Routine.h"
#include "game/story/Level_Script.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class ChangeDiaperAndCloth final : public Level_Script {
public:
    // --- The level object's own.
    engine::Transform* playerStartPos = nullptr;

    // --- Copied from the reference hub when the script starts.
    engine::GameObject* roombaby = nullptr;  // the crib baby, a pickable item
    engine::GameObject* babyHand = nullptr;
    engine::GameObject* changingTable = nullptr;
    engine::GameObject* changingTableBaby = nullptr;
    engine::GameObject* changingTableBabyPyjamas = nullptr;      // the clothes on the baby
    engine::GameObject* changingTableBabyHandPyjamas = nullptr;  // the clothes in the hand
    engine::GameObject* TrashCan = nullptr;                      // the clothes basket
    std::vector<engine::GameObject*> bodyParts;
    engine::GameObject* bedRoomDoor = nullptr;
    engine::GameObject* washRoomDoor = nullptr;
    engine::GameObject* thirdPerson = nullptr;
    engine::GameObject* thirdPersonCam = nullptr;

    // How much farther the ray reaches while the basket is the target.
    static constexpr float Throw_Reach = 4.0f;

    ChangeDiaperAndCloth();

    // Step 0: copies the hub's fields and sends her to the crib.
    void Start() override;

    void OnBaby();
    void Step_01_Baby_Picked();
    void Step_02_Table_Used();
    void OnbabyPyjamasCollider();
    void Step_03_Clothes_Removed();
    void Step_04_Basket_Used();

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    void CopyFromHub();
    bool Skin_Glow(engine::GameObject* item, bool on, Where at = Where::current());
    bool Scale_Ray(float factor);
    engine::Routine Finish();
    referenceManager* hub_ = nullptr;
};

}  // namespace game
