// Level22_WearingOfficeUniform: after the shift, back into the office uniform, out of the
// kitchen through its swing doors, the card returned at the reception and the drive back to
// the day-care centre.
#pragma once

#include <vector>

#include "engine/Routine.h"
#include "game/story/Journey_Script.h"

namespace game {

class Level22_WearingOfficeUniform final : public Journey_Script {
public:
    // --- The level object's own.
    engine::Transform* carPos = nullptr;
    engine::Transform* initPos = nullptr;
    engine::Transform* start_Pos = nullptr;    // where the walk out starts, in the kitchen
    engine::Transform* Kitchen_Pos = nullptr;  // where it ends, in the hall
    engine::Transform* kitchen_Cam_Pos = nullptr;
    engine::Transform* kitchenCamPos_AfetrChanCloths = nullptr;
    engine::Transform* WareUnifoem_Pos = nullptr;  // where she changes
    engine::Transform* WareUniform_CamPos = nullptr;
    engine::GameObject* chatCam = nullptr;
    engine::GameObject* checkPoint = nullptr;      // the kitchen's exit
    engine::GameObject* return_Card_CP = nullptr;  // the card counter (engage)
    engine::GameObject* Card = nullptr;            // the card lying on the counter
    engine::GameObject* Sitting_CP = nullptr;      // at the car
    // The ground out of the kitchen, baked once she is out: the hall, the entrance and the car.
    glm::vec3 hallCornerA{0.0f};
    glm::vec3 hallCornerB{0.0f};

    // --- Copied from the reference hub when the script starts.
    engine::GameObject* Hotel = nullptr;
    engine::GameObject* newWorkingMother = nullptr;
    engine::GameObject* dummy_KitchenWall = nullptr;
    std::vector<engine::GameObject*> Kitchen_Props;
    engine::GameObject* staticProps = nullptr;
    engine::GameObject* chef_Suit = nullptr;
    engine::GameObject* Chef_OutFit_Obj = nullptr;
    engine::GameObject* OfficeLady_OutFit_Obj = nullptr;
    engine::GameObject* OfficeLady_OutFit_Image = nullptr;
    engine::GameObject* receptionistBoy = nullptr;
    engine::GameObject* card_In_Hand = nullptr;
    engine::GameObject* KitchenDoor_Dummy_L = nullptr;
    engine::GameObject* KitchenDoor_Dummy_R = nullptr;
    engine::GameObject* officeLady = nullptr;
    engine::GameObject* car = nullptr;
    engine::GameObject* Sit_Module = nullptr;
    engine::GameObject* Hotel_DayCare = nullptr;
    PickObject* idcardPickIk = nullptr;

    static constexpr float Kitchen_Scale = 0.9f;
    // Her size walking out into the hall: the figure's own (it is built at a person's size).
    static constexpr float Hall_Scale = 1.0f;
    static constexpr float Kitchen_Camera_Height = 1.5f;
    static constexpr float Hall_Camera_Height = 2.23f;

    Level22_WearingOfficeUniform();

    // Step 0: in the kitchen after the shift, the office uniform to put on.
    void Start() override;

    void Step_01_Office_Uniform_Picked();
    void Step_02_Kitchen_Exit_Reached();
    void Step_03_Card_Returned();
    void Step_04_Car_Reached();
    void Step_05_Seated();
    void Step_06_Arrived();

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    engine::GameObject* Suit_In_Hand() const;
    engine::Routine Changing();
    engine::Routine Walk_Out();
    engine::Routine Finish();
    referenceManager* hub_ = nullptr;
};

}  // namespace game
