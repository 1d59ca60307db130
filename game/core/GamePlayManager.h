// GamePlayManager: the end of a level and the way to the next one (one per gameplay scene).
//
// Every level reports its end through `success`: it unlocks the next level when the finished
// one was the highest unlocked, shows the success dialogue, swaps the ambience for the success
// jingle (with the time the level took, paused time left out), and a tenth of a second later asks
// for an interstitial, maybe a store review, and reports the level to analytics; a kitchen level
// also opens the next recipe of the cooking menu. The dialogue's next button (`nextLevel`) stores
// the next index and reloads the gameplay scene behind the loading panel, or goes back to the menu
// after the last level. Pausing is the time scale: 0 paused, 1
// running.
//
// The managers it calls (ads, review, analytics, sounds) are looked up lazily and skipped when
// the scene has none. A scene reference left unset stops the step that needs it, with a log
// line.
#pragma once

#include <functional>
#include <string>

#include "engine/Object.h"
#include "engine/World.h"

namespace engine {
class AudioSource;
class Image;
class Text;
}  // namespace engine

namespace game {

class GamePlayManager final : public engine::Behaviour {
public:
    engine::GameObject* _SuccessDialouge = nullptr;
    engine::GameObject* rateMenu = nullptr;  // no behaviour
    int j = 0;                               // "unlockedMax" as read by success
    int levelNo = 0;                         // "currentLevel" as read by success
    int f = 0;                               // "currentLevel" as read at start and by nextLevel
    engine::GameObject* loadingPanel = nullptr;
    engine::GameObject* mainCanvas = nullptr;
    engine::GameObject* BG_Sounds_Hotel = nullptr;  // hotel ambience, off on success
    engine::Image* Loading_Bar = nullptr;           // a filled image
    engine::Text* Loading_Progress_text = nullptr;  // no behaviour here
    engine::Text* loadingRandomText = nullptr;      // no behaviour here
    engine::AudioSource* footstepsAudio = nullptr;
    engine::Text* timeTakenText = nullptr;  // on the success dialogue: how long the level took
    int k = 0;                              // no behaviour
    bool successCalled = false;             // no behaviour
    bool loadCalled = false;                // no behaviour
    // Whether a level index can be played yet (content sets it from its level table); unset,
    // every level can. Next passes over the ones that cannot.
    std::function<bool(int)> Is_Level_Playable;

    // Build indexes of the two scenes.
    static constexpr int kMenuScene = 0;
    static constexpr int kGameplayScene = 1;

    GamePlayManager();

    // The cached one, else the first active GamePlayManager of the loaded scenes, else nullptr.
    static GamePlayManager* Instance();

    // Whether the game was paused through SetGameIsPased.
    bool GameIsPased() const { return _gameIsPaused; }
    // Stores the value; true freezes the time scale, false lifts the audio pause and runs it.
    void SetGameIsPased(bool paused);

    // Before the first frame: reads "currentLevel" into f; time scale 1.
    void Start() override;
    // Time scale 0.
    void PauseGame();
    // Lifts the audio pause; time scale 1.
    void ResumeGame();
    // The level is done: unlock, dialogue, success sound, then waitForAd.
    void success();
    // After 0.1 s: interstitial, store review after some levels, level-complete event.
    engine::Routine waitForAd();
    // The dialogue's next button: the next playable level, or the menu after the last one.
    void nextLevel();
    // The success dialogue's Home: back to the menu behind the loading panel.
    void goHome();
    // "Time 2:05": minutes and seconds of play.
    static std::string FormatTimeTaken(double seconds);
    // Shows the loading panel, moves the loading bar on and loads `sceneNo` after 1 s.
    void loadByAsync(int sceneNo);
    // Waits `time` scaled seconds, then loads build scene `scene`.
    engine::Routine loadAfterTime(float time, int scene);
    // Loads build scene `scene` at once (menu buttons of the HUD).
    void loadScene(int scene);
    void loadSceneTemp(int scene);

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    // The levels the loader knows of; 0 (with a log line) when the scene has no loader.
    static int TotalLevels();

    bool _gameIsPaused = false;
    double startTime_ = 0.0;  // game time at the level's start; pauses do not count
    static engine::Ref<GamePlayManager> instance_;
};

}  // namespace game
