#include "content/menu/LevelNotice.h"

#include <fmt/format.h>

#include "content/LevelTable.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"

namespace content {

LevelNotice::LevelNotice() {
    Expose("ShowUnavailable", &LevelNotice::ShowUnavailable);
    Expose("Clear", &LevelNotice::Clear);
}

void LevelNotice::ShowUnavailable(int index) {
    if (!message) {
        engine::LogError("MENU: LevelNotice.message is not set");
        return;
    }
    const LevelEntry* entry = FindLevel(index);
    message->text =
        entry ? fmt::format("Level {} ({}) is not playable yet.", index + 1, entry->summary)
              : fmt::format("Level {} does not exist.", index + 1);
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
