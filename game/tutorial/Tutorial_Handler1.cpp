/*
 * Ends a tutorial part from the trigger or through the exposed method; both raise the event, but
 * only the trigger path also switches the object off.
 */
#include "game/tutorial/Tutorial_Handler1.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"

namespace game {

Tutorial_Handler1::Tutorial_Handler1() {
    Expose("Tutorial_Part_Completed", &Tutorial_Handler1::Tutorial_Part_Completed);
}

void Tutorial_Handler1::OnTriggerEnter(engine::Collider& other) {
    // The enabled check keeps a part already ended through the exposed method from ending again on
    // a later entry.
    if (!isActiveAndEnabled() || !other.gameObject->CompareTag("Player"))
        return;
    Tutorial_Part_Completed();
    gameObject->SetActive(false);
}

void Tutorial_Handler1::Tutorial_Part_Completed() {
    SubTutorial_Event_End.Invoke();
    SetEnabled(false);
}

}  // namespace game
