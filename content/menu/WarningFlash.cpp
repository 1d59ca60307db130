/*
 * Times a warning: each enable cancels the pending Hide before scheduling another, so an older
 * countdown cannot cut a repeated warning short.
 */
#include "content/menu/WarningFlash.h"

#include "game/ui/UI_Handler_MainMenu.h"

namespace content {

WarningFlash::WarningFlash() {
    Expose("Hide", &WarningFlash::Hide);
}

void WarningFlash::OnEnable() {
    CancelInvoke("Hide");
    Invoke("Hide", seconds);
}

void WarningFlash::Hide() {
    if (menu)
        menu->Deactivate_Warning();
}

void WarningFlash::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("menu", menu);
}

}  // namespace content
