/*
 * Publishes its object as the shared joint object on the first enable in its own level; later
 * enables do nothing.
 */
#include "game/interaction/Dragable_Behaviour.h"

#include "engine/GameObject.h"
#include "game/core/StaticVariables_Cooking.h"

namespace game {

void Dragable_Behaviour::OnEnable() {
    if (!OneTime || UseInWhichLevel != StaticVariables_Cooking::Level_ID)
        return;
    gameObject->SetActive(true);
    OneTime = false;
    StaticVariables_Cooking::Current_Joint_Object = gameObject;
}

}  // namespace game
