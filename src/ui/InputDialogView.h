#pragma once
// The in-app modal entry of one or three values that stands in for the native input dialogs on
// the desktop (assets/panels/input_dialog.json): a title, up to three input fields and the OK
// and Cancel buttons over a scrim that takes every press. OK and Enter confirm, Cancel and
// Escape dismiss; either closes the entry. Built and configured by DesktopInputDialog.

#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"
#include "ui/Subscription.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace morvane {

class Button;
class InputField;
class UiText;

class InputDialogView final : public Cloneable<InputDialogView> {
public:
    /// One field of the entry.
    struct Field {
        std::string value;
        std::string hint;
        bool isNum = false;
        bool isSigned = false;
        bool isInt = false;
    };
    using Confirmed = std::function<void(const std::vector<std::string>& values)>;

    /// The frame in which an entry last closed: the key or press that closed it is not also
    /// taken by the popups below.
    static inline std::int64_t closedFrame = -1;

    Handle<UiText> titleText;
    /// Rows of the three fields; a row is shown only when its field is used.
    std::array<NodeHandle, 3> rows;
    std::array<Handle<InputField>, 3> fields;
    Handle<Button> okButton;
    Handle<Button> cancelButton;

    /// Shows `title` (none when empty) and `fieldsShown` (one to three), focusing `focus`.
    void configure(const std::string& title, const std::vector<Field>& fieldsShown, int focus, Confirmed confirmed,
                   std::function<void()> dismissed);
    /// The texts of the shown fields go to the confirm callback; the entry closes.
    void confirm();
    /// The dismiss callback runs; the entry closes.
    void dismiss();

    void remapReferences(const CloneMap& map) override;

protected:
    void start() override;
    void update() override;

private:
    void close();

    std::size_t count_ = 0;
    int focus_ = 0;
    Confirmed confirmed_;
    std::function<void()> dismissed_;
    bool closed_ = false;
    std::vector<Subscription> listeners_;
};

}  // namespace morvane
