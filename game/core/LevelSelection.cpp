/*
 * Turns the saved unlock progress into hidden lock overlays, then carries a button press into the
 * gameplay scene. The level index travels through the preference store, so startLevel has to run
 * before loadScene for the new scene to find it.
 */
#include "game/core/LevelSelection.h"

#include "engine/Prefs.h"
#include "game/audio/Main_Audio.h"
#include "game/core/PrefKeys.h"

namespace game {

LevelSelection::LevelSelection() {
    Expose("checkUnlocked", &LevelSelection::checkUnlocked);
    Expose("startLevel", &LevelSelection::startLevel);
    Expose("loadScene", &LevelSelection::loadScene);
}

void LevelSelection::Start() {
    checkUnlocked();
}

void LevelSelection::checkUnlocked() {
    j = engine::PlayerPrefs::GetInt(PrefKeys::unlockedMax, 0);
    // With 3 overlays and a stored 7, j is cut to 2 and overlays 0 to 2 are hidden. With no
    // overlays lastOverlay is -1, so j becomes -1 and the loop never runs.
    const int lastOverlay = static_cast<int>(_levelLocks.size()) - 1;
    if (j > lastOverlay)
        j = lastOverlay;
    // Overlays above j keep the state the scene gave them.
    for (i = 0; i <= j; ++i) {
        if (_levelLocks[static_cast<size_t>(i)])
            _levelLocks[static_cast<size_t>(i)]->SetActive(false);
    }
}

void LevelSelection::startLevel(int level) {
    if (Main_Audio* audio = Main_Audio::Instance())
        audio->ClickButtonSound();
    engine::PlayerPrefs::SetInt(PrefKeys::currentLevel, level);
}

void LevelSelection::loadScene(int scene) {
    engine::SceneManager::LoadScene(scene);
    if (loadingPanel)
        loadingPanel->SetActive(true);
}

void LevelSelection::VisitReferences(engine::ReferenceVisitor& v) {
    v.RequiredAll("_levelLocks", _levelLocks);
    v.Required("loadingPanel", loadingPanel);
    v.Optional("Loading_Bar", Loading_Bar);
    v.Optional("Loading_Progress_text", Loading_Progress_text);
}

}  // namespace game
