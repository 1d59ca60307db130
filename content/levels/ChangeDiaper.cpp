// Level 27: the evening diaper, on the changing table.
#include "game/story/ChangeDiaper.h"
#include "content/Build.h"
#include "content/levels/StoryLevels.h"
#include "content/story/BabyCare.h"
#include "content/story/StoryKit.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/referenceManager.h"
#include "game/interaction/GlowingMaterial_Setting_WW.h"

namespace content {

namespace {

// Stages the diaper change partly by altering the shared house and baby found through the
// reference manager, and partly by building the level's own triggers, camera and props. The shared
// changes are made at once, and each is skipped when its object is absent. RendererAt looks up a
// mesh by its path and gives nullptr if the start, the path or the renderer is missing; the bin
// and the crib use it to light up the house's meshes. The finished pieces go to game::ChangeDiaper
// at the end.
engine::MeshRenderer* RendererAt(engine::Transform* from, const char* path) {
    engine::Transform* t = from ? from->Find(path) : nullptr;
    return t ? t->gameObject->GetComponent<engine::MeshRenderer>() : nullptr;
}

}  // namespace

void BuildLevel27_ChangeDiaper(engine::GameObject& rootObject) {
    Build root(&rootObject);
    game::referenceManager* hub = game::referenceManager::Instance();
    // The house is reached as the bedroom door's parent, so that door must stay its direct child
    // for the paths below to resolve.
    engine::Transform* house =
        hub && hub->bedRoomDoor ? hub->bedRoomDoor->transform()->parent() : nullptr;
    namespace colour = babycare;

    // In the baby room's doorway; the baby already lies on the changing table.
    Build start =
        Build::Object("LevelStartPosition", root).At({4.0f, 0.0f, 0.9f}).Euler({15, -20, 0});
    // The player takes only the position; the tilt of 15 and turn of -20 go to the camera.
    if (hub && hub->thirdPerson && hub->thirdPersonCam) {
        hub->thirdPerson->transform()->SetPosition(start.transform()->position());
        hub->thirdPersonCam->transform()->SetRotation(start.transform()->rotation());
    }
    if (hub && hub->roombaby)
        hub->roombaby->SetActive(false);
    if (hub && hub->changingTableBaby) {
        // The pyjamas come off and the body parts go on together, so the baby is bare but for the
        // diaper. The table baby's own active flag isn't touched here.
        if (hub->changingTableBabyPyjamas)
            hub->changingTableBabyPyjamas->SetActive(false);
        for (engine::GameObject* part : hub->bodyParts)
            part->SetActive(true);
    }
    if (hub && hub->babydirtydiaper)
        hub->babydirtydiaper->material()->SetColor(colour::DiaperDirty.color);
    if (hub && hub->playerHandDiaper)
        if (auto* held = hub->playerHandDiaper->GetComponent<engine::MeshRenderer>())
            held->material()->SetColor(colour::DiaperDirty.color);

    Build table =
        story::Checkpoint("checkPoint", root.transform(), {3.1f, 0.0f, 2.85f}, {1.4f, 2.0f, 1.0f});

    // The lounge's bin by the main door, used as a whole; its own mesh is the thrown
    // diaper, shown inside once it is in.
    Build bin = Build::Object("trashBin", root).At({3.22f, 0.47f, -3.6f});
    bin.RoundedBox({0.17f, 0.07f, 0.13f}, 0.03f, colour::DiaperDirty);
    // Only the renderer is turned off: the object stays active, so the bin can still be engaged
    // before the diaper shows.
    bin.go()->GetComponent<engine::MeshRenderer>()->SetEnabled(false);
    // The bin's origin is at 0.47 and the box centre 0.22 below it, at 0.25; with a height of 0.5
    // the box reaches from the floor to 0.5.
    story::Engage(bin, {0.44f, 0.5f, 0.44f}, {0.0f, -0.22f, 0.0f});
    // Must follow Engage, since the glow component is fetched without a check. The glow goes to
    // the house's bin instead of the hidden diaper mesh.
    bin.go()->GetComponent<game::GlowingMaterial_Setting_WW>()->all_Renders = {
        RendererAt(house, "Lounge/TrashBinCorridor/Body")};

    // Sprinkling the powder, seen from over the baby.
    Build sprinkle = story::SceneCamera("powderSprinkle", root.transform(), {3.1f, 1.75f, 3.05f},
                                        {3.1f, 0.95f, 3.6f});
    Build tin = Build::Object("Tin", sprinkle).At({0.12f, -0.3f, 0.5f}).Euler({-120, 0, 0});
    tin.Cylinder(0.07f, 0.16f, colour::Powder);
    Build::Object("Hand", tin).At({0, 0, -0.06f}).Sphere(0.09f, paint::Skin);
    tin.Add<engine::Animation>([](engine::Animation& a) {
        // The clip repeats the tin's local position from above; change both together, or the tin
        // shifts when it plays.
        a.AddClip(story::Shake("Sprinkle", "", {0.12f, -0.3f, 0.5f}, {0.0f, 0.05f, 0.0f}, 0.35f));
    });
    Build puff = Build::Object("Puff", sprinkle).At({0.05f, -0.55f, 0.62f});
    // Two rows of three, with every other grain 0.02 deeper. For k = 4 the column is 1 and the row
    // 1, giving x 0, y -0.04 and z 0.
    for (int k = 0; k < 6; ++k)
        Build::Object("Grain" + std::to_string(k), puff)
            .At({0.03f * static_cast<float>(k % 3) - 0.03f, -0.04f * static_cast<float>(k / 3),
                 0.02f * static_cast<float>(k % 2)})
            .Sphere(0.025f, colour::Powder);
    puff.Add<engine::Animation>([](engine::Animation& a) {
        a.AddClip(story::Shake("Falling", "", {0.05f, -0.55f, 0.62f}, {0.0f, -0.12f, 0.0f}, 0.5f));
    });

    // The crib, used as a whole to lay her down.
    Build crib = Build::Object("cribe", root).At({4.9f, 0.0f, 3.2f});
    story::Engage(crib, {0.74f, 0.4f, 1.24f}, {0.0f, 0.7f, 0.0f});
    engine::Transform* cribAt = house ? house->Find("BabyRoom/Crib") : nullptr;
    // This object has no mesh of its own, so four parts of the house's crib glow in its place.
    crib.go()->GetComponent<game::GlowingMaterial_Setting_WW>()->all_Renders = {
        RendererAt(cribAt, "Mattress"), RendererAt(cribAt, "RailLeft"),
        RendererAt(cribAt, "RailRight"), RendererAt(cribAt, "Base")};

    root.Add<game::ChangeDiaper>([&](game::ChangeDiaper& s) {
        s.checkPoint = table;
        s.trashBin = bin;
        s.powderSprinkle = sprinkle;
        s.cribe = crib;
        s.LevelStartPosition = start.transform();
        // The same dirty colour tints the worn, held and thrown diapers, so they look like one.
        s.DirtyDiaperMaterial = MaterialOf(colour::DiaperDirty);
        s.CleanDiaperMaterial = MaterialOf(colour::DiaperClean);
    });
}

}  // namespace content
