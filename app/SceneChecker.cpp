/*
 * Builds the scenes and level templates in a private world and gathers the unset references and
 * error lines that show bad content. CheckScenes sets up a quiet log, in-memory preferences and a
 * scratch folder before the world exists, then loads each scene, runs a frame and lets a Collector
 * walk it. The walk calls VisitReferences on each component, which reports back through Visit, and
 * Visit sorts unset references into `unset` or `awaiting`. PrintSceneCheck only reads the finished
 * SceneCheck and relies on the order the walk left in it.
 */
#include "app/SceneChecker.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>
#include <typeinfo>

#include "content/Build.h"
#include "content/LevelTable.h"
#include "content/scenes/Scenes.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/World.h"

namespace app {

namespace {

// Required references whose component kind the game does not have yet: content cannot set
// them until it does. They are listed, not failed; each entry leaves with its component.
struct Awaited {
    // Compared with the result of ClassName, so it is written without a namespace; `field` has to
    // match the name the component passes to Visit.
    std::string_view component;
    std::string_view field;
    std::string_view waitsFor;
};
constexpr Awaited kAwaited[] = {
    {"referenceManager", "NH", "narrationHandler"},
    {"referenceManager", "_IK", "IKControl"},
};

const Awaited* FindAwaited(std::string_view component, std::string_view field) {
    for (const Awaited& a : kAwaited)
        if (a.component == component && a.field == field)
            return &a;
    return nullptr;
}

// The class name without its namespace ("game::LevelManager" -> "LevelManager").
std::string ClassName(const engine::Component& c) {
    const char* raw = typeid(c).name();
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, so the unique_ptr releases it with free, not
    // delete. On failure the raw name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(raw, nullptr, nullptr, &status),
                                                std::free);
    std::string full = status == 0 && name ? name.get() : raw;
    const size_t colon = full.rfind("::");
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

// Must not outlive the SceneCheck it fills, as it keeps a reference. The scene name is given by
// the caller and not read from the world, so Walk has to run while that scene is loaded.
class Collector final : public engine::ReferenceVisitor {
public:
    Collector(SceneCheck& check, std::string scene) : check_(check), scene_(std::move(scene)) {}

    void Walk(const engine::World& world) {
        world.ForEachObject([this](const engine::GameObject& go) {
            if (go.IsDestroyed())
                return;
            for (const auto& c : go.components()) {
                // Set before VisitReferences, because Visit receives only the field and its state
                // and takes the object and class from these two members.
                object_ = content::PathOf(go);
                component_ = ClassName(*c);
                ++check_.components;
                c->VisitReferences(*this);
            }
        });
    }

    void Visit(std::string_view field, bool isSet, bool optional) override {
        if (isSet)
            return;
        UnsetReference r{scene_, object_, component_, std::string(field), optional};
        // Only a required reference can be awaited; an optional one listed in kAwaited would still
        // go to `unset`.
        if (!optional && FindAwaited(component_, field))
            check_.awaiting.push_back(std::move(r));
        else
            check_.unset.push_back(std::move(r));
    }

private:
    SceneCheck& check_;
    std::string scene_;
    std::string object_;
    std::string component_;
};

void CollectErrors(const engine::LogCapture& log, SceneCheck& check) {
    for (const engine::LogEntry& e : log.Entries())
        if (e.level == engine::LogLevel::Error)
            check.errors.push_back(e.text);
}

// A data folder of the check's own, so the menu's first start writes nothing of the player's.
class ScratchFolder {
public:
    ScratchFolder() : before_(engine::Files::Folder()) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "dayshift-check-XXXXXX").string();
        // mkdtemp overwrites the XXXXXX in place and creates the folder, hence the writable
        // string. On failure path_ stays empty, and the destructor then deletes and switches
        // nothing.
        if (mkdtemp(pattern.data())) {
            path_ = pattern;
            engine::Files::UseFolder(path_);
        }
    }
    ~ScratchFolder() {
        if (path_.empty())
            return;
        // This overload reports a failed removal through the error_code instead of throwing from a
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
        if (!before_.empty())
            engine::Files::UseFolder(before_);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

private:
    std::filesystem::path before_;
    std::filesystem::path path_;
};

}  // namespace

