// Event lists: callbacks raised synchronously, in order.
//
// Configured listeners come from content (a button's click, an animation mark, an item's pick
// event) and stay for the list's life. Run-time listeners are added by scripts, come after the
// configured ones, and are the only ones RemoveAllListeners removes. Raising walks a snapshot:
// a listener added while the list is being raised is first called on the next raise, and one
// removed while it is being raised is not called after its removal.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Identifies a run-time listener, for removing exactly that one.
using ListenerId = std::uint64_t;

template <class... Args>
class EventListOf {
public:
    using Callback = std::function<void(Args...)>;

    // Adds a listener that belongs to the content (never removed by RemoveAllListeners).
    void AddConfigured(Callback fn) { configured_.push_back(Make(std::move(fn))); }
    // Adds a run-time listener and returns its id.
    ListenerId AddListener(Callback fn) {
        auto l = Make(std::move(fn));
        const ListenerId id = l->id;
        runtime_.push_back(std::move(l));
        return id;
    }
    // Removes the run-time listener with this id; false if there is none.
    bool RemoveListener(ListenerId id) {
        for (auto it = runtime_.begin(); it != runtime_.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->alive = false;
                runtime_.erase(it);
                return true;
            }
        }
        return false;
    }
    // Removes every run-time listener; configured ones stay.
    void RemoveAllListeners() {
        for (auto& l : runtime_)
            l->alive = false;
        runtime_.clear();
    }
    // Calls every listener in order: configured first, then run-time.
    void Invoke(Args... args) const {
        if (configured_.empty() && runtime_.empty())
            return;
        std::vector<std::shared_ptr<Listener>> snapshot;
        snapshot.reserve(configured_.size() + runtime_.size());
        snapshot.insert(snapshot.end(), configured_.begin(), configured_.end());
        snapshot.insert(snapshot.end(), runtime_.begin(), runtime_.end());
        for (const auto& l : snapshot)
            if (l->alive)
                l->fn(args...);
    }
    size_t ConfiguredCount() const { return configured_.size(); }
    size_t RuntimeCount() const { return runtime_.size(); }
    bool empty() const { return configured_.empty() && runtime_.empty(); }

private:
    struct Listener {
        ListenerId id;
        Callback fn;
        bool alive = true;
    };
    std::shared_ptr<Listener> Make(Callback fn) {
        static ListenerId next = 0;
        return std::make_shared<Listener>(Listener{++next, std::move(fn)});
    }
    std::vector<std::shared_ptr<Listener>> configured_;
    std::vector<std::shared_ptr<Listener>> runtime_;
};

using EventList = EventListOf<>;

}  // namespace engine
