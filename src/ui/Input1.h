#pragma once
// The older one-value field: shows a value and edits it through the native one-value dialog,
// which the bridge answers through its current-field slot. A text, or a number that may be
// whole, signed and limited; numbers are rounded to 2 decimals (halves to even). Persists
// nothing: owners set the value from code and listen to its events. Main thread only.

#include "platform/canvas/UiEvent.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"
#include "ui/Subscription.h"

#include <string>

namespace morvane {

class Button;
class UiText;

class Input1 final : public Cloneable<Input1> {
public:
    /// A translation key, replaced by its translation at start.
    std::string title;
    std::string hint;
    std::string value;
    bool isNumber = false;
    bool isSigned = false;
    bool isInteger = false;
    Handle<UiText> titleText;
    Handle<UiText> valueText;
    Handle<Button> inputBox;
    UiEvent<std::string> Onchange;
    UiEvent<float> OnchangeNumber;
    bool hasRange = false;
    bool hasMaxRange = false;
    bool hasMinRange = false;
    float minRange = 0.0f;
    float maxRange = 0.0f;

    /// Shows a value; no event.
    void setValue(const std::string& v);
    /// The dialog's answer: read, rounded and limited for numbers, shown, announced.
    void gotRes(const std::string& v);
    /// Opens the one-value dialog for this field.
    void showDialog();
    /// The dialog title: the title, and for a number limited on both sides "  (min .. max)".
    std::string dialogTitle() const;

    void remapReferences(const CloneMap& map) override;

protected:
    void start() override;

private:
    Subscription click_;
};

}  // namespace morvane
