#include "content/story/Journeys.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/Build.h"
#include "content/story/StoryKit.h"
#include "content/ui/Hud.h"
#include "content/world/Figure.h"
#include "content/world/SharedWorld.h"
#include "content/world/Stride.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/controllers/ControllerHooks.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/HeldButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/referenceManager.h"
#include "game/interaction/Custom_Animator.h"
#include "game/interaction/GlowingMaterial_Setting_WW.h"
#include "game/story/IKControl.h"
#include "game/story/PickObject.h"
#include "game/story/carSitScript.h"
#include "game/story/carTapController.h"
#include "game/story/engageScript.h"
#include "game/story/interactableObject.h"
#include "game/story/mainDoorOpenClose.h"
#include "game/story/pickableObject.h"
#include "game/story/raycastModule.h"
#include "game/story/reachedScript.h"
#include "game/story/routeWayPoint.h"
#include "game/story/updateTarget.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Transform;

namespace colour {
inline constexpr Paint Cot{"Carrycot", {0.55f, 0.78f, 0.92f, 1.0f}, Pattern::Fabric};
inline constexpr Paint Blanket{"Blanket", {0.98f, 0.86f, 0.55f, 1.0f}, Pattern::Fabric};
inline constexpr Paint Feeder{"Feeder", {0.96f, 0.96f, 1.0f, 0.9f}};
inline constexpr Paint Teat{"Teat", {0.95f, 0.75f, 0.45f, 1.0f}};
}  // namespace colour

// The player's hands as the home chores made them.
struct Hands {
    game::IKControl* ik = nullptr;
    Transform* right = nullptr;
    Transform* left = nullptr;
};

GameObject* Child(GameObject* root, const char* path) {
    Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject : nullptr;
}

// A baby lying on its back (its length along +Z), about 60 cm long.
Build Baby(const char* name, Transform* parent, const glm::vec3& at) {
    Build b = Build::Object(name, parent).At(at);
    Build::Object("Body", b).At({0, 0, -0.06f}).Euler({90, 0, 0}).Capsule(0.2f, 0.42f, paint::Pink);
    Build::Object("Head", b).At({0, 0.02f, 0.2f}).Sphere(0.16f, paint::Skin);
    Build::Object("Cap", b).At({0, 0.06f, 0.23f}).Sphere(0.14f, colour::Blanket);
    return b;
}

// A carrycot: a padded tub with a handle arching over it; `baby` lies in it when set.
Build Carrycot(const char* name, Transform* parent, const glm::vec3& at) {
    Build cot = Build::Object(name, parent).At(at);
    Build::Object("Tub", cot).At({0, 0.1f, 0}).RoundedBox({0.4f, 0.2f, 0.72f}, 0.08f, colour::Cot);
    Build::Object("Hood", cot)
        .At({0, 0.2f, 0.27f})
        .RoundedBox({0.4f, 0.16f, 0.2f}, 0.07f, colour::Cot);
    Build::Object("Handle", cot)
        .At({0, 0.34f, 0})
        .RoundedBox({0.36f, 0.03f, 0.04f}, 0.012f, paint::Steel);
    return cot;
}

// A feeding bottle standing up.
Build Feeder(const char* name, Transform* parent, const glm::vec3& at) {
    Build f = Build::Object(name, parent).At(at);
    Build::Object("Bottle", f)
        .At({0, 0.08f, 0})
        .Lathe(engine::LatheShape::Bottle, 0.07f, 0.16f, colour::Feeder);
    Build::Object("Teat", f).At({0, 0.18f, 0}).Cylinder(0.03f, 0.04f, colour::Teat);
    return f;
}

Hands TheHands(const SharedWorld& w, game::referenceManager& hub) {
    Transform* body = w.thirdPerson->transform();
    return {hub._IK, body->Find("RightHand"), body->Find("LeftHand")};
}

