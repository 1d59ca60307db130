// The hotel: a 30 by 24 m building at the south end of the hotel road. Guests come in from the
// north into the reception hall; the kitchen (12 by 10 m) sits in the south-east corner behind
// a pair of swing doors, with the delivery window opening onto the hall.
#include <memory>

#include "content/Build.h"
#include "content/world/Rooms.h"
#include "content/world/SharedWorld.h"
#include "engine/GameObject.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/interaction/Delivery_Receiver.h"
#include "game/interaction/GameManager.h"
#include "game/interaction/GlowingMaterial_Setting_Cooking.h"
#include "game/interaction/Receive_item_Behaviour.h"
#include "game/interaction/Utensils_Refrences.h"

namespace content {

namespace {

using engine::Transform;

// The delivery window's sill top and where the carrier waits on it (window space).
constexpr float kSillTop = 1.1f;
constexpr float kCarrierZ = -0.1f;

void DeliveryWindow(Transform* stations);

void Reception(SharedWorld& w, Transform* hotel) {
    Build hall = Build::Object("Reception", hotel).At({-6.0f, 0.0f, 4.0f});
    w.reception = hall;
    Build desk = Build::Object("ReceptionDesk", hall).At({0.0f, 0.0f, -2.0f});
    Build::Object("Counter", desk)
        .At({0, 0.55f, 0})
        .RoundedBox({4.0f, 1.1f, 0.8f}, 0.04f, paint::DarkWood)
        .Solid();
    Build::Object("Top", desk)
        .At({0, 1.12f, 0})
        .RoundedBox({4.1f, 0.05f, 0.9f}, 0.013f, paint::Marble);
    Build::Object("CardCounter", desk)
        .At({1.4f, 1.16f, 0})
        .RoundedBox({0.4f, 0.03f, 0.3f}, 0.007f, paint::Black);
    Build::Object("Bell", desk).At({-1.2f, 1.19f, 0}).Sphere(0.1f, paint::Marking);
    Build::Object("KeyBoard", hall)
        .At({0.0f, 1.7f, -3.9f})
        .RoundedBox({2.5f, 1.2f, 0.08f}, 0.02f, paint::Wood);
    for (int k = 0; k < 3; ++k) {
        Build sofa = Build::Object("GuestSofa" + std::to_string(k), hall)
                         .At({-6.0f + 3.0f * static_cast<float>(k), 0.0f, 4.5f});
        Build::Object("Seat", sofa)
            .At({0, 0.25f, 0})
            .RoundedBox({2.0f, 0.5f, 0.8f}, 0.04f, paint::Fabric)
            .Solid();
        Build::Object("Back", sofa)
            .At({0, 0.65f, 0.35f})
            .RoundedBox({2.0f, 0.5f, 0.15f}, 0.037f, paint::Fabric);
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
        .RoundedBox({8.0f, 0.9f, 0.8f}, 0.04f, paint::Worktop)
        .Solid();
    Build::Object("Sink", s)
        .At({-3.5f, 0.88f, -4.55f})
        .RoundedBox({1.0f, 0.08f, 0.55f}, 0.02f, paint::Black);
    Build::Object("SinkTap", s).At({-3.5f, 1.08f, -4.85f}).Cylinder(0.05f, 0.35f, paint::Steel);
    Build stove = Build::Object("Stove", s).At({0.0f, 0.92f, -4.55f});
    Build::Object("Hob", stove).RoundedBox({1.2f, 0.04f, 0.7f}, 0.01f, paint::Black).Solid();
    for (int k = 0; k < 4; ++k)
        Build::Object("Burner" + std::to_string(k), stove)
            .At({-0.3f + 0.6f * static_cast<float>(k % 2), 0.03f,
                 -0.15f + 0.3f * static_cast<float>(k / 2)})
            .Cylinder(0.22f, 0.02f, paint::Steel);
    // The burners stay free: each recipe brings its own knob and flame, and its pan stands here.
    // The kitchen's own pan and pot hang on the rack between the sink and the stove.
    Build::Object("PotRack", s)
        .At({-1.8f, 1.55f, -4.82f})
        .RoundedBox({1.3f, 0.04f, 0.3f}, 0.01f, paint::Wood);
    Build::Object("Hood", s)
        .At({0.0f, 2.2f, -4.6f})
        .RoundedBox({1.4f, 0.5f, 0.8f}, 0.04f, paint::Steel);
    Build oven = Build::Object("Oven", s).At({2.2f, 0.0f, -4.55f});
    Build::Object("Body", oven)
        .At({0, 0.45f, 0})
        .RoundedBox({0.9f, 0.9f, 0.8f}, 0.04f, paint::Black)
        .Solid();
    // A door leaf is room height: the oven's is scaled to its front.
    Door(oven.transform(), "OvenDoor", {-0.45f, 0.1f, 0.41f}, WallAxis::AlongX, 0.9f, paint::Glass)
        .Scale({1.0f, 0.38f, 1.0f});
    // East wall: the tall fridge and the shelves.
    Build fridge = Build::Object("Fridge", s).At({5.55f, 0.0f, -3.5f});
    Build::Object("Body", fridge)
        .At({0, 1.0f, 0})
        .RoundedBox({0.8f, 2.0f, 1.4f}, 0.04f, paint::White)
        .Solid();
    Door(fridge.transform(), "FridgeDoor", {-0.41f, 0.0f, -0.7f}, WallAxis::AlongZ, 1.4f,
         paint::White);
    for (int k = 0; k < 3; ++k)
        Build::Object("Shelf" + std::to_string(k), s)
            .At({5.7f, 0.9f + 0.5f * static_cast<float>(k), 0.5f})
            .RoundedBox({0.5f, 0.04f, 3.0f}, 0.01f, paint::Wood)
            .Solid();
    Build::Object("VegetableShelf", s)
        .At({5.6f, 0.5f, 3.0f})
        .RoundedBox({0.7f, 1.0f, 1.6f}, 0.04f, paint::Wood)
        .Solid();
    // Middle: the work table where dishes are put together.
    Build::Object("MiddleTable", s)
        .At({0.0f, 0.45f, -0.5f})
        .RoundedBox({3.0f, 0.9f, 1.2f}, 0.04f, paint::Worktop)
        .Solid();
    Build::Object("CuttingBoard", s)
        .At({-0.8f, 0.92f, -0.5f})
        .RoundedBox({0.5f, 0.03f, 0.35f}, 0.007f, paint::Wood);
    Build::Object("CoffeeMachine", s)
        .At({-5.4f, 1.15f, -1.0f})
        .RoundedBox({0.45f, 0.5f, 0.4f}, 0.04f, paint::Black)
        .Solid();
    Build::Object("SideCounter", s)
        .At({-5.55f, 0.45f, -1.0f})
        .RoundedBox({0.8f, 0.9f, 4.0f}, 0.04f, paint::Worktop)
        .Solid();
    // The recipe screens on the north wall, either side of the delivery window; the recipe
    // manager lights them.
    for (int k = 0; k < 2; ++k) {
        Build screen = Build::Object("LED_Screen" + std::to_string(k), s)
                           .At({k == 0 ? -4.0f : 4.0f, 2.0f, 4.9f})
                           .Box({1.6f, 0.9f, 0.05f}, paint::LED);
        screen.Add<game::GlowingMaterial_Setting_Cooking>(
            [&](game::GlowingMaterial_Setting_Cooking& g) {
                g.Use_Animation = false;
                g.all_Renders = {screen.go()->GetComponent<engine::MeshRenderer>()};
            });
    }
    DeliveryWindow(s);
}

// The carrier slides from the sill out through the hatch into the hall; at the end the window
// reports the delivery.
engine::AnimatorControllerPtr DeliveryAnimation() {
    auto clip = std::make_shared<engine::AnimationClip>("Delivery");
    clip->SetCurve("Delivery_Taker", engine::AnimatedProperty::PositionZ,
                   engine::AnimationCurve({{0.0f, kCarrierZ}, {0.4f, kCarrierZ}, {1.8f, 1.4f}}));
    clip->AddEvent(2.0f, "Delivery_Received");
    clip->SetLength(2.1f);
    auto controller = std::make_shared<engine::AnimatorController>("Delivery_Window");
    controller->AddState("Deliver", std::move(clip)).wrapMode = engine::WrapMode::Once;
    return controller;
}

// The window onto the hall where every dish leaves: dark until a recipe readies it.
void DeliveryWindow(Transform* stations) {
    Build window = Build::Object("DeliveryWindow", stations).At({0.0f, 0.0f, 5.0f});
    Build::Object("Sill", window)
        .At({0, 1.05f, 0})
        .RoundedBox({2.0f, 0.08f, 0.6f}, 0.02f, paint::Marble)
        .Solid();
    Build::Object("Hatch", window)
        .At({0, 1.8f, 0})
        .RoundedBox({2.0f, 0.05f, 0.3f}, 0.013f, paint::Steel);

    // What the look ray meets over the sill; its collider stays off until a dish is ready.
    Build target = Build::Object("Delivery_Window", window)
                       .At({0, 1.35f, 0})
                       .Tag("Receive_Able")
                       .Layer(game::GameManager::PickAble_Layer_index)
                       .BoxCollider({1.8f, 0.5f, 0.6f}, ColliderUse::Trigger);
    Build spot = Build::Object("Delivery_Spot", window).At({0, kSillTop, kCarrierZ});
    target.Add<game::Receive_item_Behaviour>([&](game::Receive_item_Behaviour& r) {
        r.Place_Item_here = spot.transform();
        // The window stays in place for the delivery animation.
        r.Can_Disable_Object = false;
    });

    Build carrier = Build::Object("Delivery_Taker", window).At({0, kSillTop, kCarrierZ});
    Build::Object("Tray", carrier)
        .At({0, 0.01f, 0})
        .RoundedBox({0.7f, 0.02f, 0.45f}, 0.005f, paint::Steel);

    Build glow = Build::Object("Delivery_Indicator", window);
    for (float x : {-0.97f, 0.97f})
        Build::Object(x < 0 ? "Frame_Left" : "Frame_Right", glow)
            .At({x, 1.45f, -0.3f})
            .Box({0.06f, 0.75f, 0.06f}, paint::Marking);
    Build::Object("Frame_Top", glow)
        .At({0, 1.76f, -0.3f})
        .Box({2.0f, 0.06f, 0.06f}, paint::Marking);
    Build::Object("Frame_Sill", glow)
        .At({0, kSillTop, -0.29f})
        .Box({2.0f, 0.02f, 0.04f}, paint::Marking);

    auto* animator = window.Add<engine::Animator>();
    animator->controller = DeliveryAnimation();
    animator->SetEnabled(false);
    window.Add<game::Delivery_Receiver>([&](game::Delivery_Receiver& d) {
        d.Delivery_Animator = window;
        d.Delivery_Taker_Obj = carrier.transform();
        d.Delivery_Receiver_Indicator = glow;
        d.Delivery_Main_Object = target;
    });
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
        .RoundedBox({0.5f, 0.8f, 0.1f}, 0.025f, paint::White)
        .Off();
    // The close view of the first recipe screen (the coffee tutorial shows it).
    Build led = Build::Object("LED_Cam", k).At({-4.0f, 2.0f, 3.0f}).Off();
    auto* ledCamera = led.Add<engine::Camera>();
    ledCamera->depth = 2.0f;
    ledCamera->farClipPlane = 10.0f;

    // The kitchen's switchable groups: the cooking levels fill them with their items.
    Build cooking = Build::Object("Cooking_Data", k);
    w.cookingData = cooking;
    for (const char* name : {"DummyUtensils", "DynamicInteractables", "DynamicKitchen"})
        w.kitchenProps.push_back(Build::Object(name, cooking));
    Build utensils(w.kitchenProps[0]);
    Build::Object("Pan", utensils).At({-2.1f, 1.6f, -4.8f}).Cylinder(0.3f, 0.06f, paint::Black);
    Build::Object("Pot", utensils).At({-1.5f, 1.67f, -4.8f}).Cylinder(0.3f, 0.2f, paint::Steel);
    // The list every recipe applies its utensil states from: one entry per dummy utensil.
    utensils.Add<game::Utensils_Refrences>([&](game::Utensils_Refrences& u) {
        u._Parent = utensils;
        u.Populate();
    });
    Build::Object("Plates", w.kitchenProps[1]->transform())
        .At({5.7f, 1.43f, 0.0f})
        .Cylinder(0.3f, 0.1f, paint::White);
}

}  // namespace content
