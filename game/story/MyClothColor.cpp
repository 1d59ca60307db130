/*
 * Turns the saved dress number into a material through one checked lookup, which both the model's
 * slot and the picture's tint depend on. Start serves whichever of the two is switched on;
 * UpdateMaterial, exposed by name, reads the number again and redoes the model alone.
 */
#include "game/story/MyClothColor.h"

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "game/core/PrefKeys.h"

namespace game {

MyClothColor::MyClothColor() {
    Expose("UpdateMaterial", &MyClothColor::UpdateMaterial);
}

std::shared_ptr<engine::Material> MyClothColor::Chosen() const {
    // The number comes from saved preferences, so both ends are checked before the cast. With 3
    // materials, 0 to 2 pass, and an empty entry counts as missing.
    if (myClothMaterialID < 0 || myClothMaterialID >= static_cast<int>(materials.size()) ||
        !materials[static_cast<size_t>(myClothMaterialID)]) {
        engine::LogError("STORY: {} has no dress {} (of {})", name(), myClothMaterialID,
                         materials.size());
        return nullptr;
    }
    return materials[static_cast<size_t>(myClothMaterialID)];
}

void MyClothColor::SetSlot() {
    if (!lady)
        return;
    std::shared_ptr<engine::Material> dress = Chosen();
    if (!dress)
        return;
    // The list is not grown here, so slot 2 needs a renderer that already has at least 3
    // materials.
    if (myClothSlot < 0 || myClothSlot >= static_cast<int>(lady->materials.size())) {
        engine::LogError("STORY: {} has no material slot {}", name(), myClothSlot);
        return;
    }
    lady->materials[static_cast<size_t>(myClothSlot)] = std::move(dress);
}

void MyClothColor::Start() {
    myClothMaterialID = engine::PlayerPrefs::GetInt(PrefKeys::myClothID, 0);
    if (skinnedmesh)
        SetSlot();
    if (sprite && lady1)
        if (std::shared_ptr<engine::Material> dress = Chosen())
            lady1->color = dress->color();
}

// Does not consult skinnedmesh; without a lady only the number is refreshed.
void MyClothColor::UpdateMaterial() {
    myClothMaterialID = engine::PlayerPrefs::GetInt(PrefKeys::myClothID, 0);
    SetSlot();
}

void MyClothColor::VisitReferences(engine::ReferenceVisitor& v) {
    if (skinnedmesh)
        v.Required("lady", lady);
    if (sprite)
        v.Required("lady1", lady1);
}

}  // namespace game
