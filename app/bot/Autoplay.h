// Autoplay: the bot that plays a kitchen level through the player's own inputs.
//
// Each frame, before the world ticks, it glances at the screen (Sight) and moves its fingers
// (Fingers); it never calls into the game. Its plan is a player's: the next thing to use is
// what glows, or, with something in the hand, the placement target that came up when it was
// picked. It turns the view until that thing sits in the middle of the screen (the look ray
// goes straight ahead from the camera), walks up to it until it is within the ray's reach,
// backs off when it stands so close that the view cannot tilt down far enough, and taps the
// button the game offers for it: Pick for an item, Place for a target, Open for a switch.
// With nothing to use it waits while the game's actions and timers play. In story levels it
// also follows the footprints to the goal marker, opens a door that stops it by pressing the
// action button, taps Next in the narration box and holds the race button while it shows.
//
// It notes each new objective with the game time it appeared. It has won when the success
// dialogue shows, and it is stuck when neither the objective nor what glows or is shown has
// changed for `stuckSeconds` of play (counted in frames, so a game left paused gets stuck
// too). It runs on the world's fixed frames, so the same level plays the same way every time.
#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/bot/Fingers.h"
#include "app/bot/Sight.h"

namespace engine {
class Camera;
class World;
}  // namespace engine

namespace app {

struct AutoplaySettings {
    double stuckSeconds = 60.0;  // of play with nothing new seen
    int lookEvery = 2;           // frames between looks at the screen (hands move every frame)
    float dragPerDegree = 2.0f;  // look drag per degree the target is off centre, per frame
    float maxDrag = 60.0f;       // pixels of look drag per frame
    // Metres from the camera within which a press is tried when its button is up; a button
    // up for something farther belongs to something else the look ray met on the way.
    float reach = 5.0f;
    float walkUntil = 2.4f;   // walks closer while the target is farther than this
    float nearest = 1.9f;     // backs off while the target is nearer than this
    double pressPause = 0.6;  // seconds between presses, for the action to play
    double pressCheck = 1.0;  // seconds after a pick to see whether it took
    // Story levels: a glowing item farther than this is walked to along the footprints.
    float guideBeyond = 3.5f;
    float guidePitch = -25.0f;  // degrees the view looks down while following the footprints
    double blockedAfter = 0.6;  // seconds without getting anywhere before a door is tried
    // Seconds aimed at a glowing thing with no button offered before it is passed over.
    double unusableAfter = 6.0;
    double sidestepEvery = 1.5;  // seconds of stepping round one way before trying the other
    // The answer to the consent question (true: accept); ad cards and the rating card are
    // closed whenever they show.
    bool acceptConsent = true;
    // Seconds Play goes on after the success dialogue shows, closing what pops up over it.
    double afterSuccess = 0.0;
    // Walking up to a thing without getting closer for this long (something stands between),
    // it goes the footprints' way round for `detourSeconds`.
    double approachStuck = 2.0;
    double detourSeconds = 2.5;
    SightNames names;
};

enum class PlayState : std::uint8_t { Playing, Succeeded, Stuck };

// An objective as it appeared on the banner.
struct Objective {
    double time = 0.0;  // game seconds
    std::string text;
};

class Autoplay {
public:
    // Plays with touches on the world's pointer router.
    explicit Autoplay(engine::World& world, AutoplaySettings settings = {});
    // Plays with `hands` (which must outlive the bot).
    Autoplay(engine::World& world, Hands& hands, AutoplaySettings settings = {});
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    // Looks at this frame and feeds this frame's touches; call before each World::Tick.
    PlayState Step();
    // After the level: only looks for what pops up and closes it; call before each Tick.
    void TidyUp();
    // Pop-ups tapped so far, by the name of the button tapped, oldest first.
    const std::vector<std::string>& popUpsAnswered() const { return popUpsAnswered_; }

    PlayState state() const { return state_; }
    const std::vector<Objective>& objectives() const { return objectives_; }
    // The newest objective's text, or "" before the first.
    std::string lastObjective() const;
    // What the last step saw.
    const Glance& lastGlance() const { return glance_; }
    // When something new was last seen, in seconds of play (unscaled).
    double lastChange() const { return lastChange_; }

