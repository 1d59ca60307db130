// Level 28: bedtime; the day's clothes off the baby and into the basket.
#include "game/story/ChangeDiaperAndCloth.h"
#include "content/Build.h"
#include "content/levels/StoryLevels.h"
#include "engine/GameObject.h"

namespace content {

void BuildLevel28_ChangeDiaperAndCloth(engine::GameObject& rootObject) {
    Build root(&rootObject);
    // In the dining room after dinner, the baby room across the hall.
    Build start = Build::Object("playerStartPos", root).At({0.6f, 0.0f, -1.2f}).Euler({0, 60, 0});
    root.Add<game::ChangeDiaperAndCloth>(
        [&](game::ChangeDiaperAndCloth& s) { s.playerStartPos = start.transform(); });
}

}  // namespace content
