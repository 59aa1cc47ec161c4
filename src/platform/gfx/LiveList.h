#pragma once
// The components of one kind that are active and enabled right now, in the order they became
// so. Components add themselves in onEnable and remove themselves in onDisable.

#include <algorithm>
#include <span>
#include <vector>

namespace morvane {

template <class T>
class LiveList {
public:
    void add(T* item) { items_.push_back(item); }
    void remove(T* item) { std::erase(items_, item); }
    std::span<T* const> items() const { return items_; }

private:
    std::vector<T*> items_;
};

}  // namespace morvane