// A usable item that already has its look: collider (the one it has, or a box of `size`),
// glow and the components its levels arm it as, all out of play.
void Usable(Build& b, const glm::vec3& size, const glm::vec3& center = glm::vec3(0.0f)) {
    if (!b.go()->GetComponent<engine::Collider>())
        b.BoxCollider(size, ColliderUse::Solid, center);
    b.go()->GetComponent<engine::Collider>()->SetEnabled(false);
    b.Tag("Untagged");
    if (!b.go()->GetComponent<game::GlowingMaterial_Setting_WW>())
        story::AddGlow(b);
}

void AsEngage(Build& b) {
    if (!b.go()->GetComponent<game::engageScript>())
        b.Add<game::engageScript>([](game::engageScript& e) { e.SetEnabled(false); });
}

void AsPickable(Build& b, const Hands& hands, GameObject* inHand, Transform* right,
                Transform* left) {
    if (b.go()->GetComponent<game::pickableObject>())
        return;
    b.Add<game::pickableObject>([&](game::pickableObject& p) {
        p._IK = hands.ik;
        p.handChildObject = inHand;
        p.IKObject = right;
        p.leftIKOBJ = left;
        p.SetEnabled(false);
    });
}

// The baby from the crib to the carrycot, the cot in her hand, the feeder and the car keys.
void BabyAndCot(const SharedWorld& w, game::referenceManager& hub, const Hands& hands) {
    // The baby in her arms, held across the chest.
    Build inArms = Baby("babyHand", hands.right, {-0.2f, 0.15f, 0.05f}).Euler({0, 90, 0}).Off();
    Build armsRight = Build::Object("pickBabyRightIk", inArms).At({0, -0.05f, -0.15f});
    Build armsLeft = Build::Object("pickBabyLeftIk", inArms).At({0, -0.05f, 0.15f});
    hub.babyHand = inArms;
    hub.pickBabyRightIk = armsRight.transform();
    hub.pickBabyLeftIk = armsLeft.transform();

    // The carrycot in her right hand, the baby in it and the feeder tucked in once taken.
    Build cotHand = Carrycot("cotHand", hands.right, {0.0f, -0.42f, 0.05f}).Off();
    Baby("Baby", cotHand.transform(), {0, 0.17f, -0.04f});
    Build handFeeder = Feeder("HandCotFeeder", cotHand.transform(), {0.12f, 0.16f, -0.25f}).Off();
    Build handle = Build::Object("cotIk", cotHand).At({0, 0.36f, 0});
    hub.cotHand = cotHand;
    hub.cotIk = handle;
    hub.HandCotFeeder = handFeeder;

    // The crib's baby: picked up into her arms.
    if (GameObject* crib = hub.roombaby) {
        Build baby(crib);
        Usable(baby, {0.36f, 0.3f, 0.7f});
        AsPickable(baby, hands, inArms, armsRight.transform(), armsLeft.transform());
    }
    // The carrycot on the baby room's floor: the baby is put in (engage), then it is picked.
    if (GameObject* room = hub.cotRoom) {
        Build cot(room);
        Usable(cot, {0.5f, 0.4f, 0.85f});
        AsEngage(cot);
        AsPickable(cot, hands, cotHand, handle.transform(), nullptr);
        Build lying = Baby("babyCotRoom", cot.transform(), {0, 0.16f, -0.05f}).Off();
        Build feeder = Feeder("cotFeeder", cot.transform(), {0.12f, 0.15f, -0.25f}).Off();
        hub.babyCotRoom = lying;
        hub.cotFeeder = feeder;
    }

    // The car keys in her hand, held in both while she picks them.
    Build keys = Build::Object("carKeysHand", hands.right).Off();
    Build::Object("Ring", keys).Cylinder(0.05f, 0.01f, paint::Steel);
    Build::Object("Fob", keys)
        .At({0, 0, -0.05f})
        .RoundedBox({0.035f, 0.015f, 0.06f}, 0.006f, paint::Black);
    Build pick = Build::Object("KeyPickIk", w.house->transform());
    auto* keyPick = pick.Add<game::PickObject>();
    keyPick->Ik = hands.ik;
    keyPick->handObject = keys;
    keyPick->IkAnimationRight = keys.transform();
    keyPick->IkAnimationLeft = keys.transform();
    hub.KeyPickIk = keyPick;

    // The main door can also be used as a single swing out (a level that leaves the house).
    if (GameObject* door = w.mainDoor) {
        Build d(door);
        story::AddGlow(d);
        auto* main = door->GetComponent<game::mainDoorOpenClose>();
        auto* ray = w.thirdPersonCam->GetComponent<game::raycastModule>();
        d.Add<game::interactableObject>([&](game::interactableObject& i) {
            i.firstAnim = main ? main->openAnimation : nullptr;
            i.secondAnim = main ? main->closeAnimation : nullptr;
            i._rayCast = ray;
            i.SetEnabled(false);
        });
    }

    // Back home the carrycot goes down again where it stands in the baby room, beside the
    // changing table, with the feeder lying in it.
    if (GameObject* room = hub.cotRoom) {
        Transform* babyRoom = room->transform()->parent();
        glm::vec3 at = room->transform()->localPosition();
        at.y = 0.0f;
        Build place = Build::Object("changingTableCot", babyRoom).At(at);
        Build mesh = Build::Object("Mesh", place);
        Carrycot("Cot", mesh.transform(), {});
        Build hint = Build::Object("GlowHint", place)
                         .At({0, 0.1f, 0})
                         .RoundedBox({0.4f, 0.2f, 0.72f}, 0.08f, colour::Cot);
        hint.go()->GetComponent<engine::MeshRenderer>()->materials.clear();
        Usable(place, {0.5f, 0.4f, 0.8f}, {0, 0.15f, 0});
        AsEngage(place);
        place.Tag("engage").Off();
        hub.changingTableCot = place;
        Build feeder =
            Feeder("changingTablecotFeeder", babyRoom, at + glm::vec3(0.12f, 0.12f, -0.25f)).Off();
        Usable(feeder, {0.2f, 0.3f, 0.2f}, {0, 0.1f, 0});
        AsEngage(feeder);
        feeder.Tag("engage");
        hub.changingTablecotFeeder = feeder;
        hub.handFeeder = Feeder("handFeeder", hands.right, {0, -0.05f, 0.05f}).Off();
        // The baby lying in it is picked up from there.
        Build lying(hub.babyCotRoom);
        Usable(lying, {0.3f, 0.25f, 0.6f});
        AsEngage(lying);
        lying.Tag("engage");
    }
}

