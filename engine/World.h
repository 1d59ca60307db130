// World: owns the scenes and their objects and runs the frame loop.
//
// One world is current at a time (the game's, or a test's); the static helpers (Time,
// SceneManager, FindObjectOfType, Destroy...) act on it. A frame (Tick) runs these phases,
// in this order, in World::Tick and nowhere else:
//   1. time         deltaTime = min(real dt, maximumDeltaTime) * timeScale
//   2. starts       Start of behaviours enabled since the last frame
//   3. fixed steps  as many 0.02 s steps as scaled time allows: FixedUpdate, then systems
//                   (physics: transforms, trigger enter / stay / exit)
//   4. input        systems feed pointer and UI events; starts of behaviours enabled so far
//   5. Update
//   6. routines     next_frame, wait_seconds, wait_until
//   7. delayed      Invoke calls that are due
//   8. animation    systems step navigation agents, animators (with their marks), then IK
//   9. LateUpdate
//  10. render       systems draw (the frontend) or do nothing (headless)
//  11. end of frame end_of_frame routines
//  12. destruction  objects and components destroyed this frame get OnDisable / OnDestroy
//  13. scene loads  pending loads run (see Scene.h)
// Lists are never changed while they are walked: newcomers wait for the next pass and removed
// entries are skipped and swept after the pass.
#pragma once

#include <cassert>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/EventList.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Scene.h"

namespace engine {

// A part of the engine that runs in the frame's phases (physics, input, animation, render).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // After FixedUpdate, once per fixed step.
    virtual void FixedStep() {}
    // Before Update: feed input and UI events.
    virtual void ProcessInput() {}
    // After delayed calls: step animation by `dt` scaled seconds, then the IK pass.
    virtual void Animate(float /*dt*/) {}
    // After LateUpdate: draw the frame.
    virtual void Render() {}
};

struct TimeState {
    double time = 0.0;          // scaled seconds since the world started
    double unscaledTime = 0.0;  // real seconds (as fed to Tick)
    double fixedTime = 0.0;     // scaled time of the last fixed step
    float deltaTime = 0.0f;     // scaled seconds of this frame (fixedDeltaTime inside FixedUpdate)
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;  // a long hitch counts as this much game time
    std::uint64_t frameCount = 0;          // frames begun so far (the first frame is 1)
    bool inFixedStep = false;
};

enum class Phase : std::uint8_t {
    Idle,
    Time,
    Starts,
    Fixed,
    Input,
    Update,
    Routines,
    Delayed,
    Animation,
    LateUpdate,
    Render,
    EndOfFrame,
    Destruction,
    SceneLoad
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The current world; there is always one while any engine object exists.
    static World& Get() {
        assert(current_ && "no engine::World exists");
        return *current_;
    }
    static World* Current() { return current_; }

    // Runs one frame of `realSeconds`.
    void Tick(double realSeconds);
    // Runs `frames` frames of a fixed length without sleeping (headless play and tests).
    void RunFrames(int frames, double frameSeconds = 1.0 / 60.0);
    // Runs frames until `seconds` of unscaled time have passed.
    void RunSeconds(double seconds, double frameSeconds = 1.0 / 60.0);

    // Asks the program to end (the menu's Quit): the loop that runs the frames stops after
    // the frame it was asked in.
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    TimeState& time() { return time_; }
    Phase phase() const { return phase_; }

    void AddSystem(EngineSystem* system);
    void RemoveSystem(EngineSystem* system);
    // The world's one system of type T (physics, animation, audio...), made on first use and
    // run in the frame's phases from then on; freed after every object is gone.
    template <class T>
    T& Service();
    // The service of type T if it was made, else nullptr.
    template <class T>
    T* FindService() const;

