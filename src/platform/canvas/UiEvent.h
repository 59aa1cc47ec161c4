#pragma once
// The event type of UI controls (a button's click, a slider's change). Two kinds of listeners:
// persistent ones, bound by panel descriptions, which copies of a control keep, and run-time
// ones, added by code, which belong to the control instance and are not copied.

#include "platform/base/Event.h"

#include <functional>
#include <utility>
#include <vector>

namespace morvane {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    UiEvent() = default;
    UiEvent(const UiEvent& other) : persistent_(other.persistent_) {}
    /// Takes the other event's persistent listeners; this event's run-time listeners go.
    UiEvent& operator=(const UiEvent& other) {
        if (this != &other) {
            persistent_ = other.persistent_;
            runtime_.clear();
        }
        return *this;
    }

    /// A listener that copies of the control keep (panel bindings).
    void addPersistent(Listener listener) { persistent_.push_back(std::move(listener)); }
    /// A run-time listener; returns its id for remove().
    ListenerId add(Listener listener) { return runtime_.add(std::move(listener)); }
    bool remove(ListenerId id) { return runtime_.remove(id); }

    /// Persistent listeners first (in binding order), then run-time ones.
    void invoke(Args... args) {
        const std::vector<Listener> persistent = persistent_;  // a listener may rebind the event
        for (const Listener& listener : persistent) listener(args...);
        runtime_.invoke(args...);
    }

    std::size_t listenerCount() const { return runtime_.listenerCount(); }

private:
    std::vector<Listener> persistent_;
    Event<Args...> runtime_;
};

}  // namespace morvane