// A hinged car door's swing: it turns about its front edge, `side` -1 left, +1 right.
struct CarDoorSwing {
    engine::AnimationClipPtr open;
    engine::AnimationClipPtr close;
};

CarDoorSwing CarDoorClips(const std::string& name, const glm::vec3& rest, float side) {
    constexpr float kOpen = 55.0f;
    constexpr float kHalf = 0.5f;  // from the door's middle to its front edge
    const float a = glm::radians(kOpen);
    const glm::vec3 open =
        rest + glm::vec3(side * kHalf * std::sin(a), 0.0f, kHalf - kHalf * std::cos(a));
    auto make = [&](const std::string& clipName, float y0, float y1, const glm::vec3& p0,
                    const glm::vec3& p1) {
        auto clip = std::make_shared<engine::AnimationClip>(clipName);
        const float t = 0.6f;
        clip->SetCurve("", engine::AnimatedProperty::EulerY,
                       engine::AnimationCurve::EaseInOut(0, y0, t, y1));
        clip->SetCurve("", engine::AnimatedProperty::PositionX,
                       engine::AnimationCurve::EaseInOut(0, p0.x, t, p1.x));
        clip->SetCurve("", engine::AnimatedProperty::PositionZ,
                       engine::AnimationCurve::EaseInOut(0, p0.z, t, p1.z));
        return clip;
    };
    const float turn = -side * kOpen;
    return {make(name + "_Open", 0, turn, rest, open), make(name + "_Close", turn, 0, open, rest)};
}

