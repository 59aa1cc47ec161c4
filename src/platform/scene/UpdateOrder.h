#pragma once

namespace morvane {

/// Order slots of the early pass (update) and late pass (lateUpdate): lower runs first; within
/// one slot components run in the order they were created (instance id), so a frame is
/// deterministic. Values between the named slots are allowed.
struct UpdateOrder {
    /// Early pass: the input state refreshes before anything reads it.
    static constexpr int Input = -1000;
    static constexpr int Default = 0;
    /// Late pass: work that must read this frame's input state before it is reset
    /// (the popups' closing step reads the last tap time here).
    static constexpr int BeforeInputReset = 800;
    /// Late pass: the input state's own late reset.
    static constexpr int InputReset = 900;
    /// Late pass: the renderer draws last.
    static constexpr int Renderer = 1000;
};

}  // namespace morvane
