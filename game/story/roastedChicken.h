// roastedChicken: dinner. The chicken from the fridge to the counter, salt and pepper on it,
// into the oven for its countdown, and the roast carried to the dining table.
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

class roastedChicken final : public Level_Script {
public:
    using MaterialPtr = std::shared_ptr<engine::Material>;

    // --- The level object's own.
    engine::GameObject* Kitchen = nullptr;          // a checkpoint in the kitchen, already on
    engine::GameObject* uncookedChicken = nullptr;  // an engage item carrying SetIkHands
    engine::Transform* shelfChicken = nullptr;      // where it lies on the counter
    engine::GameObject* Shelf = nullptr;            // the spot on the counter, an engage item
    engine::GameObject* salt = nullptr;             // engage items that go back (MyPositions)
    engine::GameObject* pepper = nullptr;
    engine::GameObject* SaltHandAnimation = nullptr;  // the sprinkling, seen from her eyes
    engine::GameObject* SaltParticles = nullptr;
    engine::GameObject* pepperParticles = nullptr;
    MaterialPtr chickenSalt;
    MaterialPtr chickenpepper;
    MaterialPtr CookedMaterial;
    engine::GameObject* ovenIndicator = nullptr;  // where the chicken goes in the oven
    engine::GameObject* OvenChicken = nullptr;    // the chicken in the oven
    engine::GameObject* OvenDoor = nullptr;       // a doorOpenClose
    engine::GameObject* OvenButton = nullptr;
    engine::GameObject* OvenLight = nullptr;
    engine::Transform* DiningChicken = nullptr;  // its place on the dining table

    // --- Copied from the reference hub when the script starts.
    engine::Transform* HandUncoockedChicken = nullptr;
    engine::Transform* HandSalt = nullptr;
    engine::GameObject* Timer = nullptr;
    engine::GameObject* fridgelowerDoor = nullptr;
    engine::GameObject* washRoomDoor = nullptr;
    engine::GameObject* thirdPerson = nullptr;
    engine::GameObject* thirdPersonCam = nullptr;

    roastedChicken();

    // Step 0: copies the hub's fields and sends her to the kitchen.
    void Start() override;

    void Step_01_Kitchen_Reached();
    void Step_02_Chicken_Taken();
    void Step_03_On_The_Shelf();
    void Step_04_Salt_Taken();
    void Step_05_Salt_Sprinkled();
    void Step_06_Pepper_Taken();
    void Step_07_Pepper_Sprinkled();
    void chickenEvent();
    void Step_08_Chicken_Taken_Again();
    void Step_09_In_The_Oven();
    void Step_10_Oven_Started();
    void Step_11_Roast_Taken();
    void xyz();
    void Step_12_On_The_Table();

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    void CopyFromHub();
    // Drop listeners of X: every listener of its engage event goes.
    bool Drop_Listeners(engine::GameObject* item, Where at = Where::current());
    // Into the hand at T: under T's parent with T's pose, its collider off.
    bool Into_Hand(engine::GameObject* item, engine::Transform* target,
                   Where at = Where::current());
    bool Arm_Chicken(Step step, Where at = Where::current());
    bool Put_Back(engine::GameObject* item, Where at = Where::current());
    engine::Routine Sprinkle_Salt();
    engine::Routine Sprinkle_Pepper();
    engine::Routine Roast();
    engine::Routine Finish();
    referenceManager* hub_ = nullptr;
};

}  // namespace game
