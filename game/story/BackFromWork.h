// BackFromWork: home with the baby in his carrycot: the cot down in the baby room, the baby
// into his crib, and the feeder back on the kitchen's shelf.
#pragma once

#include "engine/Routine.h"
#include "game/story/Journey_Script.h"

namespace engine {
class Collider;
}

namespace game {

class BackFromWork final : public Journey_Script {
public:
    // --- The level object's own.
    engine::Transform* playerStartPos = nullptr;
    engine::Transform* carStartPos = nullptr;
    engine::GameObject* Cribe = nullptr;                        // the crib (engage)
    engine::GameObject* KitchenShelfFeederIndicator = nullptr;  // the feeder's place (engage)
    engine::GameObject* KitchenShelfFeeder = nullptr;           // the feeder shown there

    // --- Copied from the reference hub when the script starts.
    engine::GameObject* car = nullptr;
    engine::GameObject* cotCarObj = nullptr;
    engine::GameObject* cotHand = nullptr;
    engine::GameObject* cotIk = nullptr;
    engine::GameObject* cotBaby = nullptr;
    engine::GameObject* changingTableCot = nullptr;
    engine::GameObject* babyCotRoom = nullptr;
    engine::GameObject* changingTablecotFeeder = nullptr;
    engine::GameObject* handFeeder = nullptr;
    engine::GameObject* cotRoom = nullptr;
    engine::Transform* milkShakeRight = nullptr;  // the right-hand target of milkShakeIk
    engine::GameObject* babyHand = nullptr;
    engine::Transform* pickBabyRightIk = nullptr;
    engine::Transform* pickBabyLeftIk = nullptr;
    engine::GameObject* roombaby = nullptr;
    engine::GameObject* bedRoomDoor = nullptr;
    engine::GameObject* washRoomDoor = nullptr;
    engine::Collider* LeftUpCollider = nullptr;
    engine::Collider* rightUPCollider = nullptr;
    engine::Collider* backLeftCollider = nullptr;
    engine::Collider* BackRightCollider = nullptr;

    static constexpr double Baby_Collider_Delay = 0.2;

    BackFromWork();

    // Steps 0 and 1: in the house with the cot already in hand.
    void Start() override;

    void Step_01_Cot_In_Hand();
    void Step_02_Cot_Down();
    void Step_03_Baby_Picked();
    void Step_04_Baby_In_Crib();
    void Step_05_Feeder_Picked();
    void Step_06_Feeder_On_Shelf();
    // The baby in the cot can be picked (a moment after the cot is down).
    void BabyColliderOn();

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    engine::Routine Finish();
    referenceManager* hub_ = nullptr;
};

}  // namespace game
