/*
 * Closes a finished level and moves between the gameplay and menu scenes. success records the
 * unlock first, then works through the dialogue and sound references, and starts waitForAd only if
 * the needed ones are set. nextLevel and goHome both end in loadByAsync, whose coroutine loads the
 * scene a second later. The chosen level crosses the scene load through PlayerPrefs, not through
 * this object.
 */
#include "game/core/GamePlayManager.h"

#include <cmath>
#include <string_view>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/Main_Audio.h"
#include "game/core/ISHomeLevel.h"
#include "game/core/LevelManager.h"
#include "game/core/PrefKeys.h"
#include "game/core/Recipe_Seletctor.h"
#include "game/core/Singleton.h"
#include "game/services/AdsRespnseHandle.h"
#include "game/services/Analytics_Mediator.h"
#include "game/services/ReviewManagerHandle.h"
#include "game/ui/UI_Handler_MainMenu.h"

namespace game {

namespace {

using engine::PlayerPrefs;

// The level indexes after which the store is asked for a review.
bool AsksForReview(int levelIndex) {
    switch (levelIndex) {
        case 2:
        case 9:
        case 13:
        case 18:
        case 20:
            return true;
        default:
            return false;
    }
}

// The recipe of the kitchen level being played, or nullptr outside the kitchen.
const Recipe_Seletctor* CookedRecipe() {
    // Depends on LevelManager having set currentLevel; a missing manager, root or flags component
    // gives nullptr, just as a home level does. A kitchen root without a Recipe_Seletctor can also
    // give null, so callers must test the result.
    LevelManager* levels = LevelManager::Instance();
    engine::GameObject* root = levels ? levels->currentLevel : nullptr;
    const ISHomeLevel* flags = root ? root->GetComponent<ISHomeLevel>() : nullptr;
    if (!flags || flags->IsHomeLevel)
        return nullptr;
    return root->GetComponent<Recipe_Seletctor>();
}

void Missing(std::string_view step, std::string_view field) {
    engine::LogError("FLOW: GamePlayManager.{} stops: {} is not set", step, field);
}

}  // namespace

engine::Ref<GamePlayManager> GamePlayManager::instance_;

GamePlayManager::GamePlayManager() {
    Expose("success", &GamePlayManager::success);
    Expose("nextLevel", &GamePlayManager::nextLevel);
    Expose("goHome", &GamePlayManager::goHome);
    Expose("PauseGame", &GamePlayManager::PauseGame);
    Expose("ResumeGame", &GamePlayManager::ResumeGame);
    Expose("loadScene", &GamePlayManager::loadScene);
    Expose("loadSceneTemp", &GamePlayManager::loadSceneTemp);
    Expose("loadByAsync", &GamePlayManager::loadByAsync);
}

GamePlayManager* GamePlayManager::Instance() {
    return LazyInstance(instance_);
}

int GamePlayManager::TotalLevels() {
    if (LevelManager* levels = LevelManager::Instance())
        return levels->totalLevels;
    // With a count of 0, success unlocks nothing and nextLevel goes to the menu.
    engine::LogError("FLOW: no LevelManager in the scene; counting no levels");
    return 0;
}

// The flag changes only here; PauseGame and ResumeGame move the time scale without touching it.
void GamePlayManager::SetGameIsPased(bool paused) {
    _gameIsPaused = paused;
    if (paused) {
        engine::Time::SetTimeScale(0.0f);
    } else {
        engine::AudioListener::SetPause(false);
        engine::Time::SetTimeScale(1.0f);
    }
}

void GamePlayManager::Start() {
    f = PlayerPrefs::GetInt(PrefKeys::currentLevel, 0);
    engine::Time::SetTimeScale(1.0f);
    startTime_ = engine::Time::time();
}

void GamePlayManager::PauseGame() {
    engine::Time::SetTimeScale(0.0f);
}

void GamePlayManager::ResumeGame() {
    engine::AudioListener::SetPause(false);
    engine::Time::SetTimeScale(1.0f);
}

void GamePlayManager::success() {
    // Kept in the member because waitForAd uses it after its wait. With unlockedMax at 4,
    // finishing index 4 stores 5, while replaying index 2 leaves it at 4.
    levelNo = PlayerPrefs::GetInt(PrefKeys::currentLevel, 0);
    j = PlayerPrefs::GetInt(PrefKeys::unlockedMax, 0);
    // Only finishing the highest unlocked level opens a new one; replays unlock nothing.
    if (j < TotalLevels() && levelNo == j)
        PlayerPrefs::SetInt(PrefKeys::unlockedMax, levelNo + 1);
    // A dish delivered opens the next recipe in the cooking menu too.
    if (const Recipe_Seletctor* cooked = CookedRecipe())
        UI_Handler_MainMenu::Recipe_Delivered(cooked->_Recipe);

    // The unlocks are written by now, so a needed reference that is unset from here on costs the
    // rest of the presentation and waitForAd, not the player's progress.
    if (!footstepsAudio)
        return Missing("success", "footstepsAudio");
    footstepsAudio->SetEnabled(false);
    if (!_SuccessDialouge)
        return Missing("success", "_SuccessDialouge");
    if (timeTakenText)
        timeTakenText->text = FormatTimeTaken(engine::Time::time() - startTime_);
    _SuccessDialouge->SetActive(true);

    Main_Audio* audio = Main_Audio::Instance();
    if (audio)
        audio->HomeBGStop();
    if (!BG_Sounds_Hotel)
        return Missing("success", "BG_Sounds_Hotel");
    BG_Sounds_Hotel->SetActive(false);
    if (audio)
        audio->successSoundPlay();

    StartCoroutine(waitForAd());
}

engine::Routine GamePlayManager::waitForAd() {
    co_await engine::wait_seconds(0.1);
    if (AdsRespnseHandle* ads = AdsRespnseHandle::Instance()) {
        // An ad that is not loaded yet is only requested, so this level end goes on without
        // showing one.
        if (ads->isInsterstitialAdLoaded)
            ads->ShowInterstitialAd();
        else
            ads->LoadInterstitialAd();
    }
    if (AsksForReview(levelNo)) {
        if (ReviewManagerHandle* review = ReviewManagerHandle::Instance())
            review->ReviewRequest();
    }
    if (Analytics_Mediator* analytics = Analytics_Mediator::Instance())
        analytics->LevelComplete_Event(levelNo + 1);
}

void GamePlayManager::nextLevel() {
    engine::Time::SetTimeScale(1.0f);
    f = PlayerPrefs::GetInt(PrefKeys::currentLevel, 0);
    int scene = kMenuScene;
    const int total = TotalLevels();
    // A value of total stands for "no next level". With 10 levels, index 3 gives 4, while index 9,
    // a negative index or a count of 0 gives total and so leads to the menu.
    int next = f >= 0 && f < total - 1 ? f + 1 : total;
    // A level that cannot be played yet would open an empty world with nothing to do.
    while (next < total && Is_Level_Playable && !Is_Level_Playable(next))
        ++next;
    // True only when the loop passed over a level. From index 3 with index 4 unplayable, next is
    // 5, and the log names level 5 as skipped and level 6 as the target.
    if (next != f + 1 && f >= 0 && f < total - 1) {
        if (next < total)
            engine::Log("FLOW: level {} is not playable yet; Next goes on to level {}", f + 2,
                        next + 1);
        else
            engine::Log("FLOW: no playable level after level {}; Next goes back to the menu",
                        f + 1);
    }
    if (next < total) {
        f = next;
        // Must be stored before the load, because LevelManager in the new scene picks its level
        // from this key.
        PlayerPrefs::SetInt(PrefKeys::currentLevel, f);
        scene = kGameplayScene;
    } else {
        // After the last level the menu comes back with the second level selected.
        PlayerPrefs::SetInt(PrefKeys::currentLevel, 1);
    }
    if (loadingPanel)
        loadingPanel->SetActive(true);
    loadByAsync(scene);
}

void GamePlayManager::goHome() {
    engine::Time::SetTimeScale(1.0f);
    loadByAsync(kMenuScene);
}

std::string GamePlayManager::FormatTimeTaken(double seconds) {
    // Rounds to whole seconds before splitting, so 119.6 becomes 120 and prints as "Time 2:00",
    // not as 1:60. Zero, negative and NaN inputs give "Time 0:00".
    const long total = seconds > 0.0 ? std::lround(seconds) : 0;
    return fmt::format("Time {}:{:02}", total / 60, total % 60);
}

// Leaves the time scale alone. Since the wait runs in scaled time, a caller in a paused game must
// restore the scale first, as nextLevel and goHome do.
void GamePlayManager::loadByAsync(int sceneNo) {
    if (loadingPanel)
        loadingPanel->SetActive(true);
    if (!Loading_Bar)
        return Missing("loadByAsync", "Loading_Bar");
    // A fixed step rather than measured progress: an empty bar jumps to 0.8.
    Loading_Bar->SetFillAmount(Loading_Bar->fillAmount() + 0.8f);
    StartCoroutine(loadAfterTime(1.0f, sceneNo));
}

engine::Routine GamePlayManager::loadAfterTime(float time, int scene) {
    co_await engine::wait_seconds(time);
    engine::SceneManager::LoadScene(scene);
}

void GamePlayManager::loadScene(int scene) {
    engine::SceneManager::LoadScene(scene);
}

void GamePlayManager::loadSceneTemp(int scene) {
    engine::SceneManager::LoadScene(scene);
}

// loadingPanel is listed as required, yet the code passes over it when unset; the other required
// fields each stop their step.
void GamePlayManager::VisitReferences(engine::ReferenceVisitor& v) {
    v.Required("_SuccessDialouge", _SuccessDialouge);
    v.Optional("rateMenu", rateMenu);
    v.Required("loadingPanel", loadingPanel);
    v.Optional("mainCanvas", mainCanvas);
    v.Required("BG_Sounds_Hotel", BG_Sounds_Hotel);
    v.Required("Loading_Bar", Loading_Bar);
    v.Optional("Loading_Progress_text", Loading_Progress_text);
    v.Optional("loadingRandomText", loadingRandomText);
    v.Required("footstepsAudio", footstepsAudio);
    v.Optional("timeTakenText", timeTakenText);
}

}  // namespace game
