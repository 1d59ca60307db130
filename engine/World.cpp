/*
 * Runs the engine's frame and carries game objects from creation to freeing. Tick advances the
 * clock, then calls behaviours, systems, routines and delayed calls phase by phase, with
 * destruction and scene loads last. Changes in activity or enabling go through SyncBehaviour,
 * which compares the wanted state with `live_` and fires Awake, OnEnable or OnDisable. Live
 * behaviours pass through the start queue to the three dispatch lists, where `slots_` remembers
 * their places. Destroy only flags and queues; SweepDestroyed later calls TearDown for the
 * callbacks and then FreeObjects for the memory, and that order must hold.
 */
#include "engine/World.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

World* World::current_ = nullptr;

World::World() {
    assert(!current_ && "only one engine::World at a time");
    current_ = this;
    // The routine clock is static and outlives a world, so a new world has to reset it or it would
    // start with the previous one's times and wait count.
    detail::RoutineClock::time = 0.0;
    detail::RoutineClock::unscaledTime = 0.0;
    detail::RoutineClock::endOfFrameWaits = 0;
    active_ = std::make_unique<Scene>("Untitled", -1);
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
}

World::~World() {
    // Quitting: every object gets OnDisable, then OnDestroy, as on a scene unload.
    std::vector<GameObject*> all;
    // Only roots are collected, because TearDown walks down to the children itself.
    for (Scene* s : {active_.get(), persistent_.get()})
        for (auto& go : s->objects_)
            if (!go->transform_->parent())
                all.push_back(go.get());
    TearDown(all);
    // Routine frames go before the objects they belong to.
    AdmitNewRoutines();
    FreeStoppedRoutines();
    for (Routine::promise_type* p : routines_)
        if (p)
            Routine::Handle::from_promise(*p).destroy();
    routines_.clear();
    for (Scene* s : {active_.get(), persistent_.get()})
        s->objects_.clear();
    loads_.clear();
    // `systems_` holds plain pointers, some into `services_`, so it is emptied before the owners
    // are freed. `current_` is reset last, which keeps World::Get() usable in destructors that run
    // here.
    systems_.clear();
    services_.clear();
    current_ = nullptr;
}

// --------------------------------------------------------------------------------------------
// The frame loop
// --------------------------------------------------------------------------------------------

void World::Tick(double realSeconds) {
    // 1. Time: a long hitch counts as at most maximumDeltaTime of game time.
    phase_ = Phase::Time;
    ++time_.frameCount;
    time_.unscaledDeltaTime = static_cast<float>(realSeconds);
    time_.unscaledTime += realSeconds;
    // Only game time is clamped and scaled; unscaled time takes the full hitch. With the default
    // limit, a 0.5 s frame at timeScale 0.5 gives min(0.5, 0.333) * 0.5, about 0.167 s of game
    // time, while unscaledTime grows by 0.5.
    const double clamped = std::min(realSeconds, static_cast<double>(time_.maximumDeltaTime));
    const double scaled = clamped * time_.timeScale;
    time_.deltaTime = static_cast<float>(scaled);
    time_.time += scaled;
    detail::RoutineClock::time = time_.time;
    detail::RoutineClock::unscaledTime = time_.unscaledTime;

    // Routines started since the last routine phase (late in the last frame) run this frame.
    AdmitNewRoutines();

    // 2. Start the behaviours that were enabled since the last frame.
    phase_ = Phase::Starts;
    RunStarts();

    // 3. Fixed steps at 0.02 s of scaled time: FixedUpdate, then physics with triggers.
    phase_ = Phase::Fixed;
    // The remainder carries over between frames. At 1/60 s per frame the first frame holds 0.0167
    // and takes no step; the second reaches 0.0333, takes one 0.02 step and keeps about 0.0133. At
    // timeScale 0 nothing is added, so no new steps come due.
    fixedAccumulator_ += scaled;
    const float frameDelta = time_.deltaTime;
    while (fixedAccumulator_ >= time_.fixedDeltaTime) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        time_.fixedTime += time_.fixedDeltaTime;
        time_.inFixedStep = true;
        // Code inside the step reads the fixed length as deltaTime. The frame's own value is put
        // back after each step, so later phases see the right one.
        time_.deltaTime = time_.fixedDeltaTime;
        Dispatch<&Behaviour::FixedUpdate>(lists_[0]);
        // Systems are walked by index with the size read again each time, since a callback may
        // create a service, which appends to `systems_` and can reallocate it.
        for (size_t i = 0; i < systems_.size(); ++i)
            systems_[i]->FixedStep();
        time_.inFixedStep = false;
        time_.deltaTime = frameDelta;
    }

    // 4. Input and UI events, then Start for anything they switched on.
    phase_ = Phase::Input;
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->ProcessInput();
    // Without this second pass, a behaviour switched on by a click would miss this frame's Update,
    // because it joins the dispatch lists only after Start.
    RunStarts();

    // 5. Let behaviours think.
    phase_ = Phase::Update;
    Dispatch<&Behaviour::Update>(lists_[1]);

    // 6. Routines waiting for this frame, a time or a condition.
    phase_ = Phase::Routines;
    RunRoutines();

    // 7. Delayed calls that are due.
    phase_ = Phase::Delayed;
    RunDelayedCalls();

    // 8. Animation, its marks, then the IK pass.
    phase_ = Phase::Animation;
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->Animate(time_.deltaTime);

    // 9. LateUpdate (cameras follow what moved).
    phase_ = Phase::LateUpdate;
    Dispatch<&Behaviour::LateUpdate>(lists_[2]);

    // 10. Draw.
    phase_ = Phase::Render;
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->Render();

    // 11. Routines waiting for the end of the frame.
    phase_ = Phase::EndOfFrame;
    RunEndOfFrameRoutines();

    // 12. Remove what was destroyed this frame.
    phase_ = Phase::Destruction;
    SweepDestroyed();

    // 13. Scene loads.
    phase_ = Phase::SceneLoad;
    RunSceneLoads();
    phase_ = Phase::Idle;
}

