// bClothesController: dresses a baby model (and its picture) in the shirt the player chose.
//
// The choice is the "babyClothes" preference: 1 or 2 for the first or second shirt, anything
// else for the diaper alone. It is applied before the first frame and each time the object is
// switched on, so a baby shown in a later level wears what was picked earlier.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/render/Material.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class bClothesController final : public engine::Behaviour {
public:
    engine::GameObject* babyDiaper = nullptr;
    engine::GameObject* pyjamas = nullptr;  // its renderer's slot 1 is the shirt
    engine::GameObject* babyBody = nullptr;
    std::shared_ptr<engine::Material> shirt1Mat;
    std::shared_ptr<engine::Material> shirt2Mat;
    std::vector<std::string> allSprites;  // the picture for each value of the key
    engine::Image* Sprite = nullptr;
    bool changeMesh = true;
    bool changeSprite = false;

    void Start() override;
    void OnEnable() override;

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    void Apply();
    void ApplyClothes(int clothes);
    void ApplySprite(int clothes);
};

}  // namespace game
