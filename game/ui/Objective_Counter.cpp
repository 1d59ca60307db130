/*
 * Writes the objective count and switches its tab, or the text's own object when no tab is set, by
 * whether the total is positive.
 */
#include "game/ui/Objective_Counter.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

void Objective_Counter::Show_Count(int number, int total) {
    if (!Count_Text)
        return;
    (Count_Tab ? Count_Tab : Count_Text->gameObject)->SetActive(total > 0);
    // Cleared as well as hidden, so no old count is left in the text.
    Count_Text->text = total > 0 ? Format(number, total) : std::string();
}

std::string Objective_Counter::Format(int number, int total) {
    return fmt::format("{} / {}", number, total);
}

void Objective_Counter::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("Count_Text", Count_Text);
    v.Optional("Count_Tab", Count_Tab);
}

}  // namespace game