void World::RunFrames(int frames, double frameSeconds) {
    for (int i = 0; i < frames; ++i)
        Tick(frameSeconds);
}

void World::RunSeconds(double seconds, double frameSeconds) {
    // The margin of a millionth of a frame absorbs rounding. Sixty additions of 1/60 may land just
    // under 1.0, and a bare comparison would then run a 61st frame. `frameSeconds` must be
    // positive for the loop to advance.
    const double end = time_.unscaledTime + seconds - frameSeconds * 1e-6;
    while (time_.unscaledTime < end)
        Tick(frameSeconds);
}

// Systems run in the order they were added, and adding one twice has no effect. The pointer is not
// owned here, so it must stay valid until it is removed.
void World::AddSystem(EngineSystem* system) {
    if (std::find(systems_.begin(), systems_.end(), system) == systems_.end())
        systems_.push_back(system);
}

void World::RemoveSystem(EngineSystem* system) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

// --------------------------------------------------------------------------------------------
// Objects and the lifecycle
// --------------------------------------------------------------------------------------------

Scene* World::SceneFor(Transform* parent) {
    if (parent)
        return parent->gameObject->scene_;
    // A child always joins its parent's scene. A root goes to the scene under construction if
    // there is one, else to the active scene.
    return building_ ? building_ : active_.get();
}

GameObject* World::CreateObject(std::string name, Transform* parent) {
    Scene* scene = SceneFor(parent);
    std::unique_ptr<GameObject> go(new GameObject());
    GameObject* raw = go.get();
    raw->name = std::move(name);
    raw->scene_ = scene;
    auto t = std::make_unique<Transform>();
    // The Transform is wired by hand and becomes the first component. The raw pointers stay valid
    // after the moves below, since only the owning pointers move, not the objects.
    raw->transform_ = t.get();
    t->gameObject = raw;
    t->transform = t.get();
    raw->components_.push_back(std::move(t));
    scene->objects_.push_back(std::move(go));
    // Flagged objects get no lifecycle calls until EndConstruction clears the flag and syncs them.
    if (constructionDepth_ > 0) {
        raw->inConstruction_ = true;
        constructed_.push_back(raw);
    }
    if (parent) {
        // Parenting a fresh object: its local pose is the identity under the parent.
        raw->transform_->parent_ = parent;
        // Linked directly, without SetParent: the object is already in the parent's scene, and a
        // new Transform starts dirty, so its world matrix holds no stale value.
        parent->children_.push_back(raw->transform_);
    }
    return raw;
}

// Searches the active scene before the persistent one and skips destroyed and inactive objects;
// returns nullptr when nothing matches.
GameObject* World::FindObject(std::string_view name) const {
    for (const Scene* s : {active_.get(), persistent_.get()})
        for (const auto& go : s->objects_)
            if (go->name == name && !go->IsDestroyed() && go->activeInHierarchy())
                return go.get();
    return nullptr;
}

