// Level12_WearingChef_Uniform: from the reception into the hotel kitchen through its swing
// doors, and the chef uniform put on.
#pragma once

#include <vector>

#include "engine/Routine.h"
#include "game/story/Journey_Script.h"

namespace game {

class Level12_WearingChef_Uniform final : public Journey_Script {
public:
    // --- The level object's own.
    engine::Transform* carPos = nullptr;
    engine::Transform* initPos = nullptr;
    engine::Transform* start_Pos = nullptr;    // where the walk in starts
    engine::Transform* Kitchen_Pos = nullptr;  // her spot in the kitchen
    engine::Transform* kitchen_Cam_Pos = nullptr;
    engine::Transform* kitchenCamPos_AfetrChanCloths = nullptr;
    engine::GameObject* chatCam = nullptr;
    engine::GameObject* checkPoint = nullptr;  // the kitchen's entrance, already on

    // --- Copied from the reference hub when the script starts.
    engine::GameObject* Hotel = nullptr;
    engine::GameObject* newWorkingMother = nullptr;
    engine::GameObject* dummy_KitchenWall = nullptr;
    std::vector<engine::GameObject*> Kitchen_Props;
    engine::GameObject* staticProps = nullptr;
    engine::GameObject* chef_Suit = nullptr;
    engine::GameObject* Chef_OutFit_Obj = nullptr;
    engine::GameObject* OfficeLady_OutFit_Obj = nullptr;
    engine::GameObject* Chef_OutFit_Image = nullptr;
    engine::GameObject* chefLady = nullptr;
    engine::GameObject* receptionistBoy = nullptr;
    engine::GameObject* KitchenDoor_Dummy_L = nullptr;
    engine::GameObject* KitchenDoor_Dummy_R = nullptr;
    engine::GameObject* car = nullptr;
    engine::GameObject* officeLady = nullptr;

    // Her size beside the kitchen's fittings in the scripted scenes, and the camera's height.
    static constexpr float Kitchen_Scale = 0.9f;
    static constexpr float Kitchen_Camera_Height = 1.5f;

    Level12_WearingChef_Uniform();

    // Step 0: at the reception, the way to the kitchen.
    void Start() override;

    void Step_01_Kitchen_Entrance_Reached();
    void Step_02_Chef_Uniform_Picked();

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    engine::Routine Walk_In();
    engine::Routine Changed();
    engine::Routine Finish();
    referenceManager* hub_ = nullptr;
};

}  // namespace game
