/*
 * Puts a highlight on renderers by editing their material lists, and undoes it in two ways. Mesh
 * renderers have the glow taken out of their current list, while skinned ones get back the whole
 * list saved by the last add. Saved lists pair with all_skin_Renders by index, so that vector must
 * keep its order between add and remove.
 */
#include "game/interaction/GlowingMaterial_Setting.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/PrefKeys.h"
#include "game/core/referenceManager.h"
#include "game/interaction/OutlineAnimation2.h"

namespace game {
namespace {

bool Is_Glow(const std::shared_ptr<engine::Material>& m) {
    // Matches part of the name, so "DecayMaterial (Instance)" counts as the glow too.
    return m && m->name.find(GlowingMaterial_Setting::Glow_Material_Name) != std::string::npos;
}

}  // namespace

void GlowingMaterial_Setting::Start() {
    Fetch_Glow();
}

void GlowingMaterial_Setting::Fetch_Glow() {
    referenceManager* refs = referenceManager::Instance();
    // A missing link returns early and keeps any glow fetched before.
    if (!refs || !refs->thirdPersonCam)
        return;
    _OutlineAnimation = refs->thirdPersonCam->GetComponent<OutlineAnimation2>();
    if (_OutlineAnimation)
        _Glow = _OutlineAnimation->GlowMaterial;
}

bool GlowingMaterial_Setting::Already_Glowing() const {
    for (const engine::MeshRenderer* r : all_Renders)
        if (r && r->HasMaterialNamed(Glow_Material_Name))
            return true;
    for (const engine::SkinnedMeshRenderer* r : all_skin_Renders)
        if (r && std::any_of(r->materials.begin(), r->materials.end(), Is_Glow))
            return true;
    return false;
}

void GlowingMaterial_Setting::Add_Glowing() {
    // Guided levels play without highlights.
    if (engine::PlayerPrefs::GetInt(PrefKeys::GuideLevel) != 0)
        return;
    Fetch_Glow();
    // A repeated add must stop before p_materials is rewritten. Otherwise the saved lists would
    // already contain the glow, and removing would put it back.
    if (!_Glow || Already_Glowing())
        return;

    for (engine::MeshRenderer* r : all_Renders) {
        if (!r)
            continue;
        this_rend = r;
        r->materials.push_back(_Glow);
    }
    p_materials.clear();
    count = 0;
    for (engine::SkinnedMeshRenderer* r : all_skin_Renders) {
        // Kept by index, so an unset entry still takes its slot.
        p_materials.push_back(r ? r->materials : MaterialList{});
        if (r) {
            this_rend = r;
            new_Mat = r->materials;
            new_Mat.push_back(_Glow);
            r->materials = new_Mat;
        }
        ++count;
    }
    Current_Mat = _Glow;
}

void GlowingMaterial_Setting::Remove_Glowing() {
    if (!_Glow)
        Fetch_Glow();
    if (_Glow)
        for (engine::MeshRenderer* r : all_Renders)
            if (r)
                r->RemoveMaterial(_Glow);
    count = 0;
    for (size_t i = 0; i < all_skin_Renders.size(); ++i) {
        engine::SkinnedMeshRenderer* r = all_skin_Renders[i];
        if (!r)
            continue;
        this_rend = r;
        // A renderer without a saved list has the glow stripped by name instead. With one saved
        // list and three renderers, index 0 is restored and 1 and 2 are stripped. Restoring also
        // discards material changes made since the add.
        if (i < p_materials.size()) {
            r->materials = p_materials[i];
        } else {
            new_Mat2 = r->materials;
            std::erase_if(new_Mat2, Is_Glow);
            r->materials = new_Mat2;
        }
        ++count;
    }
}

void GlowingMaterial_Setting::VisitReferences(engine::ReferenceVisitor& v) {
    v.RequiredAll("all_Renders", all_Renders);
    v.RequiredAll("all_skin_Renders", all_skin_Renders);
}

}  // namespace game
