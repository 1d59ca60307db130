#include "content/story/HomeChores.h"

#include <cstdint>
#include <memory>

#include "content/Build.h"
#include "content/story/StoryKit.h"
#include "content/world/SharedWorld.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/referenceManager.h"
#include "game/story/IKControl.h"
#include "game/story/PickObject.h"
#include "game/story/interactableObject.h"
#include "game/story/raycastModule.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Transform;

constexpr float kHeldScale = 0.85f;

// The player's hands: the hand-pose controller on her body and one anchor per hand, where the
// copies of what she holds hang, in front of her at waist height.
struct Hands {
    game::IKControl* ik = nullptr;
    Transform* right = nullptr;
    Transform* left = nullptr;
};

Hands MakeHands(GameObject* body) {
    Build b(body);
    auto controller = std::make_shared<engine::AnimatorController>("PlayerArms");
    controller->AddState("Stand", nullptr);
    auto* animator = b.Add<engine::Animator>();
    animator->controller = std::move(controller);
    Hands h;
    h.ik = b.Add<game::IKControl>();
    h.ik->animator = animator;
    // Held a little small and low, so what she carries never fills the view.
    const glm::vec3 held(kHeldScale);
    h.right = Build::Object("RightHand", b).At({0.22f, 0.95f, 0.32f}).Scale(held).transform();
    h.left = Build::Object("LeftHand", b).At({-0.22f, 0.95f, 0.32f}).Scale(held).transform();
    return h;
}

// A copy of an item in a hand, off until the item is picked.
Build InHand(Transform* hand, const char* name) {
    return Build::Object(name, hand).Off();
}

// The home's small things, drawn with the art kit. Each puts its parts under `b`; the part
// names stay those the scripts and clips look for.
void Toothbrush(Build& b) {
    Build handle = Build::Object("Handle", b)
                       .RoundedBox({0.022f, 0.016f, 0.18f}, 0.007f, story::colour::Brush);
    Build::Object("Bristles", handle)
        .At({0.0f, 0.014f, 0.068f})
        .RoundedBox({0.018f, 0.016f, 0.036f}, 0.004f, paint::White);
}

void PasteTube(Build& b) {
    Build tube = Build::Object("Tube", b)
                     .Euler({90.0f, 0.0f, 0.0f})
                     .Scale({1.0f, 1.0f, 0.6f})
                     .Capsule(0.05f, 0.16f, story::colour::Paste);
    Build::Object("Cap", tube)
        .At({0.0f, 0.085f, 0.0f})
        .Scale({1.0f, 1.0f, 1.0f / 0.6f})
        .Lathe(engine::LatheShape::Lid, 0.024f, 0.02f, paint::White);
}

// A jar of jam standing on its base at the object's origin, with or without its lid.
enum class Lidded : std::uint8_t { Yes, No };
void JamJar(Build& b, float base, Lidded lid) {
    Build jar = Build::Object("Jar", b)
                    .At({0.0f, base + 0.07f, 0.0f})
                    .Lathe(engine::LatheShape::Jar, 0.09f, 0.14f, story::colour::Jam);
    Build::Object("Label", jar).Cylinder(0.094f, 0.05f, paint::White);
    if (lid == Lidded::Yes)
        Build::Object("Cap", b)
            .At({0.0f, base + 0.15f, 0.0f})
            .Lathe(engine::LatheShape::Lid, 0.095f, 0.03f, story::colour::Lid);
}

// A slice of bread or toast standing up, its crust a little darker.
Build Slice(Build parent, const char* name, const Paint& p) {
    return Build::Object(name, parent).RoundedBox({0.02f, 0.11f, 0.1f}, 0.009f, p);
}

void ChinaPlate(Build& b, const char* name) {
    Build::Object(name, b).Lathe(engine::LatheShape::Plate, 0.26f, 0.025f, story::colour::Plate);
}

