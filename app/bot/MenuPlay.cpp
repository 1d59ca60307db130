/*
 * Plays the menu as a state machine. Each Step checks the stuck timer, waits out any settle
 * frames, reads the reachable buttons afresh through sight_ and runs the case for stage_, which
 * may feed fingers_ a touch. That touch takes effect only in the next world tick, so a tap is
 * followed by Move, which restarts the timer and the wait. What is read on the way gathers in
 * trip_, and CookFromMenu supplies the loop that alternates Step and Tick.
 */
#include "app/bot/MenuPlay.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app {

namespace {

constexpr int kSettleFrames = 6;  // a tap takes effect in the next frame; let it show

bool StartsWith(const std::string& s, const std::string& prefix) {
    return s.rfind(prefix, 0) == 0;
}

}  // namespace

// Keeps references to the world and to its PointerRouter, so the world must outlive this object.
MenuPlay::MenuPlay(engine::World& world, MenuPlaySettings settings)
    : world_(world),
      settings_(std::move(settings)),
      fingers_(world.Service<engine::PointerRouter>()) {}

// Also called with the current stage: Dialog moves to Dialog after each tapped line, so every line
// gets the full stuckSeconds again.
void MenuPlay::Move(MenuStage next) {
    stage_ = next;
    stageFrames_ = 0;
    settle_ = kSettleFrames;
}

// Gives an empty string when no active object has the name; if several have it, the last one
// visited that carries a Text wins.
std::string MenuPlay::DialogLine() const {
    std::string line;
    world_.ForEachObject([&](engine::GameObject& go) {
        if (go.name != settings_.dialogText || !go.activeInHierarchy())
            return;
        if (const auto* t = go.GetComponent<engine::Text>())
            line = t->plainText();
    });
    return line;
}

// Cards are told apart by label alone, and a repeated label keeps the lock state it was first seen
// with. That lets every look during the scrolling pass the same cards again without growing the
// list.
void MenuPlay::Note(const std::vector<MenuButton>& buttons) {
    for (const MenuButton& b : buttons) {
        if (b.label.empty() || StartsWith(b.label, "Back"))
            continue;
        const bool known = std::any_of(trip_.cards.begin(), trip_.cards.end(),
                                       [&](const SeenCard& c) { return c.label == b.label; });
        if (!known)
            trip_.cards.push_back({b.label, b.locked});
    }
}

// Runs once per unsettled frame and either carries on the current drag or, between drags, decides
// on the next one. The whole list is read first, and only then is the wanted card looked for.
void MenuPlay::Cards(const std::vector<MenuButton>& buttons) {
    Note(buttons);
    if (dragLeft_ > 0) {
        engine::GameObject* list = nullptr;
        world_.ForEachObject([&](engine::GameObject& go) {
            if (!list && go.name == settings_.list && go.activeInHierarchy())
                list = &go;
        });
        const float height =
            list ? engine::PointerRouter::RectOf(list->GetComponent<engine::RectTransform>()).size.y
                 : 0.0f;
        // With a list 600 px high and the default settings this is 0.35 * 600 / 12 = 17.5 px a
        // frame. The first call of a drag only lands the thumb, so 11 moves cover 192.5 px. That
        // stays inside the 240 px (half the height times 0.8) at which Fingers::Look would lift
        // and land again.
        fingers_.Look(list, {0.0f, dragWay_ * settings_.dragShare * height /
                                       static_cast<float>(settings_.dragFrames)});
        if (--dragLeft_ == 0) {
            // Lifting makes the next drag land at the resting point again instead of going on from
            // where this one ended.
            fingers_.LiftAll();
            settle_ = kSettleFrames;
        }
        return;
    }
    if (!listRead_) {
        // Up the list until a drag shows nothing new twice: the end of it.
        dullDrags_ = trip_.cards.size() == cardsBefore_ ? dullDrags_ + 1 : 0;
        // Card counts of 5, 8, 8, 8 at successive decisions give dullDrags_ 0, 0, 1, 2, and the
        // list then counts as read. The search below starts in that same call.
        cardsBefore_ = trip_.cards.size();
        if (dullDrags_ >= 2) {
            listRead_ = true;
        } else {
            dragWay_ = 1.0f;
            dragLeft_ = settings_.dragFrames;
            return;
        }
    }
    // Tapped in its middle once that shows; until then (scrolled past it, or half of it out of
    // the list) back down the list.
    const MenuButton* wanted = sight_.Find(buttons, settings_.recipe);
    if (wanted && fingers_.Tap(wanted->object)) {
        Move(MenuStage::Ingredients);
        return;
    }
    // Nothing here limits the drags down; the stuck timer does. A round takes 19 frames (one to
    // decide, 12 to drag, 6 to settle), so the default 30 s leaves room for about 94 drags, up and
    // down together.
    dragWay_ = -1.0f;
    dragLeft_ = settings_.dragFrames;
}

