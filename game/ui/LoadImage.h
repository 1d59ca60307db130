// LoadImage: gives a background image the picture made for the screen's shape: "Images/BGMM"
// for 16:9 and 19.5:9 (and every shape it does not know), "Images/2732" for 4:3.
#pragma once

#include "engine/World.h"

namespace engine {
class Image;
}

namespace game {

class LoadImage final : public engine::Behaviour {
public:
    engine::Image* image = nullptr;
    engine::GameObject* mainCamera = nullptr;  // whose pixel size is measured

    // When created: sets the image's picture.
    void Awake() override;
    // The screen class: 0 (about 16:9 and the rest), 1 (about 19.5:9), 2 (about 4:3).
    int GetDeviceId() const;

    void VisitReferences(engine::ReferenceVisitor& v) override;
};

}  // namespace game
