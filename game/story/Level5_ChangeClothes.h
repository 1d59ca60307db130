// Level5_ChangeClothes: changing clothes. One of two dresses from the wardrobe is taken to the
// washroom; seen from the corridor, the mother walks in as she is and out in the dress picked,
// which "myClothID" keeps for the levels after.
//
// The same script changes her either way: with `ladyInOfficeDress` unset she goes from the
// home dress to the office dress (the hub's homeLady becomes its officeLady), set she goes back.
#pragma once

#include <memory>

#include "engine/Routine.h"
#include "engine/animation/AnimationClip.h"
#include "engine/render/Material.h"
#include "game/story/Level_Script.h"

namespace engine {
class Animation;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Level5_ChangeClothes final : public Level_Script {
public:
    // --- The level object's own.
    engine::Transform* initPos = nullptr;
    engine::Transform* ladyWashPos = nullptr;  // in the washroom
    engine::Transform* roomPos = nullptr;      // in her room, where she sets off
    engine::GameObject* corridorCam = nullptr;
    engine::GameObject* dressCheckPoint = nullptr;  // by the washroom
    engine::GameObject* hangingDress = nullptr;     // the two dresses in the wardrobe
    engine::GameObject* hangingDress2 = nullptr;
    engine::GameObject* finalCheckPoint = nullptr;
    engine::AnimationClipPtr bedDoorOpen;
    engine::AnimationClipPtr bedDoorClose;
    engine::AnimationClipPtr washDoorOpen;
    engine::AnimationClipPtr washDoorClose;
    std::shared_ptr<engine::Material> handDressImge;  // a picture of the chosen dress; optional
    bool ladyInOfficeDress = false;
    int pickclothid = 0;  // the dress picked, 1 or 2

    // --- Copied from the reference hub when the script starts.
    engine::Transform* DressIk = nullptr;
    engine::GameObject* oDressHand = nullptr;  // the dresses in the hand
    engine::GameObject* oDressHand2 = nullptr;
    engine::Animation* bedDoor = nullptr;  // the two doors' clip players
    engine::Animation* washDoor = nullptr;
    engine::GameObject* cupBoardDoor = nullptr;
    engine::GameObject* washRoomDoor = nullptr;
    engine::GameObject* thirdPerson = nullptr;
    engine::GameObject* thirdPersonCam = nullptr;

    Level5_ChangeClothes();

    // Step 0: copies the hub's fields, points her to the wardrobe and arms both dresses.
    void Start() override;

    void Step_01a_First_Dress_Used();
    void Step_01b_Second_Dress_Used();
    void Step_02_Washroom_Reached();
    void Step_03_Final_Checkpoint_Reached();

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    // Who is who for this direction of the change.
    struct Roles {
        engine::GameObject* becoming = nullptr;  // the model to become
        engine::GameObject* walking = nullptr;   // the model walking now
        engine::GameObject* carried = nullptr;   // the dress carried
        engine::GameObject* picture = nullptr;   // its picture
    };
    Roles Cast() const;
    void CopyFromHub();
    // Both dresses: the one used goes into the hand, the other can no longer be taken.
    bool Take_Dress(engine::GameObject* hand);
    engine::Routine Change();
    engine::Routine Finish();
    referenceManager* hub_ = nullptr;
};

}  // namespace game