MenuStage MenuPlay::Step() {
    ++frames_;
    ++stageFrames_;
    if (stage_ == MenuStage::Done || stage_ == MenuStage::Stuck)
        return stage_;
    // Settle frames count too, as this comes before the wait. At the default 30 s the 1801st step
    // in one stage gives up, and the fingers are lifted so that no touch outlasts the trip.
    if (static_cast<double>(stageFrames_) / 60.0 > settings_.stuckSeconds) {
        fingers_.LiftAll();
        stuckIn_ = stage_;
        stage_ = MenuStage::Stuck;
        return stage_;
    }
    if (settle_ > 0) {
        --settle_;
        return stage_;
    }
    const auto& router = world_.Service<engine::PointerRouter>();
    const std::vector<MenuButton> buttons = sight_.Buttons(world_, router);
    switch (stage_) {
        case MenuStage::Front:
            // A button that is seen but refuses the tap leaves the stage as it is, so the next
            // step tries again.
            if (const MenuButton* b = sight_.Find(buttons, settings_.recipes))
                if (fingers_.Tap(b->object))
                    Move(MenuStage::Cards);
            break;
        case MenuStage::Cards:
            Cards(buttons);
            break;
        case MenuStage::Ingredients:
            if (const MenuButton* b = sight_.Find(buttons, settings_.start)) {
                // Read before the tap, while the recipe's screen is still up; assigning rather
                // than appending means a retried tap doesn't double the texts.
                trip_.ingredients = sight_.Texts(world_);
                if (fingers_.Tap(b->object))
                    Move(MenuStage::Loading);
            }
            break;
        case MenuStage::Loading: {
            // Only a change from the last stored text is added, so a bar showing the same text for
            // many frames leaves one entry.
            for (const std::string& t : sight_.Texts(world_))
                if (StartsWith(t, settings_.loadingPrefix) &&
                    (trip_.loading.empty() || trip_.loading.back() != t))
                    trip_.loading.push_back(t);
            // Next is only noticed here; Dialog taps it after the settle wait, once it has noted
            // the line.
            if (sight_.Find(buttons, settings_.next))
                Move(MenuStage::Dialog);
            break;
        }
        case MenuStage::Dialog: {
            // Next shows once a line is typed out; the manager is done when it stops coming.
            const MenuButton* next = sight_.Find(buttons, settings_.next);
            if (!next) {
                // Counted from the last move into Dialog, so two seconds after a tap without Next
                // end the trip. A stuckSeconds of 2 or less would report Stuck before this is
                // reached.
                if (stageFrames_ > 120)
                    Move(MenuStage::Done);
                break;
            }
            const std::string line = DialogLine();
            // A refused tap brings the same line round again next frame, and this keeps it from
            // being stored twice.
            if (trip_.managerLines.empty() || trip_.managerLines.back() != line)
                trip_.managerLines.push_back(line);
            if (fingers_.Tap(next->object))
                Move(MenuStage::Dialog);
            break;
        }
        // Step returns before the switch in both of these stages.
        case MenuStage::Done:
        case MenuStage::Stuck:
            break;
    }
    return stage_;
}

// Returns Done or Stuck, or whatever stage was current when maxFrames ran out; with maxFrames 0
// that is Front. The trip is copied out in every case.
MenuStage CookFromMenu(engine::World& world, const MenuPlaySettings& settings,
                       std::uint64_t maxFrames, MenuTrip* trip) {
    MenuPlay bot(world, settings);
    for (std::uint64_t f = 0; f < maxFrames; ++f) {
        const MenuStage s = bot.Step();
        if (s == MenuStage::Done || s == MenuStage::Stuck)
            break;
        // The tick comes after Step so that it dispatches the touch just fed in. Its length
        // matches the 60 frames a second by which Step turns stageFrames_ into seconds.
        world.Tick(1.0 / 60.0);
    }
    if (trip)
        *trip = bot.trip();
    return bot.stage();
}

}  // namespace app