void World::BeginConstruction() {
    ++constructionDepth_;
}

void World::EndConstruction() {
    assert(constructionDepth_ > 0);
    // Constructions nest, and only the outermost End wakes objects.
    if (--constructionDepth_ > 0)
        return;
    std::vector<GameObject*> built;
    // Swapped out because Awake or OnEnable may start another construction, which then fills a
    // fresh list instead of the one being walked.
    built.swap(constructed_);
    // All flags are cleared before the first callback. Otherwise an Awake that activates a later
    // object of this batch would have its change ignored.
    for (GameObject* go : built)
        go->inConstruction_ = false;
    for (GameObject* go : built)
        if (!go->IsDestroyed())
            SyncObject(*go);
}

void World::OnAttached(GameObject& go, Component& c) {
    auto* b = dynamic_cast<Behaviour*>(&c);
    if (!b)
        return;
    if (constructionDepth_ > 0 || go.inConstruction_) {
        // A component added to an existing object during construction puts that object on the wake
        // list too. The flag keeps an object from being listed twice.
        if (!go.inConstruction_) {
            go.inConstruction_ = true;
            constructed_.push_back(&go);
        }
        return;
    }
    SyncBehaviour(*b);
}

void World::OnActiveChanged(GameObject& go) {
    if (constructionDepth_ > 0) {
        // Woken when construction ends; the whole subtree may change state.
        std::vector<Transform*> stack{go.transform_};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            if (!t->gameObject->inConstruction_) {
                t->gameObject->inConstruction_ = true;
                constructed_.push_back(t->gameObject);
            }
            for (Transform* c : t->children_)
                stack.push_back(c);
        }
        return;
    }
    if (go.inConstruction_)
        return;
    SyncSubtree(go);
}

void World::OnEnabledChanged(Behaviour& b) {
    if (b.gameObject->inConstruction_ || constructionDepth_ > 0)
        return;
    SyncBehaviour(b);
}

void World::SyncSubtree(GameObject& go) {
    // Snapshot first: callbacks may re-parent or create objects.
    std::vector<GameObject*> order;
    std::vector<Transform*> stack{go.transform_};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        order.push_back(t->gameObject);
        // Children are pushed in reverse so they pop in sibling order. For a root with children A
        // and B, where A has child A1, the order is root, A, A1, B.
        for (auto it = t->children_.rbegin(); it != t->children_.rend(); ++it)
            stack.push_back(*it);
    }
    for (GameObject* o : order)
        if (!o->inConstruction_)
            SyncObject(*o);
}

void World::SyncObject(GameObject& go) {
    // Awake may add components and grow this vector, so it is indexed and its size read again. A
    // component already synced when attached is simply found up to date.
    for (size_t i = 0; i < go.components_.size(); ++i)
        if (auto* b = dynamic_cast<Behaviour*>(go.components_[i].get()))
            SyncBehaviour(*b);
}

// Brings one behaviour in line with its object's activity and its own enabled flag. Repeating the
// call is harmless: Awake runs once, and OnEnable and OnDisable fire only when the wanted state
// differs from `live_`.
void World::SyncBehaviour(Behaviour& b) {
    if (b.IsDestroyed())
        return;
    GameObject& go = *b.gameObject;
    if (!b.awoken_ && go.activeInHierarchy()) {
        // Set before the call so that a sync triggered from within Awake does not run it again.
        // Awake needs only an active object; a disabled behaviour gets it too.
        b.awoken_ = true;
        b.Awake();
    }
    // Awake may have switched things; read the state again.
    const bool active = go.activeInHierarchy();
    const bool want = active && b.enabled_;
    if (want && !b.live_) {
        // State and lists are updated before the callback, so an OnEnable that disables its own
        // behaviour is handled correctly by the nested sync.
        b.live_ = true;
        Enlist(b);
        b.OnEnable();
    } else if (!want && b.live_) {
        b.live_ = false;
        Delist(b);
        b.OnDisable();
    }
    // Routines stop when the object goes inactive. Disabling only the behaviour leaves them
    // running.
    if (!go.activeInHierarchy() && !b.routines_.empty())
        StopRoutinesOf(b);
}

