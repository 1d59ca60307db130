// Level 28: bedtime; the day's clothes off the baby and into the basket.
#include "game/story/ChangeDiaperAndCloth.h"
#include "content/Build.h"
#include "content/levels/StoryLevels.h"
#include "engine/GameObject.h"

namespace content {

void BuildLevel28_ChangeDiaperAndCloth(engine::GameObject& rootObject) {
    Build root(&rootObject);
    // Out of her own room at the other end of the hall, the baby room far across.
    Build start = Build::Object("playerStartPos", root).At({-3.0f, 0.0f, -0.8f}).Euler({0, 80, 0});
    root.Add<game::ChangeDiaperAndCloth>(
        [&](game::ChangeDiaperAndCloth& s) { s.playerStartPos = start.transform(); });
}

}  // namespace content
