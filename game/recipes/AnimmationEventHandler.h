// AnimmationEventHandler: relays an animated object's clip marks to recipe steps.
//
// Action copies (an egg cracking, salt pouring) carry one. Each mark of their clips calls
// Call_Animation_Event by name, which raises the next entry of My_events, so the marks of one
// clip map in order onto the steps of one action. The counter restarts whenever the object is
// switched on, so a copy shown again raises its steps from the first entry. A copy that empties
// a jar also hides the jar's contents one by one, keeping the last five in view.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/EventList.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

class AnimmationEventHandler final : public engine::Behaviour {
public:
    // Seconds (scaled) between two jar items going out.
    static constexpr float Jar_Item_Interval = 0.18f;
    // How many jar items stay in view.
    static constexpr int Jar_Items_Kept = 5;

    // The steps to raise, one entry per mark, in order.
    std::vector<engine::EventList> My_events;
    // The entry the next mark raises.
    int Event_Counter = 0;
    // Items shown inside a container that the action empties (may be empty).
    std::vector<engine::GameObject*> itemsInThejar;

    AnimmationEventHandler();

    // Starts counting marks from the first entry again.
    void OnEnable() override;

    // Raises the next entry, starts emptying the jar and counts on; past the end: nothing.
    void Call_Animation_Event();
    // Raises entry `index` when there is one; the counter is untouched.
    void Call_Animation_Event_Index(int index);

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    // Hides the jar items from the first on, one per interval, until five are left.
    engine::Routine Empty_The_Jar();
};

}  // namespace game
