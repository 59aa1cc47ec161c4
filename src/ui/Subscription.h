#pragma once
// Keeps one listener registered for as long as its owner lives: the destructor (or reset)
// removes it. Copies start empty, so a cloned widget registers its own listeners.

#include <functional>
#include <utility>

namespace morvane {

class Subscription {
public:
    Subscription() = default;
    /// `remove` unregisters the listener; it runs once, at reset or destruction.
    explicit Subscription(std::function<void()> remove) : remove_(std::move(remove)) {}
    Subscription(const Subscription&) {}
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept : remove_(std::exchange(other.remove_, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            reset();
            remove_ = std::exchange(other.remove_, {});
        }
        return *this;
    }
    ~Subscription() { reset(); }

    void reset() {
        if (auto remove = std::exchange(remove_, {})) remove();
    }
    bool active() const { return static_cast<bool>(remove_); }

private:
    std::function<void()> remove_;
};

}  // namespace morvane
