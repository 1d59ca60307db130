/*
 * Builds a small drivable world entirely in code: ground, car, cameras, canvas, sit module and a
 * route of three triggers, then offers it as an extra scene in the build list. Control passes
 * through events: CarTrip::Start switches the sit module on, the module's sitEvent switches the
 * route on, and its reachedEvent writes the arrival text. The objects know each other only through
 * raw pointers wired here, so each one has to be built before the line that stores it. The sit
 * module, route, race button, agent and driving controller all start off, which leaves the car
 * parked at first.
 */
#include "content/scenes/CarTestScene.h"

#include <memory>
#include <string>
#include <vector>

#include "content/Build.h"
#include "content/levels/LevelRoots.h"
#include "content/scenes/Scenes.h"
#include "content/ui/Hud.h"
#include "content/world/Crowd.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/animation/Animation.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HeldButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/referenceManager.h"
#include "game/story/carSitScript.h"
#include "game/story/carTapController.h"
#include "game/story/interactableObject.h"
#include "game/story/reachedScript.h"
#include "game/story/routeWayPoint.h"
#include "game/story/updateTarget.h"

namespace content {

namespace {

using engine::Anchor;

// The journey as a level script runs it: sit module on, route on once seated, arrival text.
class CarTrip final : public engine::Behaviour {
public:
    // Both pointers are assigned after Add has returned, so the trip counts on Start running later
    // than Add. If either is null, Start leaves everything switched off.
    game::carSitScript* sit = nullptr;
    engine::GameObject* route = nullptr;

    void Start() override {
        if (!sit || !route)
            return;
        // The listeners go on before the sit module is activated at the end of Start, so an event
        // raised during its activation is not missed.
        sit->sitEvent.AddListener([this] { route->SetActive(true); });
        sit->reachedEvent.AddListener([] {
            // The hub is looked up on arrival instead of being captured, so this component does
            // not depend on when the hub was built.
            game::referenceManager* hub = game::referenceManager::Instance();
            if (hub && hub->dialogueText && hub->instructionsPanel) {
                hub->dialogueText->text = std::string(kCarTestArrived);
                hub->instructionsPanel->SetActive(true);
            }
        });
        sit->gameObject->SetActive(true);
    }
};

// The clip holds one eased curve that turns its target about Y from one angle to the other, in
// degrees, over 0.6 seconds.
engine::AnimationClipPtr Swing(const std::string& name, float from, float to) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    clip->SetCurve("", engine::AnimatedProperty::EulerY,
                   engine::AnimationCurve::EaseInOut(0.0f, from, 0.6f, to));
    return clip;
}

// A car door hinged at its front edge, usable as an interactable (open, then close).
game::interactableObject* CarDoor(Build& car, const char* name, float side) {
    // The object's origin is the hinge. With side 1 it sits at x 0.92, just outside the 0.9
    // half-width of the chassis, and the panel, 1 m long and centred 0.5 behind it, covers z 0.8
    // back to -0.2.
    Build door = Build::Object(name, car).At({side * 0.92f, 0.85f, 0.8f});
    Build::Object("Panel", door).At({0, 0, -0.5f}).Box({0.05f, 0.9f, 1.0f}, paint::CarRed);
    auto* item = door.Add<game::interactableObject>();
    // The sign of side mirrors the two doors: -1 gives 0 to -60 degrees, 1 gives 0 to 60. The
    // closing clip starts at the angle where the opening one ends, so playing them in turn causes
    // no jump.
    item->firstAnim = Swing(std::string(name) + "_Open", 0.0f, side * 60.0f);
    item->secondAnim = Swing(std::string(name) + "_Close", side * 60.0f, 0.0f);
    door.Add<engine::Animation>([&](engine::Animation& a) {
        a.playAutomatically = false;
        a.AddClip(item->firstAnim);
        a.AddClip(item->secondAnim);
        // The door's own animation component is stored on the item, because the scene builder
        // later reads it from there for the sit module.
        item->interactCtrl = &a;
    });
    return item;
}

// A waypoint trigger of the route, 6 m across so a car never slips past it.
Build RoutePoint(Build& route, const char* name, const glm::vec3& at) {
    // The centre is raised by 2, half the 4 m height, so the trigger stands on the route's ground
    // level instead of being half buried.
    return Build::Object(name, route)
        .At(at)
        .BoxCollider({6, 4, 6}, ColliderUse::Trigger, {0, 2, 0});
}

}  // namespace

