// Level 26: home from work, out of the office dress: the home dress from the wardrobe, the
// change in the washroom seen from the corridor.
#include "game/story/LevelDressChange.h"
#include "content/Build.h"
#include "content/levels/StoryLevels.h"
#include "content/story/ChoreRooms.h"
#include "content/story/StoryKit.h"
#include "content/world/Figure.h"
#include "engine/GameObject.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GamePlayManager.h"
#include "game/core/referenceManager.h"
#include "game/interaction/GlowingMaterial_Setting_WW.h"
#include "game/story/IKControl.h"
#include "game/story/checkPointScript.h"
#include "game/story/pickableObject.h"

namespace content {

namespace {

// The mother as the corridor scene shows her: made small enough that the scene's scale brings
// her to her height, walking with the navigation agent while "walk" is set.
Build MomModel(Build& root) {
    // The model is built fully switched off: IK, agent and collider are each disabled, and then
    // the object itself. Activating the object is therefore not enough to make her walk or
    // collide; those components have to be enabled separately.
    Build mom = Build::Object("momModel", root).At({-2.9f, 0.0f, 0.9f}).Tag("Player").Body();
    // Cancels the scale applied to the parent: with a Mom_Scale of 2 the figure would be built at
    // 0.5, and 0.5 * 2 gives its normal size again. Mom_Scale must not be zero.
    Build figure =
        Build::Object("Figure", mom).Scale(glm::vec3(1.0f / game::LevelDressChange::Mom_Scale));
    BuildFigure(figure, {.top = chores::OfficeDress1, .legs = paint::Trousers, .longHair = true});
    mom.CapsuleCollider(0.25f, 1.45f, ColliderUse::Solid, {0, 0.72f, 0});
    // The controller has a single state with no clip and no transition set here. The name "walk"
    // must stay the same as the one used by the code that sets it.
    auto controller = std::make_shared<engine::AnimatorController>("Mom");
    controller->AddBool("walk");
    controller->AddState("Stand", nullptr);
    auto* animator = mom.Add<engine::Animator>();
    // The move leaves the local pointer empty, so the parameters and states have to be added
    // before this line.
    animator->controller = std::move(controller);
    mom.Add<game::IKControl>([&](game::IKControl& ik) {
        ik.animator = animator;
        ik.SetEnabled(false);
    });
    // At this acceleration she reaches full speed in 1.6 / 4 = 0.4 seconds, and a half turn takes
    // 180 / 360 = 0.5 seconds.
    mom.Add<engine::NavMeshAgent>([](engine::NavMeshAgent& a) {
        a.speed = 1.6f;
        a.acceleration = 4.0f;
        a.angularSpeed = 360.0f;
        a.stoppingDistance = 0.05f;
        a.SetEnabled(false);
    });
    mom.go()->GetComponent<engine::Collider>()->SetEnabled(false);
    mom.Off();
    return mom;
}

}  // namespace

// Builds the level around objects the hub already holds: the player, the doors, the wardrobe and
// the panels. Without a hub it returns before adding anything, the level script included. The
// hub's thirdPerson must be assigned beforehand, since the hand that holds the dress is looked up
// under it.
void BuildLevelDressChange(engine::GameObject& rootObject) {
    Build root(&rootObject);
    game::referenceManager* hub = game::referenceManager::Instance();
    if (!hub)
        return;
    // The wardrobe is reached as the parent of its door, so it is null when the hub has no door.
    engine::Transform* wardrobe =
        hub->cupBoardDoor ? hub->cupBoardDoor->transform()->parent() : nullptr;
    // The door belongs to the shared house and not to this root, and nothing here sets its former
    // tag back.
    if (hub->cupBoardDoor)
        hub->cupBoardDoor->tag = "door";
    engine::Transform* right = hub->thirdPerson->transform()->Find("RightHand");

    Build init = Build::Object("initPos", root).At({1.6f, 0.0f, -2.6f});
    // The same spot where MomModel places her, with a half turn added; keep the two positions
    // equal.
    Build momPos = Build::Object("momPos", root).At({-2.9f, 0.0f, 0.9f}).Euler({0, 180, 0});
    Build changeAt = Build::Object("dressChangePoint", root).At({0.0f, 0.0f, 1.1f});
    Build checkpoint =
        story::Checkpoint("checkPoint", root.transform(), {0.9f, 0.0f, -1.0f}, {1.0f, 2.0f, 1.0f});
    Build finalPoint =
        story::Checkpoint("finalPoint", root.transform(), {-0.9f, 0.0f, -1.3f}, {0.8f, 2.0f, 0.8f});
    Build cam = chores::CorridorCam(root);
    Build mom = MomModel(root);
    Build momDress = Build::Object("momModelHDress", mom).At({0.3f, 0.62f, 0.12f});
    Build::Object("Dress", momDress).RoundedBox({0.06f, 0.5f, 0.3f}, 0.03f, chores::HomeDress);

    // The home dress in the wardrobe, in view from the start, and in her hand once taken.
    Build dressHand = Build::Object("homeDressHand", right).At({0.0f, -0.1f, 0.05f}).Off();
    // This dress hangs under the player's hand, outside the level root, so switching the root off
    // does not hide it. It needs its own Off for that.
    Build::Object("Dress", dressHand).RoundedBox({0.06f, 0.6f, 0.34f}, 0.03f, chores::HomeDress);
    Build dress = chores::HangingDress("cupBoardDress", wardrobe, -0.3f, chores::HomeDress, 0);
    story::Pickable(dress, chores::kDressSize, hub->_IK, dressHand, hub->DressIk, nullptr,
                    chores::kDressCenter);
    // Both components must already be on the dress here, so these lines have to stay after the
    // calls that build it. The collider is enabled in itself but takes effect only once the dress,
    // switched off below, is activated.
    dress.go()->GetComponent<engine::Collider>()->SetEnabled(true);
    dress.go()->GetComponent<game::GlowingMaterial_Setting_WW>()->SetEnabled(false);
    dress.Off();

    // The script is added before its fields are filled because Bind needs its address.
    // FillLevelRoot has switched the root off by then, so the fields are set before the level is
    // activated.
    auto* script = root.Add<game::LevelDressChange>();
    Bind(finalPoint.go()->GetComponent<game::checkPointScript>()->_checkEvent, script,
         &game::LevelDressChange::finalPointReached);
    script->thirdPerson = hub->thirdPerson;
    script->thirdPersonCam = hub->thirdPersonCam;
    script->fpsController = hub->fpsController;
    script->instructionsPanel = hub->instructionsPanel;
    script->dialogueText = hub->dialogueText;
    script->momModel = mom;
    script->momIK = mom.go()->GetComponent<game::IKControl>();
    script->allAvatars = {script->momIK};
    script->corridorCam = cam;
    script->initPos = init.transform();
    script->momPos = momPos.transform();
    script->roomDoor = hub->bedDoor;
    script->washroomDoor = hub->washDoor;
    // The closing clip starts at -90, the angle where the opening one ends, so the door does not
    // jump between them.
    script->leftDoorOpen = story::Swing("LeftDoor_Open", 0.0f, -90.0f, 1.0f);
    script->leftDoorClose = story::Swing("LeftDoor_Close", -90.0f, 0.0f, 1.0f);
    script->checkPoint = checkpoint;
    script->dressChangePoint = changeAt.transform();
    script->finalPoint = finalPoint;
    script->momModelHDress = momDress;
    script->cupBoardDress = dress;
    script->momCollider = mom.go()->GetComponent<engine::Collider>();
    // The path relies on the child named "Figure" in MomModel and on the "Torso" that BuildFigure
    // makes under it. Renaming either breaks this lookup.
    script->momMeshRenderer =
        mom.transform()->Find("Figure/Torso")->gameObject->GetComponent<engine::MeshRenderer>();
    // The same colour as the figure's top in MomModel, so this material matches what she wears at
    // the start.
    script->startMaterial = MaterialOf(chores::OfficeDress1);
    script->newMaterial = MaterialOf(chores::HomeDress);
    script->gmp = game::GamePlayManager::Instance();
}

}  // namespace content
