/*
 * Switches a kitchen over to one recipe and lights or dims its recipe screens. Start_New_Recipe
 * records the choice, turns on the matching recipe roots, then the HUD controls, and goes on to
 * the tutorial for the coffee alone. A missing recipe root or screen glow is logged and the loop
 * carries on, so one bad scene entry does not hold back the others.
 */
#include "game/recipes/Recipe_Manager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/interaction/GlowingMaterial_Setting_Cooking.h"
#include "game/tutorial/Tutorial_Refrences.h"
#include "game/ui/UI_Handler.h"

namespace game {

void Recipe_Manager::Start_New_Recipe(Recipe _This_Recipe) {
    _Current_Recipe = _This_Recipe;
    engine::Log("RECIPE: starting {}", RecipeName(_This_Recipe));
    // Every matching holder: a recipe may be split over several roots.
    for (const Recipe_Holder& holder : All_Recipies) {
        if (holder.Recipe_Type != _This_Recipe)
            continue;
        if (holder.Recipe_Obj)
            holder.Recipe_Obj->SetActive(true);
        else
            engine::LogError("RECIPE: a holder of {} has no recipe object",
                             RecipeName(_This_Recipe));
    }
    // The HUD and both of its controls may be absent; the recipe then starts without them and
    // nothing is logged.
    if (_UI_Handler) {
        if (_UI_Handler->JoyStick)
            _UI_Handler->JoyStick->SetActive(true);
        if (_UI_Handler->DragField)
            _UI_Handler->DragField->SetActive(true);
    }
    // Pizza_Fajita (5), for instance, leaves here with the stick and look area still on and the
    // tutorial root untouched.
    if (_This_Recipe != Recipe::Coffee)
        return;
    if (!_Tutorial_ref) {
        engine::Log("RECIPE: the coffee starts without its tutorial");
        return;
    }
    _Tutorial_ref->SetActive(true);
    // A new cook starts with the controls hidden until the tutorial shows them.
    if (Tutorial_Refrences* hints = Tutorial_Refrences::Instance())
        hints->Tutorial_Based_On_Index(-1.0f);
}

void Recipe_Manager::Make_LED_Screen_Glow(bool Activate) {
    for (engine::GameObject* screen : LED_Screens) {
        // A null entry and a screen without the component both end up as a null glow, so the
        // single check below covers both.
        auto* glow = screen ? screen->GetComponent<GlowingMaterial_Setting_Cooking>() : nullptr;
        if (!glow) {
            engine::LogError("RECIPE: an LED screen has no glow");
            continue;
        }
        if (Activate)
            glow->Add_Glowing();
        else
            glow->Remove_Glowing();
    }
}

void Recipe_Manager::VisitReferences(engine::ReferenceVisitor& v) {
    for (const Recipe_Holder& holder : All_Recipies)
        v.Required("All_Recipies.Recipe_Obj", holder.Recipe_Obj);
    // Optional, to match Start_New_Recipe, which runs without a tutorial or a HUD.
    v.Optional("_Tutorial_ref", _Tutorial_ref);
    v.RequiredAll("LED_Screens", LED_Screens);
    v.Optional("_UI_Handler", _UI_Handler);
}

}  // namespace game
