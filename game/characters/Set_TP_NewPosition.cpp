/*
 * Exposes a single call that moves the object and can then raise an event.
 */
#include "game/characters/Set_TP_NewPosition.h"

#include "engine/Transform.h"

namespace game {

Set_TP_NewPosition::Set_TP_NewPosition() {
    Expose("Update_Traget_Transform", &Set_TP_NewPosition::Update_Traget_Transform);
}

void Set_TP_NewPosition::Update_Traget_Transform() {
    if (_Object && Target_Trans)
        _Object->SetPositionAndRotation(Target_Trans->position(), Target_Trans->rotation());
    // Comes after the move, so listeners find the object in its new place.
    if (CanInvokeEvent)
        Action_Event.Invoke();
}

void Set_TP_NewPosition::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("_Object", _Object);
    v.Required("Target_Trans", Target_Trans);
}

}  // namespace game