// The mother getting in: she stands at the driver's door, slides in and is gone from view;
// getting out she comes back from the seat.
engine::AnimatorControllerPtr GetInOut() {
    auto in = std::make_shared<engine::AnimationClip>("EnterCar");
    in->SetCurve("Figure", engine::AnimatedProperty::PositionZ,
                 engine::AnimationCurve::EaseInOut(0, 0, 1.2f, 1.1f));
    in->SetCurve("Figure", engine::AnimatedProperty::PositionY,
                 engine::AnimationCurve::EaseInOut(0, 0, 1.2f, -0.45f));
    in->SetActiveTrack("Figure", engine::AnimationCurve({{0, 1}, {1.2f, 1}, {1.25f, 0}}));
    auto out = std::make_shared<engine::AnimationClip>("LeaveCar");
    out->SetCurve("Figure", engine::AnimatedProperty::PositionZ,
                  engine::AnimationCurve::EaseInOut(0, 1.1f, 1.2f, 0));
    out->SetCurve("Figure", engine::AnimatedProperty::PositionY,
                  engine::AnimationCurve::EaseInOut(0, -0.45f, 1.2f, 0));
    out->SetActiveTrack("Figure", engine::AnimationCurve({{0, 1}, {1.2f, 1}}));
    auto controller = std::make_shared<engine::AnimatorController>("GetInOut");
    controller->AddBool("enterCar");
    controller->AddState("Standing", nullptr);
    controller->AddState("In", in).wrapMode = engine::WrapMode::Once;
    controller->AddState("Out", out).wrapMode = engine::WrapMode::Once;
    controller->AddTransition("", "In").When("enterCar", engine::ConditionMode::If);
    controller->AddTransition("In", "Out").When("enterCar", engine::ConditionMode::IfNot);
    return controller;
}

// A camera of the car (off until its moment), looking from `at` toward `lookAt` (car space).
Build CarCamera(const char* name, Transform* car, const glm::vec3& at, const glm::vec3& lookAt,
                float depth) {
    Build b = Build::Object(name, car).At(at);
    b.transform()->SetLocalRotation(engine::LookRotation(lookAt - at));
    b.Add<engine::Camera>([&](engine::Camera& c) {
        c.depth = depth;
        c.farClipPlane = 150.0f;
    });
    b.Off();
    return b;
}

void Routes(const SharedWorld& w, GameObject* car, game::carSitScript* sit) {
    for (GameObject* route : {w.House_Daycare, w.DayCare_Hotel, w.Hotel_Home, w.Home_Hotel,
                              w.Hotel_DayCare, w.DayCare_Home}) {
        if (!route)
            continue;
        std::vector<Transform*> points;
        Transform* destination = nullptr;
        for (Transform* t : route->transform()->children()) {
            if (t->gameObject->name == "Destination")
                destination = t;
            else
                points.push_back(t);
        }
        if (!destination)
            continue;
        points.push_back(destination);
        for (size_t k = 0; k + 1 < points.size(); ++k)
            points[k]->gameObject->AddComponent<game::updateTarget>()->nextTarget = points[k + 1];
        destination->gameObject->AddComponent<game::reachedScript>()->cs = sit;
        Build(route).Add<game::routeWayPoint>([&](game::routeWayPoint& r) {
            r.firstwayPoint = points.front();
            r.car = car;
        });
    }
}

