#include "game/recipes/Recipe_Manager.h"

#include "engine/Log.h"

namespace game {

void Recipe_Manager::Start_New_Recipe(Recipe _This_Recipe) {
    _Current_Recipe = _This_Recipe;
    engine::Log("RECIPE: starting {}", RecipeName(_This_Recipe));
}

}  // namespace game
