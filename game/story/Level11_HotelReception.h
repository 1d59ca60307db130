// Level11_HotelReception: in through the hotel's entrance to the reception, a word with the
// receptionist, and the card picked up from the desk.
#pragma once

#include "engine/Routine.h"
#include "game/story/Journey_Script.h"

namespace game {

class Level11_HotelReception final : public Journey_Script {
public:
    // --- The level object's own.
    engine::Transform* carPos = nullptr;
    engine::Transform* initPos = nullptr;
    engine::Transform* officeLadyPos = nullptr;
    engine::GameObject* chatCam = nullptr;
    engine::GameObject* levelNarration = nullptr;
    engine::GameObject* checkPoint = nullptr;  // at the reception
    engine::GameObject* idCard = nullptr;      // pickable

    // --- Copied from the reference hub when the script starts.
    engine::GameObject* receptionistBoy = nullptr;
    engine::GameObject* officeLady = nullptr;
    engine::GameObject* car = nullptr;
    PickObject* idcardPickIk = nullptr;

    Level11_HotelReception();

    // Step 0: out of the car at the hotel's entrance.
    void Start() override;

    void Step_01_Reception_Reached();
    void Step_02_Conversation_Over();
    void Step_03_Card_Picked();

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    engine::Routine Talk();
    engine::Routine Finish();
    referenceManager* hub_ = nullptr;
};

}  // namespace game
