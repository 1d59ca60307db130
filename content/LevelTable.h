// LevelTable: every level of the working day, in play order, with what its root needs.
//
// The level index is the position in this one table (stored under "currentLevel", shown as
// index + 1). Each entry names the level's script, says whether it plays at home or on the
// road (the shared world in its home shape) or in the hotel kitchen, and carries the
// ISHomeLevel flags its root gets. Indexes 12 to 19 are the eight recipes of the hotel kitchen
// in Recipe order; their roots are pre-placed under the LevelManager. Every other index is a
// template "Level" + index. `available` is false while the level's script is not built yet:
// the menu then says so instead of loading an empty level. docs/levels.md gives the reasons
// for the order.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/recipes/Recipe.h"

namespace content {

enum class LevelKind : std::uint8_t { Home, Road, Kitchen };
enum class LevelRoot : std::uint8_t { Template, PrePlaced };

// The ISHomeLevel flags a level root carries (defaults as the component's).
struct LevelFlags {
    bool IsHomeLevel = false;
    int RecipeTEXTUREId = -1;
    bool isRecipeInHome = false;
    bool isBabyInCribe = false;
    bool isClothOnBaby = false;
    bool CarInUsed = true;
    bool isNeedToOnHotelData = false;
    bool isRoadLevel = false;
    bool OffHomeProps = false;
    bool mainDoorOpen = false;
};

struct LevelEntry {
    int index = 0;
    std::string_view script;  // the level script's class name
    LevelKind kind = LevelKind::Home;
    LevelFlags flags;
    std::optional<game::Recipe> recipe;  // kitchen levels the recipe manager starts
    LevelRoot root = LevelRoot::Template;
    bool available = false;
    std::string_view summary;  // what the player does, for the menu and --list-levels
    std::string_view name;     // a word or two for the level's tile (two short lines at most)
};

// The whole table, index order.
std::span<const LevelEntry> Levels();
// Number of levels (LevelManager.totalLevels).
int TotalLevels();
// The entry of an index, or nullptr when it is out of range.
const LevelEntry* FindLevel(int index);
// "home", "road" or "kitchen".
std::string_view KindName(LevelKind kind);
// The template name of an index: "Level" + index.
std::string TemplateName(int index);
// First pre-placed index (LevelManager.Levels entry 0).
inline constexpr int kFirstPrePlaced = 12;
inline constexpr int kPrePlacedCount = 8;

}  // namespace content
