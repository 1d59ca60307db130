/*
 * Tests starting a recipe: the manager stores the chosen value, logs it, switches on the root
 * objects registered for it and shows the stick and look area on the HUD. The fixture begins with
 * those controls and the roots hidden, so whatever is found active was switched on by the call
 * under test. The last test covers the glow that the manager adds to the LED screens and takes
 * away again.
 */
#include "game/recipes/Recipe_Manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/interaction/GlowingMaterial_Setting_Cooking.h"
#include "game/ui/UI_Handler.h"

using namespace engine;
using namespace game;

namespace {

// A manager with a HUD whose stick and look area start hidden, and inactive recipe roots.
struct Kitchen {
    World world;
    LogCapture log{LogCapture::Quiet};
    Recipe_Manager* manager = GameObject::Create("Recipes")->AddComponent<Recipe_Manager>();
    UI_Handler* hud = GameObject::Create("Canvas")->AddComponent<UI_Handler>();

    Kitchen() {
        hud->JoyStick = Hidden("JoyStick");
        hud->DragField = Hidden("DragField");
        manager->_UI_Handler = hud;
    }
    static GameObject* Hidden(const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        return go;
    }
    // Registers a hidden root for a recipe. One recipe may have several holders, so calling this
    // twice with the same value is valid.
    GameObject* Holder(Recipe recipe, const std::string& name) {
        GameObject* root = Hidden(name);
        manager->All_Recipies.push_back({recipe, root});
        return root;
    }
    // Both objects have to be active; one of them alone does not count as shown.
    bool ControlsShown() const {
        return hud->JoyStick->activeSelf() && hud->DragField->activeSelf();
    }
};

TEST(Recipe_Manager, StartNewRecipeRemembersAndReportsIt) {
    // No holder and no tutorial object is set here, so storing and logging must work without
    // either.
    Kitchen k;
    k.manager->Start_New_Recipe(Recipe::Pizza_Fajita);
    EXPECT_EQ(k.manager->_Current_Recipe, Recipe::Pizza_Fajita);
    EXPECT_EQ(k.log.Count("RECIPE: starting Pizza_Fajita"), 1u);
}

TEST(Recipe_Manager, SwitchesOnEveryHolderOfTheStartedRecipe) {
    Kitchen k;
    // The two egg holders stand on either side of the pizza, so a search that stopped at the first
    // match would leave MoreEggs off.
    GameObject* first = k.Holder(Recipe::Scrambled_Egg, "Eggs");
    GameObject* pizza = k.Holder(Recipe::Pizza_Fajita, "Pizza");
    GameObject* second = k.Holder(Recipe::Scrambled_Egg, "MoreEggs");
    k.manager->Start_New_Recipe(Recipe::Scrambled_Egg);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    EXPECT_FALSE(pizza->activeSelf());
    EXPECT_TRUE(k.ControlsShown());
}

TEST(Recipe_Manager, ARecipeWithNoHolderStillShowsTheControls) {
    Kitchen k;
    GameObject* pizza = k.Holder(Recipe::Pizza_Fajita, "Pizza");
    // The controls must appear although no root matches, so showing them cannot depend on finding
    // a holder.
    k.manager->Start_New_Recipe(Recipe::Prawn_Soup);
    EXPECT_FALSE(pizza->activeSelf());
    EXPECT_TRUE(k.ControlsShown());
}

TEST(Recipe_Manager, OnlyTheCoffeeSwitchesTheTutorialOn) {
    // Americano_Coffee is the near miss: another coffee that must leave the tutorial off. A new
    // Kitchen for each pass keeps the first result from carrying over.
    for (Recipe recipe : {Recipe::Coffee, Recipe::Americano_Coffee}) {
        Kitchen k;
        k.manager->_Tutorial_ref = Kitchen::Hidden("Tutorial");
        k.manager->Start_New_Recipe(recipe);
        EXPECT_EQ(k.manager->_Tutorial_ref->activeSelf(), recipe == Recipe::Coffee)
            << RecipeName(recipe);
    }
}

TEST(Recipe_Manager, LedScreensGlowAndStopGlowing) {
    Kitchen k;
    auto glow = MakeMaterial("GlowShader", glm::vec4(1.0f));
    auto screenPaint = MakeMaterial("Screen", glm::vec4(0.2f));
    std::vector<MeshRenderer*> renderers;
    for (const char* name : {"LED_0", "LED_1"}) {
        GameObject* screen = GameObject::Create(name);
        auto* renderer = screen->AddComponent<MeshRenderer>();
        renderer->materials = {screenPaint};
        auto* setting = screen->AddComponent<GlowingMaterial_Setting_Cooking>();
        setting->_Glow = glow;
        // With the animation off, the material lists can be compared right after the call, without
        // running frames.
        setting->Use_Animation = false;
        setting->all_Renders = {renderer};
        k.manager->LED_Screens.push_back(screen);
        renderers.push_back(renderer);
    }
    k.manager->Make_LED_Screen_Glow(true);
    // The glow has to come after the screen's own paint. Shared pointers compare by address, so
    // this also demands the very same materials and not copies.
    for (MeshRenderer* r : renderers)
        EXPECT_EQ(r->materials, (std::vector<std::shared_ptr<Material>>{screenPaint, glow}));
    k.manager->Make_LED_Screen_Glow(false);
    for (MeshRenderer* r : renderers)
        EXPECT_EQ(r->materials, (std::vector<std::shared_ptr<Material>>{screenPaint}));
}

}  // namespace
