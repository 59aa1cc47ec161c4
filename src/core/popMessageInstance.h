#pragma once
// The component on each toast: colours its icon by kind and runs its life from its first frame:
// fade in over seven steps of 0.02 s, stay `wait` seconds, fade out the same way, then go.
//   wait = delay + words / 1.6666666
// where words is the number of pieces the message splits into at each blank (two blanks in a
// row count an empty piece) and delay is 1 s for a toast with a button, else 0.

#include "core/DefaultThemeColors.h"
#include "core/popMessage.h"
#include "platform/base/Color.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Task.h"

#include <string>
#include <string_view>

namespace morvane {

class CanvasGroup;
class UiText;

class popMessageInstance final : public Cloneable<popMessageInstance> {
public:
    /// The text shown, after translation.
    std::string message;
    /// Seconds at full opacity; set at the first frame.
    float wait = 0.0f;
    /// Extra seconds: 1 with a button, else 0.
    float delay = 0.0f;
    popMessage::type type_ = popMessage::type::normal;

    /// The icon: an icon-font label whose text is the icon's name.
    Handle<UiText> image_icon;
    Color color_normal = DefaultThemeColors::Info;
    Color color_warning = DefaultThemeColors::Warning;
    Color color_error = DefaultThemeColors::Error;
    std::string text_normal = "info";
    std::string text_warning = "warning";
    std::string tex_error = "error";
    /// Opacity of the whole toast.
    Handle<CanvasGroup> cg;

    /// Longest line of the message label in layout units; longer texts wrap.
    float maxTextWidth = 560.0f;
    void setMaxTextWidth(float width) { maxTextWidth = width; }

    /// Seconds at full opacity for a message.
    static float waitFor(std::string_view message, float delay);

    /// Sets `message` and the label (the toast's second child), wrapping past maxTextWidth.
    void setMessage(std::string text);

    /// Removes the toast at once.
    void hide();

    void remapReferences(const CloneMap& map) override;

protected:
    void start() override;

private:
    Task fade();
    void setOpacity(float alpha);

    TaskHandle core_;
};

}  // namespace morvane
