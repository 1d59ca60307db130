// Level9_DayCare: the carrycot from the car to the day-care's desk, a word with the day-care
// girl, and she takes the baby into the nap room.
#pragma once

#include "engine/Routine.h"
#include "engine/animation/AnimationClip.h"
#include "game/story/Journey_Script.h"

namespace game {

class Level9_DayCare final : public Journey_Script {
public:
    // --- The level object's own.
    engine::Transform* carPos = nullptr;
    engine::Transform* officeLadyPos = nullptr;      // the mother's spot at the desk
    engine::Transform* dayCareLadyPos = nullptr;     // the girl's spot
    engine::Transform* DayCareLadyTarget = nullptr;  // where the girl walks with the baby
    engine::GameObject* chatCam = nullptr;
    engine::GameObject* chatcam1 = nullptr;
    engine::GameObject* levelNarration = nullptr;
    engine::AnimationClipPtr openDoor;
    engine::AnimationClipPtr closeDoor;

    // --- Copied from the reference hub when the script starts.
    engine::Transform* carEntryPos = nullptr;
    engine::GameObject* dayCareGirl = nullptr;
    engine::GameObject* cotCarObj = nullptr;
    engine::GameObject* cotBaby = nullptr;
    engine::GameObject* cotCounter = nullptr;
    engine::GameObject* counterBaby = nullptr;
    engine::GameObject* officeLady = nullptr;
    engine::GameObject* cotHand = nullptr;
    engine::GameObject* mainDoorDayCare = nullptr;
    engine::Animation* dayCareDoor = nullptr;
    engine::GameObject* dayCareGirlHandBaby = nullptr;
    engine::GameObject* car = nullptr;

    Level9_DayCare();

    // Step 0: by the car, the cot to take.
    void Start() override;

    void Step_01_Cot_Taken();
    void Step_02_Cot_On_Desk();
    void Step_03_Conversation_Over();

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    engine::Routine Talk();
    engine::Routine Hand_Over();
    referenceManager* hub_ = nullptr;
};

}  // namespace game