void DrivableCar(const SharedWorld& w, const Hud& hud, game::referenceManager& hub,
                 const Hands& hands) {
    GameObject* carObject = w.car;
    Build car(carObject);
    Transform* c = car.transform();
    auto* ray = w.thirdPersonCam->GetComponent<game::raycastModule>();

    // The four doors: each swings open on the action button and glows when it is the way in.
    std::vector<GameObject*> doors;
    std::vector<game::interactableObject*> items;
    const char* names[4] = {"carDoorFrontLeft", "carDoorFrontRight", "carDoorBackLeft",
                            "carDoorBackRight"};
    for (int k = 0; k < 4; ++k) {
        GameObject* door = Child(carObject, names[k]);
        if (!door)
            continue;
        Build d(door);
        const float side = k % 2 ? 1.0f : -1.0f;
        const CarDoorSwing swing = CarDoorClips(names[k], door->transform()->localPosition(), side);
        d.Add<engine::Animation>([&](engine::Animation& a) {
            a.playAutomatically = false;
            a.AddClip(swing.open);
            a.AddClip(swing.close);
        });
        story::AddGlow(d);
        auto* item = d.Add<game::interactableObject>();
        item->firstAnim = swing.open;
        item->secondAnim = swing.close;
        item->_rayCast = ray;
        doors.push_back(door);
        items.push_back(item);
    }

    // The carrycot's place on the back seat: the cot goes in (engage), or is taken (pickable).
    if (GameObject* seat = hub.cotCarObj) {
        Build cot(seat);
        Usable(cot, {0.5f, 0.4f, 0.85f});
        AsEngage(cot);
        AsPickable(cot, hands, hub.cotHand, hub.cotIk ? hub.cotIk->transform() : nullptr, nullptr);
        Build mesh(Child(seat, "Mesh"));
        mesh.go()->GetComponent<engine::MeshRenderer>()->materials.clear();
        Build look = Carrycot("Cot", mesh.transform(), {0, -0.15f, 0});
        (void)look;
        hub.cotBaby = Baby("cotBaby", seat->transform(), {0, 0.02f, -0.04f}).Off();
    }
    // The driver's seat, used to get in when she comes back to the car.
    if (GameObject* seat = hub.carsittingPos) {
        Build s(seat);
        Usable(s, {0.6f, 0.8f, 0.6f});
        AsEngage(s);
        s.Tag("engage");
        Build::Object("GlowHint", s).RoundedBox({0.5f, 0.6f, 0.5f}, 0.06f, paint::Fabric);
        s.go()->GetComponent<game::GlowingMaterial_Setting_WW>()->all_Renders =
            s.go()->GetComponentsInChildren<engine::MeshRenderer>(true);
        s.go()
            ->transform()
            ->Find("GlowHint")
            ->gameObject->GetComponent<engine::MeshRenderer>()
            ->materials.clear();
    }

    // The mother who gets in and out, standing by the driver's door until then.
    Transform* entry = c->Find("carEntryPos");
    Build lady = Build::Object("carOfficeLady", car).Off();
    if (entry) {
        lady.transform()->SetLocalPosition(entry->localPosition());
        lady.transform()->SetLocalRotation(entry->localRotation());
    }
    Build figure = Build::Object("Figure", lady);
    BuildFigure(figure, {.top = paint::Uniform, .hair = paint::Blond, .longHair = true});
    auto* ladyAnim = lady.Add<engine::Animator>();
    ladyAnim->controller = GetInOut();
    hub.carOfficeLady = lady;
    hub.carOffilceLadyAnim = lady;
    hub.carStandingOutModel = lady;

    // Cameras: in the driver's seat, and behind the car (it rides with the car, so it follows
    // without lag or shake). The one behind also shows her getting in and out at the driver's
    // door, and once she is out a level switches it off to give her view back.
    Build sitCam = CarCamera("SitCam", c, {-0.4f, 1.35f, -0.25f}, {-0.4f, 1.2f, 4.0f}, 2.0f);
    Build followCam = CarCamera("FollowCam", c, {-0.8f, 3.4f, -8.0f}, {-0.2f, 1.0f, 3.0f}, 3.0f);
    Build firstCam = followCam;

    // The race button, under the right thumb where the action button was.
    auto* root = hud.homeCanvas->GetComponent<engine::RectTransform>();
    engine::HeldButton* race = engine::MakeHeldButton(
        kRaceButton, root, {engine::Anchor::BottomRight, {-170, 170}, {250, 250}});
    auto* image = race->gameObject->GetComponent<engine::Image>();
    image->sprite = "Circle";
    image->color = hud::kButton;
    engine::MakeText("Text", race->gameObject->GetComponent<engine::RectTransform>(), "Drive",
                     {engine::Anchor::Stretch, {}, {}}, 52)
        ->raycastTarget = false;
    race->gameObject->SetActive(false);
    hub.carTapButton = race->gameObject;

    car.Add<engine::NavMeshAgent>([](engine::NavMeshAgent& a) {
        a.acceleration = 30.0f;
        a.angularSpeed = 360.0f;
        a.SetEnabled(false);
    });
    auto* driver = car.Add<game::carTapController>();
    driver->followCam = followCam;
    driver->fpsController = w.fpsController;
    driver->thirdPersonCam = w.thirdPersonCam;
    driver->carTapButton = race->gameObject;
    driver->LeftFDoor = items.size() > 0 ? items[0] : nullptr;
    driver->RightFDoor = items.size() > 1 ? items[1] : nullptr;
    driver->SetEnabled(false);
    race->onPressed.AddConfigured([driver] { driver->tapButtonDown(); });
    race->onReleased.AddConfigured([driver] { driver->taButtonUp(); });

    Build sitModule = Build::Object("Sit_Module", w.workingWomenData).Off();
    auto* sit = sitModule.Add<game::carSitScript>();
    sit->firstCam = firstCam;
    sit->sitCam = sitCam;
    sit->officeLady = lady;
    sit->thirdPerson = w.thirdPerson;
    sit->thirdPersonCam = w.thirdPersonCam;
    sit->fpsController = w.fpsController;
    sit->carEnterPos = entry;
    sit->officeLadyAnim = ladyAnim;
    if (!items.empty()) {
        GameObject* left = items[0]->gameObject;
        sit->carrLeftAnimation = left->GetComponent<engine::Animation>();
        sit->carLeftOpen = items[0]->firstAnim;
        sit->carLeftClose = items[0]->secondAnim;
    }
    sit->allCarDoors = doors;
    hub.Sit_Module = sitModule;
    Routes(w, carObject, sit);
}

