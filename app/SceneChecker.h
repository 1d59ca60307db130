// SceneChecker: builds every scene and level of the game and lists the scene references that
// content left unset.
//
// Each component reports its references (Component::VisitReferences); a required one left
// unset stops its level at the step that needs it, so the checker fails on those. It builds
// in a world of its own with an in-memory preference store, so it never touches saved
// progress. Error lines logged while building count as failures too: they are bad content.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace app {

struct UnsetReference {
    std::string scene;      // the scene it was built in
    std::string object;     // path from the scene root
    std::string component;  // class name
    std::string field;
    bool optional = false;
};

struct SceneCheck {
    std::vector<std::string> built;  // what was built, for the summary
    int components = 0;
    std::vector<UnsetReference> unset;     // every unset reference, required and optional
    std::vector<UnsetReference> awaiting;  // required, but their component kind is not built yet
    std::vector<std::string> errors;       // error lines logged while building

    // Unset required references (awaiting ones excluded).
    int RequiredUnset() const;
    bool ok() const { return RequiredUnset() == 0 && errors.empty(); }
};

// Builds the menu, the gameplay scene (with its pre-placed roots) and every level template.
SceneCheck CheckScenes();
// Prints the report: one line per error and unset required reference, one per component
// with optional references unset, then a summary.
void PrintSceneCheck(const SceneCheck& check, std::FILE* out);

}  // namespace app
