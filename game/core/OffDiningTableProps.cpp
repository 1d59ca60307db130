/*
 * Sets a list of objects active or inactive together, either by a direct ChangeState call or when
 * the player enters the trigger; null entries are skipped.
 */
#include "game/core/OffDiningTableProps.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"

namespace game {

void OffDiningTableProps::ChangeState(bool state) {
    for (engine::GameObject* go : Objects)
        if (go)
            go->SetActive(state);
}

void OffDiningTableProps::OnTriggerEnter(engine::Collider& other) {
    if (other.CompareTag("Player"))
        ChangeState(openDiningEnvi);
}

void OffDiningTableProps::VisitReferences(engine::ReferenceVisitor& v) {
    v.RequiredAll("Objects", Objects);
}

}  // namespace game
