// Level 12: from the reception into the hotel kitchen, and the chef uniform put on.
#include "game/story/Level12_WearingChef_Uniform.h"

#include "content/Build.h"
#include "content/levels/StoryLevels.h"
#include "content/story/StoryKit.h"
#include "content/world/SharedWorld.h"
#include "engine/GameObject.h"
#include "engine/controllers/ControllerHooks.h"

namespace content {

namespace {

// A placement for a scene camera: at `at`, looking at `lookAt` (world points).
Build CameraSpot(const char* name, Build& root, const glm::vec3& at, const glm::vec3& lookAt) {
    Build b = Build::Object(name, root);
    b.transform()->SetPositionAndRotation(at, engine::LookRotation(lookAt - at));
    return b;
}

}  // namespace

void BuildLevel12_WearingChef_Uniform(engine::GameObject& rootObject) {
    Build root(&rootObject);
    const glm::vec3 h = place::Hotel;
    const glm::vec3 k = h + glm::vec3(9.0f, 0, -7.0f);  // the kitchen's middle
    Build car = Build::Object("carPos", root).At(h + glm::vec3(-5.0f, 0, 16.0f)).Euler({0, -90, 0});
    // At the reception with her card, the kitchen's doors across the hall.
    Build init =
        Build::Object("initPos", root).At(h + glm::vec3(-3.2f, 0, 3.6f)).Euler({15, 140, 0});
    Build entrance = story::Checkpoint("checkPoint", root.transform(),
                                       k + glm::vec3(-7.0f, 0, 2.0f), {1.4f, 2.0f, 1.8f});
    entrance.go()->SetActive(true);
    Build start =
        Build::Object("start_Pos", root).At(k + glm::vec3(-7.4f, 0, 2.0f)).Euler({0, 90, 0});
    // Facing the uniforms on the kitchen's north wall.
    Build inside = Build::Object("Kitchen_Pos", root).At(k + glm::vec3(-3.5f, 0, 3.2f));
    Build cam = CameraSpot("kitchen_Cam_Pos", root, k + glm::vec3(-0.8f, 2.3f, 0.2f),
                           k + glm::vec3(-4.2f, 1.0f, 2.8f));
    Build camAfter = CameraSpot("kitchenCamPos_AfetrChanCloths", root,
                                k + glm::vec3(-1.5f, 1.7f, 4.3f), k + glm::vec3(-3.5f, 1.1f, 3.2f));
    // The walk in, seen from the hall.
    Build chat = story::SceneCamera("chatCam", root.transform(), k + glm::vec3(-10.5f, 2.0f, -1.0f),
                                    k + glm::vec3(-6.0f, 1.0f, 2.0f));

    root.Add<game::Level12_WearingChef_Uniform>([&](game::Level12_WearingChef_Uniform& s) {
        s.groundCornerA = h + glm::vec3(-5.0f, -0.5f, -7.0f);
        s.groundCornerB = h + glm::vec3(4.5f, 3.0f, 5.5f);
        s.carPos = car.transform();
        s.initPos = init.transform();
        s.start_Pos = start.transform();
        s.Kitchen_Pos = inside.transform();
        s.kitchen_Cam_Pos = cam.transform();
        s.kitchenCamPos_AfetrChanCloths = camAfter.transform();
        s.chatCam = chat;
        s.checkPoint = entrance;
    });
}

}  // namespace content
