/*
 * Drives the coffee recipe from kettle to delivery window as a chain of steps, bound by name in
 * the constructor so they can be called from outside. Start readies the hub and either opens the
 * first step or shows the tutorial's instructions. Steps then pass control by enabling the next
 * item or target. Several steps serve more than one moment of the recipe, and counters pick the
 * case, so call order matters. A step generally stops at the first helper that returns false,
 * before its counter moves on.
 */
#include "game/recipes/Coffee_Recipie.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Transform.h"
#include "engine/controllers/ThirdPersonCamera.h"
#include "game/core/PrefKeys.h"
#include "game/interaction/GameManager.h"
#include "game/interaction/Item_Manager.h"
#include "game/interaction/Pick_Drop_CustomAnimator.h"
#include "game/interaction/Utensils_Refrences.h"
#include "game/recipes/Timer_Scripts.h"
#include "game/tutorial/CoffeeRecipe_Tutorial.h"
#include "game/tutorial/Tutorial_Refrences.h"

namespace game {

namespace {

// The camera stands higher over the coffee, so the counter reads from the start spot.
constexpr float kCameraHeight = 2.3f;
// Shorter than the 7.0 second wait in Brewing_Routine, which starts together with the timer; a
// longer brew needs that wait raised too.
constexpr float kBrewSeconds = 5.0f;

}  // namespace

// Delegates with default texts, so the step bindings are set up in one constructor only.
Coffee_Recipie::Coffee_Recipie() : Coffee_Recipie(Coffee_Texts{}) {}

Coffee_Recipie::Coffee_Recipie(Coffee_Texts texts)
    : Recipe_Script(Help_Layer::Shown, ""), texts_(std::move(texts)) {
    // Equals the Show calls of one full run: 1 at the start, 1 at the kettle's second pick, 2 at
    // its placements, 4 after the pours, 2 around the brew and 1 for delivery. Adding or dropping
    // an objective changes this number.
    Objective_Count = 11;
    Expose("Step_00_InitializeLevel", &Coffee_Recipie::Step_00_InitializeLevel);
    Expose("C_00_Kettle_Picked", &Coffee_Recipie::C_00_Kettle_Picked);
    Expose("C_01_Kettle_Placed_On_Coffee_Machine",
           &Coffee_Recipie::C_01_Kettle_Placed_On_Coffee_Machine);
    Expose("C_02_Picked_Coffee_Powder", &Coffee_Recipie::C_02_Picked_Coffee_Powder);
    Expose("C_03_Interact_With_Coffee_Powder_Effect",
           &Coffee_Recipie::C_03_Interact_With_Coffee_Powder_Effect);
    Expose("C_05_Done_Pouring_Coffee", &Coffee_Recipie::C_05_Done_Pouring_Coffee);
    Expose("C_06_Picked_Sugar", &Coffee_Recipie::C_06_Picked_Sugar);
    Expose("C_07_Picked_Milk", &Coffee_Recipie::C_07_Picked_Milk);
    Expose("C_08_Coffee_maker_Turned_ON", &Coffee_Recipie::C_08_Coffee_maker_Turned_ON);
    Expose("C_0901_Coffee_Pouring_Start", &Coffee_Recipie::C_0901_Coffee_Pouring_Start);
    Expose("C_09_Coffee_Pouring_Effect", &Coffee_Recipie::C_09_Coffee_Pouring_Effect);
    Expose("C_Particle_Effect_Activater", &Coffee_Recipie::C_Particle_Effect_Activater);
    Expose("C_91_Prepared_Coffee_Picked", &Coffee_Recipie::C_91_Prepared_Coffee_Picked);
    Expose("C_10_Place_Delivery", &Coffee_Recipie::C_10_Place_Delivery);
}

// Without a start position nothing is applied, the camera height included. With one, player and
// camera are handled separately, so either may be absent.
void Coffee_Recipie::OnEnable() {
    if (!PlayerStartPosition)
        return;
    if (thirdPeron)
        thirdPeron->transform()->SetPositionAndRotation(PlayerStartPosition->position(),
                                                        PlayerStartPosition->rotation());
    if (auto* camera =
            thirdPersonCam ? thirdPersonCam->GetComponent<engine::ThirdPersonCamera>() : nullptr)
        camera->height = kCameraHeight;
}

void Coffee_Recipie::Start() {
    GameManager* hub = GameManager::Instance();
    if (!hub)
        return;
    // Comes before the reference checks, so the help is on even when one of them ends Start early.
    hub->Activate_Seeing_Help(true);
    if (!_Utensils_Refrences) {
        Missing("_Utensils_Refrences");
        return;
    }
    _Utensils_Refrences->_All_Utensils.Update_State_of_Utensils();
    auto* hand = GetComponentInParent<Item_Manager>();
    if (!hand) {
        Missing("an Item_Manager on the recipe object");
        return;
    }
    // The hub gets this recipe's item manager before Begin, which may open the first step at once.
    hub->_Item_Manager = hand;
    Begin();
    hub->Request_Ads_AtStart();
}

// The preference defaults to 0, so a fresh profile takes the tutorial branch. That branch only
// shows the instructions; Step_00_InitializeLevel is not run from here and has to be called
// through its bound name.
void Coffee_Recipie::Begin() {
    if (engine::PlayerPrefs::GetInt(PrefKeys::Tutorial_Recipe_Actiavtion_Pref, 0) == 1) {
        Step_00_InitializeLevel();
        return;
    }
    if (!_CoffeeRecipe_Tutorial) {
        Missing("_CoffeeRecipe_Tutorial");
        return;
    }
    StartCoroutine(Instruction_Screen());
}

engine::Routine Coffee_Recipie::Instruction_Screen() {
    // After this frame's HUD reset, which would show the play panels again.
    co_await engine::end_of_frame();
    // Tested again because the routine resumes later than the check in Begin.
    if (_CoffeeRecipe_Tutorial)
        _CoffeeRecipe_Tutorial->Tutorial_Based_On_Index(-2.0f);
}

// Takes a pointer to the tutorial method, so each step can notify the tutorial in one line and the
// recipe still runs when there is none. Most steps call it first, so the tutorial is told even if
// the step then stops.
void Coffee_Recipie::Tutor(void (CoffeeRecipe_Tutorial::*call)()) {
    if (_CoffeeRecipe_Tutorial)
        (_CoffeeRecipe_Tutorial->*call)();
}

void Coffee_Recipie::Step_00_InitializeLevel() {
    if (!Show("Pick the kettle & place it in the coffee machine. (follow footsteps)") ||
        !On(Coffee_Kettle))
        return;
    // Everything but the kettle loses its collider, which keeps the order of the recipe; later
    // steps enable these items one by one.
    for (engine::GameObject* later : {Sugar, Milk, Coffee_Powder, Coffee_Maching, Cup})
        if (!Collider_Off(later))
            return;
    if (Switch_On(Foot_Steps_Start))
        Switch_Off(Foot_Steps_End);
}

// --- the kettle: into the machine, then over the cup

void Coffee_Recipie::C_00_Kettle_Picked() {
    // The counter tells the two picks apart: 0 is the empty kettle bound for the machine, 1 the
    // brewed coffee bound for the cup. At 2 further picks are ignored. It rises only at the end of
    // a branch, so a stopped step can be tried again.
    if (Kettle_Picked_Counter == 0) {
        Tutor(&CoffeeRecipe_Tutorial::Interacted_With_item);
        if (!Switch_Off(Foot_Steps_Start) || !Switch_On(Dummy_Coffee_Place_Effect) ||
            !On(Dummy_Coffee_Place_Effect))
            return;
        Kettle_Picked_Counter = 1;
    } else if (Kettle_Picked_Counter == 1) {
        Tutor(&CoffeeRecipe_Tutorial::Interacted_With_item);
        if (!Show("Pour the coffee into the cup") ||
            !Switch_On(Dummy_Prepared_Coffee_Pour_Effect) ||
            !Glow_On(Dummy_Prepared_Coffee_Pour_Effect))
            return;
        Kettle_Picked_Counter = 2;
    }
}

void Coffee_Recipie::C_01_Kettle_Placed_On_Coffee_Machine() {
    // Paired with Kettle_Picked_Counter but counted on its own: the first placement docks the
    // kettle and frees the powder, the second starts the pour into the cup.
    if (Kettle_Placed_Counter == 0) {
        if (!Show("Pick coffee powder & Put it in the coffee maker") ||
            !Glow_Off(Dummy_Coffee_Place_Effect) || !Switch_Off(Dummy_Coffee_Place_Effect) ||
            !On(Coffee_Powder))
            return;
        if (!Coffee_Kettle || !Coffee_kettle_Parent) {
            Missing("Coffee_Kettle or Coffee_kettle_Parent");
            return;
        }
        // From here the kettle hangs under the machine's parent object rather than where it was
        // picked up.
        Coffee_Kettle->transform()->SetParent(Coffee_kettle_Parent->transform(), true);
        Kettle_Placed_Counter = 1;
        Tutor(&CoffeeRecipe_Tutorial::Interacted_With_item);
    } else if (Kettle_Placed_Counter == 1) {
        Tutor(&CoffeeRecipe_Tutorial::Just_Wait_For_Event_Completion);
        // The real kettle is hidden while the pouring copy plays; the last row of
        // C_05_Done_Pouring_Coffee brings it back.
        if (!Show(texts_.Pour_Coffee_Into_Cup) || !Glow_Off(Dummy_Prepared_Coffee_Pour_Effect) ||
            !Switch_Off(Dummy_Prepared_Coffee_Pour_Effect) || !Switch_Off(Coffee_Kettle) ||
            !Switch_On(Actual_Prepared_Coffee_Pour_Effect))
            return;
        Kettle_Placed_Counter = 2;
    }
}

// --- powder, sugar and milk through the one opening

void Coffee_Recipie::Offer_Opening() {
    // Powder, sugar and milk share this target. Which of them is being poured is decided later by
    // Interaction_Counter, not by the pick.
    if (Switch_On(Dummy_Ingredients_Pouring_Effect) &&
        Collider_On(Dummy_Ingredients_Pouring_Effect))
        Glow_On(Dummy_Ingredients_Pouring_Effect);
}

void Coffee_Recipie::C_02_Picked_Coffee_Powder() {
    Tutor(&CoffeeRecipe_Tutorial::Interacted_With_item);
    Offer_Opening();
}

void Coffee_Recipie::C_06_Picked_Sugar() {
    Tutor(&CoffeeRecipe_Tutorial::Interacted_With_item);
    Offer_Opening();
}

void Coffee_Recipie::C_07_Picked_Milk() {
    Tutor(&CoffeeRecipe_Tutorial::Interacted_With_item);
    Offer_Opening();
}

void Coffee_Recipie::C_03_Interact_With_Coffee_Powder_Effect() {
    Tutor(&CoffeeRecipe_Tutorial::Just_Wait_For_Event_Completion);
    if (Interaction_Counter < 0 || Interaction_Counter > 2)
        return;
    // Both arrays follow the pouring order, and Interaction_Counter indexes them together. The
    // order must match the first three rows of the table in C_05_Done_Pouring_Coffee.
    engine::GameObject* poured[] = {Coffee_Powder, Sugar, Milk};
    engine::GameObject* shown[] = {dummy_Coffee_Container, dummy_Sugar_Container,
                                   dummy_Milk_Container};
    if (!Switch_Off(poured[Interaction_Counter]) || !Switch_On(Actual_ingredients_Poruing_Effect))
        return;
    // Leaves just the current ingredient visible in the container. With the counter at 1, powder
    // goes off, sugar on and milk off.
    for (int k = 0; k < 3; ++k)
        if (!(k == Interaction_Counter ? Switch_On(shown[k]) : Switch_Off(shown[k])))
            return;
    ++Interaction_Counter;
}

// Ends all four pours. Each row holds the next objective, the item to put back, the pouring copy
// to hide and the item to enable. For example, at 2 the milk returns, the ingredient copy goes off
// and the coffee machine becomes usable; at 3 the kettle returns and the cup is next.
void Coffee_Recipie::C_05_Done_Pouring_Coffee() {
    Tutor(&CoffeeRecipe_Tutorial::Interacted_With_item);
    struct Pour {
        // Points into texts_, so building the table on each call copies no strings.
        const std::string* objective;
        engine::GameObject* returned;
        engine::GameObject* copy;
        engine::GameObject* next;
    };
    const Pour table[] = {
        {&texts_.After_Powder, Coffee_Powder, Actual_ingredients_Poruing_Effect, Sugar},
        {&texts_.After_Sugar, Sugar, Actual_ingredients_Poruing_Effect, Milk},
        {&texts_.After_Milk, Milk, Actual_ingredients_Poruing_Effect, Coffee_Maching},
        {&texts_.After_Kettle, Coffee_Kettle, Actual_Prepared_Coffee_Pour_Effect, Cup},
    };
    if (Pouring_Counter < 0 || Pouring_Counter > 3)
        return;
    const Pour& row = table[Pouring_Counter];
    if (!Show(*row.objective) || !Return_For_Good(row.returned) || !Switch_Off(row.copy) ||
        !On(row.next))
        return;
    ++Pouring_Counter;
}

// --- the brew

void Coffee_Recipie::C_08_Coffee_maker_Turned_ON() {
    Tutor(&CoffeeRecipe_Tutorial::Just_Wait_For_Event_Completion);
    // With its collider off, the machine can't be used through it again while the routine runs.
    if (Switch_On(Coffee_Preperation_Effect) && Collider_Off(Coffee_Maching))
        StartCoroutine(Brewing_Routine());
}

engine::Routine Coffee_Recipie::Brewing_Routine() {
    co_await engine::wait_seconds(0.5);
    if (!Show(texts_.Brewing))
        co_return;
    // Nothing is bound to the timer: it completes (with its sound) before the wait ends.
    if (Timer_Scripts* timer = Cooking_Timer())
        timer->Start_timer(kBrewSeconds);
    // Counted from the timer's start, so the kettle comes back 7.5 seconds after switch-on, about
    // 2 seconds after a 5 second timer runs out. A missing timer doesn't hold up the brew.
    co_await engine::wait_seconds(7.0);
    // Enabling the kettle opens its second pick, for which Kettle_Picked_Counter already stands at
    // 1.
    if (!Switch_Off(Coffee_Preperation_Effect) || !On(Coffee_Kettle) || !Show(texts_.Brewed))
        co_return;
    Tutor(&CoffeeRecipe_Tutorial::Interacted_With_item);
}

// --- the pour into the cup

void Coffee_Recipie::C_0901_Coffee_Pouring_Start() {}

void Coffee_Recipie::C_09_Coffee_Pouring_Effect() {
    if (!Switch_On(Cup_Filling_Effect) || !Cup_Filling_Particle_Effect) {
        Missing("Cup_Filling_Particle_Effect");
        return;
    }
    // Uses the flag before flipping it, so successive calls alternate between showing and hiding
    // the particles.
    Cup_Filling_Particle_Effect->SetActive(Is_Activate);
    Is_Activate = !Is_Activate;
}

void Coffee_Recipie::C_Particle_Effect_Activater() {
    // An empty list, or a counter past the last entry, makes the call do nothing.
    if (Effect_Counter < 0 || Effect_Counter >= static_cast<int>(All_Effects.size()))
        return;
    IS_true = !IS_true;
    if (!All_Effects[static_cast<size_t>(Effect_Counter)]) {
        Missing("an entry of All_Effects");
        return;
    }
    All_Effects[static_cast<size_t>(Effect_Counter)]->SetActive(IS_true);
    // Each effect takes two calls, one to show it and one to hide it; only the hiding call moves
    // on to the next entry.
    if (!IS_true)
        ++Effect_Counter;
}

// --- delivery

void Coffee_Recipie::C_91_Prepared_Coffee_Picked() {
    Tutor(&CoffeeRecipe_Tutorial::Take_For_Delivery);
    if (!Show("Deliver the coffee on the delivery window") || !Ready_Delivery() ||
        !Switch_On(Foot_Steps_End))
        return;
    // Reached only once the delivery is ready and the end footsteps are shown.
    if (TutorialHand)
        TutorialHand->SetActive(false);
}

void Coffee_Recipie::C_10_Place_Delivery() {
    Tutor(&CoffeeRecipe_Tutorial::Just_Wait_For_Event_Completion);
    if (!Place_Delivery(Cup))
        return;
    // The preferences are written only after a successful delivery with the recipe tutorial
    // running, so an ordinary coffee leaves them untouched.
    if (!_CoffeeRecipe_Tutorial || !Tutorial_Refrences::Recipe_Tutorial_Runs())
        return;
    // Taught once: the next coffee starts at its first step.
    engine::PlayerPrefs::SetInt(Tutorial_Refrences::Is_Recipe_TutorialCompleted_Once,
                                Tutorial_Refrences::Yes);
    engine::PlayerPrefs::SetInt(Tutorial_Refrences::Is_UI_TutorialCompleted_Once,
                                Tutorial_Refrences::Yes);
    if (Tutorial_Refrences* hints = Tutorial_Refrences::Instance())
        if (hints->Skip_Tutorial_Button)
            hints->Skip_Tutorial_Button->SetActive(false);
}

// The optional references used in this recipe are tested for null before use, so a scene may leave
// them unset; the steps rely on the required ones.
void Coffee_Recipie::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("_Utensils_Refrences", _Utensils_Refrences);
    v.Required("Delivery_Taker_Obj", Delivery_Taker_Obj);
    v.Optional("thirdPeron", thirdPeron);
    v.Optional("thirdPersonCam", thirdPersonCam);
    v.Optional("PlayerStartPosition", PlayerStartPosition);
    v.Optional("Char_Pos", Char_Pos);
    v.Required("Coffee_Kettle", Coffee_Kettle);
    v.Required("Coffee_Powder", Coffee_Powder);
    v.Required("Sugar", Sugar);
    v.Required("Milk", Milk);
    v.Required("Cup", Cup);
    v.Required("Coffee_Maching", Coffee_Maching);
    v.Required("Coffee_kettle_Parent", Coffee_kettle_Parent);
    v.Required("Dummy_Coffee_Place_Effect", Dummy_Coffee_Place_Effect);
    v.Required("Dummy_Ingredients_Pouring_Effect", Dummy_Ingredients_Pouring_Effect);
    v.Required("Dummy_Prepared_Coffee_Pour_Effect", Dummy_Prepared_Coffee_Pour_Effect);
    v.Required("Actual_ingredients_Poruing_Effect", Actual_ingredients_Poruing_Effect);
    v.Required("Actual_Prepared_Coffee_Pour_Effect", Actual_Prepared_Coffee_Pour_Effect);
    v.Required("dummy_Coffee_Container", dummy_Coffee_Container);
    v.Required("dummy_Sugar_Container", dummy_Sugar_Container);
    v.Required("dummy_Milk_Container", dummy_Milk_Container);
    v.Required("Coffee_Preperation_Effect", Coffee_Preperation_Effect);
    v.Required("Cup_Filling_Effect", Cup_Filling_Effect);
    v.Required("Cup_Filling_Particle_Effect", Cup_Filling_Particle_Effect);
    v.RequiredAll("All_Effects", All_Effects);
    v.Required("Foot_Steps_Start", Foot_Steps_Start);
    v.Required("Foot_Steps_End", Foot_Steps_End);
    v.Optional("TutorialHand", TutorialHand);
    v.Optional("_CoffeeRecipe_Tutorial", _CoffeeRecipe_Tutorial);
}

}  // namespace game
