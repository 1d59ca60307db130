/*
 * Finds the RectTransform on the graphic's own object and caches it until that one is destroyed.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    if (RectTransform* cached = rect_.get(); cached && !cached->IsDestroyed())
        return cached;
    RectTransform* found = GetComponent<RectTransform>();
    rect_ = found;
    return found;
}

}  // namespace engine
