/*
 * Runs the diaper change as a chain of steps, each arming the object, lid or checkpoint that calls
 * the next. The baby's diaper object serves twice: it is engaged once to take the dirty diaper off
 * and again to put the clean one on, so in between only its renderer is hidden. Dirt is shown by
 * swapping materials on the diaper, the mother's arms and the washing arms, and Wash_Hands turns
 * them clean again. The two shirts are alternatives that can be swapped until the baby is dressed,
 * and the last pick is left in `babyClothes` for Step_07 to apply.
 */
#include "game/story/Level6_DiaperChange.h"

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/audio/Main_Audio.h"
#include "game/core/ConstantsClass.h"
#include "game/core/PrefKeys.h"
#include "game/core/referenceManager.h"
#include "game/story/IKControl.h"
#include "game/story/Skinned_Glow.h"
#include "game/story/doorOpenClose.h"
#include "game/story/engageScript.h"
#include "game/story/pickableObject.h"

namespace game {

namespace {

// Slot 0 of the renderer's list takes `m` (the list is handed back whole, as shared).
void SetFirstMaterial(engine::Renderer* r, const std::shared_ptr<engine::Material>& m) {
    // A null renderer is passed over, so the result of a lookup that failed can be handed in
    // directly. A null `m` is still written and empties slot 0, while the later slots keep their
    // materials.
    if (!r)
        return;
    std::vector<std::shared_ptr<engine::Material>> list = r->materials;
    if (list.empty())
        list.resize(1);
    list[0] = m;
    r->materials = std::move(list);
}

engine::SkinnedMeshRenderer* SkinOf(engine::GameObject* go) {
    return go ? go->GetComponentInChildren<engine::SkinnedMeshRenderer>(true) : nullptr;
}

// Both shirt steps take the key from here, so they write the same entry. The constant in PrefKeys
// stands in when there is no ConstantsClass instance.
std::string ClothesKey() {
    ConstantsClass* constants = ConstantsClass::Instance();
    return constants ? constants->babyClothes : std::string(PrefKeys::babyClothes);
}

}  // namespace

Level6_DiaperChange::Level6_DiaperChange() {
    // Eight handlers make seven objectives, since 06a and 06b are two ways through the same one.
    Objective_Count = 7;
    Expose("Step_01_Dirty_Diaper_Used", &Level6_DiaperChange::Step_01_Dirty_Diaper_Used);
    Expose("Step_02_Lid_Opened", &Level6_DiaperChange::Step_02_Lid_Opened);
    Expose("Step_03_Basin_Reached", &Level6_DiaperChange::Step_03_Basin_Reached);
    Expose("Step_04_New_Diaper_Picked", &Level6_DiaperChange::Step_04_New_Diaper_Picked);
    Expose("Step_05_Diaper_Put_On", &Level6_DiaperChange::Step_05_Diaper_Put_On);
    Expose("Step_06a_Shirt1_Picked", &Level6_DiaperChange::Step_06a_Shirt1_Picked);
    Expose("Step_06b_Shirt2_Picked", &Level6_DiaperChange::Step_06b_Shirt2_Picked);
    Expose("Step_07_Baby_Dressed", &Level6_DiaperChange::Step_07_Baby_Dressed);
}

void Level6_DiaperChange::CopyFromHub() {
    hub_ = Hub();
    if (!hub_)
        return;
    DiaperIk = hub_->DiaperIk;
    roombaby = hub_->roombaby;
    babyDiaper = hub_->babyDiaper;
    DiaperHand = hub_->DiaperHand;
    CupBoardShirt1 = hub_->CupBoardShirt1;
    CupBoardShirt2 = hub_->CupBoardShirt2;
    handShirt1 = hub_->handShirt1;
    handShirt2 = hub_->handShirt2;
    babyBody = hub_->babyBody;
    babyPyjamas = hub_->babyPyjamas;
    babyMeshRederer = hub_->babyMeshRederer;
    MomArmRendderer = hub_->MomArmRendderer;
    babyCry = hub_->babyCry;
    BabyLaugh = hub_->BabyLaugh;
    trashBinDoor = hub_->trashBinDoor;
    // The shirts are in the baby's own wardrobe, not in the one the mother dresses from.
    cupBoardDoor = hub_->CupBoardDoor;
    bedRoomDoor = hub_->bedRoomDoor;
    washRoomDoor = hub_->washRoomDoor;
    thirdPerson = hub_->thirdPerson;
    thirdPersonCam = hub_->thirdPersonCam;
    IkObject = hub_->IkObject;
    newDiaperHand = hub_->newDiaperHand;
    diaperpickIK = hub_->diaperpickIK;
}

// Returns false when the baby has no animator, so callers can chain it with the other checks and
// stop there.
bool Level6_DiaperChange::Baby_Mood(const char* parameter, bool on) {
    auto* animator = roombaby ? roombaby->GetComponentInChildren<engine::Animator>(true) : nullptr;
    if (!animator)
        return Missing("the animator of referenceManager.roombaby");
    animator->SetBool(parameter, on);
    return true;
}

void Level6_DiaperChange::Start() {
    CopyFromHub();
    if (!hub_)
        return;
    if (!Glow(bedRoomDoor, false) || !Glow(washRoomDoor, false) || !Body_And_Camera(true) ||
        !Place_At(initPos))
        return;
    if (babyCry)
        babyCry->Play();
    if (!Arm(Arm_Kind::Engage, babyDiaper, Next(&Level6_DiaperChange::Step_01_Dirty_Diaper_Used)) ||
        !Baby_Mood("cry", true))
        return;
    Text(" Go to the baby’s room and remove the dirty diaper of the baby.");
    // Painted before Show_Baby's one-second wait is over, so the diaper is already dirty when it
    // is switched on. This is `dirtyDiaperMat`, for the diaper on the baby; the one in the hand
    // takes the separate `diaperDirtyMat`.
    SetFirstMaterial(SkinOf(babyDiaper), dirtyDiaperMat);
    StartCoroutine(Show_Baby());
}

// Each switch depends on the one before it, so if the body or the pyjamas are missing the diaper
// isn't switched on either.
engine::Routine Level6_DiaperChange::Show_Baby() {
    co_await engine::wait_seconds(1.0);
    if (Switch(babyBody, true) && Switch(babyPyjamas, false))
        Switch(babyDiaper, true);
}

void Level6_DiaperChange::Step_01_Dirty_Diaper_Used() {
    Sound();
    if (babyCry)
        babyCry->Stop();
    if (!Text("Throw diaper in the trash bin in the corridor.") || !Disarm(babyDiaper))
        return;
    // Only the renderer goes off. The object has to stay in play because Step_04 arms it again for
    // the new diaper.
    if (engine::SkinnedMeshRenderer* diaper = SkinOf(babyDiaper))
        diaper->SetEnabled(false);
    if (!hub_->_IK)
        return (void)Missing("referenceManager._IK");
    hub_->_IK->rightHandObj = DiaperIk;
    hub_->_IK->ikActive = true;
    if (!Switch(DiaperHand, true))
        return;
    SetFirstMaterial(DiaperHand->GetComponentInChildren<engine::Renderer>(true), diaperDirtyMat);
    if (!Glow(trashBinDoor, true) || !Baby_Mood("cry", false))
        return;
    auto* lid = trashBinDoor->GetComponent<doorOpenClose>();
    if (!lid)
        return (void)Missing("doorOpenClose on referenceManager.trashBinDoor");
    // The next step hangs on the bin's lid being opened, not on a checkpoint, and the action is
    // registered under the lid's name.
    lid->SetDoorOpenAction(Next(&Level6_DiaperChange::Step_02_Lid_Opened), Trash_Lid_Name);
    // Both pairs of arms are dirtied now: the ones she walks around with and the ones shown at the
    // basin, so the washing starts from dirty hands.
    SetFirstMaterial(MomArmRendderer, dirtyHandsMat);
    SetFirstMaterial(washArmRenderer, dirtyLMat);
}

void Level6_DiaperChange::Step_02_Lid_Opened() {
    Sound();
    if (!Text("Go to the washroom and wash your hands thoroughly.") || !hub_->_IK)
        return;
    // The hand's target is cleared before the IK is switched off, so the next use has to set its
    // own and can't reach for the old one.
    hub_->_IK->rightHandObj = nullptr;
    if (!IK_Off() || !Switch(DiaperHand, false))
        return;
    if (!diaperTrash)
        return (void)Missing("diaperTrash");
    // The diaper in the bin is shown through its renderer alone; its object is not switched on
    // here, so it must already be active.
    if (auto* shown = diaperTrash->GetComponentInChildren<engine::Renderer>(true))
        shown->SetEnabled(true);
    Checkpoint(checkPointWash, Next(&Level6_DiaperChange::Step_03_Basin_Reached));
}

// Swaps the player's body and camera for the washing arms. Wash_Hands undoes this, and also stops
// the sound started here.
void Level6_DiaperChange::Step_03_Basin_Reached() {
    if (!Panel_Off() || !Switch(washArm, true) || !Body_And_Camera(false))
        return;
    if (Main_Audio* audio = Main_Audio::Instance())
        audio->washingSoundPlay();
    StartCoroutine(Wash_Hands());
}

// The arms turn clean at 7.0 s and the sound stops at 7.5 s. Only then does the player get the
// body back, so the washing can't be walked away from.
engine::Routine Level6_DiaperChange::Wash_Hands() {
    co_await engine::wait_seconds(7.0);
    SetFirstMaterial(washArmRenderer, cleanLMat);
    co_await engine::wait_seconds(0.5);
    if (Main_Audio* audio = Main_Audio::Instance())
        audio->washingSoundStop();
    if (!Text("Go to the baby’s room and pick a new diaper from the table.") ||
        !Body_And_Camera(true) || !Switch(washArm, false) || !Switch(diaperCupboard, true))
        co_return;
    auto* pickable = diaperCupboard->GetComponent<pickableObject>();
    if (!pickable) {
        Missing("pickableObject on diaperCupboard");
        co_return;
    }
    // The hand, target and IK are filled in before the diaper is armed, so a pick can't happen
    // while they are still unset.
    pickable->IKObject = IkObject;
    pickable->handChildObject = newDiaperHand;
    pickable->_IK = diaperpickIK;
    if (!Arm(Arm_Kind::Pickable, diaperCupboard,
             Next(&Level6_DiaperChange::Step_04_New_Diaper_Picked)) ||
        !DiaperHand)
        co_return;
    // The hand's diaper has been switched off since Step_02, so this change isn't seen. The
    // mother's arms turn clean in the same stretch without a wait in which her body came back, so
    // no dirty hands show in between.
    SetFirstMaterial(DiaperHand->GetComponentInChildren<engine::Renderer>(true), diaperCleanMat);
    SetFirstMaterial(MomArmRendderer, cleanHandsMat);
}

void Level6_DiaperChange::Step_04_New_Diaper_Picked() {
    Sound();
    if (!Text("Put on the diaper. ") || !Glow(diaperCupboard, false))
        return;
    // The same object as in Step_01, armed with a new handler, so engaging the baby now puts the
    // diaper on.
    Arm(Arm_Kind::Engage, babyDiaper, Next(&Level6_DiaperChange::Step_05_Diaper_Put_On));
}

void Level6_DiaperChange::Step_05_Diaper_Put_On() {
    Sound();
    // The renderer is still off from Step_01. It takes the clean material first and is enabled
    // further down, so the dirty one doesn't show again.
    engine::SkinnedMeshRenderer* diaper = SkinOf(babyDiaper);
    SetFirstMaterial(diaper, diaperCleanMat);
    if (!Text(" Open the Wardrobe to take the baby’s clothes.") || !Baby_Mood("happy", true))
        return;
    // Done with: out of play, though it keeps its tag.
    if (auto* engage = babyDiaper->GetComponent<engageScript>())
        engage->SetEnabled(false);
    if (!Glow(babyDiaper, false) || !Collider(babyDiaper, false))
        return;
    if (diaper)
        diaper->SetEnabled(true);
    if (!hub_->_IK)
        return (void)Missing("referenceManager._IK");
    hub_->_IK->rightHandObj = nullptr;
    if (!IK_Off() || !Switch(DiaperHand, false))
        return;
    // Both shirts are armed and, unlike the dresses in Level5_ChangeClothes, neither pick locks
    // the other.
    if (!Arm(Arm_Kind::Pickable, CupBoardShirt1,
             Next(&Level6_DiaperChange::Step_06a_Shirt1_Picked)) ||
        !Arm(Arm_Kind::Pickable, CupBoardShirt2,
             Next(&Level6_DiaperChange::Step_06b_Shirt2_Picked)))
        return;
    // The bin has been glowing since Step_01; the glow moves on to the wardrobe here.
    if (!Glow(cupBoardDoor, true) || !Glow(trashBinDoor, false))
        return;
    SetFirstMaterial(MomArmRendderer, cleanHandsMat);
}

// Puts the other shirt back in the wardrobe and out of the hand, so the player may change her
// mind. Picking shirt 1 and then shirt 2 stores 1 and then 2, leaves `shirt2Mat` in `babyClothes`,
// and shows shirt 1 in the wardrobe again.
void Level6_DiaperChange::Step_06a_Shirt1_Picked() {
    if (!Text("Dress up the baby now."))
        return;
    Sound();
    engine::PlayerPrefs::SetInt(ClothesKey(), 1);
    if (!Baby_Mood("happy", false) || !Switch(CupBoardShirt2, true) || !Switch(handShirt2, false))
        return;
    babyClothes = shirt1Mat;
    if (Arm_Baby_Body() && Glow(CupBoardShirt1, false))
        Glow(CupBoardShirt2, false);
}

void Level6_DiaperChange::Step_06b_Shirt2_Picked() {
    Sound();
    if (!Text("Dress up the baby now."))
        return;
    engine::PlayerPrefs::SetInt(ClothesKey(), 2);
    if (!Baby_Mood("happy", false) || !Switch(CupBoardShirt1, true) || !Switch(handShirt1, false))
        return;
    // Set before the body is armed, since Step_07 reads it as soon as the baby is engaged.
    babyClothes = shirt2Mat;
    if (Arm_Baby_Body() && Glow(CupBoardShirt1, false))
        Glow(CupBoardShirt2, false);
}

// Called after either pick, so it must bear being run twice. It returns false at the first part
// missing, and the wardrobe shirts then keep their glow.
bool Level6_DiaperChange::Arm_Baby_Body() {
    auto* engage = babyBody ? babyBody->GetComponent<engageScript>() : nullptr;
    if (!engage)
        return Missing("engageScript on referenceManager.babyBody");
    engage->SetEnabled(true);
    if (!Collider(babyBody, true))
        return false;
    if (!Skinned_Glow::Set(babyBody, true))
        return Missing("GlowingMaterial_Setting on referenceManager.babyBody");
    // Picking the other shirt arms the body again: it is dressed once, in the last shirt.
    engage->_engageEvent.RemoveAllListeners();
    engage->_engageEvent.AddListener(Next(&Level6_DiaperChange::Step_07_Baby_Dressed));
    // The tag comes last, when the collider is on and the listener is in place.
    babyBody->tag = "engage";
    return true;
}

void Level6_DiaperChange::Step_07_Baby_Dressed() {
    if (!Switch(babyPyjamas, true) || !Hub())
        return;
    if (!hub_->instructionsPanel)
        return (void)Missing("referenceManager.instructionsPanel");
    hub_->instructionsPanel->SetActive(true);
    if (!babyMeshRederer)
        return (void)Missing("referenceManager.babyMeshRederer");
    // The shirt goes into slot 1. A renderer with one material grows to two and keeps slot 0; one
    // with two or more has only slot 1 replaced.
    if (babyMeshRederer->materials.size() < 2)
        babyMeshRederer->materials.resize(2);
    babyMeshRederer->materials[1] = babyClothes;
    if (!Switch(babyDiaper, false))
        return;
    // The bare body is taken out of play piece by piece and then hidden, as the pyjamas switched
    // on above now stand in for it. That also keeps Step_07 from being engaged a second time.
    if (auto* engage = babyBody->GetComponent<engageScript>())
        engage->SetEnabled(false);
    if (!Collider(babyBody, false))
        return;
    Skinned_Glow::Set(babyBody, false);
    babyBody->SetActive(false);
    StartCoroutine(Finish());
}

// The results of the mood and IK calls are ignored on purpose of the ending: a missing animator or
// sound doesn't keep Success from being reached. Both hand shirts are hidden, whichever was
// picked, and the laugh is cut off after two seconds.
engine::Routine Level6_DiaperChange::Finish() {
    Baby_Mood("happy", true);
    if (BabyLaugh)
        BabyLaugh->Play();
    IK_Off();
    if (handShirt1)
        handShirt1->SetActive(false);
    if (handShirt2)
        handShirt2->SetActive(false);
    co_await engine::wait_seconds(2.0);
    if (BabyLaugh)
        BabyLaugh->Stop();
    Success();
}

// Lists only what is set on the level object. The hub's fields are filled in by CopyFromHub, and
// `babyClothes` is left out because it stays empty until a shirt is picked.
void Level6_DiaperChange::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("initPos", initPos);
    v.Required("diaperTrash", diaperTrash);
    v.Required("checkPointWash", checkPointWash);
    v.Required("washArm", washArm);
    v.Required("washArmRenderer", washArmRenderer);
    v.Required("diaperCupboard", diaperCupboard);
    v.Visit("diaperCleanMat", diaperCleanMat != nullptr, false);
    v.Visit("diaperDirtyMat", diaperDirtyMat != nullptr, false);
    v.Visit("shirt1Mat", shirt1Mat != nullptr, false);
    v.Visit("shirt2Mat", shirt2Mat != nullptr, false);
    v.Visit("cleanHandsMat", cleanHandsMat != nullptr, false);
    v.Visit("dirtyHandsMat", dirtyHandsMat != nullptr, false);
    v.Visit("dirtyDiaperMat", dirtyDiaperMat != nullptr, false);
    v.Visit("cleanLMat", cleanLMat != nullptr, false);
    v.Visit("dirtyLMat", dirtyLMat != nullptr, false);
}

}  // namespace game
