/*
 * Chooses a background sprite from the ratio of the screen's longer side to its shorter one, so
 * portrait and landscape fall in the same class.
 */
#include "game/ui/LoadImage.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

namespace game {

int LoadImage::GetDeviceId() const {
    const glm::vec2 size = engine::Camera::screenSize;
    const float shorter = std::min(size.x, size.y);
    // Keeps a zero size out of the division below.
    if (shorter <= 0.0f)
        return 0;
    const float r = std::max(size.x, size.y) / shorter;
    // 1920 x 1080 gives 1.78 and class 0; 2048 x 1536 gives 1.33 and class 2.
    if (r > 1.7f && r < 1.8f)
        return 0;
    if (r > 2.1f && r < 2.2f)
        return 1;
    if (r > 1.3f && r < 1.4f)
        return 2;
    return 0;
}

void LoadImage::Awake() {
    if (!image)
        return;
    image->sprite = GetDeviceId() == 2 ? "Images/2732" : "Images/BGMM";
}

void LoadImage::VisitReferences(engine::ReferenceVisitor& v) {
    v.Optional("image", image);
    v.Optional("mainCamera", mainCamera);
}

}  // namespace game
