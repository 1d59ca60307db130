// Level 22: after the shift, back into the office uniform, out of the kitchen, the card returned
// at the reception and the drive back to the day-care centre.
#include "game/story/Level22_WearingOfficeUniform.h"

#include "content/Build.h"
#include "content/levels/StoryLevels.h"
#include "content/story/StoryKit.h"
#include "content/world/SharedWorld.h"
#include "engine/GameObject.h"
#include "engine/controllers/ControllerHooks.h"
#include "game/story/engageScript.h"

namespace content {

namespace {

Build CameraSpot(const char* name, Build& root, const glm::vec3& at, const glm::vec3& lookAt) {
    Build b = Build::Object(name, root);
    b.transform()->SetPositionAndRotation(at, engine::LookRotation(lookAt - at));
    return b;
}

}  // namespace

void BuildLevel22_WearingOfficeUniform(engine::GameObject& rootObject) {
    Build root(&rootObject);
    const glm::vec3 h = place::Hotel;
    const glm::vec3 k = h + glm::vec3(9.0f, 0, -7.0f);  // the kitchen's middle
    // The car at the entrance, facing the way back to the day-care.
    Build car = Build::Object("carPos", root).At(h + glm::vec3(-5.0f, 0, 16.0f)).Euler({0, 90, 0});
    // The parked car's shape, for the way round it to the driver's door.
    Build parked = Build::Object("ParkedCar", car)
                       .BoxCollider({1.9f, 1.5f, 4.3f}, ColliderUse::Solid, {0, 0.75f, 0})
                       .Off();
    // Before the uniforms on the kitchen's north wall.
    Build init = Build::Object("initPos", root).At(k + glm::vec3(-2.7f, 0, 3.2f)).Euler({15, 0, 0});
    Build change =
        Build::Object("WareUnifoem_Pos", root).At(k + glm::vec3(-2.7f, 0, 3.4f)).Euler({0, 180, 0});
    Build changeCam = CameraSpot("WareUniform_CamPos", root, k + glm::vec3(-2.4f, 1.6f, 1.2f),
                                 k + glm::vec3(-2.7f, 1.1f, 3.4f));
    Build exit = story::Checkpoint("checkPoint", root.transform(), k + glm::vec3(-5.0f, 0, 2.0f),
                                   {1.2f, 2.0f, 1.6f});
    Build start =
        Build::Object("start_Pos", root).At(k + glm::vec3(-5.0f, 0, 2.0f)).Euler({0, -90, 0});
    Build hall =
        Build::Object("Kitchen_Pos", root).At(k + glm::vec3(-7.6f, 0, 2.0f)).Euler({10, -90, 0});
    Build cam = CameraSpot("kitchen_Cam_Pos", root, k + glm::vec3(-2.5f, 2.0f, 0.5f),
                           k + glm::vec3(-5.5f, 1.0f, 2.0f));
    Build camHall =
        CameraSpot("kitchenCamPos_AfetrChanCloths", root, k + glm::vec3(-10.5f, 2.0f, -0.5f),
                   k + glm::vec3(-7.0f, 1.0f, 2.0f));
    Build chat = story::SceneCamera("chatCam", root.transform(), k + glm::vec3(-2.5f, 2.0f, 0.5f),
                                    k + glm::vec3(-5.5f, 1.0f, 2.0f));

    // The card counter at the reception's desk, and the card left on it.
    const glm::vec3 counterAt = h + glm::vec3(-4.6f, 1.16f, 2.0f);
    Build counter = Build::Object("return_Card_CP", root).At(counterAt);
    Build::Object("Tray", counter).RoundedBox({0.4f, 0.03f, 0.3f}, 0.007f, paint::Steel);
    counter.BoxCollider({0.5f, 0.2f, 0.4f}, ColliderUse::Solid);
    story::AddGlow(counter);
    counter.Add<game::engageScript>();
    counter.Tag("Untagged").Off();
    Build card = Build::Object("Card", root).At(counterAt + glm::vec3(0, 0.025f, 0)).Off();
    Build::Object("Card", card).RoundedBox({0.14f, 0.01f, 0.09f}, 0.004f, paint::White);
    Build atCar = story::Checkpoint("Sitting_CP", root.transform(), h + glm::vec3(-4.7f, 0, 17.6f),
                                    {1.4f, 2.0f, 1.4f});

    root.Add<game::Level22_WearingOfficeUniform>([&](game::Level22_WearingOfficeUniform& s) {
        s.groundCornerA = h + glm::vec3(2.5f, -0.5f, -12.0f);
        s.groundCornerB = h + glm::vec3(10.0f, 3.0f, -1.5f);
        s.hallCornerA = h + glm::vec3(-9.0f, -0.5f, -7.0f);
        s.hallCornerB = h + glm::vec3(3.0f, 3.0f, 19.5f);
        s.bakedStandIns = {parked};
        s.carPos = car.transform();
        s.initPos = init.transform();
        s.start_Pos = start.transform();
        s.Kitchen_Pos = hall.transform();
        s.kitchen_Cam_Pos = cam.transform();
        s.kitchenCamPos_AfetrChanCloths = camHall.transform();
        s.WareUnifoem_Pos = change.transform();
        s.WareUniform_CamPos = changeCam.transform();
        s.chatCam = chat;
        s.checkPoint = exit;
        s.return_Card_CP = counter;
        s.Card = card;
        s.Sitting_CP = atCar;
    });
}

}  // namespace content
