// Journey_Script: the level-script base of the trips and the working day away from home.
//
// Adds to the story vocabulary what these levels do besides arming items: people and the car
// placed at a transform, animator bools, hand poses on a character, a mesh hidden while only
// its glow shows where something goes, the walkable ground of the place the level plays in,
// and the day-care girl walking off with her navigation agent.
#pragma once

#include <glm/glm.hpp>
#include <string_view>
#include <vector>

#include "engine/Routine.h"

#include "engine/animation/AnimationClip.h"
#include "game/story/Level_Script.h"

namespace engine {
class Animation;
class NavMeshAgent;
}  // namespace engine

namespace game {

class Journey_Script : public Level_Script {
public:
    // The level's walkable ground: the navigation mesh is baked over the box between these
    // corners when the level starts; with both at zero the ground is left open (roads: the car
    // drives straight from waypoint to waypoint).
    glm::vec3 groundCornerA{0.0f};
    glm::vec3 groundCornerB{0.0f};
    float groundCell = 0.1f;  // the bake's ground resolution, metres
    // Solid stand-ins switched on only while the ground is baked: what will stand there (the
    // parked car, which moves and so is never baked itself) is walked round.
    std::vector<engine::GameObject*> bakedStandIns;
    // Set for a level away from home: the ground is its own (Ground), so the house's walkable
    // area is not baked at all.
    bool groundOfItsOwn = true;

    // Before any level starts: a level with ground of its own stops the house's bake.
    void Awake() override;

protected:
    // Bakes (or opens) the ground as set above.
    void Ground();
    // Open ground everywhere (for the drive).
    void Open_Ground();
    // "babyClothes" := 2: the baby wears the second shirt on the day-care trips.
    void Baby_In_Second_Shirt();
    // Position and rotation := T's.
    bool Place(engine::GameObject* obj, const engine::Transform* t, Where at = Where::current());
    // The bool of obj's animator.
    bool Set_Bool(engine::GameObject* obj, std::string_view name, bool value,
                  Where at = Where::current());
    // The IKControl on obj (a character) on or off.
    bool Hand_Poses(engine::GameObject* obj, bool on, Where at = Where::current());
    // The player's right (and optionally left) hand target, hand poses on.
    bool Hold(engine::Transform* right, engine::Transform* left = nullptr,
              Where at = Where::current());
    // Every entry moved to the scene's root, keeping where it stands.
    void Detach(const std::vector<engine::GameObject*>& objects);
    // Each on or off.
    bool Switch_All(const std::vector<engine::GameObject*>& objects, bool on,
                    Where at = Where::current());
    // A dummy door's swing (its Custom_Animator): open or closed.
    bool Swing_Door(engine::GameObject* door, bool open, Where at = Where::current());
    // The player's camera clears to a solid colour (its background made opaque) or its sky.
    bool Solid_Background(bool solid, Where at = Where::current());
    // The third-person camera's height above the player.
    bool Camera_Height(float height, Where at = Where::current());
    // obj at T (position and rotation), scaled to `scale` on all axes.
    bool Place_Scaled(engine::GameObject* obj, const engine::Transform* t, float scale,
                      Where at = Where::current());
    // Root motion on obj's animator (its walk carries it along).
    bool Root_Motion(engine::GameObject* obj, bool on, Where at = Where::current());
    // The item's own look shown or hidden (its "Mesh" child, else every renderer on it).
    bool Mesh_Shown(engine::GameObject* item, bool shown, Where at = Where::current());
    // "walk" := true, agent on, destination := target.
    bool Walk(engine::GameObject* person, const engine::Transform* target,
              Where at = Where::current());
    // The agent's destination only (already walking). A door on the way that is still swinging
    // open cuts the first path short, so the way is asked again until it goes all the way.
    bool Walk_On(engine::GameObject* person, const engine::Transform* target,
                 Where at = Where::current());
    // The clip player plays `clip` (added on first use).
    bool Play(engine::Animation* player, const engine::AnimationClipPtr& clip,
              Where at = Where::current());

private:
    engine::Routine Keep_Walking(engine::NavMeshAgent* agent, glm::vec3 target);
};

}  // namespace game
