// The player: the home rig (first person) and the kitchen rig (a body with an orbiting
// camera). Both read the input the on-screen controls publish in StaticVariables, never the
// device. The home rig stands in the house and the kitchen body in the hotel kitchen. The home
// rig starts switched off; the level bootstrap switches it on for home levels (its camera then
// draws over the kitchen one) and leaves it off for kitchen levels. The kitchen rig ignores the
// stick and the drag while the home rig is on.
#include "content/Build.h"
#include "content/world/SharedWorld.h"
#include "engine/GameObject.h"
#include "engine/controllers/FirstPersonController.h"
#include "engine/controllers/ThirdPersonCamera.h"
#include "engine/controllers/ThirdPersonController.h"
#include "engine/render/Camera.h"
#include "game/core/StaticVariables.h"

namespace content {

namespace {

inline constexpr float kEyeHeight = 1.6f;
inline constexpr float kBodyHeight = 1.7f;

glm::vec2 Stick() {
    return game::StaticVariables::Joy_Stick_Input;
}
glm::vec2 Drag() {
    return game::StaticVariables::Mouse_Look_Input;
}

// A capsule of a person's size with its origin at the feet.
Build Person(Build b, const Paint& clothes) {
    b.CapsuleCollider(0.3f, kBodyHeight, ColliderUse::Solid, {0, kBodyHeight * 0.5f, 0});
    Build::Object("Torso", b).At({0, 0.85f, 0}).Capsule(0.45f, 1.35f, clothes);
    Build::Object("Head", b).At({0, 1.55f, 0}).Sphere(0.26f, paint::Skin);
    return b;
}

}  // namespace

void BuildPlayer(SharedWorld& w, const glm::vec3& spawn) {
    // Home: the rig turns with the drag and tilts its camera; the camera is the player's eyes.
    Build fps = Build::Object("FPSController").At(spawn).Tag("Player").Body();
    fps.CapsuleCollider(0.3f, kBodyHeight, ColliderUse::Solid, {0, kBodyHeight * 0.5f, 0});
    Build eyes =
        Build::Object("FirstPersonCharacter", fps).At({0, kEyeHeight, 0}).Tag("MainCamera");
    auto* homeCam = eyes.Add<engine::Camera>();
    homeCam->farClipPlane = 50.0f;
    homeCam->depth = 1.0f;
    fps.Add<engine::FirstPersonController>([&](engine::FirstPersonController& c) {
        c.moveInput = Stick;
        c.lookInput = Drag;
        c.cameraTransform = eyes.transform();
        c.walkSpeed = 2.0f;
    });
    // Off in the scene: the level bootstrap switches it on for home levels, and keeps
    // re-applying the home side until it is on.
    fps.Off();
    w.fpsController = fps;
    w.homeCamera = homeCam;

    // Kitchen: the body walks where the stick points as seen from the camera behind it.
    const glm::vec3 kitchenSpot = place::Hotel + glm::vec3(9.0f, 0.0f, -5.0f);
    Build body =
        Person(Build::Object("ThirdPerson").At(kitchenSpot).Tag("Player").Body(), paint::White);
    engine::Ref<engine::GameObject> homeRig(fps.go());
    auto unlessHome = [homeRig](glm::vec2 (*read)()) {
        return [homeRig, read] {
            const engine::GameObject* rig = homeRig.get();
            return rig && rig->activeInHierarchy() ? glm::vec2(0.0f) : read();
        };
    };
    Build cam = Build::Object("ThirdPersonCam")
                    .At(kitchenSpot + glm::vec3(0, 2.0f, -2.0f))
                    .Tag("MainCamera")
                    .Body()
                    .SphereCollider(0.2f, ColliderUse::Trigger);
    auto* kitchenCam = cam.Add<engine::Camera>();
    kitchenCam->farClipPlane = 50.0f;
    Build pivot = Build::Object("CamPivot").At(kitchenSpot + glm::vec3(0, kBodyHeight, 0));
    cam.Add<engine::ThirdPersonCamera>([&](engine::ThirdPersonCamera& c) {
        c.m_Target = body.transform();
        c.targetLookAt = pivot.transform();
        c.lookInput = unlessHome(Drag);
        c.distance = 1.8f;
        // The pivot rides above the head, so what the player aims at (the screen centre) is
        // never hidden behind her own head.
        c.height = kBodyHeight + 0.35f;
    });
    body.Add<engine::ThirdPersonController>([&](engine::ThirdPersonController& c) {
        c.moveInput = unlessHome(Stick);
        c.cameraTransform = cam.transform();
        c.moveSpeed = 2.0f;
    });
    w.thirdPerson = body;
    w.thirdPersonCam = cam;
    w.kitchenCamera = kitchenCam;
}

}  // namespace content
