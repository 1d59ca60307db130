/*
 * Stores a clamped fill amount and cuts a rectangle down to it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Image::SetFillAmount(float amount) {
    // NaN is tested first because clamp would let it through.
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

UiRect Image::FilledRect(const UiRect& full) const {
    if (type != ImageType::Filled || fillMethod == FillMethod::Radial360)
        return full;
    const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    UiRect out = full;
    out.size[axis] = full.size[axis] * fillAmount_;
    // From x 100, width 200, amount 0.25: x 250, width 50.
    if (fillOrigin == FillOrigin::End)
        out.min[axis] = full.max()[axis] - out.size[axis];
    return out;
}

}  // namespace engine
