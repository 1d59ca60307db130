// The house: six rooms of 4 by 4 metres in two rows, the main door facing the road.
//
//   z  4 +----------+----------+----------+
//        | bedroom  | washroom | baby room|
//   z  0 +--door----+--door----+--door----+
//        | kitchen  =  dining  =  lounge  |   (= open archways)
//   z -4 +----------+----------+--main----+
//       x -6       -2          2          6
#include "content/Build.h"
#include "content/world/Rooms.h"
#include "content/world/SharedWorld.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/OffDiningTableProps.h"
#include "game/story/mainDoorOpenClose.h"

namespace content {

namespace {

using engine::Transform;

// The room object stands at the centre of its 4 by 4 m cell, so local x and z run from -2 to 2.
// The doorway takes local x 0.55 to 1.45 at z -2, and the furniture is placed to leave it open.
void Bedroom(Transform* house) {
    Build room = Build::Object("BedRoom", house).At({-4.0f, 0.0f, 2.0f});
    Build bed = Build::Object("Bed", room).At({-0.8f, 0.0f, 0.6f});
    // The bed is stacked without gaps: the frame ends at 0.44, the mattress fills 0.44 to 0.60 and
    // the pillow 0.60 to 0.72. A change to one height has to be carried on upwards.
    Build::Object("Frame", bed)
        .At({0, 0.22f, 0})
        .RoundedBox({1.6f, 0.44f, 2.1f}, 0.04f, paint::DarkWood)
        .Solid();
    Build::Object("Mattress", bed)
        .At({0, 0.52f, 0})
        .RoundedBox({1.5f, 0.16f, 2.0f}, 0.04f, paint::White);
    Build::Object("Pillow", bed)
        .At({0, 0.66f, 0.75f})
        .RoundedBox({1.2f, 0.12f, 0.4f}, 0.03f, paint::Fabric);
    Build::Object("Headboard", bed)
        .At({0, 0.6f, 1.05f})
        .RoundedBox({1.6f, 1.2f, 0.08f}, 0.02f, paint::DarkWood);
    Build::Object("BedsideTable", room)
        .At({0.35f, 0.28f, 1.6f})
        .RoundedBox({0.45f, 0.56f, 0.4f}, 0.04f, paint::Wood)
        .Solid();
    Build cupboard = Build::Object("CupBoard", room).At({1.35f, 0.0f, 0.9f});
    Build::Object("Body", cupboard)
        .At({0, 1.0f, 0})
        .RoundedBox({0.6f, 2.0f, 1.2f}, 0.04f, paint::Wood)
        .Solid();
    // The position given to Door is its hinge edge, not its middle: from z -0.6 a 1.2 m leaf
    // covers the whole front. At x -0.31 it stands 1 cm off the body's face at -0.30.
    Door(cupboard.transform(), "CupBoardDoor", {-0.31f, 0.0f, -0.6f}, WallAxis::AlongZ, 1.2f,
         paint::DarkWood);
    Build::Object("Rug", room).At({0.0f, 0.01f, -0.6f}).Plane(2.0f, 1.4f, paint::Pink);
}

// The doorway is at local x -0.45 to 0.45 on the z -2 side. The basin ends at x -0.72 and the
// bathtub begins at 0.5, which leaves a clear lane from the door to the back of the room.
void Washroom(Transform* house) {
    Build room = Build::Object("WashRoom", house).At({0.0f, 0.0f, 2.0f});
    // The slab is 3.9 m, not 4, so it stops 5 cm short of the cell's edges on each side. At gives
    // the full local position, so its x and z have to agree with the centre passed to Floor.
    Floor(room.transform(), "Tiles", 0.0f, 0.0f, 3.9f, 3.9f, paint::Tile).At({0, -0.04f, 0});
    Build basin = Build::Object("WashBasin", room).At({-1.0f, 0.0f, 1.65f});
    Build::Object("Pedestal", basin).At({0, 0.4f, 0}).Cylinder(0.2f, 0.8f, paint::White).Solid();
    Build::Object("Bowl", basin).At({0, 0.85f, 0}).Cylinder(0.55f, 0.15f, paint::White).Solid();
    Build::Object("Tap", basin).At({0, 1.0f, 0.18f}).Cylinder(0.04f, 0.2f, paint::Steel);
    Build::Object("Mirror", basin).At({0, 1.55f, 0.28f}).Box({0.6f, 0.8f, 0.03f}, paint::Glass);
    Build::Object("Bathtub", room)
        .At({0.9f, 0.28f, 0.9f})
        .RoundedBox({0.8f, 0.56f, 1.7f}, 0.04f, paint::White)
        .Solid();
    Build toilet = Build::Object("Toilet", room).At({0.9f, 0.0f, -1.0f});
    Build::Object("Bowl", toilet).At({0, 0.2f, 0}).Cylinder(0.4f, 0.4f, paint::White).Solid();
    Build::Object("Cistern", toilet)
        .At({0, 0.6f, 0.3f})
        .RoundedBox({0.4f, 0.5f, 0.2f}, 0.04f, paint::White);
}

// Publishes the room through SharedWorld and leaves an empty RoomBaby object in the crib. The
// mattress fills 0.50 to 0.56, so RoomBaby's origin at 0.57 lies 1 cm above it; raise the two
// together.
void BabyRoom(SharedWorld& w, Transform* house) {
    Build room = Build::Object("BabyRoom", house).At({4.0f, 0.0f, 2.0f});
    w.babyRoom = room;
    Build crib = Build::Object("Crib", room).At({0.9f, 0.0f, 1.2f});
    Build::Object("Base", crib)
        .At({0, 0.45f, 0})
        .RoundedBox({0.7f, 0.1f, 1.2f}, 0.025f, paint::White)
        .Solid();
    // Steps of two give just -1 and 1, so this makes two rails and, with the inner loop, a leg at
    // each corner (x 0.33 and z 0.57 either way). The four legs share one name, so a search by
    // name cannot tell them apart.
    for (int side = -1; side <= 1; side += 2) {
        Build::Object(side < 0 ? "RailLeft" : "RailRight", crib)
            .At({0.33f * static_cast<float>(side), 0.7f, 0})
            .RoundedBox({0.04f, 0.5f, 1.2f}, 0.01f, paint::White);
        for (int leg = -1; leg <= 1; leg += 2)
            Build::Object("Leg", crib)
                .At({0.33f * static_cast<float>(side), 0.2f, 0.57f * static_cast<float>(leg)})
                .RoundedBox({0.05f, 0.4f, 0.05f}, 0.013f, paint::White);
    }
    Build::Object("Mattress", crib)
        .At({0, 0.53f, 0})
        .RoundedBox({0.62f, 0.06f, 1.12f}, 0.015f, paint::Toy);
    // The baby herself is dressed by the baby-care content.
    Build::Object("RoomBaby", crib).At({0, 0.57f, 0});
    Build changing = Build::Object("ChangingTable", room).At({-0.9f, 0.0f, 1.6f});
    Build::Object("Top", changing)
        .At({0, 0.9f, 0})
        .RoundedBox({1.0f, 0.08f, 0.6f}, 0.02f, paint::White)
        .Solid();
    Build::Object("Drawers", changing)
        .At({0, 0.43f, 0})
        .RoundedBox({0.95f, 0.86f, 0.55f}, 0.04f, paint::Wood);
    Build::Object("Pad", changing)
        .At({0, 0.96f, 0})
        .RoundedBox({0.8f, 0.05f, 0.5f}, 0.013f, paint::Fabric);
    Build::Object("Powder", changing).At({0.4f, 1.03f, 0.15f}).Cylinder(0.07f, 0.16f, paint::White);
    // The same size and paint as the carrycot on the day-care desk, so a change of look belongs in
    // both places. Its centre at half its 0.3 height sets it on the floor.
    Build::Object("CotRoom", room)
        .At({-1.2f, 0.15f, -0.6f})
        .RoundedBox({0.45f, 0.3f, 0.8f}, 0.04f, paint::Fabric)
        .Solid();
    Build::Object("TrashBin", room)
        .At({-1.6f, 0.25f, 0.6f})
        .Cylinder(0.35f, 0.5f, paint::Steel)
        .Solid();
    // Lies 1.2 m inside the doorway, in the walking lane, and so is not made Solid like the bin
    // and the cot.
    Build::Object("ToyBall", room).At({0.2f, 0.12f, -0.8f}).Sphere(0.24f, paint::Toy);
}

void Kitchen(Transform* house) {
    Build room = Build::Object("HomeKitchen", house).At({-4.0f, 0.0f, -2.0f});
    Floor(room.transform(), "Tiles", 0.0f, 0.0f, 3.9f, 3.9f, paint::Tile).At({0, -0.04f, 0});
    // Counter along the back wall, 60 cm deep and 90 cm high, ending short of the bedroom door.
    Build counter = Build::Object("Counter", room).At({-0.75f, 0.0f, 1.6f});
    // The worktop's right end is what keeps the doorway free: -0.75 + 1.15 puts it at local x 0.4,
    // and the bedroom door's gap starts at 0.55. Widening the counter by more than 0.3 m about its
    // centre would reach into the gap.
    Build::Object("Cabinets", counter)
        .At({0, 0.43f, 0})
        .RoundedBox({2.2f, 0.86f, 0.6f}, 0.04f, paint::Wood)
        .Solid();
    Build::Object("Top", counter)
        .At({0, 0.88f, 0})
        .RoundedBox({2.3f, 0.04f, 0.64f}, 0.01f, paint::Worktop);
    Build::Object("Sink", counter)
        .At({-0.7f, 0.86f, 0})
        .RoundedBox({0.6f, 0.06f, 0.4f}, 0.015f, paint::Steel);
    Build::Object("Tap", counter).At({-0.7f, 1.02f, 0.22f}).Cylinder(0.04f, 0.28f, paint::Steel);
    Build stove = Build::Object("Stove", counter).At({0.05f, 0.91f, 0});
    // The remainder picks the column and the quotient the row: k = 3 gives 1 and 1, hence x 0.15
    // and z 0.12. At 0.91 the 2 cm thick burners rest on the worktop, whose upper face is at 0.90.
    for (int k = 0; k < 4; ++k)
        Build::Object("Burner" + std::to_string(k), stove)
            .At({-0.15f + 0.3f * static_cast<float>(k % 2), 0.0f,
                 -0.12f + 0.24f * static_cast<float>(k / 2)})
            .Cylinder(0.18f, 0.02f, paint::Black);
    // The body mesh sits on the toaster object itself, so the small parts below are offset from
    // the body's centre and not from its foot. With half of 0.18 below 0.99, it stands on the
    // worktop at 0.90.
    Build toaster = Build::Object("Toaster", counter)
                        .At({0.75f, 0.99f, -0.05f})
                        .RoundedBox({0.3f, 0.18f, 0.18f}, 0.04f, paint::Steel)
                        .Solid();
    // Two bread slots on top, the lever at its side, a dial and little feet.
    for (float side : {-1.0f, 1.0f})
        Build::Object(side < 0 ? "SlotLeft" : "SlotRight", toaster)
            .At({0.05f * side, 0.088f, 0.0f})
            .RoundedBox({0.03f, 0.006f, 0.13f}, 0.003f, paint::Black);
    Build::Object("Lever", toaster)
        .At({0.155f, 0.03f, 0.0f})
        .RoundedBox({0.02f, 0.02f, 0.05f}, 0.006f, paint::Black);
    // The quarter turn about X lays the knob's upright axis along Z, so it sticks out of the front
    // face at z -0.09 instead of standing on end.
    Build::Object("Dial", toaster)
        .At({0.1f, -0.04f, -0.092f})
        .Euler({90.0f, 0.0f, 0.0f})
        .Lathe(engine::LatheShape::Knob, 0.035f, 0.015f, paint::Black);
    for (float side : {-1.0f, 1.0f})
        Build::Object(side < 0 ? "FootLeft" : "FootRight", toaster)
            .At({0.11f * side, -0.092f, 0.0f})
            .RoundedBox({0.04f, 0.01f, 0.14f}, 0.004f, paint::Black);
    // The shelf's own centre is the origin for its brackets. They reach up to -0.07 + 0.05 =
    // -0.02, exactly the underside of the 4 cm board, so a thicker board needs lower brackets.
    Build shelf = Build::Object("Shelf", room)
                      .At({-0.75f, 1.6f, 1.8f})
                      .RoundedBox({2.0f, 0.04f, 0.3f}, 0.01f, paint::Wood)
                      .Solid();
    // Brackets under it, into the wall.
    for (float x : {-0.8f, 0.8f})
        Build::Object("Bracket", shelf)
            .At({x, -0.07f, 0.05f})
            .RoundedBox({0.03f, 0.1f, 0.18f}, 0.008f, paint::DarkWood);
    // Along the west wall: the side counter where breakfast is put together.
    Build side = Build::Object("SideCounter", room).At({-1.6f, 0.0f, 0.35f});
    // Meets the back counter's cabinets at local z 1.3: 0.35 + 0.95 from this side, 1.6 - 0.3 from
    // the other. Both worktops lie at the same height, so the two counters read as one corner.
    Build::Object("Cabinets", side)
        .At({0, 0.43f, 0})
        .RoundedBox({0.6f, 0.86f, 1.9f}, 0.04f, paint::Wood)
        .Solid();
    Build::Object("Top", side)
        .At({0, 0.88f, 0})
        .RoundedBox({0.64f, 0.04f, 2.0f}, 0.01f, paint::Worktop);
    // The fridge against the south wall, its door facing the room.
    Build fridge = Build::Object("Fridge", room).At({-1.0f, 0.0f, -1.55f});
    // The fridge is put together from separate panels, not one box, so that it is hollow behind
    // its door. The inside runs from 0.40 up to 1.72, and between the side panels from x -0.31 to
    // 0.31.
    Build::Object("Back", fridge)
        .At({0, 0.9f, -0.33f})
        .RoundedBox({0.75f, 1.8f, 0.08f}, 0.02f, paint::White)
        .Solid();
    Build::Object("Top", fridge)
        .At({0, 1.76f, 0})
        .RoundedBox({0.75f, 0.08f, 0.7f}, 0.02f, paint::White)
        .Solid();
    Build::Object("Bottom", fridge)
        .At({0, 0.2f, 0})
        .RoundedBox({0.75f, 0.4f, 0.7f}, 0.04f, paint::White)
        .Solid();
    Build::Object("SideWest", fridge)
        .At({-0.34f, 0.9f, 0})
        .RoundedBox({0.06f, 1.8f, 0.7f}, 0.015f, paint::White)
        .Solid();
    Build::Object("SideEast", fridge)
        .At({0.34f, 0.9f, 0})
        .RoundedBox({0.06f, 1.8f, 0.7f}, 0.015f, paint::White)
        .Solid();
    // The 0.62 width is exactly the space between the side panels, so the shelves change with
    // them.
    Build::Object("ShelfLow", fridge).At({0, 0.75f, 0}).Box({0.62f, 0.02f, 0.6f}, paint::Glass);
    Build::Object("ShelfHigh", fridge).At({0, 1.15f, 0}).Box({0.62f, 0.02f, 0.6f}, paint::Glass);
    Build door = Door(fridge.transform(), "FridgeDoor", {-0.375f, 0.0f, 0.36f}, WallAxis::AlongX,
                      0.75f, paint::White);
    // A long steel handle on the door's free edge, and a door shelf inside.
    if (Transform* leaf = door.transform()->Find("Leaf")) {
        // Parented to the leaf so that it moves with the door. The leaf is 0.75 wide and measured
        // from its middle, so x 0.3 is 7.5 cm from the free edge; positive z is the outer side,
        // and the door shelf takes the inner one.
        Build::Object("Handle", leaf)
            .At({0.3f, 0.15f, 0.05f})
            .RoundedBox({0.03f, 0.6f, 0.03f}, 0.012f, paint::Steel);
        Build::Object("DoorShelf", leaf)
            .At({0.0f, -0.15f, -0.07f})
            .RoundedBox({0.6f, 0.08f, 0.08f}, 0.01f, paint::Glass);
    }
    // A kick plate at the foot, in grey.
    Build::Object("Plinth", fridge)
        .At({0.0f, 0.03f, 0.36f})
        .RoundedBox({0.7f, 0.06f, 0.02f}, 0.006f, paint::Steel);
}

// Besides the furniture, sets up the trigger volume and the switch for the table props, and hands
// both to SharedWorld. Table and props keep the room's centre as their origin, so their heights
// count from the floor.
void Dining(SharedWorld& w, Transform* house) {
    Build room = Build::Object("Dining", house).At({0.0f, 0.0f, -2.0f});
    Build table = Build::Object("DiningTable", room);
    Build::Object("Top", table)
        .At({0, 0.74f, 0})
        .RoundedBox({1.6f, 0.04f, 0.9f}, 0.01f, paint::Wood)
        .Solid();
    for (int k = 0; k < 4; ++k)
        Build::Object("Leg" + std::to_string(k), table)
            .At({k % 2 ? 0.72f : -0.72f, 0.36f, k / 2 ? 0.38f : -0.38f})
            .RoundedBox({0.06f, 0.72f, 0.06f}, 0.015f, paint::Wood);
    // Here the remainder picks the side of the table and the quotient the place along it, the
    // reverse of the legs above: chair 1 is at x -0.45, z 0.75 and chair 2 at x 0.45, z -0.75.
    for (int k = 0; k < 4; ++k) {
        const float side = k % 2 ? 1.0f : -1.0f;
        Build chair = Build::Object("Chair" + std::to_string(k), room)
                          .At({k / 2 ? 0.45f : -0.45f, 0.0f, 0.75f * side});
        Build::Object("Seat", chair)
            .At({0, 0.45f, 0})
            .RoundedBox({0.45f, 0.05f, 0.45f}, 0.013f, paint::Wood)
            .Solid();
        // The chairs are not rotated. Multiplying by side moves the back away from the table
        // instead, for chair 1 to z 0.95 and for chair 0 to z -0.95.
        Build::Object("Back", chair)
            .At({0, 0.72f, 0.2f * side})
            .RoundedBox({0.45f, 0.5f, 0.04f}, 0.01f, paint::Wood);
    }
    // The props the bootstrap hides in levels away from home, behind one switch.
    Build props = Build::Object("DiningProps", room);
    // The switcher gets this list and not the parent object, so a new prop must be pushed here as
    // well as parented under DiningProps. The plate, glass and vase are set so that their
    // undersides meet the tabletop at 0.76.
    std::vector<engine::GameObject*> items;
    items.push_back(
        Build::Object("Plate", props).At({-0.4f, 0.77f, 0}).Cylinder(0.26f, 0.02f, paint::White));
    items.push_back(Build::Object("Glass", props)
                        .At({-0.1f, 0.82f, 0.1f})
                        .Cylinder(0.08f, 0.12f, paint::Glass));
    items.push_back(
        Build::Object("FruitBowl", props).At({0.35f, 0.8f, 0}).Sphere(0.3f, paint::Toy));
    items.push_back(
        Build::Object("Vase", props).At({0.0f, 0.86f, -0.2f}).Cylinder(0.1f, 0.2f, paint::Fabric));

    Build env = Build::Object("HomeEnvironment", room).At({0.0f, 1.0f, 0.0f});
    // Centred 1 m up and 2 m high, the volume starts at the floor. Its 3.8 m sides stay 10 cm
    // inside the cell, so it does not reach into the neighbouring rooms, and as a trigger it does
    // not block anyone.
    env.BoxCollider({3.8f, 2.0f, 3.8f}, ColliderUse::Trigger);
    auto* switcher = env.Add<game::OffDiningTableProps>();
    switcher->Objects = items;
    switcher->openDiningEnvi = true;
    w.homeEnvironment = env;
    w.diningProps = switcher;
}

void Lounge(SharedWorld& w, Transform* house) {
    Build room = Build::Object("Lounge", house).At({4.0f, 0.0f, -2.0f});
    // The quarter turn swaps the footprint: the 2 m length runs along the room's z, from -0.4 to
    // 1.6, and the seat's depth takes x 0.75 to 1.65. That keeps it clear of the baby room's
    // doorway, which ends at x 0.45.
    Build sofa = Build::Object("Sofa", room).At({1.2f, 0.0f, 0.6f}).Euler({0, -90, 0});
    Build::Object("Seat", sofa)
        .At({0, 0.25f, 0})
        .RoundedBox({2.0f, 0.5f, 0.9f}, 0.04f, paint::Fabric)
        .Solid();
    Build::Object("Back", sofa)
        .At({0, 0.65f, 0.38f})
        .RoundedBox({2.0f, 0.5f, 0.18f}, 0.04f, paint::Fabric);
    Build::Object("ShoeRack", room)
        .At({-1.4f, 0.3f, -1.7f})
        .RoundedBox({0.8f, 0.6f, 0.35f}, 0.04f, paint::Wood)
        .Solid();
    // Hangs beside the main door: its near end at x -0.6 is 10 cm from the gap, which starts at
    // -0.5.
    Build::Object("CarKeysHook", room)
        .At({-0.7f, 1.4f, -1.93f})
        .RoundedBox({0.2f, 0.05f, 0.05f}, 0.013f, paint::Steel);

    // The main door: 1 m wide, hinged on its west side, opening inward.
    Build door = Door(room.transform(), "MainDoor", {-0.5f, 0.0f, -2.0f}, WallAxis::AlongX, 1.0f,
                      paint::DarkWood);
    // The swing has to be added first, because the component below is given the open and close
    // clips it returns. The inner doors go through RoomDoor instead.
    const DoorSwing swing = AddDoorSwing(door);
    door.Add<game::mainDoorOpenClose>([&](game::mainDoorOpenClose& d) {
        d.openAnimation = swing.open;
        d.closeAnimation = swing.close;
    });
    w.mainDoor = door;
}

}  // namespace

// Puts up the shell, then the inner walls and their doors, then the rooms. Everything hangs under
// the one house object, so place::House moves it all together and the coordinates below stay local
// to the house.
void BuildHouse(SharedWorld& w, engine::Transform* parent) {
    Build house = Build::Object("House", parent).At(place::House);
    w.house = house;
    Transform* h = house.transform();
    Floor(h, "Floor", 0.0f, 0.0f, 12.0f, 8.0f);
    // Half of the 0.1 thickness is added to the wall height, so the underside rests exactly on top
    // of the walls.
    Build::Object("Ceiling", h)
        .At({0, kWallHeight + 0.05f, 0})
        .Box({12.2f, 0.1f, 8.2f}, paint::White)
        .Solid();
    // Its underside is at wall height + 0.6 - 0.5, just where the ceiling slab ends. The extra 0.8
    // m in each direction gives eaves of 0.4 m beyond the wall lines.
    Build::Object("Roof", h).At({0, kWallHeight + 0.6f, 0}).Box({12.8f, 1.0f, 8.8f}, paint::Roof);
    // Outer walls: the main door gap in the front (south) wall.
    Wall(h, "FrontWall", WallAxis::AlongX, -4.0f, -6.0f, 6.0f, {{4.0f, 1.0f}}, paint::Brick);
    // The numbers are the wall's fixed coordinate, then its start and end along the axis; the
    // braces hold gaps as centre and width. An empty list makes an unbroken wall.
    Wall(h, "BackWall", WallAxis::AlongX, 4.0f, -6.0f, 6.0f, {}, paint::Brick);
    Wall(h, "WestWall", WallAxis::AlongZ, -6.0f, -4.0f, 4.0f, {}, paint::Brick);
    Wall(h, "EastWall", WallAxis::AlongZ, 6.0f, -4.0f, 4.0f, {}, paint::Brick);
    // Inside: the back rooms open onto the front row through one door each.
    Wall(h, "MiddleWall", WallAxis::AlongX, 0.0f, -6.0f, 6.0f,
         {{-3.0f, 0.9f}, {0.0f, 0.9f}, {4.0f, 0.9f}});
    // Neither this wall nor the next has a gap, so the back rooms connect only by way of the front
    // row.
    Wall(h, "BedWashWall", WallAxis::AlongZ, -2.0f, 0.0f, 4.0f);
    Wall(h, "WashBabyWall", WallAxis::AlongZ, 2.0f, 0.0f, 4.0f);
    // A 2 m gap centred on z -2 opens the wall from -3 to -1 and leaves 1 m standing at either
    // end. No door is hung in it.
    Wall(h, "KitchenArch", WallAxis::AlongZ, -2.0f, -4.0f, 0.0f, {{-2.0f, 2.0f}});
    Wall(h, "LoungeArch", WallAxis::AlongZ, 2.0f, -4.0f, 0.0f, {{-2.0f, 2.0f}});

    w.bedRoomDoor = RoomDoor(Door(h, "BedRoomDoor", {-3.45f, 0.0f, 0.0f}, WallAxis::AlongX, 0.9f));
    // Each hinge is the gap's centre in MiddleWall less half its width, here 0.0 - 0.45. Moving a
    // gap means moving its door too.
    w.washRoomDoor =
        RoomDoor(Door(h, "WashRoomDoor", {-0.45f, 0.0f, 0.0f}, WallAxis::AlongX, 0.9f));
    // Unlike the two doors above, this one is not stored in SharedWorld.
    RoomDoor(Door(h, "BabyRoomDoor", {3.55f, 0.0f, 0.0f}, WallAxis::AlongX, 0.9f));

    Bedroom(h);
    Washroom(h);
    // The rooms that take SharedWorld are the ones that publish objects in it; the others only add
    // to the house.
    BabyRoom(w, h);
    Kitchen(h);
    Dining(w, h);
    Lounge(w, h);

    // The garden path from the main door to the driveway.
    Build::Object("Path", h).At({4.0f, 0.005f, -6.5f}).Plane(1.4f, 5.0f, paint::Marble);
    // Shares x 4.0 with the path and the centre of the main door's gap, so the way out runs
    // straight; moving the door means moving these too.
    Build::Object("Driveway", h).At({4.0f, 0.005f, -10.0f}).Plane(5.0f, 5.0f, paint::Asphalt);
}

}  // namespace content
