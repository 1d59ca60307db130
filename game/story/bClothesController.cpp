/*
 * Turns the saved clothes number into the baby objects shown, the shirt material on the pyjamas
 * and the picture with its tint. Start and OnEnable both go through Apply, which reads the
 * preference afresh, so running it twice for one number ends in the same state.
 */
#include "game/story/bClothesController.h"

#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "game/core/ConstantsClass.h"
#include "game/core/PrefKeys.h"

namespace game {

namespace {

// The key held by ConstantsClass wins; the one in PrefKeys stands in when there is no instance.
std::string ClothesKey() {
    ConstantsClass* constants = ConstantsClass::Instance();
    return constants ? constants->babyClothes : std::string(PrefKeys::babyClothes);
}

void Show(engine::GameObject* go, bool shown) {
    if (go)
        go->SetActive(shown);
}

}  // namespace

void bClothesController::Start() {
    Apply();
}

void bClothesController::OnEnable() {
    Apply();
}

void bClothesController::Apply() {
    const int clothes = engine::PlayerPrefs::GetInt(ClothesKey());
    if (changeMesh)
        ApplyClothes(clothes);
    if (changeSprite)
        ApplySprite(clothes);
}

void bClothesController::ApplyClothes(int clothes) {
    if (clothes == 1 || clothes == 2) {
        if (engine::Renderer* r =
                pyjamas ? pyjamas->GetComponentInChildren<engine::Renderer>(true) : nullptr) {
            // The shirt is written to slot 1, so a shorter list is grown to two entries first;
            // otherwise the write would land past its end.
            if (r->materials.size() < 2)
                r->materials.resize(2);
            r->materials[1] = clothes == 1 ? shirt1Mat : shirt2Mat;
        }
        Show(babyDiaper, false);
        Show(babyBody, false);
        Show(pyjamas, true);
        return;
    }
    Show(babyDiaper, true);
    Show(babyBody, true);
    Show(pyjamas, false);
}

void bClothesController::ApplySprite(int clothes) {
    // The clothes number is the index itself, so showing a picture for number 2 takes a list of at
    // least 3. A number outside the list leaves picture and colour alone.
    if (!Sprite || clothes < 0 || clothes >= static_cast<int>(allSprites.size()))
        return;
    Sprite->sprite = allSprites[static_cast<std::size_t>(clothes)];
    // The choice yields a temporary shared_ptr, which the const reference keeps alive until the
    // function ends.
    const std::shared_ptr<engine::Material>& tint =
        clothes == 1 ? shirt1Mat : (clothes == 2 ? shirt2Mat : nullptr);
    if (tint)
        Sprite->color = tint->color();
}

void bClothesController::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("babyDiaper", babyDiaper);
    v.Required("pyjamas", pyjamas);
    v.Required("babyBody", babyBody);
}

}  // namespace game
