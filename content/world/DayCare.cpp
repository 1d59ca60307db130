// The day-care centre: one 12 by 10 m hall north of the main road with a reception desk, a
// play corner and a back room where the babies nap.
#include "content/Build.h"
#include "content/world/Rooms.h"
#include "content/world/SharedWorld.h"
#include "engine/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace content {

void BuildDayCare(SharedWorld& w, engine::Transform* parent) {
    Build centre = Build::Object("DayCare", parent).At(place::DayCare);
    w.dayCare = centre;
    engine::Transform* c = centre.transform();
    Floor(c, "Floor", 0.0f, 0.0f, 12.0f, 10.0f, paint::Tile);
    Build::Object("Roof", c).At({0, kWallHeight + 0.1f, 0}).Box({12.4f, 0.2f, 10.4f}, paint::Toy);
    Wall(c, "FrontWall", WallAxis::AlongX, -5.0f, -6.0f, 6.0f, {{0.0f, 1.6f}}, paint::Pink);
    Wall(c, "BackWall", WallAxis::AlongX, 5.0f, -6.0f, 6.0f, {}, paint::Pink);
    Wall(c, "WestWall", WallAxis::AlongZ, -6.0f, -5.0f, 5.0f, {}, paint::Pink);
    Wall(c, "EastWall", WallAxis::AlongZ, 6.0f, -5.0f, 5.0f, {}, paint::Pink);
    // The nap room behind the reception, reached through its own door.
    Wall(c, "NapRoomWall", WallAxis::AlongX, 2.0f, -6.0f, 6.0f, {{3.0f, 0.9f}});

    Build entrance = RoomDoor(
        Door(c, "MainDoorDayCare", {-0.8f, 0.0f, -5.0f}, WallAxis::AlongX, 1.6f, paint::Glass));
    w.mainDoorDayCare = entrance;
    // The nap room's door: staff only, it swings on the clips the level scripts play.
    Build napDoor = Door(c, "DayCareDoor", {2.55f, 0.0f, 2.0f}, WallAxis::AlongX, 0.9f);
    AddDoorSwing(napDoor);

    Build desk = Build::Object("ReceptionDesk", c).At({0.0f, 0.0f, 0.5f});
    Build::Object("Counter", desk)
        .At({0, 0.55f, 0})
        .RoundedBox({2.6f, 1.1f, 0.7f}, 0.04f, paint::Wood)
        .Solid();
    Build::Object("Top", desk)
        .At({0, 1.12f, 0})
        .RoundedBox({2.7f, 0.04f, 0.8f}, 0.01f, paint::White);
    // The carrycot's place on the desk: its look and its outline (drawn by its glow alone).
    Build cot = Build::Object("CotCounter", desk).At({0.8f, 1.28f, 0});
    Build::Object("Mesh", cot).RoundedBox({0.45f, 0.3f, 0.8f}, 0.04f, paint::Fabric);
    Build hint =
        Build::Object("GlowHint", cot).RoundedBox({0.45f, 0.3f, 0.8f}, 0.04f, paint::Fabric);
    hint.go()->GetComponent<engine::MeshRenderer>()->materials.clear();
    cot.Off();

    Build play = Build::Object("PlayCorner", c).At({-3.5f, 0.0f, -2.5f});
    Build::Object("Mat", play).At({0, 0.01f, 0}).Plane(3.0f, 3.0f, paint::Grass);
    Build::Object("Blocks", play)
        .At({0.4f, 0.15f, 0.3f})
        .RoundedBox({0.3f, 0.3f, 0.3f}, 0.04f, paint::Toy)
        .Solid();
    Build::Object("Ball", play).At({-0.6f, 0.2f, -0.4f}).Sphere(0.4f, paint::CarRed).Solid();
    for (int k = 0; k < 3; ++k)
        Build::Object("NapCot" + std::to_string(k), c)
            .At({-4.0f + 2.5f * static_cast<float>(k), 0.3f, 3.6f})
            .RoundedBox({0.7f, 0.6f, 1.2f}, 0.04f, paint::White)
            .Solid();
    Build::Object("Parking", c).At({0.0f, 0.005f, -9.0f}).Plane(10.0f, 6.0f, paint::Asphalt);
    Build::Object("Sign", c)
        .At({3.5f, 2.2f, -5.2f})
        .RoundedBox({2.4f, 0.6f, 0.1f}, 0.025f, paint::Toy);
}

}  // namespace content
