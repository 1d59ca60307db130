// DaycareToHome: the carrycot from the day-care's desk onto the back seat, the drive home, and
// the cot carried in through the main door.
#pragma once

#include "engine/Routine.h"
#include "game/story/Journey_Script.h"

namespace game {

class OffDiningTableProps;

class DaycareToHome final : public Journey_Script {
public:
    // --- The level object's own.
    engine::Transform* levelStartPos = nullptr;
    engine::Transform* carStartPos = nullptr;
    engine::GameObject* HomecheckPoint = nullptr;  // at the house

    // --- Copied from the reference hub when the script starts.
    OffDiningTableProps* dinningProp = nullptr;
    engine::GameObject* cotBaby = nullptr;
    engine::GameObject* cotCounter = nullptr;  // the cot on the desk (engage)
    engine::GameObject* cotCarObj = nullptr;
    engine::GameObject* cotHand = nullptr;
    engine::GameObject* car = nullptr;
    engine::GameObject* cotIk = nullptr;
    engine::GameObject* carsittingPos = nullptr;  // the driver's seat (engage)
    engine::GameObject* carOfficeLady = nullptr;
    engine::GameObject* carOffilceLadyAnim = nullptr;
    engine::GameObject* deskBaby = nullptr;
    engine::GameObject* Sit_Module = nullptr;
    engine::GameObject* DayCare_Home = nullptr;
    engine::GameObject* carStandingOutModel = nullptr;
    engine::Transform* CarDropPosition = nullptr;
    engine::GameObject* mainDoor = nullptr;

    DaycareToHome();

    // Step 0: at the desk with the baby in his carrycot.
    void Start() override;

    void Step_01_Desk_Cot_Used();
    void Step_02_Cot_On_Back_Seat();
    void Step_03_Driver_Seat_Used();
    void Step_04_Seated();
    void Step_05_Home_And_Out();
    void Step_06_Cot_Taken();
    void Step_07_House_Reached();

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    engine::Routine Open_House();
    referenceManager* hub_ = nullptr;
};

}  // namespace game