    // --- objects
    GameObject* CreateObject(std::string name, Transform* parent);
    // Destroys an object (with its children) or a component at the end of the frame.
    void Destroy(Object* object);
    // Moves an object's root to the scene that survives loads.
    void DontDestroyOnLoad(GameObject* object);
    // Calls `fn` for each object of the loaded scenes (active scene, then the surviving one).
    template <class Fn>
    void ForEachObject(Fn&& fn) const;
    template <class T>
    T* FindObjectOfType() const;
    template <class T>
    std::vector<T*> FindObjectsOfType() const;
    GameObject* FindObject(std::string_view name) const;

    // Holds lifecycle calls back while content is being built; the last End wakes what was
    // built (Awake, OnEnable) in creation order.
    void BeginConstruction();
    void EndConstruction();

    // --- scenes and templates (see Scene.h)
    void SetBuildList(std::vector<SceneDef> scenes) { buildList_ = std::move(scenes); }
    const std::vector<SceneDef>& buildList() const { return buildList_; }
    int BuildIndexOf(std::string_view name) const;
    void RequestLoad(int buildIndex);
    std::shared_ptr<AsyncOperation> RequestLoadAsync(int buildIndex);
    // Loads a scene now, outside the frame loop (start-up and tests).
    void LoadSceneImmediately(int buildIndex);
    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    void RegisterTemplate(std::string name, TemplateBuilder build);
    bool HasTemplate(std::string_view name) const;
    GameObject* InstantiateTemplate(std::string_view name, Transform* parent, const glm::vec3* pos,
                                    const glm::quat* rot);
    // Frames a background load takes to reach 0.9 (it shows a loading bar moving).
    int asyncLoadFrames = 8;
    // Raised after a scene has been built and woken.
    EventListOf<Scene&> sceneLoaded;

    // --- routines and delayed calls (used by Behaviour)
    RoutineHandle StartRoutine(Behaviour& owner, Routine routine);
    void StopRoutine(std::uint64_t id);
    void StopRoutinesOf(Behaviour& owner);
    bool IsRoutineRunning(std::uint64_t id) const;
    size_t RunningRoutineCount() const { return routineIds_.size(); }
    void AddDelayedCall(Behaviour& target, const std::string& method, double delay, double rate);
    void CancelDelayedCalls(Behaviour& target, const std::string* method);
    bool HasDelayedCall(const Behaviour& target, const std::string& method) const;

    // --- lifecycle plumbing (used by GameObject and Behaviour)
    void OnAttached(GameObject& go, Component& c);
    void OnActiveChanged(GameObject& go);
    void OnEnabledChanged(Behaviour& b);

    // Number of behaviours on the per-frame lists (tests and benchmarks).
    size_t UpdateListSize() const { return lists_[1].items.size(); }

private:
    struct DispatchList {
        std::vector<Behaviour*> items;
        size_t holes = 0;
    };
    struct DelayedCall {
        Behaviour* target;
        std::string method;
        double due;
        double rate;
        bool cancelled;
    };
    struct PendingLoad {
        int buildIndex;
        std::shared_ptr<AsyncOperation> op;
        std::unique_ptr<Scene> staged;
        std::vector<GameObject*> wake;
        int frames = 0;
    };

    static World* current_;
    bool quitRequested_ = false;

    void SyncBehaviour(Behaviour& b);
    void SyncObject(GameObject& go);
    void SyncSubtree(GameObject& go);
    void Enlist(Behaviour& b);
    void Delist(Behaviour& b);
    void Unqueue(Behaviour& b);
    void RunStarts();
    template <void (Behaviour::*Hook)()>
    void Dispatch(DispatchList& list);
    void Compact(DispatchList& list, int which);
    void ResumeRoutine(Routine::promise_type& p);
    bool IsDue(const Routine::promise_type& p) const;
    void Unlink(Routine::promise_type& p);
    void FreeRoutine(Routine::promise_type& p);
    void AdmitNewRoutines();
    void FreeStoppedRoutines();
    void RunRoutines();
    void RunEndOfFrameRoutines();
    void RunDelayedCalls();
    void SweepDestroyed();
    void TearDown(std::vector<GameObject*>& objects);
    void FreeObjects(const std::vector<GameObject*>& objects);
    void RunSceneLoads();
    void BuildStaged(PendingLoad& load);
    void Activate(PendingLoad& load);
    void UnloadActiveScene();
    Scene* SceneFor(Transform* parent);

