/*
 * Restarts the objective banner for each new text and runs its wait as a coroutine, whose handle
 * is kept so the next call can drop it.
 */
#include "game/ui/Objective_FewSec.h"

#include <utility>

#include "engine/ui/Text.h"

namespace game {

namespace {
// Scaled seconds a banner stays up: longer than any level, so in practice until replaced.
constexpr double kBannerSeconds = 50000.0;
}  // namespace

Objective_FewSec::Objective_FewSec() {
    Expose("Show_Objective", &Objective_FewSec::Show_Objective);
}

void Objective_FewSec::Show_Objective(std::string _Objective) {
    // Without this stop, the end of the earlier routine could hide the banner that replaced it.
    if (_Delay)
        StopCoroutine(_Delay);
    // Copied before the move further down gives the text away to the routine.
    lastObj_text = _Objective;
    if (_Button)
        _Button->SetActive(false);
    gameObject->SetActive(false);
    gameObject->SetActive(true);
    _Delay = StartCoroutine(FiveSecDelay(std::move(_Objective)));
}

engine::Routine Objective_FewSec::FiveSecDelay(std::string _Objective) {
    if (FiveSec_Text)
        FiveSec_Text->text = std::move(_Objective);
    co_await engine::wait_seconds(kBannerSeconds);
    if (_Button)
        _Button->SetActive(true);
    gameObject->SetActive(false);
}

void Objective_FewSec::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("FiveSec_Text", FiveSec_Text);
    v.Optional("_Button", _Button);
}

}  // namespace game
