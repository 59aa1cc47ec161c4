/*
 * Edits three numbers in one native dialog. A click on a box passes its index to showDialog(),
 * which registers the callback and sends the current values; gotRes() parses, rounds and limits
 * the answer before storing it through setValues() and firing the event. Values set from code go
 * through setValues() directly and are neither rounded nor limited.
 */
#include "ui/Input3.h"

#include "core/NativeNative.h"
#include "core/Translator.h"
#include "platform/base/Log.h"
#include "platform/base/NumberFormat.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UiText.h"
#include "platform/scene/CloneMap.h"
#include "ui/KitNumbers.h"
#include "ui/UiListen.h"

#include <optional>

namespace morvane {

// Halves go to the even digit: 0.125 becomes 0.12 and 0.375 becomes 0.38.
float Input3::roundTo2Dicimal(float f) { return KitNumbers::roundHalfEven(f, 2); }

void Input3::remapReferences(const CloneMap& map) {
    map.remap(titleText);
    for (auto& box : boxes) map.remap(box);
    for (auto& text : valueText) map.remap(text);
}

void Input3::start() {
    title = Translator::getValue(title);
    if (UiText* t = titleText.get()) t->setText(title);
    redraw();
    // Each box captures its own index by value, which later tells the dialog where to put the
    // focus. Unset boxes are skipped.
    for (int i = 0; i < 3; ++i)
        if (Button* b = boxes[std::size_t(i)].get()) clicks_[std::size_t(i)] = listen(*b, b->onClick(), [this, i] { showDialog(i); });
}

void Input3::redraw() {
    const float values[3] = {value1, value2, value3};
    for (std::size_t i = 0; i < 3; ++i)
        if (UiText* t = valueText[i].get()) t->setText(KitNumbers::text(values[i]));
}

void Input3::setValues(float v1, float v2, float v3) {
    value1 = v1;
    value2 = v2;
    value3 = v3;
    redraw();
}

void Input3::showDialog(int index) {
    NativeNative* bridge = NativeNative::instance;
    if (!bridge) {
        Log::warning("field \"" + title + "\": no native bridge to open the input dialog");
        return;
    }
    // The callback holds a handle instead of a bare pointer, so an answer for a destroyed field is
    // ignored. It must be in place before the dialog is opened.
    NativeNative::currentInput3 = {Handle<Component>(this),
                                   [self = Handle<Input3>(this)](const std::string& a, const std::string& b, const std::string& c) {
                                       if (Input3* field = self.get()) field->gotRes(a, b, c);
                                   }};
    bridge->showDialogue3(title, KitNumbers::text(value1), KitNumbers::text(value2), KitNumbers::text(value3),
                          NumberFormat::toString(index));
}

void Input3::gotRes(const std::string& v1, const std::string& v2, const std::string& v3) {
    float values[3];
    const std::string* parts[3] = {&v1, &v2, &v3};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::optional<float> f = NumberFormat::parseFloat(*parts[i]);
        // Parsed numbers wait in a local array, so leaving here keeps all three old values and
        // fires no event, even if the first two parts were valid.
        if (!f) return;
        values[i] = roundTo2Dicimal(*f);
    }
    if (hasRange) {
        // One range serves all three: with limits 0 and 10, the answer -5, 20, 3 becomes 0, 10, 3.
        for (float& v : values)
            if (hasMinRange && v < minRange) v = minRange;
        for (float& v : values)
            if (hasMaxRange && v > maxRange) v = maxRange;
    }
    // Stored and redrawn before the event, so listeners that read the field see the new values.
    setValues(values[0], values[1], values[2]);
    Onchange.invoke(value1, value2, value3);
}

}  // namespace morvane
