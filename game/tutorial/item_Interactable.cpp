/*
 * Plays My_events one entry per call, with Event_Counter as the index of the next entry.
 */
#include "game/tutorial/item_Interactable.h"

#include "engine/GameObject.h"
#include "game/interaction/GlowingMaterial_Setting_Cooking.h"

namespace game {

item_Interactable::item_Interactable() {
    Expose("Call_Item_Event", &item_Interactable::Call_Item_Event);
}

void item_Interactable::OnEnable() {
    Event_Counter = 0;
}

void item_Interactable::Call_Item_Event() {
    // With two entries, calls raise 0, then 1, and the counter rests at 2, where further calls
    // only remove the glow.
    if (Event_Counter >= 0 && Event_Counter < static_cast<int>(My_events.size())) {
        My_events[static_cast<size_t>(Event_Counter)].Invoke();
        ++Event_Counter;
    }
    if (auto* glow = GetComponent<GlowingMaterial_Setting_Cooking>())
        glow->Remove_Glowing();
}

}  // namespace game
