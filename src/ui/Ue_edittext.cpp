/*
 * Edits one value, as text or as a number, through a native input dialog or by dragging sideways.
 * Whatever its source, a new text goes into value; for numeric types proccessValue() then limits
 * it and fills value_formated, which updateUI() displays, so the two are called in that order. A
 * dialog answer and the end of a drag both arrive in ValueChanged(), which saves and announces.
 * During a drag lateUpdate() does its own limiting each frame and saves nothing.
 */
#include "ui/Ue_edittext.h"

#include "core/Inputs.h"
#include "core/NativeNative.h"
#include "core/Translator.h"
#include "core/popMessage.h"
#include "platform/base/Log.h"
#include "platform/base/NumberFormat.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UiText.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "ui/DragEventSource.h"
#include "ui/KitNumbers.h"
#include "ui/LanguageListener.h"
#include "ui/NumberPattern.h"
#include "ui/UiListen.h"
#include "ui/Ue_ripple.h"
#include "ui/uiCanvas.h"

#include <cmath>
#include <limits>

namespace morvane {

namespace {

// Upper case of the first code point for the scripts of the app's languages that have case.
std::string upperFirst(const std::string& s) {
    // The caller has to pass a non-empty text. ASCII letters are handled on their own; three- and
    // four-byte sequences and a cut-off lead byte come back unchanged.
    const auto b0 = static_cast<unsigned char>(s[0]);
    if (b0 < 0x80) return std::string(1, char(b0 >= 'a' && b0 <= 'z' ? b0 - 32 : b0)) + s.substr(1);
    if ((b0 & 0xE0) != 0xC0 || s.size() < 2) return s;
    const auto b1 = static_cast<unsigned char>(s[1]);
    char32_t c = char32_t((b0 & 0x1F) << 6 | (b1 & 0x3F));
    // For é, the bytes C3 A9 decode to U+00E9, which becomes U+00C9 and is written back as C3 89.
    // U+00F7 is the division sign and U+03C2 the final sigma; neither has a capital 0x20 below it.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) || (c >= 0x430 && c <= 0x44F))
        c -= 0x20;  // Latin-1, Greek, Cyrillic
    else if (c >= 0x450 && c <= 0x45F)
        c -= 0x50;
    std::string out;
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
    return out + s.substr(2);
}

}  // namespace

Ue_edittext::Ue_edittext() {
    type = Type::input_text;
    typeValue = TypeValue::_string;
}

void Ue_edittext::remapReferences(const CloneMap& map) {
    map.remap(text_title);
    map.remap(text_hint);
    map.remap(text_value);
    map.remap(button);
    map.remap(arrow_1);
    map.remap(arrow_2);
    map.remap(eventTrigger);
}

std::string Ue_edittext::FirstLetterToUpper(const std::string& str) {
    if (str.empty()) return str;
    return upperFirst(str);
}

std::optional<std::string> Ue_edittext::validFileName(const std::string& text) {
    std::string out;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // Dropping separators turns "a/b" into "ab". Bytes from 0x80 up are kept, so UTF-8 names
        // survive. A text that ends up empty is returned as an empty string, not as nullopt.
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7F) continue;
        out += c;
    }
    if (out == "." || out == "..") return std::nullopt;
    return out;
}

void Ue_edittext::start() {
    const bool draggable = dragable_value_change;
    if (DragEventSource* source = eventTrigger.get()) {
        source->setEnabled(draggable);
        dragBegin_ = listen(*source, source->beginDrag, [this] { start_draging(); });
        dragEnd_ = listen(*source, source->endDrag, [this] { end_draging(); });
    }
    for (const NodeHandle& arrow : {arrow_1, arrow_2})
        if (Node* n = arrow.get()) n->setActive(draggable);

    // The value as set up becomes the default before loading. The loaded text passes through
    // proccessValue, so the range and sign rules also apply to stored values.
    defaultValue = value;
    loadValue(0);
    value = asString(currentValue);
    proccessValue();
    updateUI();

    language_ = onLanguageChange([this] { updateUI(); });
    if (Button* b = button.get()) click_ = listen(*b, b->onClick(), [this] { show_input_box(); });
    if (execute_at_start) {
        onChange.invoke();
        onChangeWithValueString.invoke(value);
    }
}

void Ue_edittext::store() {
    currentValue = value;
    saveValue();
}

std::string Ue_edittext::formatted(float v) const {
    if (number_format.empty()) return isInteger() ? NumberFormat::toString(int(v)) : KitNumbers::text(v);
    return NumberPattern::format(v, number_format);
}

// Text that cannot be parsed counts as 0. The sign is dropped before the range check: with a range
// of 0 to 10, "-25" in an unsigned integer field becomes 25 and then 10.
void Ue_edittext::proccessValue() {
    if (!isNumeric()) return;
    if (isInteger()) {
        int n = NumberFormat::parseInt(value).value_or(0);
        // The smallest int has no positive counterpart and std::abs would overflow on it, so it
        // becomes the largest int.
        if (!isSigned()) n = n == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : std::abs(n);
        if (isNumberRange) {
            if (float(n) > rangeMax) n = int(std::floor(rangeMax));
            if (float(n) < rangeMin) n = int(std::floor(rangeMin));
        }
        value = NumberFormat::toString(n);
        value_formated = formatted(float(n));
        return;
    }
    float f = NumberFormat::parseFloat(value).value_or(0.0f);
    if (!isSigned()) f = std::fabs(f);
    if (isNumberRange) {
        if (f > rangeMax) f = rangeMax;
        if (f < rangeMin) f = rangeMin;
    }
    if (check_floating_point) f = KitNumbers::roundHalfEven(f, 3);
    value = KitNumbers::text(f);
    value_formated = formatted(f);
}

