// Level10_HotelWay: the day-care girl takes the baby in while the mother walks back to the car
// and drives to the hotel.
#pragma once

#include "engine/Routine.h"
#include "engine/animation/AnimationClip.h"
#include "game/story/Journey_Script.h"

namespace game {

class Level10_HotelWay final : public Journey_Script {
public:
    // --- The level object's own.
    engine::Transform* carPos = nullptr;
    engine::Transform* initPos = nullptr;
    engine::Transform* dayCareLadyPos = nullptr;
    engine::Transform* towardsObject = nullptr;  // where the day-care girl walks off to
    engine::GameObject* checkPoint = nullptr;
    engine::AnimationClipPtr doorOpen;
    engine::AnimationClipPtr doorClose;

    // --- Copied from the reference hub when the script starts.
    engine::Transform* carEntryPos = nullptr;
    engine::GameObject* Sit_Module = nullptr;
    engine::GameObject* DayCare_Hotel = nullptr;
    engine::GameObject* dayCareGirl = nullptr;
    engine::GameObject* dayCareGirlHandBaby = nullptr;
    engine::Animation* dayCareDoor = nullptr;
    engine::GameObject* carTapButton = nullptr;
    engine::GameObject* car = nullptr;

    Level10_HotelWay();

    // Step 0: the girl walks off with the baby; she goes back to the car.
    void Start() override;

    void Step_01_Car_Reached();
    void Step_02_Seated();
    void Step_03_Arrived();

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    engine::Routine Girl_Leaves();
    engine::Routine Finish();
    referenceManager* hub_ = nullptr;
};

}  // namespace game