void World::Enlist(Behaviour& b) {
    // A behaviour that has not started goes to the start queue only; RunStarts calls Enlist again
    // after Start to place it on the dispatch lists.
    if (!b.started_) {
        if (!b.startQueued_) {
            b.startQueued_ = true;
            startQueue_.push_back(&b);
        }
        return;
    }
    for (int w = 0; w < 3; ++w) {
        // Bit w of `hooks_` selects list w, and a slot of -1 means not listed. With `hooks_` at
        // binary 110, the behaviour joins the update and late lists but not the fixed one.
        if (!(b.hooks_ & (1u << w)) || b.slots_[w] >= 0)
            continue;
        b.slots_[w] = static_cast<int>(lists_[w].items.size());
        lists_[w].items.push_back(&b);
    }
}

void World::Delist(Behaviour& b) {
    for (int w = 0; w < 3; ++w) {
        if (b.slots_[w] < 0)
            continue;
        // The entry is blanked, not erased, because a pass may be walking this list and the slots
        // stored by other behaviours must keep pointing at the right entries.
        lists_[w].items[static_cast<size_t>(b.slots_[w])] = nullptr;
        ++lists_[w].holes;
        b.slots_[w] = -1;
    }
}

void World::RunStarts() {
    // Repeats until the queue stays empty, so behaviours enabled by a Start are themselves started
    // in the same call.
    while (!startQueue_.empty()) {
        std::vector<Behaviour*> batch;
        batch.swap(startQueue_);
        for (Behaviour* b : batch) {
            b->startQueued_ = false;
            // One disabled before its turn is skipped unstarted; enabling it later queues it
            // again.
            if (!b->live_ || b->started_)
                continue;
            // Set before Start so that a behaviour which disables and re-enables itself there goes
            // straight to the lists. The Enlist below then finds its slots taken and adds nothing.
            b->started_ = true;
            b->Start();
            if (b->live_)
                Enlist(*b);
        }
    }
}

template <void (Behaviour::*Hook)()>
void World::Dispatch(DispatchList& list) {
    // The count is fixed up front, so behaviours appended during the pass wait for the next one.
    // Entries are read by index because appending may reallocate the vector.
    const size_t n = list.items.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = list.items[i];
        if (b)
            (b->*Hook)();
    }
    // `list` must be an element of `lists_`: its offset there is also the index into each
    // behaviour's `slots_`.
    if (list.holes)
        Compact(list, static_cast<int>(&list - lists_));
}

void World::Compact(DispatchList& list, int which) {
    size_t out = 0;
    for (size_t i = 0; i < list.items.size(); ++i) {
        Behaviour* b = list.items[i];
        if (!b)
            continue;
        // Slots must follow the move, or a later Delist would blank someone else's entry. [A,
        // null, B] becomes [A, B], and B's slot goes from 2 to 1.
        b->slots_[which] = static_cast<int>(out);
        list.items[out++] = b;
    }
    list.items.resize(out);
    list.holes = 0;
}

// --------------------------------------------------------------------------------------------
// Destruction
// --------------------------------------------------------------------------------------------

void World::Destroy(Object* object) {
    if (!object || object->destroyRequested_)
        return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        std::vector<Transform*> stack{go->transform_};
        while (!stack.empty()) {
            Transform* t = stack.back();
            stack.pop_back();
            // The whole subtree is flagged at once, so a later Destroy on any part of it returns
            // early. Only the top object is queued, and callbacks wait for SweepDestroyed.
            t->gameObject->destroyRequested_ = true;
            for (auto& c : t->gameObject->components_)
                c->destroyRequested_ = true;
            for (Transform* c : t->children_)
                stack.push_back(c);
        }
        destroyObjects_.push_back(go);
        return;
    }
    auto* c = dynamic_cast<Component*>(object);
    if (!c)
        return;
    if (dynamic_cast<Transform*>(c)) {
        LogError("ENGINE: a Transform cannot be destroyed on its own ('{}')", c->name());
        return;
    }
    c->destroyRequested_ = true;
    destroyComponents_.push_back(c);
}

void World::Unqueue(Behaviour& b) {
    if (!b.startQueued_)
        return;
    b.startQueued_ = false;
    startQueue_.erase(std::remove(startQueue_.begin(), startQueue_.end(), &b), startQueue_.end());
}

