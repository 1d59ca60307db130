// The family car: a red hatchback parked on the house's driveway, nose to the road. Its four
// doors carry the colliders the story levels switch; two marks beside it say where the player
// gets in and where she stands after getting out.
#include "content/Build.h"
#include "content/world/SharedWorld.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace content {

void BuildCar(SharedWorld& w, engine::Transform* parent) {
    Build car = Build::Object("Car", parent)
                    .At(place::Driveway)
                    .Euler({0, 180, 0})
                    .Tag("car")
                    .Body()
                    .BoxCollider({1.8f, 1.5f, 4.2f}, ColliderUse::Trigger, {0, 0.75f, 0});
    w.car = car;
    Build::Object("Chassis", car).At({0, 0.55f, 0}).Box({1.8f, 0.6f, 4.2f}, paint::CarRed).Solid();
    Build::Object("Cabin", car).At({0, 1.15f, -0.3f}).Box({1.6f, 0.6f, 2.2f}, paint::Glass);
    Build::Object("Roof", car).At({0, 1.47f, -0.3f}).Box({1.6f, 0.04f, 2.2f}, paint::CarRed);
    for (int k = 0; k < 4; ++k)
        Build::Object("Wheel" + std::to_string(k), car)
            .At({k % 2 ? 0.85f : -0.85f, 0.32f, k / 2 ? -1.3f : 1.3f})
            .Euler({0, 0, 90})
            .Cylinder(0.64f, 0.22f, paint::Black);
    const char* doors[4] = {"carDoorFrontLeft", "carDoorFrontRight", "carDoorBackLeft",
                            "carDoorBackRight"};
    for (int k = 0; k < 4; ++k) {
        Build door = Build::Object(doors[k], car)
                         .At({k % 2 ? 0.92f : -0.92f, 0.85f, k / 2 ? -0.9f : 0.3f})
                         .Box({0.05f, 0.9f, 1.0f}, paint::CarRed)
                         .Tag("interactable")
                         .Solid();
        w.carDoorColliders[k] = door.go()->GetComponent<engine::Collider>();
    }
    Build::Object("SteeringWheel", car)
        .At({-0.4f, 1.0f, 0.4f})
        .Euler({60, 0, 0})
        .Cylinder(0.38f, 0.04f, paint::Black);
    Build::Object("DriverSeat", car)
        .At({-0.4f, 0.75f, -0.1f})
        .Box({0.5f, 0.2f, 0.5f}, paint::Fabric);
    Build::Object("BackSeat", car).At({0, 0.75f, -1.2f}).Box({1.5f, 0.2f, 0.6f}, paint::Fabric);
    Build::Object("carEntryPos", car).At({-1.6f, 0.0f, 0.3f}).Euler({0, 90, 0});
    Build::Object("CarDropPosition", car).At({-2.3f, 0.0f, -1.2f});
    Build::Object("carsittingPos", car)
        .At({-0.4f, 1.0f, -0.1f})
        .Tag("engage")
        .BoxCollider({0.6f, 0.8f, 0.6f}, ColliderUse::Solid)
        .Off();
    // The carrycot's place on the back seat: its look ("Mesh") can hide while only the outline
    // ("GlowHint", drawn by its glow alone) shows where the cot goes.
    Build cot = Build::Object("cotCarObj", car).At({-0.4f, 1.0f, -1.2f});
    Build::Object("Mesh", cot).RoundedBox({0.45f, 0.3f, 0.8f}, 0.06f, paint::Fabric);
    Build hint =
        Build::Object("GlowHint", cot).RoundedBox({0.45f, 0.3f, 0.8f}, 0.06f, paint::Fabric);
    hint.go()->GetComponent<engine::MeshRenderer>()->materials.clear();
    cot.Off();
}

}  // namespace content
