// Goal_Marker: shows the player where to go next in a story level, or in the kitchen.
//
// The goal is what a level has armed: a checkpoint that is on, or an item that glows with a
// story tag and a collider on (the nearest of them). Over it floats a marker; when it is off
// the screen an arrow at the screen's edge points the way (the way to turn when it is off to a
// side or behind); and footprints on the floor lead
// there along the walkable way from where the player stands. With nothing armed, nothing
// shows. The goal is looked for every `refreshEvery` frames, not every frame, since looking
// walks the scene. In the kitchen the goal is the nearest glowing item or shown placement
// target (tagged "Receive_Able" with its collider on), and only the edge arrow shows.
#pragma once

#include <cstdint>

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

class GlowingMaterial_Setting;
class GlowingMaterial_Setting_WW;
class checkPointScript;

enum class Goal_Kind : std::uint8_t { Story, Kitchen };

class Goal_Marker final : public engine::Behaviour {
public:
    Goal_Kind goals = Goal_Kind::Story;
    engine::Camera* view = nullptr;               // the camera the player sees through
    engine::Transform* player = nullptr;          // whose way the footprints show
    engine::GameObject* marker = nullptr;         // floats over the goal (story only)
    engine::RectTransform* pointer = nullptr;     // the edge arrow (its "Text" child shows the way)
    engine::Canvas* canvas = nullptr;             // the pointer's canvas
    std::vector<engine::GameObject*> footprints;  // laid along the way, nearest first (story)
    float footprintSpacing = 0.7f;
    float footprintsUntil = 1.5f;       // no footprints once this close to the goal
    float edgeMargin = 110.0f;          // of the arrow from the screen's edge, in canvas units
    float bottomMargin = 420.0f;        // from the bottom edge, clear of the stick and the buttons
    float bottomMiddle = 0.0f;          // half the width of the bottom edge's free middle
    float bottomMiddleMargin = 420.0f;  // from the bottom edge in that middle
    float topMargin = 110.0f;           // from the top edge, clear of the objective panel
    int refreshEvery = 6;

    // The goal found at the last refresh, or nullptr.
    engine::GameObject* goal() const { return goal_.get(); }
    // Where the marker points: over the goal.
    glm::vec3 goalPoint() const { return goalPoint_; }

    // Finds the goal now and then, and places the marker, arrow and footprints every frame.
    void LateUpdate() override;
    // Hides everything while switched off.
    void OnDisable() override;

    void VisitReferences(engine::ReferenceVisitor& v) override;

private:
    void FindGoal();
    void FindKitchenGoal(const glm::vec3& from);
    void RefreshCandidates();
    void ShowMarker(bool shown);
    void PlacePointer();
    // Which way on screen the arrow points: toward a goal above or below the view, the way to
    // turn (`turn`) for one off to a side, down for one right behind.
    struct Pointing {
        glm::vec2 direction;
        bool turn;
    };
    Pointing PointerDirection() const;
    void SetArrow(const glm::vec2& dir);
    void LayFootprints();
    void HideAll();

    engine::Ref<engine::GameObject> goal_;
    glm::vec3 goalPoint_{0.0f};
    glm::vec3 goalGround_{0.0f};
    int frames_ = 0;
    bool isItem_ = false;
    // Every checkpoint and story glow of the scene, on or off, as of the last scan.
    static constexpr int kRescanFrames = 120;
    std::vector<engine::Ref<checkPointScript>> checkpoints_;
    std::vector<engine::Ref<GlowingMaterial_Setting_WW>> glows_;
    std::vector<engine::Ref<GlowingMaterial_Setting>> skinnedGlows_;
    std::size_t scannedObjects_ = 0;
    int scannedAt_ = -kRescanFrames;
};

}  // namespace game
