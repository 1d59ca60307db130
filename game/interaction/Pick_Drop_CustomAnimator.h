// Pick_Drop_CustomAnimator: flies a pickable item into the hand slot and out onto a spot.
//
// Every pickable item carries one. The pick flight runs from the item's pose under its hand
// slot to the slot's origin; a drop runs backwards, from where the item is to the spot it is
// placed on, so both share one tween with `open` meaning "in the hand". Each flight adds a
// height arc (its own curve) to y. When a flight ends it plays its sound and raises the next
// entry of a numbered list of event lists, one per pick or drop, which is how recipe steps
// follow the player's hands: entry k of Picked_Event belongs to the k-th pick. With a counter
// switched off the same entry is raised every time; past the end of a list nothing is raised.
#pragma once

#include <vector>

#include "engine/EventList.h"
#include "game/audio/Item_Sound_Behaviour.h"
#include "game/interaction/Tween_Animator.h"

namespace game {

class Pick_Drop_CustomAnimator final : public Tween_Animator {
public:
    // Played once through the item sound player when a pick or a drop ends.
    All_Intrection_Sounds Pick_Sound = All_Intrection_Sounds::None;
    All_Intrection_Sounds Drop_Sound = All_Intrection_Sounds::None;

    // The world pose when the item was created: where a drop without a target goes.
    glm::vec3 Orignal_Pos{0.0f};
    glm::vec3 Orignal_Rot{0.0f};
    glm::vec3 Orignal_Scale{1.0f};

    engine::AnimationCurve _Movement_Anim;  // height arc of the flight under way
    engine::AnimationCurve _Pick_Anim_Curve;
    engine::AnimationCurve Drop_Anim_Curve;

    bool Skip_Current_Event = false;  // the next flight's end raises nothing (once)
    bool Should_Use_Pick_Event_Counter = true;
    int Picked_Event_Counter = 0;
    std::vector<engine::EventList> Picked_Event;
    bool Should_Use_Drop_Event_Counter = true;
    int Drop_Event_Counter = 0;
    std::vector<engine::EventList> Drop_Event;

    Pick_Drop_CustomAnimator();

    // Records the creation pose (Orignal_...).
    void Awake() override;
    // Nothing: items report their flights through Done_Picking_Item / Done_droping_Item.
    void Custom_Animation_Complete_Event();

    // Flies from the current local pose to the hand slot's origin (call after parenting).
    void Pick_item_Anim();
    // Flies from where the item is (call after unparenting) back to where it was created.
    void Drop_item_Anim();
    // ... onto the world pose of `target`.
    void Drop_item_Anim(const engine::Transform* target);
    // ... onto the point `Hit_Pos`, turned and scaled as when it was created.
    void Drop_item_Anim(const glm::vec3& Hit_Pos);

    // End of a pick: the pick sound, then the next Picked_Event entry.
    void Done_Picking_Item();
    // End of a drop: the drop sound, then the next Drop_Event entry.
    void Done_droping_Item();

private:
    // `open` says where the item settled: Done_Picking_Item when in the hand, else
    // Done_droping_Item.
    void On_One_Way_End() override;
    // The height arc of the flight under way (_Movement_Anim).
    const engine::AnimationCurve* Height_Arc() const override;
    // A drop flies in world space: the item may be re-parented on the way (a dish handed to
    // the delivery carrier) and still lands on the spot it was sent to.
    bool World_Space_Run() const override { return dropping_; }
    // A drop from the item's world pose onto the given world pose.
    void Start_Drop(const glm::vec3& position, const glm::vec3& rotation, const glm::vec3& scale);
    // The one-shot through the scene's item sound player.
    static void Play_Item_Sound(All_Intrection_Sounds sound);
    // Raises entry `counter` of `events` unless skipped or past the end.
    void Raise_Next(std::vector<engine::EventList>& events, int& counter, bool useCounter);

    bool dropping_ = false;  // the run under way is a drop
};

}  // namespace game
