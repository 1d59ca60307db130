// level4_feeder: the baby's feeder. Taken from the kitchen shelf, washed at the sink, put back;
// the cap off, water poured in, formula milk stirred in, the cap back on and a good shake.
#pragma once

#include <memory>

#include "engine/Routine.h"
#include "engine/render/Material.h"
#include "game/story/Level_Script.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class IKControl;

class level4_feeder final : public Level_Script {
public:
    // How long the formula takes to stir in before the cap goes back.
    static constexpr double Milk_Seconds = 8.0;

    // --- The level object's own.
    engine::Transform* initPos = nullptr;
    engine::GameObject* milkShelf = nullptr;     // the water bottle on the shelf
    engine::GameObject* feederShelf = nullptr;   // the feeder on the kitchen shelf
    engine::GameObject* feederPlaced = nullptr;  // where the feeder goes
    engine::GameObject* placedCap = nullptr;     // the cap on the feeder
    engine::GameObject* capShelf = nullptr;      // the cap put aside
    engine::GameObject* sinkCheckPoint = nullptr;
    engine::GameObject* milkCheckPoint = nullptr;
    engine::GameObject* milkCam = nullptr;  // pouring, seen close
    engine::GameObject* milkIK = nullptr;
    engine::GameObject* feedrShelfNew = nullptr;  // the feeder shown on the shelf
    engine::GameObject* MilkBox = nullptr;        // formula milk
    engine::GameObject* milkHands = nullptr;
    engine::GameObject* ikMilk = nullptr;
    engine::GameObject* ikSpoon = nullptr;
    engine::GameObject* milkMixHands = nullptr;
    std::shared_ptr<engine::Material> feederMat;  // clean
    std::shared_ptr<engine::Material> feederDirtyMat;

    // --- Copied from the reference hub when the script starts.
    engine::GameObject* feederSinkHand = nullptr;
    engine::GameObject* feederHand = nullptr;
    engine::GameObject* sinkCam = nullptr;
    engine::GameObject* SinkplateIk = nullptr;
    engine::GameObject* spongeIk = nullptr;
    engine::GameObject* glassik = nullptr;
    engine::GameObject* spongeHand = nullptr;
    IKControl* SinkCamIkControl = nullptr;
    engine::GameObject* feederHandObject = nullptr;
    engine::GameObject* bedRoomDoor = nullptr;
    engine::GameObject* washRoomDoor = nullptr;
    engine::GameObject* thirdPerson = nullptr;
    engine::GameObject* thirdPersonCam = nullptr;
    IKControl* diaperpickIK = nullptr;
    engine::Transform* ikAnimation = nullptr;

    level4_feeder();

    // Step 0: copies the hub's fields and sends her to the shelf for the feeder.
    void Start() override;

    void Step_01_Feeder_Picked();
    void Step_02_Sink_Reached();
    void Step_03_Shelf_Reached();
    void Step_04_Feeder_Put_Down();
    void Step_05_Cap_Removed();
    void Step_06_Bottle_Used();
    void Step_07_Milk_Box_Used();
    // The formula is stirred in: the cap is next.
    void WaitForMilk();
    void Step_08_Cap_Put_Back();

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    void CopyFromHub();
    // The milk box's own glow (its skinned one when it has it).
    bool Skinned_Glow(engine::GameObject* item, bool on);
    engine::Routine Wash_Feeder();
    engine::Routine Lift_Cap();
    engine::Routine Pour_Water();
    engine::Routine Shake_And_Finish();
    referenceManager* hub_ = nullptr;
};

}  // namespace game
