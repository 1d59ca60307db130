// level3_Dishwash: the breakfast dishes. The glass and plate from the dining table go to the
// kitchen sink; the plate and then the glass are washed, seen through the sink camera, and end
// up on the dish rack.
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

class IKControl;

class level3_Dishwash final : public Level_Script {
public:
    // --- The level object's own.
    engine::Transform* initPos = nullptr;
    engine::GameObject* plateTable = nullptr;     // the dirty plate on the table
    engine::GameObject* shakeTableObj = nullptr;  // the table's glass and plate, one item
    engine::GameObject* shakeSink = nullptr;
    engine::GameObject* sinkPlate = nullptr;
    engine::GameObject* sinkGlass = nullptr;
    engine::GameObject* checkPoint = nullptr;  // at the sink
    engine::GameObject* rackPlate = nullptr;   // clean, on the rack
    engine::GameObject* rackGlass = nullptr;
    std::shared_ptr<engine::Material> dirtyChinaPlate;
    std::shared_ptr<engine::Material> dirtyGlass;
    std::shared_ptr<engine::Material> cleanChinaPlate;

    // --- Copied from the reference hub when the script starts.
    engine::GameObject* thirdPerson = nullptr;
    engine::GameObject* thirdPersonCam = nullptr;
    engine::GameObject* handGlass = nullptr;
    engine::GameObject* plateHandEmpty = nullptr;
    engine::GameObject* plateHandSink = nullptr;
    engine::GameObject* GlassHandSink = nullptr;
    engine::GameObject* sinkCam = nullptr;
    engine::GameObject* SpongeIkSink = nullptr;
    engine::GameObject* plateIkSink = nullptr;
    engine::GameObject* GlassIkSink = nullptr;
    engine::GameObject* SpongeHand = nullptr;
    engine::Transform* shakeIk = nullptr;
    engine::Transform* plateIk = nullptr;
    IKControl* sinkCamIkcontroller = nullptr;
    engine::GameObject* bedRoomDoor = nullptr;
    engine::GameObject* washRoomDoor = nullptr;

    level3_Dishwash();

    // Step 0: copies the hub's fields, places her by the table and arms its dishes.
    void Start() override;

    void Step_01_Table_Items_Used();
    void Step_02_Sink_Reached();
    void Step_03_Plate_Used();
    void Step_04_Glass_Used();

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    void CopyFromHub();
    engine::Routine Wash_Plate();
    engine::Routine Wash_Glass();
    referenceManager* hub_ = nullptr;
};

}  // namespace game