    // Called with each new objective as it appears.
    std::function<void(const Objective&)> onObjective;

private:
    struct Press {
        Offer offer = Offer::Pick;
        engine::Ref<engine::GameObject> target;
        double time = -1.0;
    };

    const engine::Camera* MainCamera();
    // The button that answers what pops up now, if anything does.
    engine::GameObject* PopUp() const;
    // Taps `popUp` (paced as presses are); true when something popped up.
    bool AnswerPopUp(engine::GameObject* popUp, double now);
    void Notice(double now);
    void CheckPress(double now);
    const Seen* Choose(const glm::vec3& eye);
    void Approach(const engine::Camera& camera, const Seen& target, double now);
    // Walks along the footprints (or toward the goal marker), opening what blocks the way.
    void FollowGuide(const engine::Camera& camera, double now);
    // Each shown receiver with its number of drawn parts.
    std::vector<std::pair<engine::GameObject*, int>> ShownReceivers() const;
    // Came up (or lit up) since the last place, or since it was last away.
    bool CameUp(const Seen& receiver) const;
    bool Glows(const engine::GameObject* go) const;
    // Pressed with Open or Use and still glowing: not to be pressed again.
    bool Used(const engine::GameObject* go) const;
    bool PassedOver(const engine::GameObject* go) const;

    engine::World& world_;
    AutoplaySettings settings_;
    Sight sight_;
    Fingers fingers_;
    Hands* hands_;  // fingers_ unless other hands were given
    PlayState state_ = PlayState::Playing;
    Glance glance_;
    bool started_ = false;
    std::uint64_t steps_ = 0;
    std::uint64_t looks_ = 0;
    engine::Ref<engine::Camera> camera_;
    bool primed_ = false;  // the receivers shown at the start are noted

    std::vector<Objective> objectives_;
    std::vector<std::string> popUpsAnswered_;
    std::vector<std::tuple<engine::GameObject*, bool, int>> seenThings_;  // what was seen last
    double lastChange_ = 0.0;

    bool holding_ = false;
    std::vector<std::pair<engine::GameObject*, int>> receiversBefore_;  // at the last place
    engine::Ref<engine::GameObject> target_;
    std::vector<engine::Ref<engine::GameObject>> used_;
    float noCloserThan_ = 0.0f;  // for the current target, after the view ran out of tilt
    int tiltStuckFrames_ = 0;
    float lastForwardY_ = 0.0f;
    float lastHeading_ = 0.0f;
    glm::vec2 lastDrag_{0.0f};
    Press press_;
    double noButtonSince_ = -1.0;  // aimed at the target with nothing offered, since
    std::vector<engine::Ref<engine::GameObject>> passedOver_;     // not usable this objective
    std::map<const engine::GameObject*, int> usesThisObjective_;  // presses, by target
    double nextPress_ = 0.0;
    glm::vec3 lastSpot_{0.0f};  // where the view stood at lastMoved_
    double lastMoved_ = 0.0;
    double sidestepUntil_ = 0.0;
    glm::vec3 triedUseAt_{1e9f};    // where the view stood at the last press for a blocked way
    glm::vec3 approachSpot_{1e9f};  // where the view stood when the approach last got closer
    double approachMoved_ = 0.0;
    double detourUntil_ = 0.0;
    float sidestepSide_ = 1.0f;  // the side of the next sidestep; it changes every time
    int sidesteps_ = 0;
    bool sidestepBack_ = false;  // this step aside backs out first
};

// How a bot's run ended.
struct PlayResult {
    PlayState state = PlayState::Playing;  // Playing: it ran out of frames
    double gameSeconds = 0.0;
    std::uint64_t frames = 0;
    std::vector<Objective> objectives;
    std::vector<std::string> popUpsAnswered;  // the pop-up buttons tapped, oldest first
};

// Plays the world's current scene with a bot at 1/60 s frames until it succeeds, gets stuck
// or `maxFrames` frames have run.
PlayResult Play(engine::World& world, const AutoplaySettings& settings, std::uint64_t maxFrames,
                std::function<void(const Objective&)> onObjective = {});

}  // namespace app
