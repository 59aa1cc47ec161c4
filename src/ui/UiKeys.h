#pragma once
// The keys the kit's panels react to by themselves: Escape (the back key on the desktop), which
// closes popups and dismisses the desktop input entry, and Enter, which confirms the entry. The
// app connects the platform's key state; without a source no key ever goes down. Main thread.

#include <functional>

namespace morvane {

class UiKeys {
public:
    enum class Key { Escape, Enter };

    /// Whether `key` went down this frame; set by the app (tests set their own).
    static inline std::function<bool(Key)> source;

    static bool wentDown(Key key) { return source && source(key); }
};

}  // namespace morvane