// An animator with the bools a character's scripted scenes set; while one is set, its clip
// plays (a nod for talking; walking swings the limbs by itself).
engine::AnimatorControllerPtr Character(const std::string& name,
                                        const std::vector<std::string>& bools) {
    auto controller = std::make_shared<engine::AnimatorController>(name);
    controller->AddState("Idle", nullptr);
    for (const std::string& b : bools) {
        controller->AddBool(b);
        engine::AnimationClipPtr clip;
        if (b == "talk")
            clip = story::Shake(name + "_Talk", "Head", {0, 1.6f, 0.01f}, {0, 0.02f, 0.01f}, 0.5f);
        controller->AddState(b, clip).wrapMode = engine::WrapMode::Loop;
        controller->AddTransition("Idle", b).When(b, engine::ConditionMode::If);
        controller->AddTransition(b, "Idle").When(b, engine::ConditionMode::IfNot);
    }
    return controller;
}

// The hand-pose controller of a character, driving its own animator.
game::IKControl* CharacterHands(Build& b, const std::string& name,
                                const std::vector<std::string>& bools) {
    auto* animator = b.go()->GetComponent<engine::Animator>();
    if (!animator) {
        animator = b.Add<engine::Animator>();
        animator->controller = Character(name, bools);
    }
    auto* ik = b.go()->GetComponent<game::IKControl>();
    if (!ik) {
        ik = b.Add<game::IKControl>();
        ik->animator = animator;
    }
    return ik;
}

