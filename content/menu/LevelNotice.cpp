/*
 * Writes one line of text on the level selection screen to say why a level does not start. The
 * constructor exposes the three actions by name; they share one Text, and the two that show a
 * message also log it. The Text is set from outside, and without it those two log an error and
 * return.
 */
#include "content/menu/LevelNotice.h"

#include <fmt/format.h>

#include "content/LevelTable.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/ui/Text.h"
#include "game/core/PrefKeys.h"

namespace content {

LevelNotice::LevelNotice() {
    Expose("ShowUnavailable", &LevelNotice::ShowUnavailable);
    Expose("ShowLocked", &LevelNotice::ShowLocked);
    Expose("Clear", &LevelNotice::Clear);
}

void LevelNotice::ShowUnavailable(int index) {
    if (!message) {
        engine::LogError("MENU: LevelNotice.message is not set");
        return;
    }
    // The index counts from 0 and the message from 1; an index without a table entry gets the
    // other wording.
    const LevelEntry* entry = FindLevel(index);
    message->text =
        entry ? fmt::format("Level {} ({}) is not playable yet.", index + 1, entry->summary)
              : fmt::format("Level {} does not exist.", index + 1);
    engine::Log("MENU: {}", message->text);
}

void LevelNotice::ShowLocked(int index) {
    if (!message) {
        engine::LogError("MENU: LevelNotice.message is not set");
        return;
    }
    // Finishing the highest open level opens the next one, so every level from there up to
    // this one's predecessor is still to be played. Numbers are the tiles' (index + 1).
    const int open = engine::PlayerPrefs::GetInt(game::PrefKeys::unlockedMax, 0);
    const int first = open + 1;
    // With `open` at 2, index 5 reads "Level 6 is locked: finish levels 3 to 5 first"; with `open`
    // at 4 it names level 5 alone.
    const int last = index;
    // An open or unknown level leaves the line empty.
    if (index <= open || !FindLevel(index))
        message->text.clear();
    else if (first >= last)
        message->text = fmt::format("Level {} is locked: finish level {} first.", index + 1, last);
    else
        message->text = fmt::format("Level {} is locked: finish levels {} to {} first.", index + 1,
                                    first, last);
    engine::Log("MENU: {}", message->text);
}

void LevelNotice::Clear() {
    if (message)
        message->text.clear();
}

void LevelNotice::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("message", message);
}

}  // namespace content