int SceneCheck::RequiredUnset() const {
    int n = 0;
    for (const UnsetReference& r : unset)
        n += r.optional ? 0 : 1;
    return n;
}

SceneCheck CheckScenes() {
    SceneCheck check;
    // Locals are destroyed in reverse order: the world goes first, while the scratch folder and
    // the log capture are still in place.
    engine::LogCapture log(engine::LogCapture::Quiet);
    engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPrefs>());
    const ScratchFolder folder;
    engine::World world;
    content::RegisterScenes();

    world.LoadSceneImmediately(content::kMenuScene);
    world.RunFrames(1);
    Collector(check, std::string(content::kMenuSceneName)).Walk(world);
    check.built.push_back(fmt::format("{} ({})", content::kMenuSceneName, content::kMenuScene));

    // The gameplay scene with its pre-placed roots, plus one copy of every level template.
    world.LoadSceneImmediately(content::kGameplayScene);
    world.RunFrames(1);
    engine::GameObject* holder = engine::GameObject::Create("LevelTemplates");
    int templates = 0;
    for (const content::LevelEntry& e : content::Levels()) {
        if (e.root != content::LevelRoot::Template)
            continue;
        engine::Instantiate(content::TemplateName(e.index), holder->transform());
        ++templates;
    }
    world.RunFrames(1);
    Collector(check, std::string(content::kGameplaySceneName)).Walk(world);
    check.built.push_back(fmt::format("{} ({}) with {} pre-placed level roots",
                                      content::kGameplaySceneName, content::kGameplayScene,
                                      content::kPrePlacedCount));
    check.built.push_back(fmt::format("{} level templates", templates));
    // Read last, so that errors from both scenes and the templates are in the log.
    CollectErrors(log, check);
    return check;
}

void PrintSceneCheck(const SceneCheck& check, std::FILE* out) {
    for (const std::string& what : check.built)
        fmt::print(out, "built: {}\n", what);
    for (const std::string& e : check.errors)
        fmt::print(out, "ERROR while building: {}\n", e);
    for (const UnsetReference& r : check.unset)
        if (!r.optional)
            fmt::print(out, "UNSET {}: {} {}.{}\n", r.scene, r.object, r.component, r.field);
    // FindAwaited cannot return null here, as Visit adds to `awaiting` only what it found with the
    // same two names.
    for (const UnsetReference& r : check.awaiting)
        fmt::print(out, "awaiting {}: {} {}.{} (needs {}, not built yet)\n", r.scene, r.object,
                   r.component, r.field, FindAwaited(r.component, r.field)->waitsFor);
    // Optional ones, one line per component: levels that need them set them as they are built.
    for (size_t k = 0; k < check.unset.size();) {
        // The inner loop moves k on; it takes at least one entry, since `first` matches itself. It
        // counts on a component's references being adjacent, as Walk leaves them. Unset a
        // (optional), b (required) and c (optional) of one component print as "a, c"; a component
        // with only required ones prints no line.
        const UnsetReference& first = check.unset[k];
        std::string fields;
        for (; k < check.unset.size() && check.unset[k].object == first.object &&
               check.unset[k].component == first.component;
             ++k)
            if (check.unset[k].optional)
                fields += (fields.empty() ? "" : ", ") + check.unset[k].field;
        if (!fields.empty())
            fmt::print(out, "optional {}: {} {}: {}\n", first.scene, first.object, first.component,
                       fields);
    }
    // `unset` holds both kinds, so the optional count is what remains: 10 entries with 3 required
    // give 7.
    fmt::print(out,
               "scene check: {} components, {} required references unset, {} awaiting "
               "components not built yet, {} optional references unset, {} errors: {}\n",
               check.components, check.RequiredUnset(), check.awaiting.size(),
               check.unset.size() - static_cast<size_t>(check.RequiredUnset()), check.errors.size(),
               check.ok() ? "ok" : "FAILED");
}

}  // namespace app
