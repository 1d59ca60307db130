#include "game/recipes/Recipe_Manager.h"

#include "engine/Log.h"

namespace game {

void Recipe_Manager::Start_New_Recipe(Recipe _This_Recipe) {
    _Current_Recipe = _This_Recipe;
    engine::Log("RECIPE: starting {}", RecipeName(_This_Recipe));
}

void Recipe_Manager::Make_LED_Screen_Glow(bool /*Activate*/) {}

void Recipe_Manager::VisitReferences(engine::ReferenceVisitor& /*v*/) {}

}  // namespace game
