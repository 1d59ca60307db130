/*
 * Puts one shared glow material on a list of renderers and takes it off again, with an optional
 * marker object under the first renderer. Awake fetches the material and the marker's template
 * name, and Add_Glowing does nothing but log while there is no material. The removal of markers
 * outlives Remove_Glowing: it runs on in a coroutine that finds them by name.
 */
#include "game/interaction/GlowingMaterial_Setting_WW.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/referenceManager.h"
#include "game/interaction/OutlineAnimation.h"

namespace game {

void GlowingMaterial_Setting_WW::Awake() {
    referenceManager* refs = referenceManager::Instance();
    // Without a manager or camera the fields keep the values they already had.
    if (!refs || !refs->thirdPersonCam)
        return;
    _outAnim = refs->thirdPersonCam->GetComponent<OutlineAnimation>();
    if (_outAnim) {
        _Glow = _outAnim->GlowMaterial;
        Map_Indicator_Instance = _outAnim->Map_Item_Indicator;
    }
}

void GlowingMaterial_Setting_WW::Add_Glowing() {
    if (!_Glow) {
        engine::Log("GLOW: no glow material for '{}'", name());
        return;
    }
    // An empty list or a null first entry means no marker; other renderers still get their glow.
    engine::MeshRenderer* host = all_Renders.empty() ? nullptr : all_Renders.front();
    if (UseIndicator && host && !Map_Indicator_Instance.empty()) {
        if (engine::GameObject* marker =
                engine::Instantiate(Map_Indicator_Instance, host->transform)) {
            // Remove_Markers_Later recognises markers by this name alone, so an instance that kept
            // another name would stay behind.
            marker->name = Marker_Name;
            marker->transform()->SetLocalPosition(glm::vec3(0.0f));
            // The w component comes first here, so this is the identity rotation and the marker is
            // turned like its host.
            marker->transform()->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            marker->transform()->SetSiblingIndex(0);
            Map_Indicator_Instance_01 = marker;
        }
    }
    for (engine::MeshRenderer* renderer : all_Renders) {
        if (!renderer)
            continue;
        if (renderer->HasMaterialNamed(Glow_Material_Name)) {
            engine::Log("GLOW: Already have Glowing Material");
            return;
        }
        renderer->materials.push_back(_Glow);
    }
    IsGlowing = true;
}

void GlowingMaterial_Setting_WW::Remove_Glowing() {
    if (_Glow)
        for (engine::MeshRenderer* renderer : all_Renders)
            if (renderer)
                renderer->RemoveMaterial(_Glow);
    IsGlowing = false;
    // The pointer is cleared once the removal is scheduled, so a second remove starts no further
    // coroutine until another marker has been placed.
    if (Map_Indicator_Instance_01 && !all_Renders.empty() && all_Renders.front()) {
        StartCoroutine(Remove_Markers_Later(all_Renders.front()->transform));
        Map_Indicator_Instance_01 = nullptr;
    }
}

engine::Routine GlowingMaterial_Setting_WW::Remove_Markers_Later(
    engine::Ref<engine::Transform> host) {
    co_await engine::wait_seconds(Marker_Removal_Delay);
    // The host may be destroyed during the wait, so the reference is resolved only now.
    engine::Transform* t = host.get();
    if (!t)
        co_return;
    for (engine::Transform* child : t->children())
        if (child->gameObject->name == Marker_Name)
            engine::Destroy(child->gameObject);
}

void GlowingMaterial_Setting_WW::VisitReferences(engine::ReferenceVisitor& v) {
    v.RequiredAll("all_Renders", all_Renders);
}

}  // namespace game
