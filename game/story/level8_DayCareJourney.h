// level8_DayCareJourney: the carrycot onto the back seat, in at the driver's door and the drive
// to the day-care centre.
#pragma once

#include "engine/Routine.h"
#include "game/story/Journey_Script.h"

namespace game {

class level8_DayCareJourney final : public Journey_Script {
public:
    // --- The level object's own.
    engine::Transform* startPos = nullptr;
    engine::GameObject* checkPoint = nullptr;  // by the driver's door
    bool temp = false;                         // the cot's sound plays once, while set

    // --- Copied from the reference hub when the script starts.
    engine::GameObject* cotHand = nullptr;
    engine::GameObject* cotIk = nullptr;
    engine::GameObject* carDoorFrontRight = nullptr;
    engine::GameObject* carDoorFrontLeft = nullptr;
    engine::GameObject* cotCarObj = nullptr;
    engine::GameObject* cotBaby = nullptr;
    engine::GameObject* Sit_Module = nullptr;
    engine::GameObject* House_Daycare = nullptr;
    engine::GameObject* car = nullptr;
    engine::GameObject* bedRoomDoor = nullptr;
    engine::GameObject* washRoomDoor = nullptr;

    level8_DayCareJourney();

    // Step 0: the cot in her hand by the car.
    void Start() override;

    void Step_01_Cot_On_Back_Seat();
    void Step_02_Driver_Door_Reached();
    void Step_03_Seated();
    void Step_04_Arrived();

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    engine::Routine Finish();
    referenceManager* hub_ = nullptr;
};

}  // namespace game
