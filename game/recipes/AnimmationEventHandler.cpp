/*
 * Turns a series of identical clip marks into different events by walking an index through
 * My_events, and hides surplus jar items in a routine that runs alongside. The routine starts
 * after the event is raised.
 */
#include "game/recipes/AnimmationEventHandler.h"

#include "engine/GameObject.h"

namespace game {

AnimmationEventHandler::AnimmationEventHandler() {
    // Clip marks call these by name on the animated object.
    Expose("Call_Animation_Event", &AnimmationEventHandler::Call_Animation_Event);
    Expose("Call_Animation_Event_Index", &AnimmationEventHandler::Call_Animation_Event_Index);
}

void AnimmationEventHandler::OnEnable() {
    Event_Counter = 0;
}

void AnimmationEventHandler::Call_Animation_Event() {
    // The counter is public, so a negative value is refused here as well as one past the end.
    if (Event_Counter < 0 || Event_Counter >= static_cast<int>(My_events.size()))
        return;
    My_events[static_cast<size_t>(Event_Counter)].Invoke();
    // The step just raised may have switched this copy off; a routine cannot run then.
    if (gameObject->activeInHierarchy())
        StartCoroutine(Empty_The_Jar());
    ++Event_Counter;
}

void AnimmationEventHandler::Call_Animation_Event_Index(int index) {
    if (index >= 0 && index < static_cast<int>(My_events.size()))
        My_events[static_cast<size_t>(index)].Invoke();
}

engine::Routine AnimmationEventHandler::Empty_The_Jar() {
    const int count = static_cast<int>(itemsInThejar.size());
    if (count <= Jar_Items_Kept)
        co_return;
    // With 8 items, 8 - 5 = 3, so items 0, 1 and 2 go out; an empty slot still costs its interval.
    for (int i = 0; i < count - Jar_Items_Kept; ++i) {
        if (engine::GameObject* item = itemsInThejar[static_cast<size_t>(i)])
            item->SetActive(false);
        co_await engine::wait_seconds(Jar_Item_Interval);
    }
}

void AnimmationEventHandler::VisitReferences(engine::ReferenceVisitor& v) {
    v.RequiredAll("itemsInThejar", itemsInThejar);
}

}  // namespace game
