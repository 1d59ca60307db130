// LevelSelection: the level selection screen of the menu.
//
// One button per level, each under a lock overlay; overlay k covers the button of level
// index k. When the screen starts it hides the overlays up to "unlockedMax", so the buttons
// of the unlocked levels can be pressed. A button stores its index under "currentLevel"
// (startLevel) and loads the gameplay scene (loadScene), which builds that level.
#pragma once

#include <vector>

#include "engine/World.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class LevelSelection final : public engine::Behaviour {
public:
    std::vector<engine::GameObject*> _levelLocks;
    engine::GameObject* loadingPanel = nullptr;
    int i = 0;                                      // loop index
    int j = 0;                                      // "unlockedMax", cut to the last overlay
    int k = 0;                                      // no behaviour
    engine::Image* Loading_Bar = nullptr;           // no behaviour
    engine::Text* Loading_Progress_text = nullptr;  // no behaviour

    LevelSelection();

    // Before the first frame: checkUnlocked.
    void Start() override;
    // Hides the overlays of levels 0..min("unlockedMax", overlays - 1).
    void checkUnlocked();
    // A level button: click sound, and `level` stored under "currentLevel".
    void startLevel(int level);
    // The same button's second call: loads build scene `scene`, then shows the loading panel.
    void loadScene(int scene);

    void VisitReferences(engine::ReferenceVisitor& v) override;
};

}  // namespace game
