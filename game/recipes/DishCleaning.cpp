/*
 * Moves the washing-up on one plate at a time, as calls by name reveal the next dirty, soaped or
 * racked plate. The three stages keep separate lists and counters and do not check one another, so
 * the caller sets the order. Filling the rack fires the finish event.
 */
#include "game/recipes/DishCleaning.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/BoxCollider.h"
#include "game/interaction/GlowingMaterial_Setting_Cooking.h"

namespace game {

DishCleaning::DishCleaning() {
    Expose("Plate_Dirty_Pick", &DishCleaning::Plate_Dirty_Pick);
    Expose("Plate_Soap_Place", &DishCleaning::Plate_Soap_Place);
    Expose("Plate_Place_Rack", &DishCleaning::Plate_Place_Rack);
}

void DishCleaning::Plate_Dirty_Pick() {
    // Counted before it is used, so the first call offers plate 1, and plate 0 has to be ready
    // from the start.
    ++Dirty_Plates_Counter;
    if (Dirty_Plates_Counter >= static_cast<int>(Dirty_Plates.size()))
        return;
    engine::GameObject* plate = Dirty_Plates[Dirty_Plates_Counter];
    if (!plate)
        return;
    plate->SetActive(true);
    if (auto* glow = plate->GetComponent<GlowingMaterial_Setting_Cooking>())
        glow->Add_Glowing();
    if (auto* box = plate->GetComponent<engine::BoxCollider>())
        box->SetEnabled(true);
}

void DishCleaning::Plate_Soap_Place() {
    // A call past the list would index beyond it: it is only counted.
    if (Soap_Plates_Counter >= 0 && Soap_Plates_Counter < static_cast<int>(Soap_Plates.size()) &&
        Soap_Plates[Soap_Plates_Counter])
        Soap_Plates[Soap_Plates_Counter]->SetActive(true);
    else
        engine::Log("DishCleaning: no soap plate {}", Soap_Plates_Counter);
    ++Soap_Plates_Counter;
}

void DishCleaning::Plate_Place_Rack() {
    if (Rack_Plates_Counter >= static_cast<int>(Rack_Plates.size()))
        return;
    if (Rack_Plates[Rack_Plates_Counter])
        Rack_Plates[Rack_Plates_Counter]->SetActive(true);
    ++Rack_Plates_Counter;
    // An empty entry counts too. The exact match fires the event on the fourth call and not on
    // later ones.
    if (Rack_Plates_Counter == kPlates)
        Dish_CleaningFinished.Invoke();
}

}  // namespace game