// The day-care: the girl at the desk, the cot's place there, the doors.
void DayCareDesk(const SharedWorld& w, game::referenceManager& hub) {
    if (GameObject* girl = w.dayCareGirl) {
        Build g(girl);
        game::IKControl* ik = CharacterHands(g, "DayCareGirl", {"talk", "walk"});
        g.Add<engine::NavMeshAgent>([](engine::NavMeshAgent& a) {
            a.speed = 1.8f;
            a.acceleration = 6.0f;
            a.angularSpeed = 240.0f;
            a.SetEnabled(false);
        });
        // The carrycot she carries in front of her, both hands on its handle.
        Build cot = Carrycot("dayCareGirlHandBaby", g.transform(), {0, 0.62f, 0.38f}).Off();
        cot.Euler({0, 90, 0});
        Baby("Baby", cot.transform(), {0, 0.17f, -0.04f});
        Build grip = Build::Object("Grip", cot).At({0, 0.36f, 0});
        ik->rightHandObj = grip.transform();
        ik->LeftHandObj = grip.transform();
        hub.dayCareGirlHandBaby = cot;
    }
    if (GameObject* desk = hub.cotCounter) {
        Build place(desk);
        Build mesh(Child(desk, "Mesh"));
        mesh.go()->GetComponent<engine::MeshRenderer>()->materials.clear();
        Carrycot("Cot", mesh.transform(), {0, -0.15f, 0});
        Usable(place, {0.5f, 0.4f, 0.85f});
        AsEngage(place);
        place.Tag("engage");
        Build baby = Baby("counterBaby", place.transform(), {0, 0.02f, -0.04f}).Off();
        hub.counterBaby = baby;
        hub.deskBaby = baby;
    }
    if (GameObject* entrance = w.mainDoorDayCare) {
        Build d(entrance);
        story::AddGlow(d);
    }
    if (GameObject* nap = Child(w.dayCare, "DayCareDoor"))
        hub.dayCareDoor = nap->GetComponent<engine::Animation>();
}

// A uniform on its hanger: shirt, trousers and a hat for the chef.
Build Uniform(const char* name, Transform* parent, const glm::vec3& at, const Paint& p, bool chef) {
    Build u = Build::Object(name, parent).At(at);
    Build::Object("Hanger", u)
        .At({0, 0.32f, 0})
        .RoundedBox({0.42f, 0.03f, 0.03f}, 0.01f, paint::Steel);
    Build::Object("Jacket", u).RoundedBox({0.46f, 0.6f, 0.08f}, 0.05f, p);
    Build::Object("Collar", u)
        .At({0, 0.27f, 0.02f})
        .RoundedBox({0.2f, 0.06f, 0.06f}, 0.02f, chef ? paint::Black : paint::White);
    if (chef)
        Build::Object("Hat", u).At({0, 0.5f, 0}).Cylinder(0.22f, 0.2f, paint::Chef);
    return u;
}

