/*
 * Places a map marker under its own object on each switch-on, using the template name held by the
 * pulse component on the hub's camera. Without that hub, camera or component, the name already
 * stored in the field is used instead.
 */
#include "game/interaction/Collider_TriggerEvent.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "game/interaction/GameManager.h"
#include "game/interaction/OutlineAnimation.h"

namespace game {

void Collider_TriggerEvent::OnEnable() {
    GameManager* hub = GameManager::_GameManager_Instance.get();
    if (hub && hub->Main_Camera)
        if (auto* pulse = hub->Main_Camera->GetComponent<OutlineAnimation>())
            Map_Indicator_Instance = pulse->Map_Item_Indicator;
    if (!UseIndicator || Map_Indicator_Instance.empty())
        return;
    if (engine::GameObject* marker = engine::Instantiate(Map_Indicator_Instance, transform)) {
        marker->transform()->SetLocalPosition(glm::vec3(0.0f));
        Map_Indicator_Instance_01 = marker;
    }
}

}  // namespace game
