// BackToDayCare: after work, into the day-care to ask for the baby; the girl fetches the
// carrycot from the nap room and puts it on the desk.
#pragma once

#include "engine/Routine.h"
#include "engine/animation/AnimationClip.h"
#include "game/story/Journey_Script.h"

namespace game {

class BackToDayCare final : public Journey_Script {
public:
    // --- The level object's own.
    engine::Transform* carPos = nullptr;
    engine::Transform* officeLadyPos = nullptr;  // its object is on during the conversation
    engine::Transform* dayCareLadyPos = nullptr;
    engine::Transform* babyCotPos = nullptr;   // where the girl fetches the cot
    engine::GameObject* checkPoint = nullptr;  // inside the day-care
    engine::GameObject* chatCam = nullptr;
    engine::GameObject* chatcam1 = nullptr;
    engine::GameObject* levelNarration = nullptr;
    engine::AnimationClipPtr doorOpen;
    engine::AnimationClipPtr doorClose;

    // --- Copied from the reference hub when the script starts.
    engine::GameObject* cotIk = nullptr;
    engine::Transform* carEntryPos = nullptr;
    engine::GameObject* dayCareGirl = nullptr;
    engine::GameObject* cotCarObj = nullptr;
    engine::GameObject* cotBaby = nullptr;
    engine::GameObject* cotCounter = nullptr;
    engine::GameObject* DeskBaby = nullptr;
    engine::GameObject* counterBaby = nullptr;
    engine::GameObject* officeLady = nullptr;
    engine::GameObject* cotHand = nullptr;
    engine::GameObject* mainDoorDayCare = nullptr;
    engine::GameObject* dayCareGirlHandBaby = nullptr;
    engine::Animation* dayCareDoor = nullptr;
    engine::GameObject* car = nullptr;

    BackToDayCare();

    // Step 0: out of the car at the day-care.
    void Start() override;

    void Step_01_Inside();
    void Step_02_Conversation_Over();

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    engine::Routine Talk();
    engine::Routine Fetch_Cot();
    engine::Routine Finish();
    referenceManager* hub_ = nullptr;
};

}  // namespace game
