#pragma once
// The kit's value field: a title, a value and a hint, for text, whole numbers or decimal
// numbers, signed or not, optionally limited to a range and shown through a number format with a
// prefix and a suffix. A tap opens the native one-value input dialog; a numeric field can also
// be changed by dragging sideways over it. The store keeps the text as entered; parsing, sign,
// range, rounding and format are applied whenever the value is shown. Main thread only.

#include "platform/canvas/UiEvent.h"
#include "platform/base/Vector3.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"
#include "ui/Subscription.h"
#include "ui/UIComponent.h"

#include <optional>
#include <string>

namespace morvane {

class Button;
class DragEventSource;
class UiText;

class Ue_edittext final : public Cloneable<Ue_edittext>, public UIComponent {
public:
    enum class InputType { text_ = 0, integer_ = 1, signed_integer_ = 2, float_ = 3, signed_float_ = 4 };

    Ue_edittext();

    std::string title;
    /// The value text; the panel description's value is the default.
    std::string value;
    /// The text shown for a numeric field.
    std::string value_formated;
    std::string hint;
    InputType inputType = InputType::text_;
    bool isNumberRange = false;
    float rangeMin = 0.0f;
    float rangeMax = 0.0f;
    /// A number pattern of NumberPattern; empty prints the plain number text.
    std::string number_format;
    Handle<UiText> text_title;
    Handle<UiText> text_hint;
    Handle<UiText> text_value;
    Handle<Button> button;
    std::string value_display_prefix;
    std::string value_display_sufix;
    std::string hint_display_prefix;
    std::string hint_display_sufix;
    bool is_disabled = false;
    NodeHandle arrow_1;
    NodeHandle arrow_2;
    bool dragable_value_change = false;
    float drag_offset_by_value = 0.1f;
    Vector3 drag_start_position;
    bool darging = false;
    /// The node's drag event source, enabled only on draggable fields.
    Handle<DragEventSource> eventTrigger;
    float start_drag_value = 0.0f;
    /// A drag ended less than one frame ago.
    bool daraging_late = false;

    UiEvent<> onChange;
    UiEvent<std::string> onChangeWithValueString;
    UiEvent<> onDrag;
    UiEvent<std::string> onDragWithValue;
    UiEvent<> onDragEnd;
    UiEvent<std::string> onDragEndWithValue;

    bool execute_at_start = false;
    /// Dialog answers lose the characters file names and paths may not hold; "." and ".." are
    /// refused.
    bool check_valid_file_name = false;
    /// Decimal values are rounded to 3 decimals.
    bool check_floating_point = true;

    /// Sets, stores, shows and announces a value.
    void setValue(const std::string& value_);
    /// Sets, shows and announces a value without storing it.
    void setValueWithoutSaving(const std::string& value_);
    /// Sets, stores and shows a value without any event.
    void setValueNoInvoke(const std::string& value_);
    /// The value as it stands becomes the current value (stored when `save`), then processed,
    /// shown and announced.
    void ValueChanged(bool save);
    /// The dialog's answer.
    void gotRes(const std::string& result);
    /// Opens the one-value dialog (nothing while disabled or right after a drag).
    void show_input_box();
    void updateUI();
    /// No more taps: the ripple and the tap button are switched off.
    void disable();
    void start_draging();
    void end_draging();

    /// Parsing, sign, range and format of the value by its input type.
    void proccessValue();

    /// The first character upper case, the rest unchanged.
    static std::string FirstLetterToUpper(const std::string& str);
    /// `text` without the characters file names and paths may not hold (separators, control
    /// characters); nothing for "." and "..", which name no file.
    static std::optional<std::string> validFileName(const std::string& text);

    bool isNumeric() const { return inputType != InputType::text_; }
    bool isInteger() const { return inputType == InputType::integer_ || inputType == InputType::signed_integer_; }
    bool isSigned() const { return inputType == InputType::signed_integer_ || inputType == InputType::signed_float_; }

    void remapReferences(const CloneMap& map) override;

protected:
    void start() override;
    void lateUpdate() override;

private:
    void store();
    /// `v` in the number format (plain text when there is none).
    std::string formatted(float v) const;
    Task clearDragLate();

    Subscription language_;
    Subscription click_;
    Subscription dragBegin_;
    Subscription dragEnd_;
};

}  // namespace morvane
