#pragma once
// The older three-value field (a position, rotation or scale vector): shows three numbers and
// edits them at once through the native three-value dialog, focused on the tapped box; the
// bridge answers through its current-field slot. Values are rounded to 2 decimals (halves to
// even) and limited by one range for all three. Persists nothing. Main thread only.

#include "platform/canvas/UiEvent.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"
#include "ui/Subscription.h"

#include <array>
#include <string>

namespace morvane {

class Button;
class UiText;

class Input3 final : public Cloneable<Input3> {
public:
    /// A translation key, replaced by its translation at start.
    std::string title;
    float value1 = 0.0f;
    float value2 = 0.0f;
    float value3 = 0.0f;
    Handle<UiText> titleText;
    std::array<Handle<Button>, 3> boxes;
    std::array<Handle<UiText>, 3> valueText;
    UiEvent<float, float, float> Onchange;
    bool hasRange = false;
    bool hasMaxRange = false;
    bool hasMinRange = false;
    float minRange = 0.0f;
    float maxRange = 0.0f;

    /// Shows three values; no event.
    void setValues(float v1, float v2, float v3);
    /// The dialog's answer, split at ",": each part rounded and limited, shown, announced. An
    /// answer with a part that is no number changes nothing.
    void gotRes(const std::string& v1, const std::string& v2, const std::string& v3);
    /// Opens the three-value dialog focused on box `index` (0, 1 or 2).
    void showDialog(int index);

    /// `f` rounded to 2 decimals, halves to even.
    static float roundTo2Dicimal(float f);

    void remapReferences(const CloneMap& map) override;

protected:
    void start() override;

private:
    void redraw();

    std::array<Subscription, 3> clicks_;
};

}  // namespace morvane
