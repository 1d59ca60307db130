// Garbage_health: dirt that fades with each wipe and is gone when its health runs out.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/EventList.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace game {

class Garbage_health final : public engine::Behaviour {
public:
    float Health = 100.0f;
    engine::EventList Health_Zero_Event;
    engine::EventList Health_Dec_Event;

    Garbage_health();

    void Start() override;
    void TakeDamage(float Damage);

private:
    engine::MeshRenderer* renderer_ = nullptr;
    std::shared_ptr<engine::Material> material_;  // this object's own copy
};

}  // namespace game
