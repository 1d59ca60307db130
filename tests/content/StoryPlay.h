// Plays a story level of the gameplay scene the way the ray and the player's body would: a
// press on the item under the ray, or the body walked into a trigger.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GamePlayManager.h"
#include "game/core/referenceManager.h"
#include "game/story/engageScript.h"
#include "game/story/interactableObject.h"
#include "game/story/pickableObject.h"
#include "game/story/raycastModule.h"
#include "game/ui/Goal_Marker.h"

namespace content::testing {

class StoryLevelTest : public SceneTest {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    // Loads the gameplay scene at level `index` and lets its first frames run.
    void Load(int index) {
        engine::PlayerPrefs::SetInt("currentLevel", index);
        world.LoadSceneImmediately(kGameplayScene);
        world.RunFrames(2);
        hub = game::referenceManager::Instance();
        ASSERT_NE(hub, nullptr);
        Note();
    }

    // In play as the ray finds it: on, tagged `tag`, its collider on.
    static bool Armed(const engine::GameObject* item, const char* tag) {
        const auto* collider = item ? item->GetComponent<engine::Collider>() : nullptr;
        return item && item->activeInHierarchy() && item->CompareTag(tag) && collider &&
               collider->enabled();
    }

    // The press on `item` that the ray would pass on, then one frame.
    void Pick(engine::GameObject* item) {
        ASSERT_TRUE(Armed(item, "pickable")) << (item ? item->name : "no item");
        Press();
        item->GetComponent<game::pickableObject>()->activateObject();
        Release();
        Frames(1);
    }
    void Engage(engine::GameObject* item) {
        ASSERT_TRUE(Armed(item, "engage")) << (item ? item->name : "no item");
        Press();
        item->GetComponent<game::engageScript>()->engageFunc();
        Release();
        Frames(1);
    }
    void Open(engine::GameObject* item) {
        ASSERT_TRUE(Armed(item, "interactable")) << (item ? item->name : "no item");
        Press();
        item->GetComponent<game::interactableObject>()->performAction();
        Release();
        Frames(1);
    }
    static void Press() { game::raycastModule::Instance()->clicked = true; }
    // The press was this item's: the camera may be looking at anything else meanwhile.
    static void Release() { game::raycastModule::Instance()->clicked = false; }

    // Her body stood in `place` (a trigger), then a few frames for physics to notice.
    void WalkInto(engine::GameObject* place) {
        ASSERT_NE(place, nullptr);
        hub->thirdPerson->transform()->SetPosition(place->transform()->position());
        Frames(3);
    }

    // Runs frames, noting each objective shown (a new text, or the panel coming back).
    void Frames(int n) {
        for (int k = 0; k < n; ++k) {
            world.RunFrames(1);
            Note();
        }
    }
    void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }
    // Frames until `done` holds, at most `limit` seconds; false if it never did.
    bool Until(const std::function<bool()>& done, double limit) {
        for (double t = 0; t < limit; t += kFrame) {
            if (done())
                return true;
            Frames(1);
        }
        return done();
    }

    bool PanelShown() const { return hub->instructionsPanel->activeInHierarchy(); }
    std::string Objective() const { return hub->dialogueText->text; }
    bool SuccessShown() const {
        const game::GamePlayManager* flow = game::GamePlayManager::Instance();
        return flow && flow->_SuccessDialouge && flow->_SuccessDialouge->activeInHierarchy();
    }

    // Whether the goal guide shows anything: marker, edge arrow or footprints.
    static bool GuideShows() {
        const auto* guide = engine::FindObjectOfType<game::Goal_Marker>();
        if (!guide)
            return false;
        bool any = guide->marker->activeSelf() || guide->pointer->gameObject->activeSelf();
        for (const engine::GameObject* step : guide->footprints)
            any = any || step->activeSelf();
        return any;
    }

    game::referenceManager* hub = nullptr;
    std::vector<std::string> objectives;  // in the order the player saw them

private:
    void Note() {
        if (!PanelShown())
            return;
        if (objectives.empty() || objectives.back() != Objective())
            objectives.push_back(Objective());
    }
};

}  // namespace content::testing
