#pragma once
// Frees large arrays and objects made of them on a background thread. Giving back hundreds of megabytes to the system
// stalls the freeing thread for tens of milliseconds, so the main thread hands them over instead
// when it drops a large mesh or scene. Small arrays are freed where they are, at once.

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace morvane {

class BackgroundRelease {
public:
    /// Arrays below this are freed by the caller.
    static constexpr std::size_t kMinimumBytes = std::size_t(1) << 20;

    /// Leaves `values` empty; its storage is freed on the background thread if it is large.
    template <class T>
    static void take(std::vector<T>& values) {
        if (values.capacity() * sizeof(T) < kMinimumBytes) {
            values = std::vector<T>();
            return;
        }
        post(std::make_unique<Held<std::vector<T>>>(std::exchange(values, std::vector<T>())));
    }

    /// Destroys `object` on the background thread; its destructor must touch nothing but its
    /// own memory.
    template <class T>
    static void take(std::unique_ptr<T> object) {
        if (object) post(std::make_unique<Held<std::unique_ptr<T>>>(std::move(object)));
    }

    /// Waits until everything handed over so far is freed.
    static void drain();

    /// What the thread frees: one array, its type erased.
    struct Item {
        virtual ~Item() = default;
    };
    template <class V>
    struct Held final : Item {
        explicit Held(V v) : value(std::move(v)) {}
        V value;
    };

private:
    static void post(std::unique_ptr<Item> item);
};

}  // namespace morvane