void Ue_edittext::updateUI() {
    std::string titleText = Translator::getValueIfRefrence(title);
    std::string hintText = Translator::getValueIfRefrence(hint);
    std::string valueText = isNumeric() ? value_formated : Translator::getValueIfRefrence(value);
    // Prefix and suffix are left off an empty value, so that they do not show next to the hint.
    if (!valueText.empty()) valueText = value_display_prefix + valueText + value_display_sufix;
    hintText = hint_display_prefix + hintText + hint_display_sufix;
    if (UiText* t = text_title.get()) t->setText(FirstLetterToUpper(titleText));
    if (UiText* t = text_value.get()) t->setText(FirstLetterToUpper(valueText));
    if (UiText* t = text_hint.get()) {
        t->setText(FirstLetterToUpper(hintText));
        t->node().setActive(value.empty());
    }
}

void Ue_edittext::setValue(const std::string& value_) {
    value = value_;
    ValueChanged(true);
}

void Ue_edittext::setValueWithoutSaving(const std::string& value_) {
    value = value_;
    ValueChanged(false);
}

void Ue_edittext::setValueNoInvoke(const std::string& value_) {
    value = value_;
    // Rounded before store(), so the saved text carries the rounded number.
    if ((inputType == InputType::float_ || inputType == InputType::signed_float_) && check_floating_point)
        value = KitNumbers::text(KitNumbers::roundHalfEven(NumberFormat::parseFloat(value).value_or(0.0f), 3));
    store();
    proccessValue();
    updateUI();
}

void Ue_edittext::ValueChanged(bool save) {
    currentValue = value;
    if (save) saveValue();
    proccessValue();
    updateUI();
    // The events come last, so listeners read the value after limits and formatting.
    onChange.invoke();
    onChangeWithValueString.invoke(value);
}

void Ue_edittext::show_input_box() {
    if (is_disabled) return;
    // daraging_late stays set until the frame after the release, so a click produced by that same
    // release does not open the dialog.
    if (dragable_value_change && daraging_late) return;
    NativeNative* bridge = NativeNative::instance;
    if (!bridge) {
        Log::warning("value field \"" + title + "\": no native bridge to open the input dialog");
        return;
    }
    const std::string titleText = text_title ? text_title->text() : FirstLetterToUpper(Translator::getValueIfRefrence(title));
    const std::string hintText = text_hint ? text_hint->text() : Translator::getValueIfRefrence(hint);
    NativeNative::currentEdittext = {};
    // The answer may come when the field is already gone, so the callback holds a handle instead
    // of this.
    bridge->showDialogue1(titleText, value, hintText, !titleText.empty(), isNumeric(), isSigned(), isInteger(),
                          [self = Handle<Ue_edittext>(this)](const std::string& answer) {
                              if (Ue_edittext* field = self.get()) field->gotRes(answer);
                          });
}

void Ue_edittext::gotRes(const std::string& result) {
    std::string answer = result;
    if (check_valid_file_name) {
        std::optional<std::string> name = validFileName(result);
        // An answer of "." or ".." leaves the old value in place.
        if (!name) {
            popMessage::show("@invalid_file_name", popMessage::type::alert);
            return;
        }
        answer = std::move(*name);
    }
    value = std::move(answer);
    ValueChanged(true);
}

void Ue_edittext::disable() {
    for (Ue_ripple* ripple : node().getComponentsInChildren<Ue_ripple>(true)) ripple->setEnabled(false);
    if (Button* b = button.get()) b->setInteractable(false);
}

void Ue_edittext::start_draging() {
    if (!dragable_value_change || is_disabled) return;
    start_drag_value = NumberFormat::parseFloat(value).value_or(0.0f);
    darging = true;
    daraging_late = true;
    drag_start_position = Inputs::positon;
}

void Ue_edittext::lateUpdate() {
    if (!darging) return;
    // The pointer distance is divided by the canvas scale. From 10, with drag_offset_by_value 0.1,
    // a move of 50 at scale 2 gives 10 + 0.1 * 25 = 12.5, which an integer field floors to 12. The
    // distance counts from the start of the drag, so rounding does not add up over the frames.
    float v = start_drag_value + drag_offset_by_value * ((Inputs::positon.x - drag_start_position.x) / uiCanvas::getScale().x);
    if (isNumberRange) {
        if (v > rangeMax) v = rangeMax;
        if (v < rangeMin) v = rangeMin;
    }
    if (isInteger()) v = std::floor(v);
    if ((inputType == InputType::integer_ || inputType == InputType::float_) && v < 0.0f) v = 0.0f;
    const bool decimal = inputType == InputType::float_ || inputType == InputType::signed_float_;
    if (decimal && check_floating_point) v = KitNumbers::roundHalfEven(v, 3);
    value = isInteger() ? NumberFormat::toString(int(v)) : KitNumbers::text(v);
    value_formated = formatted(v);
    onDrag.invoke();
    onDragWithValue.invoke(value);
    updateUI();
}

void Ue_edittext::end_draging() {
    if (!darging) return;
    // The drag-end events run before the value is saved and onChange fires.
    onDragEnd.invoke();
    onDragEndWithValue.invoke(value);
    startTask(clearDragLate());
    ValueChanged(true);
    darging = false;
}

Task Ue_edittext::clearDragLate() {
    co_await nextFrame();
    daraging_late = false;
}

}  // namespace morvane
