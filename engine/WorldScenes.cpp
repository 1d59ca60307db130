// Scene loading and templates of World, and the SceneManager / Resources helpers.
#include <algorithm>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

// Objects marked destroyed can still sit in objects_, so they are filtered out here. The pointers
// are borrowed from the scene and die when objects_ is cleared.
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& go : objects_)
        if (!go->transform()->parent() && !go->IsDestroyed())
            roots.push_back(go.get());
    return roots;
}

// The first entry wins when two scenes share a name. Callers test for a negative result to detect
// an unknown name.
int World::BuildIndexOf(std::string_view name) const {
    for (size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i].name == name)
            return static_cast<int>(i);
    return -1;
}

// Only queues the request. The active scene stays in place until RunSceneLoads reaches the entry,
// so code after this call still runs against the old scene.
void World::RequestLoad(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        LogError("SCENE: no scene with build index {} (the build list has {})", buildIndex,
                 buildList_.size());
        return;
    }
    // The null operation is what marks a plain load: RunSceneLoads then skips the frame count and
    // activates at once.
    loads_.push_back(PendingLoad{buildIndex, nullptr, nullptr, {}, 0});
}

// The handle is shared with the queue entry, so the caller can read progress and clear
// allowSceneActivation while the load waits. It is null for an index outside the build list.
std::shared_ptr<AsyncOperation> World::RequestLoadAsync(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        LogError("SCENE: no scene with build index {} (the build list has {})", buildIndex,
                 buildList_.size());
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    loads_.push_back(PendingLoad{buildIndex, op, nullptr, {}, 0});
    return op;
}

// Runs the scene's builder with building_ pointing at the staged scene, leaving the active one
// alone. The index must already be checked, since buildList_ is read without a test.
void World::BuildStaged(PendingLoad& load) {
    const SceneDef& def = buildList_[static_cast<size_t>(load.buildIndex)];
    load.staged = std::make_unique<Scene>(def.name, load.buildIndex);
    Scene* previous = building_;
    building_ = load.staged.get();
    ++constructionDepth_;
    // An enclosing construction may already have entries in constructed_. With 2 there, mark is 2;
    // if the builder adds 5, those 5 move to load.wake and the list shrinks back to 2.
    const size_t mark = constructed_.size();
    if (def.build)
        def.build();
    // Everything built here waits for activation, not for the end of construction.
    load.wake.assign(constructed_.begin() + static_cast<std::ptrdiff_t>(mark), constructed_.end());
    constructed_.resize(mark);
    --constructionDepth_;
    building_ = previous;
}

// The roots are raw pointers into objects_, so the teardown has to finish before the clear.
void World::UnloadActiveScene() {
    std::vector<GameObject*> roots = active_->GetRootGameObjects();
    TearDown(roots);
    active_->objects_.clear();
}

// The old scene is torn down before the staged one takes its place. Needs a load that BuildStaged
// has filled.
void World::Activate(PendingLoad& load) {
    UnloadActiveScene();
    active_ = std::move(load.staged);
    // The flag is cleared on the whole scene before the first sync, so an object that wakes early
    // does not meet neighbours still marked as under construction.
    for (GameObject* go : load.wake)
        go->inConstruction_ = false;
    // An object waking earlier in this loop may have destroyed a later one, hence the check on
    // each turn.
    for (GameObject* go : load.wake)
        if (!go->IsDestroyed())
            SyncObject(*go);
    // Completed before sceneLoaded fires, so listeners already see the operation as done.
    if (load.op) {
        load.op->progress = 1.0f;
        load.op->isDone = true;
    }
    sceneLoaded.Invoke(*active_);
}

// Bypasses the queue: requests already in loads_ stay there and still run at the next
// RunSceneLoads.
void World::LoadSceneImmediately(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        LogError("SCENE: no scene with build index {}", buildIndex);
        return;
    }
    PendingLoad load{buildIndex, nullptr, nullptr, {}, 0};
    BuildStaged(load);
    Activate(load);
}

