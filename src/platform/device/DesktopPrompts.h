#pragma once
// The seam through which the desktop stand-ins ask the user: the app's UI registers the in-app
// modal entries (one and three values) and a chooser (the in-app file browser, or a plain path
// entry) here. Without a registration text entries answer nothing and choosers answer "null".
// Main thread only; answers are given on the main thread, later or at once.

#include "platform/device/NativePlugin.h"

#include <functional>
#include <memory>
#include <string>

namespace morvane {

class DesktopPrompts {
public:
    enum class PathKind { image, file, folder };
    struct PathRequest {
        PathKind kind = PathKind::file;
        /// For files: the wanted extension ("obj" or ".obj"), empty for any.
        std::string extension;
        std::string message;
    };
    using TextAnswer = std::function<void(const std::string& text)>;
    using ThreeAnswer = std::function<void(const std::string& v1, const std::string& v2, const std::string& v3)>;
    /// A full path, or "null" when nothing was chosen.
    using PathAnswer = std::function<void(const std::string& path)>;

    virtual ~DesktopPrompts() = default;

    /// Shows the one-value entry; `answer` once with the text, never when it is dismissed.
    virtual void askText(const NativePlugin::Dialogue1& dialogue, TextAnswer answer) = 0;
    /// Shows the three-value entry; `answer` once with the three texts, never when dismissed.
    virtual void askThree(const NativePlugin::Dialogue3& dialogue, ThreeAnswer answer) = 0;
    /// Shows the chooser; `answer` exactly once.
    virtual void askPath(const PathRequest& request, PathAnswer answer) = 0;

    /// The registered prompts (nullptr unregisters).
    static void set(std::shared_ptr<DesktopPrompts> prompts);
    static const std::shared_ptr<DesktopPrompts>& current();
};

}  // namespace morvane
