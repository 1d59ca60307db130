/*
 * Lights a kitchen object by appending a glow material to its mesh renderers, optionally with a
 * marker and a bobbing animator. The glow and the marker template are read from the registered
 * hub's camera, at start or on the first add that lacks them. Removing works with the same glow
 * material, so it has to be fetched before anything can be taken off.
 */
#include "game/interaction/GlowingMaterial_Setting_Cooking.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "game/interaction/GameManager.h"
#include "game/interaction/GlowingMaterial_Setting_WW.h"
#include "game/interaction/OutlineAnimation.h"

namespace game {

GlowingMaterial_Setting_Cooking::GlowingMaterial_Setting_Cooking() {
    Expose("Add_Glowing", &GlowingMaterial_Setting_Cooking::Add_Glowing);
    Expose("Remove_Glowing", &GlowingMaterial_Setting_Cooking::Remove_Glowing);
    Expose("script_Correction", &GlowingMaterial_Setting_Cooking::script_Correction);
}

void GlowingMaterial_Setting_Cooking::Start() {
    Fetch_From_Hub();
}

void GlowingMaterial_Setting_Cooking::Fetch_From_Hub() {
    // Reads the registered reference directly, because GameManager::Instance() would search for a
    // hub or even create one.
    GameManager* hub = GameManager::_GameManager_Instance.get();
    if (!hub || !hub->Main_Camera)
        return;
    if (auto* pulse = hub->Main_Camera->GetComponent<OutlineAnimation>()) {
        _Glow = pulse->GlowMaterial;
        Map_Indicator_Instance = pulse->Map_Item_Indicator;
    }
}

void GlowingMaterial_Setting_Cooking::Add_Glowing() {
    // A step may light an object before its Start ran.
    if (!_Glow)
        Fetch_From_Hub();
    if (!_Glow)
        return;

    if (UseIndicator) {
        // The marker needs a first renderer as its parent and a non-empty template. If either is
        // missing or the copy fails, that is logged and the method still goes on to the glow.
        engine::MeshRenderer* host = all_Renders.empty() ? nullptr : all_Renders.front();
        engine::GameObject* marker =
            host && !Map_Indicator_Instance.empty()
                ? engine::Instantiate(Map_Indicator_Instance, host->transform)
                : nullptr;
        if (marker) {
            marker->name = Marker_Name;
            marker->transform()->SetLocalPosition(glm::vec3(0.0f));
            // glm::quat takes w first, so 1, 0, 0, 0 means no rotation and the marker sits exactly
            // on its parent's pose.
            marker->transform()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            marker->transform()->SetSiblingIndex(0);
            Map_Indicator_Instance_01 = marker;
        } else {
            engine::Log("GLOW: no marker placed on '{}'", name());
        }
    }

    if (all_Renders.empty())
        return;
    // Comes before the lit check, so a repeated add switches the animator on again even though no
    // second glow is appended.
    if (Use_Animation)
        if (auto* bob = GetComponent<engine::Animator>())
            bob->SetEnabled(true);

    for (engine::MeshRenderer* renderer : all_Renders) {
        if (!renderer)
            continue;
        // Already lit: the whole object is, so later renderers are left alone.
        if (renderer->HasMaterialNamed(Glow_Material_Name))
            return;
        renderer->materials.push_back(_Glow);
    }
}

void GlowingMaterial_Setting_Cooking::Remove_Glowing() {
    if (!_Glow || all_Renders.empty())
        return;
    if (Use_Animation) {
        // The bob moves the first child; put it back where the animation found it.
        if (transform->childCount() > 0) {
            // Assumes the child rests at zero position, no rotation and unit scale; one authored
            // with another pose would end up at these values.
            engine::Transform* child = transform->GetChild(0);
            child->SetLocalPosition(glm::vec3(0.0f));
            child->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            child->SetLocalScale(glm::vec3(1.0f));
        }
        if (auto* bob = GetComponent<engine::Animator>())
            bob->SetEnabled(false);
    }
    for (engine::MeshRenderer* renderer : all_Renders)
        if (renderer)
            renderer->RemoveMaterial(_Glow);
}

void GlowingMaterial_Setting_Cooking::Update_Material(
    engine::Renderer* _renderer, int Material_Index,
    std::shared_ptr<engine::Material> New_Material) {
    // Valid indices run from 0 to size - 1: a list of three accepts 0 to 2, while -1 or 3 is
    // logged and changes nothing.
    if (!_renderer || Material_Index < 0 ||
        Material_Index >= static_cast<int>(_renderer->materials.size())) {
        engine::Log("GLOW: no material {} to replace on '{}'", Material_Index, name());
        return;
    }
    _renderer->materials[static_cast<size_t>(Material_Index)] = std::move(New_Material);
}

void GlowingMaterial_Setting_Cooking::script_Correction() {
    // Each call adds another component beside this one, which stays. Only the renderer list is
    // carried over, not the glow or the marker settings.
    auto* story = gameObject->AddComponent<GlowingMaterial_Setting_WW>();
    story->all_Renders = all_Renders;
}

void GlowingMaterial_Setting_Cooking::VisitReferences(engine::ReferenceVisitor& v) {
    v.RequiredAll("all_Renders", all_Renders);
}

}  // namespace game
