// Level 6: the baby's morning diaper and her shirt for the day.
#include "game/story/Level6_DiaperChange.h"
#include "content/Build.h"
#include "content/levels/StoryLevels.h"
#include "content/story/BabyCare.h"
#include "content/story/StoryKit.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/referenceManager.h"
#include "game/story/DiaperID.h"
#include "game/story/diaperTrashed.h"

namespace content {

// The objects are built first and the level script is added last, because its setup stores handles
// to them. The setup lambdas capture locals by reference, so they have to run before this function
// returns.
void BuildLevel6_DiaperChange(engine::GameObject& rootObject) {
    Build root(&rootObject);
    game::referenceManager* hub = game::referenceManager::Instance();
    // Without a hub the level is still built, and the diaper below is made pickable with a null
    // IK.
    game::IKControl* ik = hub ? hub->_IK : nullptr;
    namespace colour = babycare;

    // Dressed for work in the hall, the baby crying behind the door to the east.
    Build init = Build::Object("initPos", root).At({-0.5f, 0.0f, -1.2f}).Euler({12, 75, 0});

    // The dirty diaper, seen in the corridor's bin once it is thrown.
    Build thrown = Build::Object("diaperTrash", root).At({3.22f, 0.47f, -3.6f}).Euler({0, 30, 0});
    thrown.RoundedBox({0.17f, 0.07f, 0.13f}, 0.03f, colour::DiaperDirty);
    // Only the renderer goes off, so the object keeps its own active state and can carry the
    // component added next. The box has to be built before this, as its renderer is fetched and
    // used at once.
    thrown.go()->GetComponent<engine::MeshRenderer>()->SetEnabled(false);
    thrown.Add<game::diaperTrashed>([&](game::diaperTrashed& d) { d.diaperTrash = thrown; });

    Build wash = story::Checkpoint("checkPointWash", root.transform(), {-1.0f, 0.0f, 2.95f},
                                   {1.2f, 2.0f, 0.9f});
    // Washing the hands, seen from her eyes over the basin.
    Build arms =
        story::SceneCamera("washArm", root.transform(), {-1.0f, 1.6f, 2.95f}, {-1.0f, 0.9f, 3.7f});
    // Parented to the camera, so this offset is in the camera's space and the hands keep their
    // place in the view if the camera is moved.
    Build hands = Build::Object("Hands", arms).At({0.0f, -0.2f, 0.55f});
    engine::SkinnedMeshRenderer* palms =
        Skin(hands, engine::Mesh::RoundedBox({0.2f, 0.06f, 0.14f}, 0.03f), colour::DirtyHands);
    // The sign mirrors one arm into two: side -1 gives x -0.13 and a yaw of +12, side +1 gives x
    // 0.13 and a yaw of -12.
    for (float side : {-1.0f, 1.0f})
        Build::Object(side < 0 ? "LeftArm" : "RightArm", hands)
            .At({0.13f * side, -0.1f, -0.17f})
            .Euler({-55.0f, -12.0f * side, 0.0f})
            .Capsule(0.065f, 0.32f, paint::Skin);
    hands.Add<engine::Animation>([](engine::Animation& a) {
        // The first vector repeats the local position given to Hands above, so change the two
        // together.
        a.AddClip(story::Shake("Rubbing", "", {0.0f, -0.2f, 0.55f}, {0.06f, 0.02f, 0.0f}, 0.5f));
    });

    // The new diaper on the changing table, beside the pad.
    Build fresh = Build::Object("diaperCupboard", root).At({2.7f, 0.98f, 3.5f});
    fresh.RoundedBox({0.17f, 0.05f, 0.14f}, 0.02f, colour::DiaperClean);
    story::Pickable(fresh, {0.2f, 0.1f, 0.18f}, ik, nullptr, nullptr, nullptr);
    fresh.Add<game::DiaperID>([](game::DiaperID& d) { d.IDdiaper = 4; });
    fresh.Off();

    root.Add<game::Level6_DiaperChange>([&](game::Level6_DiaperChange& s) {
        s.initPos = init.transform();
        s.diaperTrash = thrown;
        s.checkPointWash = wash;
        s.washArm = arms;
        s.washArmRenderer = palms;
        s.diaperCupboard = fresh;
        // Three colours feed two fields each: DiaperDirty, DirtyHands and Skin. Changing one of
        // them in the palette alters both fields that take it.
        s.diaperCleanMat = MaterialOf(colour::DiaperClean);
        s.diaperDirtyMat = MaterialOf(colour::DiaperDirty);
        s.shirt1Mat = MaterialOf(colour::Shirt1);
        s.shirt2Mat = MaterialOf(colour::Shirt2);
        s.cleanHandsMat = MaterialOf(paint::Skin);
        s.dirtyHandsMat = MaterialOf(colour::DirtyHands);
        s.dirtyDiaperMat = MaterialOf(colour::DiaperDirty);
        s.cleanLMat = MaterialOf(paint::Skin);
        s.dirtyLMat = MaterialOf(colour::DirtyHands);
    });
}

}  // namespace content
