/*
 * Turns rows of the level table into level roots, by two routes that meet in FillLevelRoot.
 * BuildPrePlacedRoots creates its roots at once and lists them in the LevelManager, while
 * RegisterLevelTemplates only registers a callback for each template row, which fills a root when
 * it is run. Either way the root is switched off before any component is added, then gets its
 * flags, its recipe if it has one, and the objects of its script.
 */
#include "content/levels/LevelRoots.h"

#include "content/Build.h"
#include "content/LevelTable.h"
#include "content/levels/StoryLevels.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "game/core/ISHomeLevel.h"
#include "game/core/LevelManager.h"
#include "game/core/Recipe_Seletctor.h"

namespace content {

void FillLevelRoot(engine::GameObject& root, const LevelEntry& entry) {
    root.SetActive(false);
    auto* flags = root.AddComponent<game::ISHomeLevel>();
    flags->IsHomeLevel = entry.flags.IsHomeLevel;
    flags->RecipeTEXTUREId = entry.flags.RecipeTEXTUREId;
    flags->isRecipeInHome = entry.flags.isRecipeInHome;
    flags->isBabyInCribe = entry.flags.isBabyInCribe;
    flags->isClothOnBaby = entry.flags.isClothOnBaby;
    flags->CarInUsed = entry.flags.CarInUsed;
    flags->isNeedToOnHotelData = entry.flags.isNeedToOnHotelData;
    flags->isRoadLevel = entry.flags.isRoadLevel;
    flags->OffHomeProps = entry.flags.OffHomeProps;
    flags->mainDoorOpen = entry.flags.mainDoorOpen;
    if (entry.recipe)
        root.AddComponent<game::Recipe_Seletctor>()->_Recipe = *entry.recipe;
    // Where the level's script will put the player; named after the script for readers.
    Build::Object(std::string(entry.script), root.transform());
    // The result is ignored: a script without a builder leaves a root with just its flags, recipe
    // and start mark.
    BuildStoryLevel(entry.script, root);
}

void BuildPrePlacedRoots(engine::GameObject& levelManager) {
    auto* manager = levelManager.GetComponent<game::LevelManager>();
    for (int k = 0; k < kPrePlacedCount; ++k) {
        // The table needs a row for each index in this range, since the entry is used without a
        // check: k = 0 gives 12 and the last gives 19.
        const LevelEntry* entry = FindLevel(kFirstPrePlaced + k);
        engine::GameObject* root =
            engine::GameObject::Create(TemplateName(entry->index), levelManager.transform());
        FillLevelRoot(*root, *entry);
        // Without a LevelManager the roots are still created, just not listed.
        if (manager)
            manager->Levels.push_back(root);
    }
}

void RegisterLevelTemplates() {
    for (const LevelEntry& entry : Levels()) {
        if (entry.root != LevelRoot::Template)
            continue;
        // The callback keeps a reference to the table row, so the table behind Levels() must
        // outlive every registered template.
        engine::Resources::Register(TemplateName(entry.index), [&entry](engine::GameObject& root) {
            FillLevelRoot(root, entry);
        });
    }
}

}  // namespace content
