// LevelRoots: the root object of every level, pre-placed or built from its template.
//
// A root carries the level's ISHomeLevel flags from the level table, and a kitchen root its
// Recipe_Seletctor; the level's own content (script, items, start positions) goes under it as
// each level is built. Roots start switched off: the level bootstrap switches on the one it
// picked once the world is in shape.
#pragma once

namespace engine {
class GameObject;
}

namespace content {

struct LevelEntry;

// Fills `root` with the level of `entry` (flags, recipe, start mark) and switches it off.
void FillLevelRoot(engine::GameObject& root, const LevelEntry& entry);
// Creates the pre-placed roots (indexes 12 to 19) under `levelManager`, in index order.
void BuildPrePlacedRoots(engine::GameObject& levelManager);
// Registers the template "Level" + index of every level that is not pre-placed.
void RegisterLevelTemplates();

}  // namespace content
