#include "app/bot/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <utility>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/controllers/ControllerHooks.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerRouter.h"

namespace app {

namespace {

using engine::GameObject;

constexpr double kFrameSeconds = 1.0 / 60.0;
// Frames of asking to tilt with the view not tilting before the bot takes it as the limit.
constexpr int kTiltLimitFrames = 8;
// How steep (the sine of the angle) a view must be for a halted tilt to count as its limit.
constexpr float kSteep = 0.7f;
// Frames between lookups of the main camera.
constexpr std::uint64_t kCameraRecheck = 120;

// The button a thing of this kind is used with.
Offer OfferFor(Kind kind) {
    switch (kind) {
        case Kind::Receiver:
            return Offer::Place;
        case Kind::Switch:
            return Offer::Open;
        case Kind::Usable:
            return Offer::Use;
        case Kind::Pickable:
        case Kind::Other:
            break;
    }
    return Offer::Pick;
}

}  // namespace

Autoplay::Autoplay(engine::World& world, AutoplaySettings settings)
    : world_(world),
      settings_(std::move(settings)),
      sight_(settings_.names),
      fingers_(world.Service<engine::PointerRouter>()),
      hands_(&fingers_) {}

Autoplay::Autoplay(engine::World& world, Hands& hands, AutoplaySettings settings)
    : Autoplay(world, std::move(settings)) {
    hands_ = &hands;
}

const engine::Camera* Autoplay::MainCamera() {
    // Looking the main camera up walks the whole scene, so the one found is kept while it
    // stays on, and looked up again now and then in case another took over.
    const engine::Camera* kept = camera_.get();
    if (!kept || !kept->isActiveAndEnabled() || steps_ % kCameraRecheck == 0) {
        camera_ = engine::Camera::main();
        // A scripted scene shows through a camera of its own: the one drawn last is the view.
        if (!camera_.get())
            for (engine::Camera* c : engine::FindObjectsOfType<engine::Camera>())
                if (c->isActiveAndEnabled() && (!camera_.get() || c->depth > camera_.get()->depth))
                    camera_ = c;
    }
    ++steps_;
    return camera_.get();
}

std::string Autoplay::lastObjective() const {
    return objectives_.empty() ? std::string() : objectives_.back().text;
}

PlayState Autoplay::Step() {
    if (state_ != PlayState::Playing)
        return state_;
    const double now = world_.time().unscaledTime;
    if (!started_) {
        started_ = true;
        lastChange_ = now;
    }
    const engine::Camera* camera = MainCamera();
    // The eyes take a new look every few frames; the hands move every frame.
    if (looks_++ % static_cast<std::uint64_t>(std::max(1, settings_.lookEvery)) == 0) {
        if (camera)
            glance_ = sight_.Look(world_, *camera, world_.Service<engine::PointerRouter>());
        else
            glance_ = Glance{};
        if (glance_.success) {
            state_ = PlayState::Succeeded;
            hands_->LiftAll();
            return state_;
        }
        Notice(now);
    }
    if (AnswerPopUp(PopUp(), now))
        return state_;
    if (now - lastChange_ > settings_.stuckSeconds) {
        state_ = PlayState::Stuck;
        hands_->LiftAll();
        return state_;
    }
    // A conversation waits for Next and the car drives while the race button is held, whatever
    // camera shows them (a conversation seen from the side, the road from behind the car).
    if (glance_.narrationNext || glance_.race) {
        hands_->Walk(glance_.stick, {});
        hands_->Look(glance_.lookArea, {});
        hands_->Hold(glance_.race);
        if (glance_.narrationNext && now >= nextPress_ && hands_->Tap(glance_.narrationNext))
            nextPress_ = now + settings_.pressPause;
        return state_;
    }
    // No view of her own (a scripted scene shows through its camera): hands off until it ends.
    if (!camera || !camera->CompareTag("MainCamera")) {
        hands_->LiftAll();
        return state_;
    }
    if (!primed_) {
        // Whatever can take an item from the start is furniture, not a target that came up.
        primed_ = true;
        receiversBefore_ = ShownReceivers();
    }
    CheckPress(now);
    hands_->Hold(nullptr);
    // A hint's hand on a button of its own (not one of the action buttons): press it.
    if (glance_.pointed && std::find(glance_.buttons.begin(), glance_.buttons.end(),
                                     glance_.pointed) == glance_.buttons.end()) {
        hands_->Walk(glance_.stick, {});
        hands_->Look(glance_.lookArea, {});
        if (now >= nextPress_ && hands_->Tap(glance_.pointed))
            nextPress_ = now + settings_.pressPause;
        return state_;
    }
    const glm::vec3 eye = camera->transform->position();
    const Seen* target = Choose(eye);
    const bool guided = glance_.goalShown || !glance_.footprints.empty();
    // With no stick to walk with, what glows is used from where she stands.
    const bool far = target && !glance_.footprints.empty() && glance_.stick &&
                     glm::distance(eye, target->bounds.center()) > settings_.guideBeyond;
    if ((!target || far || now < detourUntil_) && guided) {
        FollowGuide(*camera, now);
        return state_;
    }
    if (!target) {
        target_ = nullptr;
        hands_->Walk(glance_.stick, {});
        hands_->Look(glance_.lookArea, {});
        return state_;
    }
    Approach(*camera, *target, now);
    return state_;
}

engine::GameObject* Autoplay::PopUp() const {
    if (glance_.consentAccept && glance_.consentDecline)
        return settings_.acceptConsent ? glance_.consentAccept : glance_.consentDecline;
    if (glance_.adClose)
        return glance_.adClose;
    return glance_.ratingLater;
}

bool Autoplay::AnswerPopUp(engine::GameObject* popUp, double now) {
    if (!popUp)
        return false;
    // Nothing else can be touched under it; the hands let go and the player reads it.
    hands_->LiftAll();
    if (now >= nextPress_ && hands_->Tap(popUp)) {
        nextPress_ = now + settings_.pressPause;
        popUpsAnswered_.push_back(popUp->name);
        lastChange_ = now;
    }
    return true;
}

void Autoplay::TidyUp() {
    const engine::Camera* camera = MainCamera();
    if (camera)
        glance_ = sight_.Look(world_, *camera, world_.Service<engine::PointerRouter>());
    AnswerPopUp(PopUp(), world_.time().unscaledTime);
}

void Autoplay::Notice(double now) {
    if (!glance_.objective.empty() && glance_.objective != lastObjective()) {
        passedOver_.clear();
        usesThisObjective_.clear();
        objectives_.push_back({world_.time().time, glance_.objective});
        lastChange_ = now;
        if (onObjective)
            onObjective(objectives_.back());
    }
    std::vector<std::tuple<GameObject*, bool, int>> things;
    for (const Seen& s : glance_.things)
        things.emplace_back(s.object.get(), s.glowing, s.parts);
    std::sort(things.begin(), things.end());
    if (things != seenThings_) {
        seenThings_ = std::move(things);
        lastChange_ = now;
    }
    // A pressed switch that stopped glowing may be offered again.
    std::erase_if(used_, [&](const engine::Ref<GameObject>& go) { return !Glows(go.get()); });
    // A target that went away (or dimmed) since the last place counts as new when it is back.
    const std::vector<std::pair<GameObject*, int>> shown = ShownReceivers();
    std::erase_if(receiversBefore_, [&](std::pair<GameObject*, int>& before) {
        auto it = std::find_if(shown.begin(), shown.end(),
                               [&](const auto& current) { return current.first == before.first; });
        if (it == shown.end())
            return true;
        before.second = std::min(before.second, it->second);
        return false;
    });
}

void Autoplay::CheckPress(double now) {
    if (press_.time < 0 || now - press_.time < settings_.pressCheck)
        return;
    // A pick takes the glow off what was picked; if it still glows the press did not take.
    if (press_.offer == Offer::Pick && Glows(press_.target.get()))
        holding_ = false;
    press_ = Press{};
}

std::vector<std::pair<GameObject*, int>> Autoplay::ShownReceivers() const {
    std::vector<std::pair<GameObject*, int>> out;
    for (const Seen& s : glance_.things)
        if (s.kind == Kind::Receiver)
            out.emplace_back(s.object.get(), s.parts);
    return out;
}

bool Autoplay::CameUp(const Seen& receiver) const {
    for (const auto& [go, parts] : receiversBefore_)
        if (go == receiver.object.get())
            return receiver.parts > parts;
    return true;
}

bool Autoplay::Used(const GameObject* go) const {
    return std::any_of(used_.begin(), used_.end(),
                       [go](const engine::Ref<GameObject>& u) { return u.get() == go; });
}

bool Autoplay::PassedOver(const GameObject* go) const {
    return std::any_of(passedOver_.begin(), passedOver_.end(),
                       [go](const engine::Ref<GameObject>& p) { return p.get() == go; });
}

bool Autoplay::Glows(const GameObject* go) const {
    return go && std::any_of(glance_.things.begin(), glance_.things.end(),
                             [go](const Seen& s) { return s.glowing && s.object.get() == go; });
}

const Seen* Autoplay::Choose(const glm::vec3& eye) {
    // Targets that came up since the last place (or glow) are where the hand's item goes;
    // anything else that glows is the next thing to use.
    std::vector<const Seen*> places;
    std::vector<const Seen*> uses;
    for (const Seen& s : glance_.things) {
        if (PassedOver(s.object.get()))
            continue;
        if (s.kind == Kind::Receiver) {
            if (s.glowing || CameUp(s))
                places.push_back(&s);
        } else if (s.glowing && !Used(s.object.get())) {
            uses.push_back(&s);
        }
    }
    // What carries a tag of its own says how it is used; an untagged glow only when nothing does.
    if (std::any_of(uses.begin(), uses.end(), [](const Seen* s) { return s->kind != Kind::Other; }))
        std::erase_if(uses, [](const Seen* s) { return s->kind == Kind::Other; });
    const std::vector<const Seen*>& first = holding_ ? places : uses;
    const std::vector<const Seen*>& pool = first.empty() ? (holding_ ? uses : places) : first;
    if (pool.empty())
        return nullptr;
    for (const Seen* s : pool)
        if (s->object.get() == target_.get())
            return s;
    const Seen* best =
        *std::min_element(pool.begin(), pool.end(), [&](const Seen* a, const Seen* b) {
            return glm::distance(eye, a->bounds.center()) < glm::distance(eye, b->bounds.center());
        });
    target_ = best->object.get();
    noButtonSince_ = -1.0;
    noCloserThan_ = 0.0f;
    tiltStuckFrames_ = 0;
    return best;
}

void Autoplay::Approach(const engine::Camera& camera, const Seen& target, double now) {
    const engine::Transform* view = camera.transform;
    const glm::vec3 eye = view->position();
    const glm::vec3 forward = view->forward();
    const glm::vec3 point = target.bounds.center();
    const glm::vec3 local = glm::inverse(view->rotation()) * (point - eye);
    const float yawOff = glm::degrees(std::atan2(local.x, local.z));
    const float pitchOff =
        glm::degrees(std::atan2(local.y, std::sqrt(local.x * local.x + local.z * local.z)));
    const float distance = glm::distance(eye, point);

    // Turn: drag toward the target, harder the farther off it is.
    const glm::vec2 drag = glm::clamp(glm::vec2(yawOff, pitchOff) * settings_.dragPerDegree,
                                      -settings_.maxDrag, settings_.maxDrag);
    hands_->Look(glance_.lookArea, drag);

    // Looking steeply down (or up) with the view no longer tilting though the bot keeps
    // asking: the tilt is at its limit, so it stands too close. (A level view that does not
    // move is a scripted turn holding the camera, not a limit.)
    const float heading = engine::HeadingOf(forward);
    const bool askedTilt = std::abs(lastDrag_.y) > 1.0f;
    const bool steep = lastDrag_.y < 0.0f ? forward.y < -kSteep : forward.y > kSteep;
    const bool tilted = std::abs(forward.y - lastForwardY_) > 1e-4f;
    const bool held = std::abs(lastDrag_.x) > 1.0f && std::abs(heading - lastHeading_) < 1e-3f;
    const bool near = distance < settings_.reach;
    tiltStuckFrames_ = askedTilt && steep && near && !tilted && !held ? tiltStuckFrames_ + 1 : 0;
    lastForwardY_ = forward.y;
    lastHeading_ = heading;
    lastDrag_ = drag;
    const bool outOfTilt = tiltStuckFrames_ >= kTiltLimitFrames;
    if (outOfTilt)
        noCloserThan_ = std::min(std::max(noCloserThan_, distance + 0.25f), settings_.reach - 1.0f);

    glm::vec2 tilt{0.0f};
    const float goal = std::max(settings_.walkUntil, noCloserThan_);
    // A story item aimed at with nothing offered may be seen from the wrong side (the side of
    // a cupboard): step round it, trying the other way now and then, the view kept on it.
    const bool story = target.kind == Kind::Usable || target.kind == Kind::Other;
    const bool unanswered = story && noButtonSince_ >= 0.0 && now - noButtonSince_ > 0.5;
    if (now < nextPress_) {
        // Stand still while the last press plays.
    } else if (unanswered) {
        const int turn = static_cast<int>((now - noButtonSince_) / settings_.sidestepEvery);
        tilt = {turn % 2 == 0 ? -1.0f : 1.0f, 0.0f};
    } else if (outOfTilt || distance < settings_.nearest) {
        tilt = {0.0f, -0.5f};
    } else if (distance > goal && std::abs(yawOff) < 45.0f) {
        const float r = glm::radians(yawOff);
        tilt = glm::vec2(std::sin(r), std::cos(r)) * std::clamp(distance - goal, 0.3f, 1.0f);
    }
    hands_->Walk(glance_.stick, tilt);
    // Walking at it without getting anywhere: something stands between, so go round it the
    // footprints' way for a while.
    const bool walking = glm::length(tilt) > 0.25f && tilt.y > 0.0f;
    if (!walking || glm::distance(eye, approachSpot_) > 0.15f) {
        approachSpot_ = eye;
        approachMoved_ = now;
    } else if (now - approachMoved_ > settings_.approachStuck) {
        detourUntil_ = now + settings_.detourSeconds;
        approachMoved_ = detourUntil_;
    }

    // Press when the middle of the screen is on it, within the look ray's reach.
    const float hit = target.bounds.RayEnters(eye, forward);
    bool aimed = hit >= 0.0f && hit <= settings_.reach;
    // With the view held still (no look area to drag), the button the game offers while a
    // story item glows within reach is taken as meant for it: the aim cannot come closer.
    if (!aimed && !glance_.lookArea && target.kind == Kind::Usable && distance < settings_.reach &&
        glance_.button(Offer::Use))
        aimed = true;
    if (now < nextPress_ || !aimed)
        return;
    Offer want = OfferFor(target.kind);
    GameObject* button = glance_.button(want);
    // A glow with no tag of its own (a spot shown only by its outline) is used with whatever
    // single button comes up for it; in a story level that is the action button.
    if (!button && target.kind == Kind::Other && glance_.button(Offer::Use)) {
        want = Offer::Use;
        button = glance_.button(want);
    }
    // Aimed at it and nothing is offered: it is not usable now (another item took its place),
    // so it is passed over until the objective changes.
    if (!button) {
        const bool guided = glance_.goalShown || !glance_.footprints.empty();
        if (noButtonSince_ < 0.0)
            noButtonSince_ = now;
        else if (story && guided && now - noButtonSince_ > settings_.unusableAfter)
            passedOver_.emplace_back(target.object.get());
        return;
    }
    noButtonSince_ = -1.0;
    if (!hands_->Tap(button))
        return;
    // Pressed again and again for this objective and still glowing: the presses go to
    // something else on the way (a door that keeps swinging shut in front of it).
    if (want == Offer::Use && story && ++usesThisObjective_[target.object.get()] >= 3 &&
        (glance_.goalShown || !glance_.footprints.empty()))
        passedOver_.emplace_back(target.object.get());
    press_ = Press{want, target.object.get(), now};
    nextPress_ = now + settings_.pressPause;
    if (want == Offer::Pick)
        holding_ = true;
    // A switch once pressed is done with while it goes on glowing. Not so in story levels: Use
    // may have gone to a door in front of the item, which is still to be used.
    if (want == Offer::Open) {
        used_.emplace_back(target.object.get());
        target_ = nullptr;
    }
    if (want == Offer::Place) {
        holding_ = false;
        receiversBefore_ = ShownReceivers();
    }
}

void Autoplay::FollowGuide(const engine::Camera& camera, double now) {
    const glm::vec3 eye = camera.transform->position();
    const glm::vec3 forward = camera.transform->forward();
    // Walk from where she stands to the next footprint a stride or more ahead, and keep the
    // view turned the way she walks.
    const glm::vec3 feet = glance_.playerShown ? glance_.player : eye;
    glm::vec3 aim = glance_.goal;
    // Prints already passed lie before the nearest one: the way on starts there.
    const auto flat = [&](const glm::vec3& step) {
        return glm::distance(glm::vec2(step.x, step.z), glm::vec2(feet.x, feet.z));
    };
    const auto nearest =
        std::min_element(glance_.footprints.begin(), glance_.footprints.end(),
                         [&](const glm::vec3& a, const glm::vec3& b) { return flat(a) < flat(b); });
    for (auto step = nearest; step != glance_.footprints.end(); ++step)
        if (flat(*step) > 0.25f) {
            aim = *step;
            break;
        }
    const float way = engine::HeadingOf(aim - feet);
    const float yawOff = engine::SignedAngle(way - engine::HeadingOf(forward));
    const float pitchNow = glm::degrees(std::asin(std::clamp(forward.y, -1.0f, 1.0f)));
    const glm::vec2 drag =
        glm::clamp(glm::vec2(yawOff, settings_.guidePitch - pitchNow) * settings_.dragPerDegree,
                   -settings_.maxDrag, settings_.maxDrag);
    hands_->Look(glance_.lookArea, drag);
    lastDrag_ = drag;

    // Not getting anywhere: something stands in the way. A door opens with the action button;
    // anything else is stepped round.
    if (glm::distance(eye, lastSpot_) > 0.15f) {
        lastSpot_ = eye;
        lastMoved_ = now;
    }
    const bool blocked = now - lastMoved_ > settings_.blockedAfter;
    if (blocked && now >= nextPress_) {
        GameObject* use = glance_.button(Offer::Use);
        // A press that got her nowhere the last time is not tried again on the same spot.
        const bool triedHere = glm::distance(eye, triedUseAt_) < 0.15f;
        if (use && !triedHere && hands_->Tap(use)) {
            triedUseAt_ = eye;
            // Give the door its swing and her a moment to walk through before trying again.
            nextPress_ = now + settings_.pressPause * 2.0;
            lastMoved_ = nextPress_ + settings_.blockedAfter * 2.0;
        } else if (now - lastMoved_ > settings_.blockedAfter * 3.0) {
            // Stepping aside both ways got nowhere: she stands in a corner, so back out of it
            // first (the next step aside is then taken from further back).
            sidestepBack_ = ++sidesteps_ % 3 == 0;
            sidestepUntil_ = now + (sidestepBack_ ? 0.9 : 0.5);
            sidestepSide_ = -sidestepSide_;
            lastMoved_ = now;
        }
    }
    glm::vec2 tilt{0.0f};
    if (now < sidestepUntil_) {
        tilt =
            sidestepBack_ ? glm::vec2(sidestepSide_ * 0.4f, -1.0f) : glm::vec2(sidestepSide_, 0.0f);
    } else if (now >= nextPress_ && std::abs(yawOff) < 90.0f) {
        // The stick is read in the view's heading.
        const float r = glm::radians(yawOff);
        tilt = glm::vec2(std::sin(r), std::cos(r));
    }
    hands_->Walk(glance_.stick, tilt);
}

PlayResult Play(engine::World& world, const AutoplaySettings& settings, std::uint64_t maxFrames,
                std::function<void(const Objective&)> onObjective) {
    Autoplay bot(world, settings);
    bot.onObjective = std::move(onObjective);
    PlayResult result;
    while (result.frames < maxFrames && bot.Step() == PlayState::Playing) {
        world.Tick(kFrameSeconds);
        ++result.frames;
    }
    result.state = bot.state();
    result.gameSeconds = world.time().time;
    result.objectives = bot.objectives();
    if (result.state == PlayState::Succeeded)
        for (int k = 0; k < static_cast<int>(settings.afterSuccess / kFrameSeconds); ++k) {
            bot.TidyUp();
            world.Tick(kFrameSeconds);
        }
    result.popUpsAnswered = bot.popUpsAnswered();
    return result;
}

}  // namespace app
