// The hotel: a 30 by 24 m building at the south end of the hotel road. Guests come in from the
// north into the reception hall; the kitchen (12 by 10 m) sits in the south-east corner behind
// a pair of swing doors, with the delivery window opening onto the hall.
#include "content/Build.h"
#include "content/world/Rooms.h"
#include "content/world/SharedWorld.h"
#include "engine/GameObject.h"

namespace content {

namespace {

using engine::Transform;

void Reception(SharedWorld& w, Transform* hotel) {
    Build hall = Build::Object("Reception", hotel).At({-6.0f, 0.0f, 4.0f});
    w.reception = hall;
    Build desk = Build::Object("ReceptionDesk", hall).At({0.0f, 0.0f, -2.0f});
    Build::Object("Counter", desk)
        .At({0, 0.55f, 0})
        .Box({4.0f, 1.1f, 0.8f}, paint::DarkWood)
        .Solid();
    Build::Object("Top", desk).At({0, 1.12f, 0}).Box({4.1f, 0.05f, 0.9f}, paint::Marble);
    Build::Object("CardCounter", desk).At({1.4f, 1.16f, 0}).Box({0.4f, 0.03f, 0.3f}, paint::Black);
    Build::Object("Bell", desk).At({-1.2f, 1.19f, 0}).Sphere(0.1f, paint::Marking);
    Build::Object("KeyBoard", hall).At({0.0f, 1.7f, -3.9f}).Box({2.5f, 1.2f, 0.08f}, paint::Wood);
    for (int k = 0; k < 3; ++k) {
        Build sofa = Build::Object("GuestSofa" + std::to_string(k), hall)
                         .At({-6.0f + 3.0f * static_cast<float>(k), 0.0f, 4.5f});
        Build::Object("Seat", sofa)
            .At({0, 0.25f, 0})
            .Box({2.0f, 0.5f, 0.8f}, paint::Fabric)
            .Solid();
        Build::Object("Back", sofa).At({0, 0.65f, 0.35f}).Box({2.0f, 0.5f, 0.15f}, paint::Fabric);
    }
    Build::Object("Carpet", hall).At({0, 0.01f, 1.0f}).Plane(10.0f, 8.0f, paint::CarRed);
    Build::Object("Plant", hall).At({7.5f, 0.6f, 6.5f}).Cylinder(0.6f, 1.2f, paint::Grass).Solid();
}

// The cooking stations along the kitchen's walls; the kitchen levels add their items on top.
void KitchenStations(Transform* kitchen) {
    Build stat = Build::Object("Stations", kitchen);
    Transform* s = stat.transform();
    // Back (south) wall: counter with the sink, the stove and the oven below it.
    Build::Object("BackCounter", s)
        .At({-1.0f, 0.45f, -4.55f})
        .Box({8.0f, 0.9f, 0.8f}, paint::Steel)
        .Solid();
    Build::Object("Sink", s).At({-3.5f, 0.88f, -4.55f}).Box({1.0f, 0.08f, 0.55f}, paint::Black);
    Build::Object("SinkTap", s).At({-3.5f, 1.08f, -4.85f}).Cylinder(0.05f, 0.35f, paint::Steel);
    Build stove = Build::Object("Stove", s).At({0.0f, 0.92f, -4.55f});
    Build::Object("Hob", stove).Box({1.2f, 0.04f, 0.7f}, paint::Black).Solid();
    for (int k = 0; k < 4; ++k)
        Build::Object("Burner" + std::to_string(k), stove)
            .At({-0.3f + 0.6f * static_cast<float>(k % 2), 0.03f,
                 -0.15f + 0.3f * static_cast<float>(k / 2)})
            .Cylinder(0.22f, 0.02f, paint::Steel);
    Build::Object("Stove_Button", stove)
        .At({0.0f, -0.2f, 0.37f})
        .Cylinder(0.08f, 0.05f, paint::Black)
        .Euler({90, 0, 0});
    Build::Object("Stove_Fire_Effect", stove)
        .At({-0.3f, 0.06f, -0.15f})
        .Cylinder(0.2f, 0.06f, paint::Fire)
        .Off();
    Build::Object("Hood", s).At({0.0f, 2.2f, -4.6f}).Box({1.4f, 0.5f, 0.8f}, paint::Steel);
    Build oven = Build::Object("Oven", s).At({2.2f, 0.0f, -4.55f});
    Build::Object("Body", oven).At({0, 0.45f, 0}).Box({0.9f, 0.9f, 0.8f}, paint::Black).Solid();
    Door(oven.transform(), "OvenDoor", {-0.45f, 0.1f, 0.41f}, WallAxis::AlongX, 0.9f, paint::Glass);
    // East wall: the tall fridge and the shelves.
    Build fridge = Build::Object("Fridge", s).At({5.55f, 0.0f, -3.5f});
    Build::Object("Body", fridge).At({0, 1.0f, 0}).Box({0.8f, 2.0f, 1.4f}, paint::White).Solid();
    Door(fridge.transform(), "FridgeDoor", {-0.41f, 0.0f, -0.7f}, WallAxis::AlongZ, 1.4f,
         paint::White);
    for (int k = 0; k < 3; ++k)
        Build::Object("Shelf" + std::to_string(k), s)
            .At({5.7f, 0.9f + 0.5f * static_cast<float>(k), 0.5f})
            .Box({0.5f, 0.04f, 3.0f}, paint::Wood)
            .Solid();
    Build::Object("VegetableShelf", s)
        .At({5.6f, 0.5f, 3.0f})
        .Box({0.7f, 1.0f, 1.6f}, paint::Wood)
        .Solid();
    // Middle: the work table where dishes are put together.
    Build::Object("MiddleTable", s)
        .At({0.0f, 0.45f, -0.5f})
        .Box({3.0f, 0.9f, 1.2f}, paint::Steel)
        .Solid();
    Build::Object("CuttingBoard", s)
        .At({-0.8f, 0.92f, -0.5f})
        .Box({0.5f, 0.03f, 0.35f}, paint::Wood);
    Build::Object("CoffeeMachine", s)
        .At({-5.4f, 1.15f, -1.0f})
        .Box({0.45f, 0.5f, 0.4f}, paint::Black)
        .Solid();
    Build::Object("SideCounter", s)
        .At({-5.55f, 0.45f, -1.0f})
        .Box({0.8f, 0.9f, 4.0f}, paint::Steel)
        .Solid();
    // The recipe screens on the north wall, either side of the delivery window.
    for (int k = 0; k < 2; ++k)
        Build::Object("LED_Screen" + std::to_string(k), s)
            .At({k == 0 ? -4.0f : 4.0f, 2.0f, 4.9f})
            .Box({1.6f, 0.9f, 0.05f}, paint::LED);
    Build window = Build::Object("DeliveryWindow", s).At({0.0f, 0.0f, 5.0f});
    Build::Object("Sill", window).At({0, 1.05f, 0}).Box({2.0f, 0.08f, 0.6f}, paint::Marble).Solid();
    Build::Object("Hatch", window).At({0, 1.8f, 0}).Box({2.0f, 0.05f, 0.3f}, paint::Steel);
}

}  // namespace

void BuildHotel(SharedWorld& w, engine::Transform* parent) {
    Build hotel = Build::Object("Hotel", parent).At(place::Hotel);
    w.hotel = hotel;
    Transform* h = hotel.transform();
    Floor(h, "Floor", 0.0f, 0.0f, 30.0f, 24.0f, paint::Marble);
    Build::Object("Roof", h).At({0, 4.1f, 0}).Box({30.4f, 0.2f, 24.4f}, paint::Hotel);
    Wall(h, "FrontWall", WallAxis::AlongX, 12.0f, -15.0f, 15.0f, {{-6.0f, 3.0f}}, paint::Hotel,
         4.0f);
    Wall(h, "BackWall", WallAxis::AlongX, -12.0f, -15.0f, 15.0f, {}, paint::Hotel, 4.0f);
    Wall(h, "WestWall", WallAxis::AlongZ, -15.0f, -12.0f, 12.0f, {}, paint::Hotel, 4.0f);
    Wall(h, "EastWall", WallAxis::AlongZ, 15.0f, -12.0f, 12.0f, {}, paint::Hotel, 4.0f);
    Build::Object("Canopy", h).At({-6.0f, 3.2f, 14.0f}).Box({5.0f, 0.2f, 4.0f}, paint::DarkWood);
    Build::Object("Entrance", h).At({-6.0f, 0.005f, 15.0f}).Plane(4.0f, 6.0f, paint::Marble);
    Reception(w, h);

    // The kitchen: x 3..15, z -12..-2 of the hotel, its door in the west wall.
    Build kitchen = Build::Object("HotelKitchen", h).At({9.0f, 0.0f, -7.0f});
    w.kitchen = kitchen;
    Transform* k = kitchen.transform();
    Floor(k, "Tiles", 0.0f, 0.0f, 11.8f, 9.8f, paint::Tile).At({0, -0.04f, 0});
    Wall(k, "HallWall", WallAxis::AlongX, 5.0f, -6.0f, 6.0f, {{0.0f, 2.0f}}, paint::White, 4.0f);
    Wall(k, "DoorWall", WallAxis::AlongZ, -6.0f, -5.0f, 5.0f, {{2.0f, 1.8f}}, paint::White, 4.0f);
    w.kitchenDoorL =
        Door(k, "KitchenDoor_Dummy_L", {-6.0f, 0.0f, 1.1f}, WallAxis::AlongZ, 0.9f, paint::Steel);
    w.kitchenDoorR =
        Door(k, "KitchenDoor_Dummy_R", {-6.0f, 0.0f, 2.0f}, WallAxis::AlongZ, 0.9f, paint::Steel);
    w.dummyKitchenWall = Build::Object("dummy_KitchenWall", k)
                             .At({-6.1f, 1.5f, 2.0f})
                             .Box({0.1f, 3.0f, 2.0f}, paint::White)
                             .Solid()
                             .Off();

    Build statics = Build::Object("StaticProps", k);
    w.kitchenStaticProps = statics;
    KitchenStations(statics.transform());
    Build::Object("Chef_Suit", k)
        .At({-5.5f, 1.4f, -3.5f})
        .Box({0.5f, 0.8f, 0.1f}, paint::White)
        .Off();

    // The kitchen's switchable groups: the cooking levels fill them with their items.
    Build cooking = Build::Object("Cooking_Data", k);
    w.cookingData = cooking;
    for (const char* name : {"DummyUtensils", "DynamicInteractables", "DynamicKitchen"})
        w.kitchenProps.push_back(Build::Object(name, cooking));
    Build::Object("Pan", w.kitchenProps[0]->transform())
        .At({-0.3f, 0.97f, -4.45f})
        .Cylinder(0.3f, 0.06f, paint::Black);
    Build::Object("Pot", w.kitchenProps[0]->transform())
        .At({0.3f, 1.02f, -4.45f})
        .Cylinder(0.3f, 0.2f, paint::Steel);
    Build::Object("Plates", w.kitchenProps[1]->transform())
        .At({5.7f, 1.43f, 0.0f})
        .Cylinder(0.3f, 0.1f, paint::White);
}

}  // namespace content
