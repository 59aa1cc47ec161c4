#pragma once
// Toasts: short messages that fade in over the UI, stay for a time that grows with their length
// and fade out by themselves, optionally with one button that runs an action. Several toasts
// with different texts may be up at once; showing a text that is already up replaces that toast.
//
// One popMessage component registers the toast template and the node toasts go under at its
// first frame; show() before that does nothing. Main thread only.

#include "core/FeedbackTemplate.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

class popMessage final : public Cloneable<popMessage> {
public:
    enum class type { normal = 0, alert = 1, error = 2 };

    /// `toastTemplate` holds a popMessageInstance on its root, the message label as its second
    /// child and a child "ue_button" with a Button; `canvas` is where toasts go (none: the node
    /// tagged "Canvas").
    popMessage(FeedbackTemplate toastTemplate, Node* canvas);

    /// Shows a toast. `message` is a text or an "@key"; with an action the toast carries a button
    /// captioned `button_title` (a text or an "@key") that runs the action and then closes it.
    static void show(std::string_view message, type type_ = type::normal, std::function<void()> button_click = {},
                     std::string_view button_title = {});
    static void show_not_implemented_yet();

    /// The toasts up now, oldest first.
    static std::vector<Node*> openToasts();
    /// Forgets the registration (tests, scene changes).
    static void unregister();

protected:
    void start() override;
    void remapReferences(const CloneMap& map) override;

private:
    FeedbackTemplate toast_;
    NodeHandle canvas_;

    static inline FeedbackTemplate registered_;
    static inline NodeHandle CanvasS;
    static inline std::vector<NodeHandle> pms;
};

}  // namespace morvane
