#pragma once
// The in-app debug log and its on-screen overlay. The log takes lines from any thread (a
// failure path on a worker writes to it too) and keeps at most kMaxLogChars, dropping the
// oldest lines first, so a long run cannot fill the memory with it. The overlay rewrites its
// label every frame: the pointer's UI flags, the brush engine's refusal flag, the touches, the
// objects with the place of their list rows, then `info` and the log.

#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace morvane {

class UiText;

class debugger_ final : public Cloneable<debugger_> {
public:
    static constexpr std::size_t kMaxLogChars = 64 * 1024;
    /// What the log holds at start.
    static constexpr std::string_view kLogStart = "------";

    /// Appends a line feed and `text` to the log. Any thread.
    static void log(std::string_view text);
    /// A copy of the log. Any thread.
    static std::string logs();
    /// Back to kLogStart (a new run, tests).
    static void resetLog();
    /// A free text shown above the log. Main thread.
    static inline std::string info;

    /// The overlay's label (its own node's text when unset).
    Handle<UiText> text;
    /// Appends `line` and a line feed to the label.
    void add(std::string_view line);

    void remapReferences(const CloneMap& map) override;

protected:
    void start() override;
    void lateUpdate() override;

private:
    std::string shown_;
};

}  // namespace morvane
