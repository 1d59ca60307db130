/*
 * Switches an item's glow through its GlowingMaterial_Setting and reads the state back from the
 * renderers themselves. No flag is kept here: the glow counts as on when at least one listed
 * renderer, plain or skinned, carries the glow material.
 */
#include "game/story/Skinned_Glow.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/interaction/GlowingMaterial_Setting.h"

namespace game {

bool Skinned_Glow::Set(engine::GameObject* item, bool on) {
    auto* glow = item ? item->GetComponent<GlowingMaterial_Setting>() : nullptr;
    if (!glow)
        return false;
    if (on)
        glow->Add_Glowing();
    else
        glow->Remove_Glowing();
    return true;
}

bool Skinned_Glow::IsOn(const engine::GameObject* item) {
    const auto* glow = item ? item->GetComponent<GlowingMaterial_Setting>() : nullptr;
    // A null _Glow has to stop here, or an empty material slot would match it in the search below
    // and the item would count as lit.
    if (!glow || !glow->_Glow)
        return false;
    auto carries = [&](const engine::Renderer* r) {
        return r && std::find(r->materials.begin(), r->materials.end(), glow->_Glow) !=
                        r->materials.end();
    };
    return std::any_of(glow->all_Renders.begin(), glow->all_Renders.end(), carries) ||
           std::any_of(glow->all_skin_Renders.begin(), glow->all_skin_Renders.end(), carries);
}

}  // namespace game
