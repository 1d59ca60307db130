#include "game/story/timerCount.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void timerCount::OnEnable() {
    _totalTime = static_cast<float>(time);
    // Each run fills from empty; a timer used twice would otherwise start full.
    if (timerFill)
        timerFill->SetFillAmount(0.0f);
    if (fpsNonDrag)
        fpsNonDrag->SetActive(false);
    ShowTime();
    if (timerText)
        timerText->SetActive(true);
    StartCoroutine(Countdown());
}

engine::Routine timerCount::Countdown() {
    // Whole seconds from the start, so frame rounding never adds up over a long count.
    double due = engine::Time::time();
    while (true) {
        due += 1.0;
        co_await engine::wait_seconds(due - engine::Time::time());
        --time;
        if (timerFill)
            timerFill->SetFillAmount(timerFill->fillAmount() +
                                     (_totalTime > 0.0f ? 1.0f / _totalTime : 1.0f));
        ShowTime();
        if (time < 0)
            break;
    }
    if (fpsNonDrag)
        fpsNonDrag->SetActive(true);
    _timerEvent.Invoke();
    gameObject->SetActive(false);
}

void timerCount::ShowTime() const {
    if (!timerText)
        return;
    if (auto* text = timerText->GetComponent<engine::Text>())
        text->text = std::to_string(time);
}

void timerCount::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("timerText", timerText);
    v.Required("fpsNonDrag", fpsNonDrag);
    v.Required("timerFill", timerFill);
}

}  // namespace game