game::PickObject* Pick(Build& holder, const char* name, const Hands& hands, GameObject* copy,
                       Transform* right, Transform* left) {
    Build b = Build::Object(name, holder);
    auto* pick = b.Add<game::PickObject>();
    pick->Ik = hands.ik;
    pick->handObject = copy;
    pick->IkAnimationRight = right;
    pick->IkAnimationLeft = left;
    return pick;
}

void Washroom(const SharedWorld& w, game::referenceManager& hub, const Hands& hands) {
    Transform* basin = w.house->transform()->Find("WashRoom/WashBasin");
    // On the basin's rim, either side of the tap.
    Build brush = Build::Object("TeethBrush", basin).At({-0.18f, 0.95f, -0.05f});
    Toothbrush(brush);
    Build paste = Build::Object("ToothPaste", basin).At({0.18f, 0.95f, -0.05f});
    PasteTube(paste);

    Build brushHand = InHand(hands.right, "BrushTHand");
    Toothbrush(brushHand);
    Build pasteHand = InHand(hands.left, "toothPasteTHand");
    PasteTube(pasteHand);
    story::Pickable(brush, {0.3f, 0.2f, 0.3f}, hands.ik, brushHand, hands.right, nullptr);
    story::Pickable(paste, {0.3f, 0.2f, 0.3f}, hands.ik, pasteHand, nullptr, hands.left);

    // Washing the face, seen from her eyes: two arms scooping water to the face.
    const glm::vec3 basinAt = basin->position();
    Build wash = story::SceneCamera("washAram", w.house->transform(),
                                    basinAt + glm::vec3(0.0f, 1.62f, -0.55f),
                                    basinAt + glm::vec3(0.0f, 0.9f, 0.0f));
    Build arms = Build::Object("Arms", wash).At({0.0f, -0.35f, 0.35f});
    for (float side : {-1.0f, 1.0f})
        Build::Object(side < 0 ? "LeftArm" : "RightArm", arms)
            .At({0.12f * side, 0.0f, 0.0f})
            .Euler({-60.0f, -15.0f * side, 0.0f})
            .Capsule(0.09f, 0.45f, paint::Skin);
    story::AnimateWhile(
        arms, "facewash",
        story::Shake("Facewash", "", {0.0f, -0.35f, 0.35f}, {0.0f, 0.22f, -0.1f}, 1.1f));

    // The mother brushing her teeth, seen from the washroom's corner.
    GameObject* lady = w.homeLady;
    Build ladyBuild(lady);
    Build ladyBrush = Build::Object("BrushLadyHand", ladyBuild).At({0.12f, 1.45f, 0.22f});
    Toothbrush(ladyBrush);
    Build ladyPaste = Build::Object("pasteLadyHand", ladyBuild).At({-0.25f, 1.0f, 0.2f});
    PasteTube(ladyPaste);
    story::AnimateWhile(ladyBuild, "brushing",
                        story::Shake("Brushing", "BrushLadyHand", {0.12f, 1.45f, 0.22f},
                                     {-0.1f, 0.0f, 0.0f}, 0.4f));

    hub.washAram = wash;
    hub.Level1Aram = arms;
    hub.TeethBrush = brush;
    hub.ToothPaste = paste;
    hub.BrushTHand = brushHand;
    hub.toothPasteTHand = pasteHand;
    hub.BrushLadyHand = ladyBrush;
    hub.pasteLadyHand = ladyPaste;
}

// Two slices of bread or toast side by side, `gap` apart.
void Slices(Build& parent, const Paint& p, float gap) {
    for (float side : {-1.0f, 1.0f})
        Slice(parent, side < 0 ? "Slice0" : "Slice1", p).At({gap * side, 0.0f, 0.0f});
}

