// Level7_Leaving: out of the house with the baby. The baby from the crib into the carrycot,
// the feeder from the kitchen, the car keys from the bedroom, and out through the main door.
#pragma once

#include "engine/Routine.h"
#include "game/story/Journey_Script.h"

namespace game {

class Level7_Leaving final : public Journey_Script {
public:
    // --- The level object's own.
    engine::Transform* initPos = nullptr;
    engine::GameObject* feederShelf = nullptr;      // the feeder in the kitchen (engage)
    engine::GameObject* carKeys = nullptr;          // on the bedroom's bedside table (pickable)
    engine::GameObject* finalCheckPoint = nullptr;  // by the main door

    // --- Copied from the reference hub when the script starts.
    engine::GameObject* roombaby = nullptr;
    engine::GameObject* cotRoom = nullptr;
    engine::GameObject* babyCotRoom = nullptr;
    engine::GameObject* HandCotFeeder = nullptr;
    engine::GameObject* babyHand = nullptr;
    engine::GameObject* cotFeeder = nullptr;
    engine::GameObject* mainDoor = nullptr;
    engine::GameObject* bedRoomDoor = nullptr;
    engine::GameObject* washRoomDoor = nullptr;
    PickObject* KeyPickIk = nullptr;

    // The main door stays open once it leads out.
    static constexpr int Door_Stays_Open = 100000;

    Level7_Leaving();

    // Step 0: sends her to the crib.
    void Start() override;

    void Step_01_Baby_Picked();
    void Step_02_Baby_In_Cot();
    void Step_03_Cot_Picked();
    void Step_04_Feeder_Used();
    void Step_05_Keys_Picked();
    void Step_06_Main_Door_Reached();
    void Step_07_Main_Door_Opened();

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    engine::Routine Cot_Ready();
    referenceManager* hub_ = nullptr;
};

}  // namespace game
