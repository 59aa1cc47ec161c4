#pragma once
// The modal dialog: a title, a text (scrolling when it has more than 15 lines), an optional icon
// and one, two or three buttons, each of which may run a callback. Constructing a Message opens
// the dialog, a copy of the registered dialog template; the Message object itself only carries
// the request. One dialog at a time: a request while one is open is dropped (with a log line),
// not queued. A pressed button runs its callback first and then closes the dialog, so a callback
// that wants a second dialog must wait until this one has closed (a frame later is enough).
// Main thread only.

#include "core/FeedbackTemplate.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <string_view>

namespace morvane {

class Node;

class Message {
public:
    enum class type { ok = 0, yes_no = 1, yes_no_cancel = 2 };
    enum class icon { none = 0, success = 1, confirm = 2, warning = 3, error = 4 };
    using Delegate = std::function<void()>;

    /// Opens the dialog. Texts may be "@keys". `yes` captions the first button, `no` the second
    /// and `cancel` the third; a null callback leaves its button closing the dialog only.
    /// `ConstantSize` puts the dialog on the constant-size canvas instead of the menus canvas.
    Message(std::string_view title, std::string_view message, type type_ = type::ok, std::string_view yes = "@ok",
            std::string_view no = "@no", icon icon_ = icon::none, Delegate yesVoid = nullptr, Delegate noVoid = nullptr,
            std::string_view cancel = "@cancel", Delegate cancelVoid = nullptr, bool ConstantSize = false);

    /// Closes the open dialog without running a callback; nothing when none is open.
    static void close();
    /// The open dialog's node, or nullptr.
    static Node* instance() { return instance_.get(); }

    /// The dialog template (a MessageView on its root) and the two canvases dialogs go under;
    /// set by the shell at start-up. Without a canvas the node tagged "Canvas" is used.
    static void setTemplate(FeedbackTemplate dialogTemplate);
    static void setCanvases(Node* constantCanvas, Node* menusCanvas);
    /// Texts with more lines than this scroll.
    static constexpr int maxPlainLines = 15;

private:
    static inline FeedbackTemplate template_;
    static inline NodeHandle constantCanvas_;
    static inline NodeHandle menusCanvas_;
    static inline NodeHandle instance_;
};

}  // namespace morvane