    TimeState time_;
    Phase phase_ = Phase::Idle;
    double fixedAccumulator_ = 0.0;
    std::vector<EngineSystem*> systems_;
    std::vector<std::unique_ptr<EngineSystem>> services_;

    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    Scene* building_ = nullptr;
    int constructionDepth_ = 0;
    std::vector<GameObject*> constructed_;

    DispatchList lists_[3];  // fixed, update, late
    std::vector<Behaviour*> startQueue_;

    std::vector<Routine::promise_type*> routines_;  // scheduled; nullptr = freed slot
    size_t routineHoles_ = 0;
    std::vector<Routine::promise_type*> newRoutines_;      // started since the last admission
    std::vector<Routine::promise_type*> stoppedRoutines_;  // to free at the next safe point
    std::unordered_map<std::uint64_t, Routine::promise_type*> routineIds_;
    std::uint64_t nextRoutineId_ = 0;

    std::vector<DelayedCall> delayed_;

    std::vector<GameObject*> destroyObjects_;
    std::vector<Component*> destroyComponents_;

    std::vector<SceneDef> buildList_;
    std::deque<PendingLoad> loads_;
    std::vector<std::pair<std::string, TemplateBuilder>> templates_;
};

template <class T>
T& World::Service() {
    if (T* found = FindService<T>())
        return *found;
    auto made = std::make_unique<T>();
    T& ref = *made;
    services_.push_back(std::move(made));
    AddSystem(&ref);
    return ref;
}

template <class T>
T* World::FindService() const {
    for (const auto& s : services_)
        if (auto* t = dynamic_cast<T*>(s.get()))
            return t;
    return nullptr;
}

template <class Fn>
void World::ForEachObject(Fn&& fn) const {
    for (const Scene* s : {active_.get(), persistent_.get()})
        for (const auto& go : s->objects_)
            fn(*go);
}

template <class T>
T* World::FindObjectOfType() const {
    T* found = nullptr;
    for (const Scene* s : {active_.get(), persistent_.get()}) {
        for (const auto& go : s->objects_) {
            if (go->IsDestroyed() || !go->activeInHierarchy())
                continue;
            if ((found = go->GetComponent<T>()))
                return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType() const {
    std::vector<T*> out;
    for (const Scene* s : {active_.get(), persistent_.get()})
        for (const auto& go : s->objects_)
            if (!go->IsDestroyed() && go->activeInHierarchy())
                for (T* t : go->GetComponents<T>())
                    out.push_back(t);
    return out;
}

// --- the static helpers game code uses

// The first component of type T on an active object of the loaded scenes, or nullptr.
template <class T>
T* FindObjectOfType() {
    return World::Get().FindObjectOfType<T>();
}
template <class T>
std::vector<T*> FindObjectsOfType() {
    return World::Get().FindObjectsOfType<T>();
}
// Destroys an object or component at the end of the frame.
inline void Destroy(Object* object) {
    World::Get().Destroy(object);
}
// Keeps an object (its root) across scene loads.
inline void DontDestroyOnLoad(GameObject* object) {
    World::Get().DontDestroyOnLoad(object);
}

class Time {
public:
    static float deltaTime() { return World::Get().time().deltaTime; }
    static float unscaledDeltaTime() { return World::Get().time().unscaledDeltaTime; }
    static double time() { return World::Get().time().time; }
    static double unscaledTime() { return World::Get().time().unscaledTime; }
    static float fixedDeltaTime() { return World::Get().time().fixedDeltaTime; }
    static float timeScale() { return World::Get().time().timeScale; }
    // Sets the game speed; 0 freezes scaled waits, fixed steps and delayed calls.
    static void SetTimeScale(float scale) { World::Get().time().timeScale = scale < 0 ? 0 : scale; }
    static std::uint64_t frameCount() { return World::Get().time().frameCount; }
};

}  // namespace engine
