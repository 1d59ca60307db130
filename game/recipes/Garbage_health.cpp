#include "game/recipes/Garbage_health.h"

#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace game {

Garbage_health::Garbage_health() {
    Expose("TakeDamage", &Garbage_health::TakeDamage);
}

void Garbage_health::Start() {
    renderer_ = GetComponent<engine::MeshRenderer>();
    if (renderer_)
        material_ = renderer_->material();
}

void Garbage_health::TakeDamage(float Damage) {
    Health_Dec_Event.Invoke();
    Health -= Damage;
    // A last hit bigger than what is left still clears the dirt, or it could never go.
    if (material_) {
        glm::vec4 c = material_->color();
        c.a = Health > 0.0f ? Health / 100.0f : 0.0f;
        material_->SetColor(c);
    }
    if (Health <= 0.0f && gameObject->activeSelf()) {
        Health_Zero_Event.Invoke();
        gameObject->SetActive(false);
    }
}

}  // namespace game
