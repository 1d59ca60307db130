// Collider_TriggerEvent: puts a mini-map marker on a trigger volume's object.
//
// Each time it is switched on it takes the marker template from the pulse component on the
// hub's camera and, with UseIndicator, places a new copy under this object. Entering the
// volume does nothing; Trigger_Action_Event stays for content.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/EventList.h"

namespace engine {
class GameObject;
}

namespace game {

class Collider_TriggerEvent final : public engine::Behaviour {
public:
    bool UseIndicator = false;
    engine::EventList Trigger_Action_Event;                   // never raised
    std::string Map_Indicator_Instance;                       // marker template name
    engine::GameObject* Map_Indicator_Instance_01 = nullptr;  // the last marker placed

    // Reads the marker template and, with UseIndicator, places a marker at this object.
    void OnEnable() override;
};

}  // namespace game
