/*
 * Sets up both flights of an item on one tween and reports each flight's end to the recipe.
 * Pick_item_Anim and the Drop_item_Anim overloads fill in the poses, curve and direction, then
 * start the run; On_One_Way_End picks the matching Done method, which plays a sound and goes
 * through Raise_Next. Parenting must be settled before a flight starts, since the poses are read
 * at that moment.
 */
#include "game/interaction/Pick_Drop_CustomAnimator.h"

#include "engine/Log.h"
#include "engine/Transform.h"

namespace game {

Pick_Drop_CustomAnimator::Pick_Drop_CustomAnimator() {
    Expose("Custom_Animation_Complete_Event",
           &Pick_Drop_CustomAnimator::Custom_Animation_Complete_Event);
    Expose("Pick_item_Anim", &Pick_Drop_CustomAnimator::Pick_item_Anim);
    // Drop_item_Anim is overloaded; the pointer's type selects the version without arguments.
    void (Pick_Drop_CustomAnimator::*dropHome)() = &Pick_Drop_CustomAnimator::Drop_item_Anim;
    Expose("Drop_item_Anim", dropHome);
    Expose("Done_Picking_Item", &Pick_Drop_CustomAnimator::Done_Picking_Item);
    Expose("Done_droping_Item", &Pick_Drop_CustomAnimator::Done_droping_Item);
}

void Pick_Drop_CustomAnimator::Awake() {
    // World values, because a drop goes back to them after the item has left its parent.
    Orignal_Pos = transform->position();
    Orignal_Rot = transform->eulerAngles();
    Orignal_Scale = transform->lossyScale();
}

void Pick_Drop_CustomAnimator::On_One_Way_End() {
    // `open` now says where the item settled: in the hand after a pick.
    if (_Animation_Handler.open)
        Done_Picking_Item();
    else
        Done_droping_Item();
}

const engine::AnimationCurve* Pick_Drop_CustomAnimator::Height_Arc() const {
    return &_Movement_Anim;
}

void Pick_Drop_CustomAnimator::Custom_Animation_Complete_Event() {}

void Pick_Drop_CustomAnimator::Pick_item_Anim() {
    _Animation_Handler.Current_Time = 0.0f;
    _Animation_Handler.Aim_At_Parent_Origin(*transform);
    _Movement_Anim = _Pick_Anim_Curve;
    // Curve and flag are set before the run starts, since Height_Arc and World_Space_Run answer
    // from them.
    dropping_ = false;
    Open_Anim();
}

void Pick_Drop_CustomAnimator::Drop_item_Anim() {
    Start_Drop(Orignal_Pos, Orignal_Rot, Orignal_Scale);
}

void Pick_Drop_CustomAnimator::Drop_item_Anim(const engine::Transform* target) {
    if (!target) {
        engine::LogError("ANIM: '{}' was dropped onto no target; it stays where it is", name());
        return;
    }
    Start_Drop(target->position(), target->eulerAngles(), target->lossyScale());
}

void Pick_Drop_CustomAnimator::Drop_item_Anim(const glm::vec3& Hit_Pos) {
    // Only the position comes from the hit point.
    Start_Drop(Hit_Pos, Orignal_Rot, Orignal_Scale);
}

void Pick_Drop_CustomAnimator::Start_Drop(const glm::vec3& position, const glm::vec3& rotation,
                                          const glm::vec3& scale) {
    // The item is unparented by now, so its world pose is its local pose; the flight runs from
    // the end pose (where it is) back to the start pose (the spot).
    Animation_Handler& h = _Animation_Handler;
    // Time 1 stands for the Final pose and 0 for the Ini pose. An item at height 2 dropped onto
    // height 1 gets Final 2 and Ini 1, and is run from 1 down to 0.
    h.Current_Time = 1.0f;
    h.Final_Position = transform->position();
    h.Final_Rotation = transform->eulerAngles();
    h.Final_Scale = transform->lossyScale();
    h.Ini_Position = position;
    h.Ini_Rotation = rotation;
    h.Ini_Scale = scale;
    _Movement_Anim = Drop_Anim_Curve;
    dropping_ = true;
    Close_Anim();
}

void Pick_Drop_CustomAnimator::Play_Item_Sound(All_Intrection_Sounds sound) {
    if (Item_Sound_Behaviour* player = Item_Sound_Behaviour::Instance())
        player->Play_Sound(sound, false, true);
}

void Pick_Drop_CustomAnimator::Done_Picking_Item() {
    // The sound comes first and does not depend on Raise_Next, so a skipped or exhausted event is
    // still heard.
    Play_Item_Sound(Pick_Sound);
    Raise_Next(Picked_Event, Picked_Event_Counter, Should_Use_Pick_Event_Counter);
}

void Pick_Drop_CustomAnimator::Done_droping_Item() {
    Play_Item_Sound(Drop_Sound);
    Raise_Next(Drop_Event, Drop_Event_Counter, Should_Use_Drop_Event_Counter);
}

void Pick_Drop_CustomAnimator::Raise_Next(std::vector<engine::EventList>& events, int& counter,
                                          bool useCounter) {
    // A skip uses up the flag but leaves the counter alone: with the counter at 2, the skipped
    // flight raises nothing and the following one raises entry 2.
    if (Skip_Current_Event) {
        Skip_Current_Event = false;
        return;
    }
    const bool inList = counter >= 0 && counter < static_cast<int>(events.size());
    if (!inList) {
        // Past the end is normal for a counting item (extra picks raise nothing); a fixed entry
        // outside the list is a content mistake.
        if (!useCounter)
            engine::LogError("ANIM: '{}' has no event list {} to raise", name(), counter);
        return;
    }
    events[static_cast<size_t>(counter)].Invoke();
    // Moves on only after the listeners have run, so they still see the index being raised. With
    // two entries the counter goes 0, 1, 2 and then stays at 2.
    if (useCounter)
        ++counter;
}

}  // namespace game
