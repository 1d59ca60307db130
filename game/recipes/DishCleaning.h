// DishCleaning: the plates of the washing-up, dirty, soaped and in the rack.
//
// Each call shows the next plate of its stage; the fourth plate in the rack ends the job.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/EventList.h"

namespace engine {
class GameObject;
}

namespace game {

class DishCleaning final : public engine::Behaviour {
public:
    static constexpr int kPlates = 4;

    std::vector<engine::GameObject*> Dirty_Plates;
    std::vector<engine::GameObject*> Soap_Plates;
    std::vector<engine::GameObject*> Rack_Plates;
    int Dirty_Plates_Counter = 0;
    int Soap_Plates_Counter = 0;
    int Rack_Plates_Counter = 0;
    engine::EventList Dish_CleaningFinished;

    DishCleaning();

    void Plate_Dirty_Pick();
    void Plate_Soap_Place();
    void Plate_Place_Rack();
};

}  // namespace game