// The hotel: its outside and hall as one switch apart from the kitchen, the receptionist, the
// card, the two uniforms and the kitchen's swing doors.
void HotelPieces(const SharedWorld& w, game::referenceManager& hub, const Hands& hands) {
    GameObject* hotel = w.hotel;
    if (!hotel)
        return;
    // Everything of the hotel but the kitchen and the walls and roof around it goes behind one
    // switch, which the kitchen scenes turn off while she is inside.
    Build outside = Build::Object("HotelOutside", hotel);
    const std::vector<Transform*> parts = hotel->transform()->children();
    for (Transform* t : parts) {
        const std::string& n = t->gameObject->name;
        const bool keep = n == "HotelOutside" || n == "HotelKitchen" || n.starts_with("Floor") ||
                          n.starts_with("Roof") || n.starts_with("BackWall") ||
                          n.starts_with("EastWall") || n.starts_with("BG_Sounds");
        if (!keep)
            t->SetParent(outside.transform(), true);
    }
    hub.Hotel = outside;

    if (GameObject* boy = w.receptionistBoy) {
        Build b(boy);
        CharacterHands(b, "ReceptionistBoy", {"talk"});
    }
    if (GameObject* lady = w.officeLady) {
        Build b(lady);
        CharacterHands(b, "OfficeLady", {"walking", "walk"});
        if (!lady->GetComponent<Stride>())
            b.Add<Stride>();
    }
    if (GameObject* chef = w.chefLady) {
        Build b(chef);
        CharacterHands(b, "ChefLady", {"walking"});
    }

    // The card in her right hand, and the pick that puts it there.
    Build card = Build::Object("card_In_Hand", hands.right).Off();
    Build::Object("Card", card).RoundedBox({0.14f, 0.01f, 0.09f}, 0.004f, paint::White);
    Build holder = Build::Object("idcardPickIk", hotel);
    auto* pick = holder.Add<game::PickObject>();
    pick->Ik = hands.ik;
    pick->handObject = card;
    pick->IkAnimationRight = card.transform();
    hub.idcardPickIk = pick;
    hub.card_In_Hand = card;

    // The uniforms hang on the kitchen's north wall; each picked one shows in her hand.
    GameObject* kitchen = w.kitchen;
    Transform* k = kitchen->transform();
    Build chefHand = Uniform("ChefSuitHand", hands.right, {0, 0.1f, 0.1f}, paint::Chef, true).Off();
    Build chef = Uniform("Chef_OutFit_Obj", k, {-3.5f, 1.25f, 4.8f}, paint::Chef, true);
    Usable(chef, {0.6f, 1.0f, 0.4f}, {0, 0.1f, 0});
    AsPickable(chef, hands, nullptr, chefHand.transform(), nullptr);
    chef.Off();
    Build officeHand =
        Uniform("OfficeSuitHand", hands.right, {0, 0.1f, 0.1f}, paint::Uniform, false).Off();
    Build office = Uniform("OfficeLady_OutFit_Obj", k, {-2.7f, 1.25f, 4.8f}, paint::Uniform, false);
    Usable(office, {0.6f, 1.0f, 0.4f}, {0, 0.1f, 0});
    AsPickable(office, hands, nullptr, officeHand.transform(), nullptr);
    office.Off();
    hub.Chef_OutFit_Obj = chef;
    hub.OfficeLady_OutFit_Obj = office;
    // Their pictures by the door, each lit by its animator when its uniform is the one to take.
    const Paint pictures[2] = {paint::Chef, paint::Uniform};
    for (int i = 0; i < 2; ++i) {
        Build frame = Build::Object(i == 0 ? "Chef_OutFit_Image" : "OfficeLady_OutFit_Image", k)
                          .At({-4.6f + 0.5f * static_cast<float>(i), 2.0f, 4.9f});
        Build::Object("Frame", frame).RoundedBox({0.4f, 0.5f, 0.03f}, 0.01f, paint::DarkWood);
        Build::Object("Picture", frame)
            .At({0, 0, -0.02f})
            .RoundedBox({0.32f, 0.42f, 0.01f}, 0.005f, pictures[i]);
        auto* glow = frame.Add<engine::Animator>();
        auto controller = std::make_shared<engine::AnimatorController>(frame.go()->name);
        controller
            ->AddState("Pulse", story::Shake(frame.go()->name + "_Pulse", "Picture", {0, 0, -0.02f},
                                             {0, 0, -0.03f}, 1.0f))
            .wrapMode = engine::WrapMode::Loop;
        glow->controller = std::move(controller);
        glow->SetEnabled(false);
        (i == 0 ? hub.Chef_OutFit_Image : hub.OfficeLady_OutFit_Image) = frame;
    }

    // The kitchen's swing doors open into the kitchen for the walks in and out.
    for (GameObject* door : {w.kitchenDoorL, w.kitchenDoorR}) {
        if (!door)
            continue;
        Build(door).Add<game::Custom_Animator>([](game::Custom_Animator& a) {
            a._Animation_Handler.Final_Rotation = {0, 90, 0};
            a._Animation_Handler.Time_To_Complete = 0.8f;
            a._Animation_Handler._Animation_Behaviour =
                engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
        });
    }
}

}  // namespace

void BuildJourneys(const SharedWorld& w, const Hud& hud, game::referenceManager& hub) {
    const Hands hands = TheHands(w, hub);
    BabyAndCot(w, hub, hands);
    DrivableCar(w, hud, hub, hands);
    DayCareDesk(w, hub);
    HotelPieces(w, hub, hands);
}

}  // namespace content
