#pragma once
// The component on the dialog template: the parts Message fills in and the buttons it wires.

#include "core/DefaultThemeColors.h"
#include "core/Message.h"
#include "platform/base/Color.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

#include <array>
#include <string>

namespace morvane {

class UiText;

class MessageView final : public Cloneable<MessageView> {
public:
    /// Icon-font names and colours for success, confirm, warning and error (index icon - 1).
    std::array<std::string, 4> icons{"check_circle", "help", "warning", "error"};
    std::array<Color, 4> icons_colors{DefaultThemeColors::Success, DefaultThemeColors::Confirm, DefaultThemeColors::Warning,
                                      DefaultThemeColors::Error};
    Message::icon myicon = Message::icon::none;

    NodeHandle yes_ok;     // first button
    NodeHandle cancel_No;  // second button
    NodeHandle cancelBtn;  // third button
    NodeHandle ScrollView;
    Handle<UiText> image_icon;
    Handle<UiText> title;
    Handle<UiText> message;      // the text when it has 15 lines or fewer
    Handle<UiText> messagelong;  // the text inside the scroll view when it has more

    /// Shows `icon` (none: transparent, keeping its place).
    void setIcon(Message::icon icon);
    /// Puts the text in the plain label or, past 15 lines, in the scroll view.
    void setText(const std::string& text);
    /// Shows or hides a button, captions it and makes a press run `callback` (if any), then
    /// close this dialog (unless the callback already closed it).
    void setButton(Node* button, bool shown, const std::string& caption, Message::Delegate callback);

    void remapReferences(const CloneMap& map) override;
};

}  // namespace morvane
