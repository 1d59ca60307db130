/*
 * Takes the baby from the bedroom to the changing table, then the removed clothes to the basket,
 * as a chain of event-driven steps. Start fills the shared pointers from the hub and hooks the
 * pick-up; each later step switches off the object just used, prepares the next and adds the
 * listener that leads on. Two short Invoke delays hold back objects until their setup is done. The
 * interaction ray is lengthened for the throw and restored afterwards, and Finish reports success.
 */
#include "game/story/ChangeDiaperAndCloth.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/core/referenceManager.h"
#include "game/story/Mover.h"
#include "game/story/Skinned_Glow.h"
#include "game/story/engageScript.h"
#include "game/story/pickableObject.h"
#include "game/story/raycastModule.h"

namespace game {

ChangeDiaperAndCloth::ChangeDiaperAndCloth() {
    Objective_Count = 4;
    Expose("OnBaby", &ChangeDiaperAndCloth::OnBaby);
    Expose("Step_01_Baby_Picked", &ChangeDiaperAndCloth::Step_01_Baby_Picked);
    Expose("Step_02_Table_Used", &ChangeDiaperAndCloth::Step_02_Table_Used);
    Expose("OnbabyPyjamasCollider", &ChangeDiaperAndCloth::OnbabyPyjamasCollider);
    Expose("Step_03_Clothes_Removed", &ChangeDiaperAndCloth::Step_03_Clothes_Removed);
    Expose("Step_04_Basket_Used", &ChangeDiaperAndCloth::Step_04_Basket_Used);
}

void ChangeDiaperAndCloth::CopyFromHub() {
    hub_ = Hub();
    if (!hub_)
        return;
    roombaby = hub_->roombaby;
    babyHand = hub_->babyHand;
    changingTable = hub_->changingTable;
    changingTableBaby = hub_->changingTableBaby;
    changingTableBabyPyjamas = hub_->changingTableBabyPyjamas;
    changingTableBabyHandPyjamas = hub_->changingTableBabyHandPyjamas;
    TrashCan = hub_->TrashCan;
    bodyParts = hub_->bodyParts;
    bedRoomDoor = hub_->bedRoomDoor;
    washRoomDoor = hub_->washRoomDoor;
    thirdPerson = hub_->thirdPerson;
    thirdPersonCam = hub_->thirdPersonCam;
}

// Set is tried first and its failure turned into a report that carries the caller's place in at.
// The name falls back to "?" so that building the message does not dereference a null item.
bool ChangeDiaperAndCloth::Skin_Glow(engine::GameObject* item, bool on, Where at) {
    if (!Skinned_Glow::Set(item, on))
        return Missing(std::string("the skinned glow of '") + (item ? item->name : "?") + "'", at);
    return true;
}

bool ChangeDiaperAndCloth::Scale_Ray(float factor) {
    raycastModule* ray = raycastModule::Instance();
    if (!ray)
        return Missing("the interaction ray");
    ray->Ray_length *= factor;
    return true;
}

void ChangeDiaperAndCloth::Start() {
    CopyFromHub();
    if (!hub_)
        return;
    if (!Glow(bedRoomDoor, false) || !Glow(washRoomDoor, false))
        return;
    auto* flight = changingTableBabyHandPyjamas
                       ? changingTableBabyHandPyjamas->GetComponent<Mover>()
                       : nullptr;
    if (!flight)
        return (void)Missing("the Mover of referenceManager.changingTableBabyHandPyjamas");
    // Holds the clothes still: with the Mover on, they could start their flight as soon as Step_03
    // shows them. Step_04 enables it.
    flight->SetEnabled(false);
    if (!Text("Go to the baby's room and pick up the baby") || !Body_And_Camera(true))
        return;
    if (!playerStartPos)
        return (void)Missing("playerStartPos");
    thirdPerson->transform()->SetPositionAndRotation(playerStartPos->position(),
                                                     playerStartPos->rotation());
    // Runs after Start has returned, so the collider, the pick component, the glow and the
    // listener are set before OnBaby switches the baby on and tags it pickable.
    Invoke("OnBaby", 0.3f);
    auto* pick = roombaby ? roombaby->GetComponent<pickableObject>() : nullptr;
    if (!pick)
        return (void)Missing("pickableObject on referenceManager.roombaby");
    if (!Collider(roombaby, true))
        return;
    pick->SetEnabled(true);
    if (Skin_Glow(roombaby, true))
        pick->_objEvent.AddListener(Next(&ChangeDiaperAndCloth::Step_01_Baby_Picked));
}

void ChangeDiaperAndCloth::OnBaby() {
    // The tag is set only when Switch succeeds, which keeps a missing roombaby from being
    // dereferenced.
    if (Switch(roombaby, true))
        roombaby->tag = "pickable";
}

void ChangeDiaperAndCloth::Step_01_Baby_Picked() {
    if (!Skin_Glow(roombaby, false))
        return;
    roombaby->GetComponent<pickableObject>()->SetEnabled(false);
    if (!Switch(roombaby, false) || !Retext("Place Baby On Changing Table") ||
        !Collider(changingTable, true) || !Glow(changingTable, true))
        return;
    auto* engage = changingTable->GetComponent<engageScript>();
    if (!engage)
        return (void)Missing("engageScript on referenceManager.changingTable");
    changingTable->tag = "engage";
    engage->_engageEvent.AddListener(Next(&ChangeDiaperAndCloth::Step_02_Table_Used));
}

void ChangeDiaperAndCloth::Step_02_Table_Used() {
    // The table trades one glow for the other: the plain one from Step_01 goes off, and the
    // skinned one stays on until Step_03 as the mark for undressing the baby.
    if (!Glow(changingTable, false) || !Skin_Glow(changingTable, true) ||
        !Retext("Remove the cloth from the baby ") || !Collider(changingTable, false) ||
        !Switch(babyHand, false) || !Switch(changingTableBaby, true) || !IK_Off())
        return;
    // The collider follows 0.1 seconds later, by which time the tag and listener set below are in
    // place. It also keeps the use of the table from running straight on into the pyjamas.
    Invoke("OnbabyPyjamasCollider", 0.1f);
    auto* engage =
        changingTableBabyPyjamas ? changingTableBabyPyjamas->GetComponent<engageScript>() : nullptr;
    if (!engage)
        return (void)Missing("engageScript on referenceManager.changingTableBabyPyjamas");
    changingTableBabyPyjamas->tag = "engage";
    engage->_engageEvent.AddListener(Next(&ChangeDiaperAndCloth::Step_03_Clothes_Removed));
}

void ChangeDiaperAndCloth::OnbabyPyjamasCollider() {
    Collider(changingTableBabyPyjamas, true);
}

void ChangeDiaperAndCloth::Step_03_Clothes_Removed() {
    if (!Skin_Glow(changingTable, false) || !Collider(changingTableBabyPyjamas, false) ||
        !Switch(changingTableBabyPyjamas, false))
        return;
    // The body parts replace the pyjamas just hidden. An empty list passes straight through, while
    // one part that fails to switch stops the step before the basket is ready.
    for (engine::GameObject* part : bodyParts)
        if (!Switch(part, true))
            return;
    if (!Switch(changingTableBabyHandPyjamas, true) || !Collider(TrashCan, true) ||
        !Scale_Ray(Throw_Reach) || !Retext("Throw dirty clothes in cloth's basket "))
        return;
    auto* engage = TrashCan->GetComponent<engageScript>();
    if (!engage)
        return (void)Missing("engageScript on referenceManager.TrashCan");
    engage->_engageEvent.AddListener(Next(&ChangeDiaperAndCloth::Step_04_Basket_Used));
    Skin_Glow(TrashCan, true);
}

void ChangeDiaperAndCloth::Step_04_Basket_Used() {
    // Undoes the lengthening from Step_03. The reciprocal must use the same Throw_Reach, and
    // running this step twice would leave the ray too short.
    if (!Skin_Glow(TrashCan, false) || !Scale_Ray(1.0f / Throw_Reach) || !Collider(TrashCan, false))
        return;
    // Starts the flight held back since Start. A missing Mover is tolerated here, so the level
    // still finishes.
    if (auto* flight = changingTableBabyHandPyjamas->GetComponent<Mover>())
        flight->SetEnabled(true);
    StartCoroutine(Finish());
}

// The one-second wait leaves time for the clothes to be seen flying before success is reported.
engine::Routine ChangeDiaperAndCloth::Finish() {
    co_await engine::wait_seconds(1.0);
    Success();
}

void ChangeDiaperAndCloth::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("playerStartPos", playerStartPos);
}

}  // namespace game
