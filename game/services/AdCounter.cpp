/*
 * Copies two stored counts into text fields at Start; either field may be unset, and the other is
 * still filled.
 */
#include "game/services/AdCounter.h"

#include <string>

#include "engine/Prefs.h"
#include "engine/ui/Text.h"
#include "game/core/PrefKeys.h"

namespace game {

void AdCounter::Start() {
    if (LoadText)
        LoadText->text =
            "LoadCount: " + std::to_string(engine::PlayerPrefs::GetInt(PrefKeys::load));
    if (ShowText)
        ShowText->text =
            "ShowCount: " + std::to_string(engine::PlayerPrefs::GetInt(PrefKeys::show));
}

}  // namespace game
