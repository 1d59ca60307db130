#include "content/story/StoryHud.h"

#include <string>
#include <vector>

#include "content/Build.h"
#include "content/ui/Hud.h"
#include "content/world/SharedWorld.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/referenceManager.h"
#include "game/story/Walkable_Area.h"
#include "game/story/raycastModule.h"
#include "game/tutorial/TutorialReferenceManager.h"
#include "game/ui/Aim_Reticle.h"
#include "game/ui/Goal_Marker.h"

namespace content {

namespace {

using engine::Anchor;
using engine::RectTransform;

// How far the player reaches from the camera, which rides 1.8 m behind her head.
constexpr float kReach = 3.6f;
constexpr int kFootprints = 14;

// A hint card with one line of text, off at start.
engine::Image* Hint(RectTransform* parent, const char* name, const char* text,
                    const engine::UiPlace& place) {
    engine::Image* card = engine::MakeImage(name, parent, place, hud::kPanel);
    card->raycastTarget = false;
    engine::Text* label = engine::MakeText("Text", card->rectTransform(), text,
                                           {Anchor::Stretch, {}, {-30, -20}}, 40);
    label->raycastTarget = false;
    card->gameObject->SetActive(false);
    return card;
}

}  // namespace

void BuildStoryHud(const SharedWorld& w, const Hud& hud, game::referenceManager& hub) {
    RectTransform* root = hud.homeCanvas->GetComponent<RectTransform>();

    // The aim: where the action ray points, under every button; only while she has the
    // controls.
    const hud::Reticle aim = hud::MakeReticle(root, "AimReticle");
    Build(hud.homeCanvas).Add<game::Aim_Reticle>([&](game::Aim_Reticle& r) {
        r.aim = w.thirdPersonCam->transform();
        r.view = w.kitchenCamera;
        r.canvas = hud.homeCanvas->GetComponent<engine::Canvas>();
        r.reticle = aim.rect;
        r.dot = aim.dot;
        r.onlyWhile = w.fpsController;
        r.reach = kReach;
        r.layerMask = 1u << 0;
        r.triggers = engine::QueryTriggerInteraction::Ignore;
        r.usableTags = {"door", "pickable", "interactable", "engage"};
    });

    // The action button sits where the right thumb rests, over the look area.
    engine::Button* action =
        engine::MakeButton("Action", root, "Use", {Anchor::BottomRight, {-170, 170}, {230, 230}});
    action->gameObject->GetComponent<engine::Image>()->sprite = "Circle";
    action->gameObject->GetComponent<engine::Image>()->color = hud::kButton;
    action->gameObject->transform()
        ->Find("Text")
        ->gameObject->GetComponent<engine::Text>()
        ->fontSize = 56;
    action->gameObject->SetActive(false);

    auto* ray = w.thirdPersonCam->AddComponent<game::raycastModule>();
    ray->Ray_length = kReach;
    ray->_layerMask = 1u << 0;
    ray->actionButton = action->gameObject;
    Bind(action->onClick, ray, &game::raycastModule::actionBool);

    // The first level's hints: walk with the stick, look around, use what glows.
    Build tutorials = Build::Object("TutorialReferenceManager");
    auto* refs = tutorials.Add<game::TutorialReferenceManager>();
    engine::Image* panel = engine::MakePanel("TutorialPanel", root, {0, 0, 0, 0});
    panel->raycastTarget = false;
    RectTransform* panelRect = panel->rectTransform();
    refs->tutorialPanel = panel->gameObject;
    refs->joyStickMovementTutorial =
        Hint(panelRect, "JoyStickMovementTutorial", "Drag the stick to walk",
             {Anchor::BottomLeft, {90, 440}, {560, 110}})
            ->gameObject;
    // The look-around hint; while it shows, its card takes the touches that land on it, so a
    // tap on the hint does not jerk the view.
    engine::Image* look = engine::MakePanel("LookAroundTutorial", panelRect, {0, 0, 0, 0});
    look->raycastTarget = false;
    engine::Image* lookCard = Hint(look->rectTransform(), "Hint", "Drag here to look around",
                                   {Anchor::Right, {-120, 120}, {640, 110}});
    lookCard->gameObject->SetActive(true);
    refs->lookAroundTutorial = look->gameObject;
    refs->lookAroundMovementLock = lookCard;
    look->gameObject->SetActive(false);
    refs->joyButtonActionTutorial =
        Hint(panelRect, "JoyButtonActionTutorial", "Tap Use to open the door",
             {Anchor::BottomRight, {-60, 420}, {600, 110}})
            ->gameObject;
    panel->gameObject->SetActive(false);
    (void)hub;

    // Where to go: a marker over the goal, an arrow at the screen's edge while the goal is out
    // of view, and footprints on the floor along the way. Story side only.
    Build guide = Build::Object("Goal_Guide", w.workingWomenData);
    Build marker = Build::Object("GoalMarker", guide).Off();
    Build::Object("Diamond", marker).Euler({45, 0, 45}).Box({0.2f, 0.2f, 0.2f}, paint::Marking);
    std::vector<engine::GameObject*> steps;
    for (int k = 0; k < kFootprints; ++k) {
        Build step = Build::Object("Footprint" + std::to_string(k), guide).Off();
        Build::Object("Print", step)
            .Scale({0.6f, 1.0f, 1.2f})
            .Cylinder(0.16f, 0.01f, paint::Marking);
        steps.push_back(step);
    }
    RectTransform* arrow = hud::MakeGoalPointer(root, "GoalPointer");
    guide.Add<game::Goal_Marker>([&](game::Goal_Marker& g) {
        g.view = w.kitchenCamera;
        g.player = w.thirdPerson->transform();
        g.marker = marker;
        g.pointer = arrow;
        g.canvas = hud.homeCanvas->GetComponent<engine::Canvas>();
        g.footprints = steps;
        // Between the stick and the action button the arrow may sit low.
        g.bottomMiddle = 420.0f;
        g.bottomMiddleMargin = 230.0f;
    });
    // The house's walkable ground (its rooms only), for the footprints' way round walls and
    // through doors.
    guide.Add<game::Walkable_Area>([](game::Walkable_Area& a) {
        a.cornerA = {-6.3f, -0.5f, -4.3f};
        a.cornerB = {6.3f, 3.5f, 4.3f};
    });
}

}  // namespace content