void World::TearDown(std::vector<GameObject*>& roots) {
    // Whole subtrees, parents first: every OnDisable, then every OnDestroy.
    std::vector<Behaviour*> behaviours;
    std::vector<Transform*> stack;
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        stack.push_back((*it)->transform_);
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        // This mark is what FreeObjects looks for when it erases objects.
        t->gameObject->freeing_ = true;
        for (auto& c : t->gameObject->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get()))
                behaviours.push_back(b);
        for (auto it = t->children_.rbegin(); it != t->children_.rend(); ++it)
            stack.push_back(*it);
    }
    // Two separate loops, so every behaviour being torn down has been disabled before the first
    // OnDestroy runs.
    for (Behaviour* b : behaviours) {
        b->destroyRequested_ = true;
        Unqueue(*b);
        if (b->live_) {
            b->live_ = false;
            Delist(*b);
            b->OnDisable();
        }
    }
    for (Behaviour* b : behaviours) {
        StopRoutinesOf(*b);
        CancelDelayedCalls(*b, nullptr);
        // A behaviour that never had Awake gets no OnDestroy.
        if (b->awoken_)
            b->OnDestroy();
        // OnDestroy may have started or queued something on itself; drop it.
        StopRoutinesOf(*b);
        CancelDelayedCalls(*b, nullptr);
    }
    // Nothing runs during a teardown, so the stopped frames can go before their owners do.
    FreeStoppedRoutines();
}

void World::FreeObjects(const std::vector<GameObject*>& roots) {
    for (GameObject* go : roots) {
        Transform* t = go->transform_;
        // Unlinks each root from a surviving parent, which would otherwise keep a dangling child
        // pointer. Links inside the subtree need no care, as both ends are freed.
        if (Transform* p = t->parent_) {
            auto& sib = p->children_;
            sib.erase(std::find(sib.begin(), sib.end(), t));
            t->parent_ = nullptr;
        }
    }
    for (Scene* s : {active_.get(), persistent_.get()}) {
        auto& v = s->objects_;
        v.erase(std::remove_if(v.begin(), v.end(),
                               [](const std::unique_ptr<GameObject>& g) { return g->freeing_; }),
                v.end());
    }
}

void World::SweepDestroyed() {
    // OnDisable and OnDestroy may destroy more things, so this repeats until both queues are
    // empty. Each batch is swapped out first to keep new requests apart.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        std::vector<Component*> comps;
        comps.swap(destroyComponents_);
        for (Component* c : comps) {
            GameObject* go = c->gameObject;
            if (go->destroyRequested_)
                continue;  // goes with its object below
            if (auto* b = dynamic_cast<Behaviour*>(c)) {
                Unqueue(*b);
                if (b->live_) {
                    b->live_ = false;
                    Delist(*b);
                    b->OnDisable();
                }
                StopRoutinesOf(*b);
                CancelDelayedCalls(*b, nullptr);
                if (b->awoken_)
                    b->OnDestroy();
                StopRoutinesOf(*b);
                CancelDelayedCalls(*b, nullptr);
                FreeStoppedRoutines();
            }
            auto& v = go->components_;
            v.erase(std::find_if(v.begin(), v.end(), [c](auto& p) { return p.get() == c; }));
        }

        std::vector<GameObject*> requested;
        requested.swap(destroyObjects_);
        // Only the top of each destroyed subtree; its descendants go with it.
        std::vector<GameObject*> roots;
        for (GameObject* go : requested) {
            Transform* p = go->transform_->parent_;
            // Climbs to the nearest flagged ancestor. If C lies under B under A, and C and then A
            // were destroyed, C stops at the flagged B and is dropped, while A reaches the top and
            // is kept as a root.
            while (p && !p->gameObject->destroyRequested_)
                p = p->parent_;
            if (!p && std::find(roots.begin(), roots.end(), go) == roots.end())
                roots.push_back(go);
        }
        TearDown(roots);
        FreeObjects(roots);
    }
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object)
        return;
    // Passing a child moves its entire tree, siblings included.
    GameObject* root = object->transform_->root()->gameObject;
    if (root->scene_ == persistent_.get())
        return;
    Scene* from = root->scene_;
    std::vector<Transform*> stack{root->transform_};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        GameObject* go = t->gameObject;
        auto& v = from->objects_;
        auto it = std::find_if(v.begin(), v.end(), [go](auto& p) { return p.get() == go; });
        if (it != v.end()) {
            // Only ownership changes hands; the object keeps its address, so existing pointers to
            // it remain valid.
            persistent_->objects_.push_back(std::move(*it));
            v.erase(it);
        }
        // Keeps later children in the right place, since SceneFor reads the parent's `scene_`.
        go->scene_ = persistent_.get();
        for (Transform* c : t->children_)
            stack.push_back(c);
    }
}

}  // namespace engine
