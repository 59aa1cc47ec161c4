#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace morvane {

/// Identifies one listener of an Event; 0 is never issued.
using ListenerId = std::uint64_t;

/// Multicast event: listeners are called in the order they were added. A listener may add or
/// remove listeners (itself included) or invoke the event again while it is being invoked:
/// removed listeners are not called any more, added ones are called from the next invoke on.
/// Main thread only.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Adds a listener and returns its id for remove().
    ListenerId add(Listener listener) {
        assert(listener);
        auto slot = std::make_shared<Slot>(Slot{++lastId_, std::move(listener), false});
        slots_.push_back(std::move(slot));
        return lastId_;
    }

    /// Removes a listener; unknown ids are ignored. Returns whether it was found.
    bool remove(ListenerId id) {
        for (std::size_t i = 0; i < slots_.size(); ++i) {
            if (slots_[i]->id == id && !slots_[i]->removed) {
                slots_[i]->removed = true;
                if (invokeDepth_ == 0) slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(i));
                else hasRemoved_ = true;
                return true;
            }
        }
        return false;
    }

    /// Removes every listener.
    void clear() {
        for (auto& slot : slots_) slot->removed = true;
        if (invokeDepth_ == 0) slots_.clear();
        else hasRemoved_ = true;
    }

    /// Calls every listener present when the call starts and not removed since.
    void invoke(Args... args) {
        const std::size_t count = slots_.size();
        ++invokeDepth_;
        for (std::size_t i = 0; i < count && i < slots_.size(); ++i) {
            std::shared_ptr<Slot> slot = slots_[i];  // keeps the callable alive if removed meanwhile
            if (!slot->removed) slot->listener(args...);
        }
        if (--invokeDepth_ == 0 && hasRemoved_) {
            std::erase_if(slots_, [](const std::shared_ptr<Slot>& s) { return s->removed; });
            hasRemoved_ = false;
        }
    }

    std::size_t listenerCount() const {
        std::size_t n = 0;
        for (const auto& slot : slots_) n += slot->removed ? 0 : 1;
        return n;
    }
    bool empty() const { return listenerCount() == 0; }

private:
    struct Slot {
        ListenerId id;
        Listener listener;
        bool removed;
    };
    std::vector<std::shared_ptr<Slot>> slots_;
    ListenerId lastId_ = 0;
    int invokeDepth_ = 0;
    bool hasRemoved_ = false;
};

}  // namespace morvane
