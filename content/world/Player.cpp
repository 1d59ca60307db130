// The player: one body with an orbiting camera, in the story and in the kitchen alike. Both
// read the input the on-screen controls publish in StaticVariables, never the device. In story
// levels the control rig "FPSController" gates that input (the level bootstrap switches it on,
// scripted scenes switch it off); kitchen levels leave it off and read their own controls.
#include "content/Build.h"
#include "content/world/Figure.h"
#include "content/world/SharedWorld.h"
#include "engine/GameObject.h"
#include "engine/controllers/ThirdPersonCamera.h"
#include "engine/controllers/ThirdPersonController.h"
#include "engine/physics/Physics.h"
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

// A capsule of a person's size with its origin at the feet, drawn as a whole figure.
Build Person(Build b, const FigureLook& look) {
    b.CapsuleCollider(0.3f, kBodyHeight, ColliderUse::Solid, {0, kBodyHeight * 0.5f, 0});
    BuildFigure(b, look);
    return b;
}

}  // namespace

void BuildPlayer(SharedWorld& w) {
    // The control rig: while it is on in a story level, the stick and the drag move the body and
    // the camera; a scripted scene switches it off so the player stands still. Kitchen levels
    // keep it off and drive the same body through the kitchen's own controls.
    Build fps = Build::Object("FPSController").Off();
    w.fpsController = fps;
    engine::Ref<engine::GameObject> rig(fps.go());
    engine::Ref<engine::GameObject> story(w.workingWomenData);
    auto gated = [rig, story](glm::vec2 (*read)()) {
        return [rig, story, read] {
            const engine::GameObject* storySide = story.get();
            const engine::GameObject* controls = rig.get();
            const bool inStory = storySide && storySide->activeInHierarchy();
            if (inStory && !(controls && controls->activeInHierarchy()))
                return glm::vec2(0.0f);
            return read();
        };
    };

    // The body walks where the stick points as seen from the camera behind it; it stands in the
    // kitchen until a story level places it. It sits on the ignore-raycast layer so neither the
    // aim nor the camera's wall check ever stops on the player herself.
    const glm::vec3 kitchenSpot = place::Hotel + glm::vec3(9.0f, 0.0f, -5.0f);
    Build body = Person(Build::Object("ThirdPerson").At(kitchenSpot).Tag("Player").Body(),
                        {.top = paint::Shirt, .legs = paint::Trousers, .longHair = true})
                     .Layer(engine::Physics::kIgnoreRaycastLayer);
    Build cam = Build::Object("ThirdPersonCam")
                    .At(kitchenSpot + glm::vec3(0, 2.0f, -2.0f))
                    .Tag("MainCamera")
                    .Body()
                    .SphereCollider(0.2f, ColliderUse::Trigger)
                    .Layer(engine::Physics::kIgnoreRaycastLayer);
    auto* camera = cam.Add<engine::Camera>();
    camera->farClipPlane = 50.0f;
    Build pivot = Build::Object("CamPivot").At(kitchenSpot + glm::vec3(0, kBodyHeight, 0));
    cam.Add<engine::ThirdPersonCamera>([&](engine::ThirdPersonCamera& c) {
        c.m_Target = body.transform();
        c.targetLookAt = pivot.transform();
        c.lookInput = gated(Drag);
        c.distance = 1.8f;
        // Looking down at a counter or the floor, the view leans ahead of her head.
        c.lookDownLean = 0.25f;
        // The pivot rides above the head, so what the player aims at (the screen centre) is
        // never hidden behind her own head.
        c.height = kBodyHeight + 0.35f;
        // Under a door's lintel it ducks, so the camera never sees from inside the wall.
        c.riseFrom = 1.5f;
        // The pivot rides over her head, so in a tight spot the camera may come right up to it.
        c.minDistance = 0.0f;
        // Walls and furniture pull the camera in; the player's own layer never does.
        c.collisionMask = 1u << 0;
    });
    body.Add<engine::ThirdPersonController>([&](engine::ThirdPersonController& c) {
        c.moveInput = gated(Stick);
        c.cameraTransform = cam.transform();
        c.moveSpeed = 2.0f;
        // In the story walls, furniture and shut doors stop her; the kitchen keeps its own way
        // of walking up to the stations.
        c.collisionLayers = [story] {
            const engine::GameObject* storySide = story.get();
            return storySide && storySide->activeInHierarchy() ? 1u << 0 : 0u;
        };
        // Her drawn body's width; the walkable way keeps a little more from walls.
        c.radius = 0.22f;
    });
    w.thirdPerson = body;
    w.thirdPersonCam = cam;
    w.kitchenCamera = camera;
}

}  // namespace content
