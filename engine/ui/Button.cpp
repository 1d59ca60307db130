#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData& /*e*/) {
    if (IsInteractable())
        onClick.Invoke();
}

}  // namespace engine
