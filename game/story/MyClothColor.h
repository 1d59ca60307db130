// MyClothColor: dresses a model (or its picture) in the dress the mother chose.
//
// Before the first frame it reads which dress was picked ("myClothID", 0 when none) and puts
// that entry of `materials` into slot `myClothSlot` of the model's renderer, and its colour on
// the picture. UpdateMaterial reads the key again and sets the slot.
#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/render/Material.h"

namespace engine {
class Image;
class Renderer;
}  // namespace engine

namespace game {

class MyClothColor final : public engine::Behaviour {
public:
    engine::Renderer* lady = nullptr;  // the model
    engine::Image* lady1 = nullptr;    // a picture of her
    std::vector<std::shared_ptr<engine::Material>> materials;
    int myClothMaterialID = 0;
    bool skinnedmesh = true;  // dress the model
    bool sprite = false;      // colour the picture
    int myClothSlot = 2;

    MyClothColor();

    void Start() override;
    void UpdateMaterial();

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    // The chosen entry, or nullptr (with one log line) when the list has none there.
    std::shared_ptr<engine::Material> Chosen() const;
    void SetSlot();
};

}  // namespace game