// With asyncLoadFrames at 3, the first call builds the scene and reports 0.3, the next two report
// 0.6 and 0.9, and the fourth may activate. A load held by allowSceneActivation also blocks every
// request behind it, plain ones included.
void World::RunSceneLoads() {
    // One load at a time, in request order; a plain load runs at once when it is first.
    while (!loads_.empty()) {
        PendingLoad& load = loads_.front();
        if (!load.staged)
            BuildStaged(load);
        if (load.op) {
            // At least 1, which keeps the division below valid and puts one call between building
            // and activating.
            const int frames = std::max(1, asyncLoadFrames);
            if (load.frames < frames) {
                ++load.frames;
                load.op->progress = 0.9f * static_cast<float>(load.frames) / frames;
                return;
            }
            load.op->progress = 0.9f;
            if (!load.op->allowSceneActivation)
                return;
        }
        // Taken off the queue first because activation runs scene code that may request another
        // load. Such a request joins the back and is handled by this same loop. The reference
        // `load` is dead after the pop.
        PendingLoad done = std::move(load);
        loads_.pop_front();
        Activate(done);
        SweepDestroyed();  // anything destroyed while waking
    }
}

// Registering a known name replaces its builder in place; objects already made from the old one
// are unaffected.
void World::RegisterTemplate(std::string name, TemplateBuilder build) {
    for (auto& t : templates_) {
        if (t.first == name) {
            t.second = std::move(build);
            return;
        }
    }
    templates_.emplace_back(std::move(name), std::move(build));
}

bool World::HasTemplate(std::string_view name) const {
    return std::any_of(templates_.begin(), templates_.end(),
                       [name](const auto& t) { return t.first == name; });
}

// A template "Door" yields a root named "Door(Clone)". Returns null for an unknown name.
GameObject* World::InstantiateTemplate(std::string_view name, Transform* parent,
                                       const glm::vec3* pos, const glm::quat* rot) {
    auto it = std::find_if(templates_.begin(), templates_.end(),
                           [name](const auto& t) { return t.first == name; });
    if (it == templates_.end()) {
        LogError("RESOURCES: no template named '{}'", name);
        return nullptr;
    }
    const TemplateBuilder build = it->second;  // a builder may register templates
    BeginConstruction();
    GameObject* root = CreateObject(std::string(name) + "(Clone)", parent);
    build(*root);
    // Applied after the builder, so a given position or rotation overrides what it set, and before
    // EndConstruction closes the construction. A null pointer keeps the builder's value.
    if (pos)
        root->transform()->SetPosition(*pos);
    if (rot)
        root->transform()->SetRotation(*rot);
    EndConstruction();
    return root;
}

// --- static helpers over the current world

void SceneManager::SetBuildList(std::vector<SceneDef> scenes) {
    World::Get().SetBuildList(std::move(scenes));
}
int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(World::Get().buildList().size());
}
int SceneManager::BuildIndexOf(std::string_view name) {
    return World::Get().BuildIndexOf(name);
}
void SceneManager::LoadScene(int buildIndex) {
    World::Get().RequestLoad(buildIndex);
}
// The name is resolved now and only the index is queued.
void SceneManager::LoadScene(std::string_view name) {
    const int index = World::Get().BuildIndexOf(name);
    if (index < 0) {
        LogError("SCENE: no scene named '{}' in the build list", name);
        return;
    }
    World::Get().RequestLoad(index);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    return World::Get().RequestLoadAsync(buildIndex);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    const int index = World::Get().BuildIndexOf(name);
    if (index < 0) {
        LogError("SCENE: no scene named '{}' in the build list", name);
        return nullptr;
    }
    return World::Get().RequestLoadAsync(index);
}
Scene& SceneManager::GetActiveScene() {
    return World::Get().activeScene();
}

void Resources::Register(std::string name, TemplateBuilder build) {
    World::Get().RegisterTemplate(std::move(name), std::move(build));
}
bool Resources::Has(std::string_view name) {
    return World::Get().HasTemplate(name);
}

// The null placement leaves the root where its builder put it.
GameObject* Instantiate(std::string_view templateName, Transform* parent) {
    return World::Get().InstantiateTemplate(templateName, parent, nullptr, nullptr);
}

GameObject* Instantiate(std::string_view templateName, const glm::vec3& position,
                        const glm::quat& rotation, Transform* parent) {
    return World::Get().InstantiateTemplate(templateName, parent, &position, &rotation);
}

}  // namespace engine
