// OnBecome_Visible: raises `_event` once, the first frame a ray from `_RayStart_Target` along
// its forward direction (up to 100 units, trigger volumes included) meets a collider tagged
// "MainCam"; then it switches itself off. With OneTime false it never casts.
#pragma once

#include <cstdint>

#include "engine/EventList.h"
#include "engine/World.h"
#include "engine/physics/Physics.h"

namespace game {

class OnBecome_Visible final : public engine::Behaviour {
public:
    engine::EventList _event;
    engine::Transform* _RayStart_Target = nullptr;
    engine::RaycastHit _raycastHit;
    std::uint32_t _layerMask = engine::Physics::kDefaultRaycastLayers;
    bool OneTime = false;  // the watch is armed

    void Update() override;

    void VisitReferences(engine::ReferenceVisitor& v) override;
};

}  // namespace game