void Kitchen(const SharedWorld& w, game::referenceManager& hub, const Hands& hands,
             game::raycastModule* ray) {
    Transform* kitchen = w.house->transform()->Find("HomeKitchen");
    Transform* counter = kitchen->Find("Counter");
    Build picks = Build::Object("Picks", kitchen);

    // The toaster: an engage item; the bread goes in and two toasts come out.
    Build toaster(counter->Find("Toaster")->gameObject);
    story::Engage(toaster, {0.36f, 0.26f, 0.26f});
    Build inToaster = Build::Object("toasterToast", toaster).At({0.0f, 0.02f, 0.0f}).Off();
    Build loaf1 = Build::Object("toasterToast1", inToaster).At({-0.05f, 0.0f, 0.0f});
    Slice(loaf1, "Toast", story::colour::Toast);
    Build loaf2 = Build::Object("toasterToast2", inToaster).At({0.05f, 0.0f, 0.0f});
    Slice(loaf2, "Toast", story::colour::Toast);

    // The bread on its plate in the hand, and each toast in the hand (the first gets jam).
    Build breadHand = InHand(hands.right, "untoastedhand");
    Slices(breadHand, story::colour::Bread, 0.03f);
    Build toast1Hand = InHand(hands.right, "ToastedHand1");
    Build::Object("Toast", toast1Hand)
        .Euler({90, 0, 0})
        .RoundedBox({0.1f, 0.02f, 0.11f}, 0.009f, story::colour::Toast);
    Build jamOn = Build::Object("jamApplied", toast1Hand).At({0.0f, 0.012f, 0.0f}).Off();
    jamOn.RoundedBox({0.088f, 0.006f, 0.096f}, 0.003f, story::colour::Jam);
    Build toast2Hand = InHand(hands.right, "ToastedHand2");
    Build::Object("Toast", toast2Hand)
        .RoundedBox({0.1f, 0.02f, 0.11f}, 0.009f, story::colour::Toast);
    story::Pickable(loaf1, {0.14f, 0.2f, 0.2f}, hands.ik, toast1Hand, hands.right, nullptr,
                    {0.0f, 0.04f, 0.0f});
    story::Pickable(loaf2, {0.14f, 0.2f, 0.2f}, hands.ik, toast2Hand, hands.right, nullptr,
                    {0.0f, 0.04f, 0.0f});

    // The fridge door opens outward into the room and glows while it is the next thing to use.
    Build fridgeDoor(kitchen->Find("Fridge/FridgeDoor")->gameObject);
    fridgeDoor.Tag("Untagged");
    story::AddGlow(fridgeDoor);
    auto openClip = story::Swing("Fridge_Open", 0.0f, -110.0f, 0.6f);
    auto closeClip = story::Swing("Fridge_Close", -110.0f, 0.0f, 0.6f);
    fridgeDoor.Add<engine::Animation>([](engine::Animation& a) { a.playAutomatically = false; });
    fridgeDoor.Add<game::interactableObject>([&](game::interactableObject& d) {
        d.firstAnim = openClip;
        d.secondAnim = closeClip;
        d._rayCast = ray;
        d.SetEnabled(false);
    });

    // The jam on the fridge's upper shelf, and in the hand.
    Transform* fridge = kitchen->Find("Fridge");
    Build jam = Build::Object("JamBottle", fridge).At({0.0f, 1.17f, 0.1f});
    JamJar(jam, 0.0f, Lidded::Yes);
    Build jamHand = InHand(hands.right, "jamHand");
    JamJar(jamHand, -0.07f, Lidded::Yes);
    story::Pickable(jam, {0.2f, 0.24f, 0.2f}, hands.ik, jamHand, hands.right, nullptr,
                    {0.0f, 0.08f, 0.0f});

    // Its spot on the wall shelf, and the opened jar that stands there once it is put down.
    Transform* shelf = kitchen->Find("Shelf");
    Build spot = Build::Object("jamBottleShelf", shelf).At({0.55f, 0.09f, 0.0f});
    JamJar(spot, -0.07f, Lidded::Yes);
    story::Engage(spot, {0.25f, 0.25f, 0.25f});
    spot.Off();
    Build opened = Build::Object("jamWithoutCap", shelf).At({0.55f, 0.09f, 0.0f}).Off();
    JamJar(opened, -0.07f, Lidded::No);

    // The knife in the left hand spreads the jam with a stroke back and forth.
    Build knifeHand = InHand(hands.left, "knifeHand");
    Build blade = Build::Object("Blade", knifeHand);
    blade.RoundedBox({0.022f, 0.004f, 0.12f}, 0.0015f, paint::Steel);
    Build::Object("Handle", blade)
        .At({0.0f, 0.0f, -0.1f})
        .RoundedBox({0.022f, 0.014f, 0.08f}, 0.006f, paint::DarkWood);
    auto* knifeAnim = knifeHand.Add<engine::Animation>();
    knifeAnim->playAutomatically = false;
    Build knifeIk = Build::Object("knifeIk", hands.left);

    // What the hand holds while carrying breakfast to the table.
    Build shakeHand = InHand(hands.right, "ShakeHand");
    Build::Object("Glass", shakeHand)
        .Lathe(engine::LatheShape::Glass, 0.08f, 0.15f, story::colour::Shake);
    Build plateHand = InHand(hands.left, "plateHand");
    ChinaPlate(plateHand, "Plate");
    Build::Object("Toasts", plateHand)
        .At({0.0f, 0.03f, 0.0f})
        .RoundedBox({0.1f, 0.04f, 0.11f}, 0.009f, story::colour::Toast);

    // Where the plate goes on the dining table: seen only through its glow.
    Transform* table = w.house->transform()->Find("Dining/DiningTable");
    Build indicator = Build::Object("PlateTableIndicator", table).At({0.3f, 0.77f, 0.0f});
    indicator.Shape(engine::Mesh::Cylinder(0.3f, 0.01f), story::colour::Plate);
    auto* indicatorRenderer = indicator.go()->GetComponent<engine::MeshRenderer>();
    indicatorRenderer->materials.clear();

    hub.toaster = toaster;
    hub.toasterToast = inToaster;
    hub.toasterToast1 = loaf1;
    hub.toasterToast2 = loaf2;
    hub.untoastedhand = breadHand;
    hub.ToastedHand1 = toast1Hand;
    hub.ToastedHand2 = toast2Hand;
    hub.jamApplied = jamOn;
    hub.fridgeDoor = fridgeDoor;
    hub.JamBottle = jam;
    hub.jamBottleShelf = spot;
    hub.jamWithoutCap = opened;
    hub.jamHand = jamHand;
    hub.knifeHand = knifeHand;
    hub.knifeAnim = knifeAnim;
    hub.knifeIk = knifeIk;
    hub.ShakeHand = shakeHand;
    hub.plateHand = plateHand;
    hub.plateTableIndicator = indicatorRenderer;
    hub.UnTosstedHandIk = Pick(picks, "UnTosstedHandIk", hands, breadHand, hands.right, nullptr);
    hub.knifeTomatoIk = Pick(picks, "knifeTomatoIk", hands, knifeHand, nullptr, hands.left);
    hub.PlateHandik = Pick(picks, "PlateHandik", hands, plateHand, nullptr, hands.left);
    hub.milkShakeIk = Pick(picks, "milkShakeIk", hands, shakeHand, hands.right, nullptr);
}

}  // namespace

void BuildHomeChores(const SharedWorld& w, game::referenceManager& hub) {
    const Hands hands = MakeHands(w.thirdPerson);
    hub._IK = hands.ik;
    auto* ray = w.thirdPersonCam->GetComponent<game::raycastModule>();
    // The wardrobe's door is a chore's item, not a way through: no level has armed it yet.
    if (engine::Transform* wardrobe = w.house->transform()->Find("BedRoom/CupBoard/CupBoardDoor"))
        wardrobe->gameObject->tag = "Untagged";
    // Room doors glow when a level points the way through them.
    for (GameObject* door : {w.bedRoomDoor, w.washRoomDoor}) {
        Build b(door);
        story::AddGlow(b);
    }
    Washroom(w, hub, hands);
    Kitchen(w, hub, hands, ray);
}

}  // namespace content
