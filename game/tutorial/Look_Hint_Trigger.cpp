/*
 * Compares, every frame, the object the hub reports as hit with the one the follow hint marks, and
 * tells the coffee tutorial for as long as they match.
 */
#include "game/tutorial/Look_Hint_Trigger.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/interaction/GameManager.h"
#include "game/interaction/Hand_Follow_3D_Target.h"
#include "game/tutorial/CoffeeRecipe_Tutorial.h"

namespace game {

void Look_Hint_Trigger::Update() {
    // Asking activeInHierarchy means that a hint hidden through one of its parents also counts as
    // hidden.
    if (!_Follow || !_CoffeeRecipe_Tutorial || !_Follow->gameObject->activeInHierarchy() ||
        !_Follow->WorldObject)
        return;
    GameManager* hub = GameManager::Instance();
    if (hub && hub->Current_Hit_Item == _Follow->WorldObject->gameObject)
        _CoffeeRecipe_Tutorial->Look_For_new_item();
}

void Look_Hint_Trigger::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("_Follow", _Follow);
    v.Required("_CoffeeRecipe_Tutorial", _CoffeeRecipe_Tutorial);
}

}  // namespace game