void BuildCarTestScene() {
    Build::Object("Sun").Euler({50, -30, 0}).Add<engine::Light>();
    // Centred 0.05 below zero with a height of 0.1, the slab has its top at y 0. It covers z -10
    // to 50, which leaves room beyond the destination at z 40.
    Build::Object("Ground").At({0, -0.05f, 20}).Box({40, 0.1f, 60}, paint::Grass).Solid();

    // The player's stand-ins: body, camera and controls, as the sit module switches them.
    Build body = Build::Object("ThirdPerson").At({-2, 0, 0}).Tag("Player");
    Build::Object("Figure", body).At({0, 0.85f, 0}).Capsule(0.5f, 1.7f, paint::White);
    Build playerCam = Build::Object("ThirdPersonCam").At({-4, 2, -4});
    playerCam.Add<engine::Camera>();
    Build controls = Build::Object("FPSController");
    Build officeLady = Build::Object("officeLady").Off();
    Build::Object("Figure", officeLady).At({0, 0.85f, 0}).Capsule(0.5f, 1.7f, paint::Dress);

    // The canvas: objective panel and the race button, bottom-right under the right thumb.
    engine::Canvas* canvas = engine::MakeCanvas("Canvas_WM", 0);
    engine::RectTransform* root = engine::RootOf(canvas);
    engine::Image* panel = engine::MakeImage("InstructionsPanel", root,
                                             {Anchor::Top, {0, -30}, {1100, 130}}, hud::kPanel);
    engine::Text* dialogue = engine::MakeText("DialogueText", panel->rectTransform(), "",
                                              {Anchor::Stretch, {}, {-40, -20}}, 44);
    panel->gameObject->SetActive(false);
    engine::HeldButton* race = engine::MakeHeldButton(
        std::string(kRaceButtonName), root, {Anchor::BottomRight, {-120, 100}, {260, 260}});
    race->gameObject->GetComponent<engine::Image>()->sprite = "Circle";
    race->gameObject->GetComponent<engine::Image>()->color = hud::kButton;
    race->gameObject->SetActive(false);

    // The car, parked at the origin facing +Z.
    Build car = Build::Object("Car").Tag("car").Body().BoxCollider(
        {1.8f, 1.5f, 4.2f}, ColliderUse::Trigger, {0, 0.75f, 0});
    Build::Object("Chassis", car).At({0, 0.55f, 0}).Box({1.8f, 0.6f, 4.2f}, paint::CarRed);
    Build::Object("Cabin", car).At({0, 1.15f, -0.3f}).Box({1.6f, 0.6f, 2.2f}, paint::Glass);
    game::interactableObject* left = CarDoor(car, "carDoorFrontLeft", -1.0f);
    game::interactableObject* right = CarDoor(car, "carDoorFrontRight", 1.0f);
    Build followCam = Build::Object("FollowCam", car).At({0, 3, -7}).Euler({15, 0, 0}).Off();
    followCam.Add<engine::Camera>();
    Build enterPos = Build::Object("carEnterPos", car).At({-1.6f, 0, 0.3f}).Euler({0, 90, 0});
    // The agent is added disabled, and so is the driving controller below, so neither moves the
    // car while she is still getting in.
    car.Add<engine::NavMeshAgent>([](engine::NavMeshAgent& a) {
        a.acceleration = 10.0f;
        a.angularSpeed = 240.0f;
        a.SetEnabled(false);
    });
    auto* driver = car.Add<game::carTapController>();
    driver->followCam = followCam;
    driver->fpsController = controls;
    driver->thirdPersonCam = playerCam;
    driver->carTapButton = race->gameObject;
    driver->LeftFDoor = left;
    driver->RightFDoor = right;
    driver->SetEnabled(false);
    // Press and release call a matching pair on the controller, so both must stay bound for the
    // button to work by holding.
    race->onPressed.AddConfigured([driver] { driver->tapButtonDown(); });
    race->onReleased.AddConfigured([driver] { driver->taButtonUp(); });

    // Getting in and out, seen from outside and from the seat.
    Build firstCam = Build::Object("FirstCam").At({-6, 2, -2}).Euler({10, 70, 0}).Off();
    firstCam.Add<engine::Camera>();
    Build sitCam = Build::Object("SitCam", car).At({-0.4f, 1.3f, -0.3f}).Off();
    sitCam.Add<engine::Camera>();
    Build sitModule = Build::Object("Sit_Module").Off();
    auto* sit = sitModule.Add<game::carSitScript>();
    sit->firstCam = firstCam;
    sit->sitCam = sitCam;
    sit->officeLady = officeLady;
    sit->thirdPerson = body;
    sit->thirdPersonCam = playerCam;
    sit->fpsController = controls;
    sit->carEnterPos = enterPos.transform();
    // These values are filled in by CarDoor, so the doors must exist by now. Only the left door
    // supplies animation and clips, while allCarDoors takes both.
    sit->carrLeftAnimation = left->interactCtrl;
    sit->carLeftOpen = left->firstAnim;
    sit->carLeftClose = left->secondAnim;
    sit->allCarDoors = {left->gameObject, right->gameObject};

    // The route: straight on, a bend to the right, and the destination beyond it.
    Build route = Build::Object("Route").Off();
    // The route is built backwards because each waypoint stores the transform of the next. Driven
    // forwards it runs from (0, 0, 15) to (10, 0, 28) and on to (10, 0, 40).
    Build destination = RoutePoint(route, "Destination", {10, 0, 40});
    Build second = RoutePoint(route, "WayPoint2", {10, 0, 28});
    second.Add<game::updateTarget>()->nextTarget = destination.transform();
    Build first = RoutePoint(route, "WayPoint1", {0, 0, 15});
    first.Add<game::updateTarget>()->nextTarget = second.transform();
    // The destination has no next target. It holds the sit module instead, which ends the chain
    // and links arrival back to the script CarTrip listens to.
    destination.Add<game::reachedScript>()->cs = sit;
    route.Add<game::routeWayPoint>([&](game::routeWayPoint& r) {
        r.firstwayPoint = first.transform();
        r.car = car;
    });

    auto* hub = Build::Object("referenceManager").Add<game::referenceManager>();
    hub->thirdPerson = body;
    hub->thirdPersonCam = playerCam;
    hub->fpsController = controls;
    hub->instructionsPanel = panel->gameObject;
    hub->dialogueText = dialogue;
    hub->car = car;
    hub->Sit_Module = sitModule;
    hub->carTapButton = race->gameObject;
    hub->House_Daycare = route;

    auto* trip = Build::Object("CarTrip").Add<CarTrip>();
    trip->sit = sit;
    trip->route = route;
}

void RegisterScenesWithCarTest() {
    // The position in this list is the build index, so the third entry must stay third to match
    // kCarTestScene, which is 2.
    engine::SceneManager::SetBuildList({{std::string(kMenuSceneName), BuildMenuScene},
                                        {std::string(kGameplaySceneName), BuildGameplayScene},
                                        {std::string(kCarTestSceneName), BuildCarTestScene}});
    RegisterLevelTemplates();
    RegisterCrowdTemplates();
}

}  // namespace content
