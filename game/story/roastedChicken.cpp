/*
 * Runs the dinner as a chain of steps, where a step changes the scene and then arms the next item
 * with the step to follow. Start arms the kitchen checkpoint; from there engage events drive the
 * chain, with coroutines and delayed calls filling the waits. Two chickens share the work:
 * uncookedChicken is seasoned and carried, while OvenChicken roasts and later marks the place on
 * the table. The helpers return a bool, and an `||` chain of them runs left to right until the
 * first failure, which ends the step with its earlier changes kept.
 */
#include "game/story/roastedChicken.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animation.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/referenceManager.h"
#include "game/story/IKPicks.h"
#include "game/story/MyPositions.h"
#include "game/story/Skinned_Glow.h"
#include "game/story/doorOpenClose.h"
#include "game/story/engageScript.h"
#include "game/story/interactableObject.h"
#include "game/story/timerCount.h"

namespace game {

namespace {

// Every mesh of the item (the glow aside) in `m`.
void Paint(engine::GameObject* item, const std::shared_ptr<engine::Material>& m) {
    // Only slot 0 is replaced, so a mesh with more materials keeps the others; a mesh with none
    // gets its first.
    for (engine::MeshRenderer* r : item->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        if (r->materials.empty())
            r->materials.push_back(m);
        else
            r->materials[0] = m;
    }
}

}  // namespace

// The count matches the twelve numbered steps. chickenEvent and xyz are not objectives of their
// own: they are the delayed halves of steps 7 and 11, and the names exposed here must stay equal
// to the strings given to Invoke.
roastedChicken::roastedChicken() {
    Objective_Count = 12;
    Expose("Step_01_Kitchen_Reached", &roastedChicken::Step_01_Kitchen_Reached);
    Expose("Step_02_Chicken_Taken", &roastedChicken::Step_02_Chicken_Taken);
    Expose("Step_03_On_The_Shelf", &roastedChicken::Step_03_On_The_Shelf);
    Expose("Step_04_Salt_Taken", &roastedChicken::Step_04_Salt_Taken);
    Expose("Step_05_Salt_Sprinkled", &roastedChicken::Step_05_Salt_Sprinkled);
    Expose("Step_06_Pepper_Taken", &roastedChicken::Step_06_Pepper_Taken);
    Expose("Step_07_Pepper_Sprinkled", &roastedChicken::Step_07_Pepper_Sprinkled);
    Expose("chickenEvent", &roastedChicken::chickenEvent);
    Expose("Step_08_Chicken_Taken_Again", &roastedChicken::Step_08_Chicken_Taken_Again);
    Expose("Step_09_In_The_Oven", &roastedChicken::Step_09_In_The_Oven);
    Expose("Step_10_Oven_Started", &roastedChicken::Step_10_Oven_Started);
    Expose("Step_11_Roast_Taken", &roastedChicken::Step_11_Roast_Taken);
    Expose("xyz", &roastedChicken::xyz);
    Expose("Step_12_On_The_Table", &roastedChicken::Step_12_On_The_Table);
}

// A null hub ends Start before anything is armed, which is why the steps it leads to use hub_
// without testing it again.
void roastedChicken::CopyFromHub() {
    hub_ = Hub();
    if (!hub_)
        return;
    HandUncoockedChicken = hub_->HandUncoockedChicken;
    HandSalt = hub_->HandSalt;
    Timer = hub_->Timer;
    fridgelowerDoor = hub_->fridgelowerDoor;
    washRoomDoor = hub_->washRoomDoor;
    thirdPerson = hub_->thirdPerson;
    thirdPersonCam = hub_->thirdPersonCam;
}

// Listeners pile up on an engage event, so an item used for several steps must be emptied before
// it is armed again, or one press would run the old step along with the new.
bool roastedChicken::Drop_Listeners(engine::GameObject* item, Where at) {
    auto* engage = item ? item->GetComponent<engageScript>() : nullptr;
    if (!engage)
        return Missing("an engageScript to drop the listeners of", at);
    engage->_engageEvent.RemoveAllListeners();
    return true;
}

// The target is a marker that stays where it is: the item becomes its sibling and copies its local
// pose, scale included. Step 3 uses the same helper with shelfChicken to lay the chicken on the
// counter. A missing collider is accepted here, unlike a missing item or target.
bool roastedChicken::Into_Hand(engine::GameObject* item, engine::Transform* target, Where at) {
    if (!item || !target)
        return Missing(item ? "the hand place" : "the item for the hand", at);
    engine::Transform* t = item->transform();
    t->SetParent(target->parent(), false);
    t->SetLocalPosition(target->localPosition());
    t->SetLocalRotation(target->localRotation());
    t->SetLocalScale(target->localScale());
    if (auto* collider = item->GetComponent<engine::Collider>())
        collider->SetEnabled(false);
    return true;
}

// The listener is added last, so if the collider or the glow fails, the chicken has no new step
// attached. It does not drop old listeners; the calling steps rely on that having been done
// before.
bool roastedChicken::Arm_Chicken(Step step, Where at) {
    auto* engage = uncookedChicken ? uncookedChicken->GetComponent<engageScript>() : nullptr;
    if (!engage)
        return Missing("engageScript on uncookedChicken", at);
    uncookedChicken->tag = "engage";
    if (!Collider(uncookedChicken, true, at) || !Glow(uncookedChicken, true, at))
        return false;
    engage->_engageEvent.AddListener(std::move(step));
    return true;
}

bool roastedChicken::Put_Back(engine::GameObject* item, Where at) {
    auto* home = item ? item->GetComponent<MyPositions>() : nullptr;
    if (!home)
        return Missing("MyPositions on the item to put back", at);
    home->SetMyInetialPosition();
    return true;
}

// Unlocks the way to the fridge before sending her off. The interactableObject is optional, and
// the washroom glow is put out last with its result ignored, so neither can hold up the level.
void roastedChicken::Start() {
    CopyFromHub();
    if (!hub_)
        return;
    if (!fridgelowerDoor)
        return (void)Missing("referenceManager.fridgelowerDoor");
    if (!Collider(fridgelowerDoor, true))
        return;
    fridgelowerDoor->tag = "interactable";
    if (auto* door = fridgelowerDoor->GetComponent<interactableObject>())
        door->SetEnabled(true);
    if (!Glow(fridgelowerDoor, true) || !Text("Go to Kitchen") || !Body_And_Camera(true) ||
        !Checkpoint(Kitchen, Next(&roastedChicken::Step_01_Kitchen_Reached)))
        return;
    Glow(washRoomDoor, false);
}

void roastedChicken::Step_01_Kitchen_Reached() {
    if (Retext(" Pick up the chicken from the fridge"))
        Arm_Chicken(Next(&roastedChicken::Step_02_Chicken_Taken));
}

// Empties the chicken's event first, because Arm_Chicken will use it again for the salt in step 4.
void roastedChicken::Step_02_Chicken_Taken() {
    if (!Drop_Listeners(uncookedChicken) || !Glow(uncookedChicken, false) || !Glow(Shelf, true) ||
        !Retext("Place it on the shelf") || !Collider(uncookedChicken, false) ||
        !Into_Hand(uncookedChicken, HandUncoockedChicken))
        return;
    IKPicks::PickChicken(uncookedChicken, hub_->_IK);
    auto* engage = Shelf->GetComponent<engageScript>();
    if (!engage)
        return (void)Missing("engageScript on Shelf");
    Shelf->tag = "engage";
    if (Collider(Shelf, true))
        engage->_engageEvent.AddListener(Next(&roastedChicken::Step_03_On_The_Shelf));
}

// The order matters for the chicken: it is put down through IKPicks and the IK released before
// Into_Hand moves it to the counter. Only then is the salt armed.
void roastedChicken::Step_03_On_The_Shelf() {
    if (!Glow(Shelf, false) || !Switch(Shelf, false) || !Retext("Pick the salt from the shelf"))
        return;
    IKPicks::PutChickenDown(uncookedChicken, hub_->_IK);
    if (!IK_Off() || !Collider(Shelf, false) || !Into_Hand(uncookedChicken, shelfChicken))
        return;
    Arm(Arm_Kind::Engage, salt, Next(&roastedChicken::Step_04_Salt_Taken));
}

void roastedChicken::Step_04_Salt_Taken() {
    if (!Collider(salt, false) || !Glow(salt, false) || !Retext("Sprinkle the salt on chicken") ||
        !Into_Hand(salt, HandSalt))
        return;
    IKPicks::SetLayerRecursively(salt, IKPicks::Held_Layer);
    Arm_Chicken(Next(&roastedChicken::Step_05_Salt_Sprinkled));
}

// The chicken still carries this step's listener here; its collider is off during the sprinkling,
// and Sprinkle_Salt drops the listener after the wait.
void roastedChicken::Step_05_Salt_Sprinkled() {
    if (!Switch(SaltParticles, true) || !Glow(uncookedChicken, false) ||
        !Collider(uncookedChicken, false) || !Body_And_Camera(false) ||
        !Switch(SaltHandAnimation, true) || !Collider(salt, false))
        return;
    StartCoroutine(Sprinkle_Salt());
}

// The pepper text appears at once, but the pepper is armed only after the three seconds, when the
// salt is back in its place and the body and camera are restored.
engine::Routine roastedChicken::Sprinkle_Salt() {
    if (!Retext("Pick up the black pepper"))
        co_return;
    co_await engine::wait_seconds(3.0);
    if (!Switch(SaltParticles, false) || !Switch(SaltHandAnimation, false) ||
        !Drop_Listeners(uncookedChicken) || !Put_Back(salt) || !Body_And_Camera(true))
        co_return;
    if (!chickenSalt) {
        Missing("chickenSalt");
        co_return;
    }
    // The salted look goes on before the pepper is armed, so she cannot take the pepper with the
    // chicken still unpainted.
    Paint(uncookedChicken, chickenSalt);
    Arm(Arm_Kind::Engage, pepper, Next(&roastedChicken::Step_06_Pepper_Taken));
}

// The pepper uses the salt's hand place, which Sprinkle_Salt freed by putting the salt back.
void roastedChicken::Step_06_Pepper_Taken() {
    if (!Collider(pepper, false) || !Glow(pepper, false) ||
        !Retext("Sprinkle the pepper on chicken") || !Into_Hand(pepper, HandSalt))
        return;
    IKPicks::SetLayerRecursively(pepper, IKPicks::Held_Layer);
    Arm_Chicken(Next(&roastedChicken::Step_07_Pepper_Sprinkled));
}

// Drops the chicken's listeners straight away, where step 5 leaves that to its coroutine, so
// chickenEvent later adds step 8 to an emptied event.
void roastedChicken::Step_07_Pepper_Sprinkled() {
    if (!Switch(pepperParticles, true) || !Drop_Listeners(uncookedChicken) ||
        !Glow(uncookedChicken, false) || !Collider(uncookedChicken, false) ||
        !Body_And_Camera(false) || !Switch(SaltHandAnimation, true))
        return;
    StartCoroutine(Sprinkle_Pepper());
}

engine::Routine roastedChicken::Sprinkle_Pepper() {
    co_await engine::wait_seconds(3.0);
    if (!Switch(pepperParticles, false) || !Switch(SaltHandAnimation, false) ||
        !Body_And_Camera(true))
        co_return;
    if (!chickenpepper) {
        Missing("chickenpepper");
        co_return;
    }
    Paint(uncookedChicken, chickenpepper);
    if (!Put_Back(pepper))
        co_return;
    // The collider has been off since step 7, so the glow and the text show 0.2 seconds before
    // chickenEvent makes the chicken pressable.
    uncookedChicken->tag = "engage";
    if (Glow(uncookedChicken, true) && Retext("Pick up the chicken"))
        Invoke("chickenEvent", 0.2f);
}

void roastedChicken::chickenEvent() {
    if (Collider(uncookedChicken, true))
        uncookedChicken->GetComponent<engageScript>()->_engageEvent.AddListener(
            Next(&roastedChicken::Step_08_Chicken_Taken_Again));
}

// Repeats the pick of step 2 with the seasoned chicken, but the next target is ovenIndicator.
void roastedChicken::Step_08_Chicken_Taken_Again() {
    if (!Drop_Listeners(uncookedChicken) || !Glow(uncookedChicken, false) || !Glow(Shelf, true) ||
        !Retext("Place chicken in the oven") || !Collider(uncookedChicken, false) ||
        !Into_Hand(uncookedChicken, HandUncoockedChicken))
        return;
    IKPicks::PickChicken(uncookedChicken, hub_->_IK);
    Arm(Arm_Kind::Engage, ovenIndicator, Next(&roastedChicken::Step_09_In_The_Oven));
}

void roastedChicken::Step_09_In_The_Oven() {
    if (!Retext("Press the oven button to start oven") || !IK_Off() ||
        !Glow(ovenIndicator, false) || !Collider(ovenIndicator, false))
        return;
    auto* turning = OvenChicken ? OvenChicken->GetComponent<engine::Animation>() : nullptr;
    auto* door = OvenDoor ? OvenDoor->GetComponent<doorOpenClose>() : nullptr;
    // When both are missing, the message names the clip player, as the door is named only if
    // `turning` was found.
    if (!turning || !door)
        return (void)Missing(turning ? "doorOpenClose on OvenDoor"
                                     : "the clip player of OvenChicken");
    // Stopped before the oven chicken is shown, so it stays still until step 10 starts the oven.
    // The carried chicken is only switched off, as step 11 needs it again.
    turning->SetEnabled(false);
    if (!Switch(OvenChicken, true) || !Switch(uncookedChicken, false))
        return;
    // Locked and without a collider, the door stays out of play until Roast undoes both.
    door->locked = true;
    if (Collider(OvenDoor, false))
        Arm(Arm_Kind::Engage, OvenButton, Next(&roastedChicken::Step_10_Oven_Started));
}

void roastedChicken::Step_10_Oven_Started() {
    if (!Panel_Off() || !Glow(OvenButton, false) || !Collider(OvenButton, false))
        return;
    OvenChicken->GetComponent<engine::Animation>()->SetEnabled(true);
    // Checked before the coroutine starts, because Roast reads `time` from this component without
    // a test; a `time` of 30 makes it wait 30 seconds.
    if (!Timer || !Timer->GetComponent<timerCount>())
        return (void)Missing("the countdown on referenceManager.Timer");
    Timer->SetActive(true);
    if (Switch(OvenLight, true))
        StartCoroutine(Roast());
}

engine::Routine roastedChicken::Roast() {
    if (!Retext("Pick up the roasted chicken from the oven"))
        co_return;
    // The countdown was started just before, so it still holds the whole roasting time.
    co_await engine::wait_seconds(static_cast<double>(Timer->GetComponent<timerCount>()->time));
    if (!hub_->instructionsPanel) {
        Missing("referenceManager.instructionsPanel");
        co_return;
    }
    // The text was set before the wait, and step 10 put the panel away, so the pick-up instruction
    // comes up with the finished roast.
    hub_->instructionsPanel->SetActive(true);
    if (!CookedMaterial) {
        Missing("CookedMaterial");
        co_return;
    }
    Paint(OvenChicken, CookedMaterial);
    if (!Switch(OvenLight, false))
        co_return;
    OvenChicken->tag = "engage";
    if (!Skinned_Glow::Set(OvenChicken, true)) {
        Missing("the skinned glow of OvenChicken");
        co_return;
    }
    if (!Collider(OvenDoor, true))
        co_return;
    // Reverses the lock from step 9, which has already proved that the door and the clip player
    // exist. The roast gets its collider and listener last, once it has stopped turning.
    OvenDoor->GetComponent<doorOpenClose>()->locked = false;
    OvenChicken->GetComponent<engine::Animation>()->SetEnabled(false);
    if (!Collider(OvenChicken, true))
        co_return;
    OvenChicken->GetComponent<engageScript>()->_engageEvent.AddListener(
        Next(&roastedChicken::Step_11_Roast_Taken));
}

// Swaps the roles of the two chickens. OvenChicken moves to the table and loses its materials to
// become the marker, while uncookedChicken, painted as cooked, goes into the hand in its place.
void roastedChicken::Step_11_Roast_Taken() {
    if (!DiningChicken)
        return (void)Missing("DiningChicken");
    engine::Transform* roast = OvenChicken->transform();
    roast->SetParent(DiningChicken->parent(), true);
    // Only the position is taken from DiningChicken; its rotation and scale are not copied.
    roast->SetPosition(DiningChicken->position());
    // Only its glow shows where the roast goes on the table.
    for (engine::MeshRenderer* r : OvenChicken->GetComponentsInChildren<engine::MeshRenderer>(true))
        r->materials.clear();
    OvenChicken->tag = "engage";
    Skinned_Glow::Set(OvenChicken, true);
    if (!Drop_Listeners(OvenChicken) || !Drop_Listeners(uncookedChicken))
        return;
    Paint(uncookedChicken, CookedMaterial);
    if (!Retext("Place it on the dining table") || !Collider(uncookedChicken, false) ||
        !Into_Hand(uncookedChicken, HandUncoockedChicken))
        return;
    IKPicks::PickChicken(uncookedChicken, hub_->_IK);
    if (!Switch(uncookedChicken, true))
        return;
    // A whole new list leaves nothing from the oven pick on the event. During the second before
    // xyz runs, a press on the marker therefore finds no listener.
    OvenChicken->GetComponent<engageScript>()->_engageEvent = engine::EventList();
    Invoke("xyz", 1.0f);
}

void roastedChicken::xyz() {
    if (Collider(OvenChicken, true))
        OvenChicken->GetComponent<engageScript>()->_engageEvent.AddListener(
            Next(&roastedChicken::Step_12_On_The_Table));
}

// The carried chicken vanishes and the marker becomes the real roast: step 11 emptied its material
// lists, so each mesh is given exactly one material again.
void roastedChicken::Step_12_On_The_Table() {
    Skinned_Glow::Set(OvenChicken, false);
    if (!Switch(uncookedChicken, false))
        return;
    for (engine::MeshRenderer* r : OvenChicken->GetComponentsInChildren<engine::MeshRenderer>(true))
        r->materials = {CookedMaterial};
    if (Collider(OvenChicken, false))
        StartCoroutine(Finish());
}

// Success waits two seconds, leaving the roast on the table in view before the level ends.
engine::Routine roastedChicken::Finish() {
    Skinned_Glow::Set(OvenChicken, false);
    Panel_Off();
    co_await engine::wait_seconds(2.0);
    Success();
}

void roastedChicken::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("Kitchen", Kitchen);
    v.Required("uncookedChicken", uncookedChicken);
    v.Required("shelfChicken", shelfChicken);
    v.Required("Shelf", Shelf);
    v.Required("salt", salt);
    v.Required("pepper", pepper);
    v.Required("SaltHandAnimation", SaltHandAnimation);
    v.Required("SaltParticles", SaltParticles);
    v.Required("pepperParticles", pepperParticles);
    // The materials are shared pointers, so what is passed is whether each one is set, not the
    // pointer itself.
    v.Visit("chickenSalt", chickenSalt != nullptr, false);
    v.Visit("chickenpepper", chickenpepper != nullptr, false);
    v.Visit("CookedMaterial", CookedMaterial != nullptr, false);
    v.Required("ovenIndicator", ovenIndicator);
    v.Required("OvenChicken", OvenChicken);
    v.Required("OvenDoor", OvenDoor);
    v.Required("OvenButton", OvenButton);
    v.Required("OvenLight", OvenLight);
    v.Required("DiningChicken", DiningChicken);
}

}  // namespace game
