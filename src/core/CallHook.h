#pragma once
// Calls a registered hook of a higher subsystem, or nothing while none is registered.

#include <utility>

namespace morvane {

template <class Hook, class... Args>
void callHook(const Hook& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
}

}  // namespace morvane
