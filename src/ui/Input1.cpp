/*
 * Edits one value through the native dialog. A click on the box calls showDialog(), which stores
 * this field's callback in the bridge's slot and opens the dialog; the answer comes back to
 * gotRes(), which normalises, shows and announces it. setValue() skips all of that and just stores
 * and shows the text.
 */
#include "ui/Input1.h"

#include "core/Message.h"
#include "core/NativeNative.h"
#include "core/Translator.h"
#include "platform/base/Log.h"
#include "platform/base/NumberFormat.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UiText.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "ui/Input3.h"
#include "ui/KitNumbers.h"
#include "ui/UiListen.h"

#include <cmath>

namespace morvane {

void Input1::remapReferences(const CloneMap& map) {
    map.remap(titleText);
    map.remap(valueText);
    map.remap(inputBox);
}

void Input1::start() {
    // Collects the names of unset references for one message at the end; the parts that are
    // present are still set up.
    std::string missing;
    for (const auto& [name, present] : {std::pair{"titleText", bool(titleText)}, std::pair{"valueText", bool(valueText)},
                                        std::pair{"inputBox", bool(inputBox)}})
        if (!present) missing += (missing.empty() ? "" : ", ") + std::string(name);
    // Overwrites the key with its translation, so dialog titles and log lines use the translated
    // text.
    title = Translator::getValue(title);
    if (UiText* t = titleText.get()) t->setText(title);
    if (UiText* t = valueText.get()) t->setText(value);
    if (Button* b = inputBox.get()) click_ = listen(*b, b->onClick(), [this] { showDialog(); });
    if (!missing.empty())
        Message("input 1", "the field on \"" + node().name() + "\" has no " + missing + "\n\n", Message::type::ok, "@yes",
                "@no", Message::icon::none, nullptr, nullptr, "@cancel");
}

void Input1::setValue(const std::string& v) {
    value = v;
    if (UiText* t = valueText.get()) t->setText(value);
}

std::string Input1::dialogTitle() const {
    // A number limited on one side only gets the plain title.
    if (isNumber && hasRange && hasMinRange && hasMaxRange)
        return title + "  (" + KitNumbers::text(minRange) + " .. " + KitNumbers::text(maxRange) + ")";
    return title;
}

void Input1::showDialog() {
    NativeNative* bridge = NativeNative::instance;
    if (!bridge) {
        Log::warning("field \"" + title + "\": no native bridge to open the input dialog");
        return;
    }
    // The slot is filled before the dialog opens so that the answer has a receiver. The callback
    // resolves a handle, so an answer that arrives after the field is gone is dropped.
    NativeNative::currentInput1 = {Handle<Component>(this), [self = Handle<Input1>(this)](const std::string& v) {
                                       if (Input1* field = self.get()) field->gotRes(v);
                                   }};
    bridge->showDialogue1(dialogTitle(), value, hint, !title.empty(), isNumber, isSigned, isInteger);
}

void Input1::gotRes(const std::string& v) {
    value = v;
    float n = 0.0f;
    if (isNumber) {
        // Text that does not parse counts as 0, which the limits below may still raise or lower.
        n = Input3::roundTo2Dicimal(NumberFormat::parseFloat(v).value_or(0.0f));
        // Halves go to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4.
        if (isInteger) n = KitNumbers::roundHalfEven(n, 0);
        // Limiting follows rounding, so rounding cannot carry the number back past a limit.
        if (hasRange) {
            if (hasMinRange && n < minRange) n = minRange;
            if (hasMaxRange && n > maxRange) n = maxRange;
        }
        value = KitNumbers::text(n);
    }
    if (UiText* t = valueText.get()) t->setText(value);
    // One event fires per answer: numbers go out as a float, texts as a string.
    if (isNumber)
        OnchangeNumber.invoke(n);
    else
        Onchange.invoke(value);
}

}  // namespace morvane
