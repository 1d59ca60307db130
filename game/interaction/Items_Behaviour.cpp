#include "game/interaction/Items_Behaviour.h"

#include "engine/GameObject.h"
#include "game/interaction/GlowingMaterial_Setting_Cooking.h"

namespace game {

Items_Behaviour::Items_Behaviour() {
    Expose("ExecuteEvent", &Items_Behaviour::ExecuteEvent);
}

void Items_Behaviour::ExecuteEvent() {
    Item_Action_Event.Invoke();
    // After the event: a listener lighting the next item must not have its glow taken here.
    if (auto* glow = GetComponent<GlowingMaterial_Setting_Cooking>())
        glow->Remove_Glowing();
}

}  // namespace game
