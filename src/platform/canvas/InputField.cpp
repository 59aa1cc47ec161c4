/*
 * Edits a UTF-8 string through pointer, key and text events and mirrors it into a label, a
 * placeholder and a caret graphic. New text is filtered code point by code point in inserted(),
 * and edits end in applyText(), which stores the string, clamps the selection, refreshes the
 * display and notifies. Anchor and caret are byte offsets, equal when nothing is selected. Focus
 * follows the EventSystem's selection: activating selects the node, and deselecting ends the edit.
 * Caret drawing is deferred: changes set caretDirty_, and update() rebuilds the quads.
 */
#include "platform/canvas/InputField.h"

#include "platform/base/Clock.h"
#include "platform/canvas/EventData.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/ExecuteEvents.h"
#include "platform/canvas/LayoutElement.h"
#include "platform/canvas/QuadGraphic.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/RectTransformUtility.h"
#include "platform/canvas/UiText.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "platform/text/TextCaret.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace morvane {

namespace {

constexpr float kCaretBlinksPerSecond = 0.85f;  // blinks per second
constexpr float kCaretWidth = 2.0f;

// UTF-8 continuation bytes have the form 10xxxxxx, so the top two bits tell them from the first
// byte of a character.
bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Steps back a whole code point: in "aé", 3 bytes long, offset 3 passes the continuation byte at 2
// and stops at 1. Offset 0 stays put.
std::size_t previousBoundary(const std::string& s, std::size_t i) {
    if (i == 0) return 0;
    --i;
    while (i > 0 && continuation(s[i])) --i;
    return i;
}

// The way forward: offset 1 in "aé" goes to 3. Offsets at or past the end give the size.
std::size_t nextBoundary(const std::string& s, std::size_t i) {
    if (i >= s.size()) return s.size();
    ++i;
    while (i < s.size() && continuation(s[i])) ++i;
    return i;
}

// Counts the bytes that begin a character, so "aé" counts as 2 although it takes 3 bytes.
std::size_t codepointCount(const std::string& s) {
    return std::size_t(std::count_if(s.begin(), s.end(), [](char c) { return !continuation(c); }));
}

bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// Corners run from lower left to upper left, upper right and lower right.
QuadGraphic::Quad quad(Vector2 min, Vector2 max, const Color& color) {
    const Color32 c(color);
    return {UiVertex{{min.x, min.y, 0.0f}, c, {0.0f, 0.0f}}, UiVertex{{min.x, max.y, 0.0f}, c, {0.0f, 1.0f}},
            UiVertex{{max.x, max.y, 0.0f}, c, {1.0f, 1.0f}}, UiVertex{{max.x, min.y, 0.0f}, c, {1.0f, 0.0f}}};
}

}  // namespace

void InputField::setText(std::string_view text) {
    // Inserting into an empty string filters the whole text by the current content type, line type
    // and limit.
    applyText(inserted(std::string(), 0, text).text, true);
    // applyText() only clamps the offsets to the length; this also moves them off the middle of a
    // multi-byte character in the new text.
    setSelection(std::min(anchor_, text_.size()), std::min(caret_, text_.size()));
}

void InputField::setTextWithoutNotify(std::string_view text) {
    applyText(inserted(std::string(), 0, text).text, false);
    setSelection(std::min(anchor_, text_.size()), std::min(caret_, text_.size()));
}

void InputField::setTextComponent(UiText* text) {
    textComponent_ = Handle<UiText>(text);
    if (text) text->setRichText(false);  // tags would shift the caret offsets
    caretGraphic_.reset();
    refreshDisplay();
}

void InputField::setPlaceholder(Graphic* placeholder) {
    placeholder_ = Handle<Graphic>(placeholder);
    refreshDisplay();
}

void InputField::setContentType(ContentType type) {
    contentType_ = type;
    // Runs the existing text through the new rule: "1a.5" becomes "1.5" under DecimalNumber, and
    // listeners hear of the change.
    setText(std::string(text_));
}

void InputField::setLineType(LineType type) {
    lineType_ = type;
    setText(std::string(text_));
}

void InputField::setCharacterLimit(int limit) {
    // Negative limits become 0, which accepts() takes as no limit.
    characterLimit_ = std::max(limit, 0);
    setText(std::string(text_));
}

bool InputField::typing() {
    const EventSystem* events = EventSystem::current();
    const Node* selected = events ? events->currentSelectedGameObject() : nullptr;
    const InputField* field = selected ? selected->getComponent<InputField>() : nullptr;
    // The frame in which a field let go still counts, so code that asks later in that frame knows
    // the key that ended the edit went to a field.
    return (field && field->isFocused()) || releasedFrame_ == Clock::main().frameCount();
}

void InputField::activateInputField() {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() != &node())
        es->setSelectedGameObject(&node());  // its select handler lands back here
    // Selecting the node above may already have run this method to its end in a nested call, so
    // the check has to come after it.
    if (focused_) return;
    focused_ = true;
    wasCanceled_ = false;
    // Kept so that Escape can bring it back in deactivateInputField().
    originalText_ = text_;
    selectAll();
    blinkStart_ = Clock::main().unscaledTime();
    if (EventSystem* es = EventSystem::current()) es->requestTextInput(true);
    caretDirty_ = true;
}

void InputField::deactivateInputField() {
    if (!focused_) return;
    // Cleared before the callbacks below, so a listener that causes another deactivation returns
    // at the check above.
    focused_ = false;
    releasedFrame_ = Clock::main().frameCount();
    // Restoring comes before the end-edit event, so its listeners receive the original text; value
    // listeners are told too if the text had changed.
    if (wasCanceled_) applyText(originalText_, true);
    wasCanceled_ = false;
    anchor_ = caret_ = std::min(caret_, text_.size());
    if (EventSystem* es = EventSystem::current()) es->requestTextInput(false);
    caretDirty_ = true;
    // Runs last, when focus, text and selection are settled, because a listener may call back into
    // the field.
    onEndEdit_.invoke(text_);
}

void InputField::setCaretPosition(std::size_t offset) { setSelection(offset, offset); }

void InputField::setSelection(std::size_t anchor, std::size_t caret) {
    // Offsets inside a multi-byte character move to its start.
    auto snap = [&](std::size_t i) {
        i = std::min(i, text_.size());
        while (i > 0 && i < text_.size() && continuation(text_[i])) --i;
        return i;
    };
    anchor_ = snap(anchor);
    caret_ = snap(caret);
    caretDirty_ = true;
    // Restarting the blink keeps the caret visible right after each move.
    blinkStart_ = Clock::main().unscaledTime();
}

// The view points into text_ and is good only until the next edit; callers that keep it make a
// copy.
std::string_view InputField::selectedText() const {
    const std::size_t a = std::min(anchor_, caret_);
    const std::size_t b = std::max(anchor_, caret_);
    return std::string_view(text_).substr(a, b - a);
}

// Judges one code point against the text built so far, with `pos` as its byte offset. `c` is a
// reference because a decimal comma is rewritten as a dot.
bool InputField::accepts(const std::string& text, std::size_t pos, char32_t& c) const {
    if (c == U'\r') return false;
    if (c == U'\n') return multiLine();
    if (c < 0x20 || c == 0x7F) return false;
    if (characterLimit_ > 0 && codepointCount(text) >= std::size_t(characterLimit_)) return false;
    if (contentType_ == ContentType::Standard) return true;
    if (!text.empty() && text[0] == '-' && pos == 0) return false;  // nothing before the sign
    if (isDigit(c)) return true;
    // A second sign at the front was already refused above.
    if (c == U'-') return pos == 0;
    if (contentType_ == ContentType::DecimalNumber && (c == U'.' || c == U',')) {
        // One separator at most: "1,5" is stored as "1.5", and a further dot or comma is dropped.
        if (text.find('.') != std::string::npos) return false;
        c = U'.';
        return true;
    }
    return false;
}

// Works on a copy and leaves the field alone. The caret advances by the bytes of each accepted
// character: "1a2" put into an empty number field gives "12" and caret 2.
InputField::Edit InputField::inserted(const std::string& base, std::size_t at, std::string_view input) const {
    Edit edit{base, std::min(at, base.size())};
    for (char32_t c : decodeUtf8(input).codepoints) {
        if (!accepts(edit.text, edit.caret, c)) continue;
        std::string piece;
        appendUtf8(piece, c);
        edit.text.insert(edit.caret, piece);
        edit.caret += piece.size();
    }
    return edit;
}

void InputField::applyText(std::string text, bool notify) {
    // The same text raises no event, but the label and placeholder are still brought into line
    // with it.
    if (text == text_) {
        refreshDisplay();
        return;
    }
    text_ = std::move(text);
    anchor_ = std::min(anchor_, text_.size());
    caret_ = std::min(caret_, text_.size());
    refreshDisplay();
    if (notify) onValueChanged_.invoke(text_);
}

void InputField::insert(std::string_view input) {
    if (readOnly_) return;
    std::string base = text_;
    const std::size_t a = std::min(anchor_, caret_);
    // The selection goes first, so its characters don't count against the limit. In "hello" with
    // bytes 1 to 3 selected, typing X gives "hXlo" and caret 2, with a single change event.
    base.erase(a, std::max(anchor_, caret_) - a);
    const Edit edit = inserted(base, a, input);
    applyText(edit.text, true);
    // Has to follow applyText(), since the offset is clamped to the length of the stored text.
    setCaretPosition(edit.caret);
}

void InputField::deleteSelection() {
    if (readOnly_ || !hasSelection()) return;
    const std::size_t a = std::min(anchor_, caret_);
    std::string next = text_;
    next.erase(a, std::max(anchor_, caret_) - a);
    applyText(std::move(next), true);
    setCaretPosition(a);
}

void InputField::onPointerDown(PointerEventData& data) {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    if (!focused_) {
        // Focus comes with the click, so a drag that starts here can still scroll.
        Selectable::onPointerDown(data);
        return;
    }
    Selectable::onPointerDown(data);
    // Puts anchor and caret on the same spot, which gives a following drag its fixed end.
    setCaretPosition(offsetAt(data));
}

void InputField::onPointerClick(PointerEventData&) {
    if (!focused_) activateInputField();
}

void InputField::onBeginDrag(PointerEventData& data) {
    if (focused_) return;
    // Not editing: hand the drag on to the next drag handler above (a scroll view).
    Node* above = node().parent() ? ExecuteEvents::getEventHandler<IDragHandler>(node().parent()) : nullptr;
    data.pointerDrag = NodeHandle(above);
    // The node above has not been told of this drag, so its initialise and begin handlers are run
    // here by hand, in that order.
    ExecuteEvents::execute<IInitializePotentialDragHandler>(
        above, [&](IInitializePotentialDragHandler& h) { h.onInitializePotentialDrag(data); });
    ExecuteEvents::execute<IBeginDragHandler>(above, [&](IBeginDragHandler& h) { h.onBeginDrag(data); });
}

void InputField::onDrag(PointerEventData& data) {
    if (focused_) setSelection(anchor_, offsetAt(data));
}

// Nothing to finish: onDrag() keeps the selection up to date as it goes.
void InputField::onEndDrag(PointerEventData&) {}

void InputField::onDeselect(BaseEventData& data) {
    // Enter and Escape end an edit by this route as well, by clearing the EventSystem's selection.
    deactivateInputField();
    Selectable::onDeselect(data);
}

void InputField::onUpdateSelected(KeyboardEventData& data) {
    if (!focused_ || !data.eventSystem) return;
    // A frame's typed text comes before its keys, so text typed and then submitted with Enter
    // in one frame is kept.
    if (!data.text.empty()) insert(data.text);
    for (const KeyPress& key : data.keys) {
        // A key or a listener may have ended the edit; the frame's remaining keys must then not
        // change the text.
        if (!focused_) return;
        handleKey(key, *data.eventSystem);
    }
}

void InputField::handleKey(const KeyPress& key, EventSystem& events) {
    switch (key.key) {
        case UiKey::Backspace:
            if (hasSelection()) deleteSelection();
            else if (caret_ > 0 && !readOnly_) {
                // Selects the previous character and deletes it like any selection. The read-only
                // test comes first, or the moved anchor would leave a selection behind.
                anchor_ = previousBoundary(text_, caret_);
                deleteSelection();
            }
            break;
        case UiKey::Delete:
            if (hasSelection()) deleteSelection();
            else if (caret_ < text_.size() && !readOnly_) {
                anchor_ = nextBoundary(text_, caret_);
                deleteSelection();
            }
            break;
        case UiKey::Left:
            // Without shift, an arrow key collapses a selection to its near edge instead of
            // stepping on from the caret.
            if (hasSelection() && !key.shift) moveCaret(std::min(anchor_, caret_), false);
            else moveCaret(previousBoundary(text_, caret_), key.shift);
            break;
        case UiKey::Right:
            if (hasSelection() && !key.shift) moveCaret(std::max(anchor_, caret_), false);
            else moveCaret(nextBoundary(text_, caret_), key.shift);
            break;
        case UiKey::Home: moveCaret(lineStart(caret_), key.shift); break;
        case UiKey::End: moveCaret(lineEnd(caret_), key.shift); break;
        case UiKey::Up: moveCaret(verticalMove(-1), key.shift); break;
        case UiKey::Down: moveCaret(verticalMove(1), key.shift); break;
        case UiKey::Enter:
            // In a single-line field, Enter submits by giving up the selection.
            if (multiLine()) insert("\n");
            else events.setSelectedGameObject(nullptr);
            break;
        case UiKey::Escape:
            // Set before deselecting, because deactivateInputField() runs during that call and
            // reads it.
            wasCanceled_ = true;
            events.setSelectedGameObject(nullptr);
            break;
        case UiKey::Tab: break;
        case UiKey::A:
            if (key.control) selectAll();
            break;
        case UiKey::C:
            if (key.control && hasSelection()) events.setClipboardText(std::string(selectedText()));
            break;
        case UiKey::X:
            if (key.control && hasSelection() && !readOnly_) {
                // Copied first, as deleting empties the selection.
                events.setClipboardText(std::string(selectedText()));
                deleteSelection();
            }
            break;
        case UiKey::V:
            // Pasted text passes through the same filter as typed text and replaces the selection.
            if (key.control) insert(events.clipboardText());
            break;
    }
}

void InputField::moveCaret(std::size_t to, bool extend) {
    if (extend) setSelection(anchor_, to);
    else setCaretPosition(to);
}

std::size_t InputField::lineStart(std::size_t from) const {
    // Searching from the character before `from` keeps a caret in front of a newline on the line
    // it ends: in "ab\ncd", 2 gives 0 and 3 gives 3. At 0 there is nothing before it, and the
    // subtraction would wrap around.
    const std::size_t newline = from == 0 ? std::string::npos : text_.rfind('\n', from - 1);
    return newline == std::string::npos ? 0 : newline + 1;
}

// Stops in front of the newline, or at the end of the text: in "ab\ncd", 2 gives 2 and 3 gives 5.
std::size_t InputField::lineEnd(std::size_t from) const {
    const std::size_t newline = text_.find('\n', from);
    return newline == std::string::npos ? text_.size() : newline;
}

std::size_t InputField::verticalMove(int lines) {
    UiText* text = textComponent_.get();
    // With no other line to go to, up means the start and down the end.
    if (!text || !multiLine()) return lines < 0 ? 0 : text_.size();
    const TextLayout& layout = text->layout();
    const CaretPlace place = caretPlace(layout, std::uint32_t(caret_));
    // Aims at the middle of the neighbouring line, with y growing upwards. A caret from 20 to 40
    // and a line height of 20 give 30 - 20 = 10 for one line down.
    const float y = (place.top + place.bottom) * 0.5f - float(lines) * layout.lineHeight;
    return sourceOffsetAt(layout, place.x, y);
}

std::size_t InputField::offsetAt(const PointerEventData& data) {
    UiText* text = textComponent_.get();
    if (!text) return caret_;
    const std::optional<Vector2> local =
        RectTransformUtility::screenPointToLocalPointInRectangle(text->rectTransform(), data.position);
    if (!local) return caret_;
    // Layout coordinates count from the rectangle's lower left corner, the same origin that
    // rebuildCaret() adds back.
    const Vector2 p = *local - text->rectTransform().rect().min();
    return sourceOffsetAt(text->layout(), p.x, p.y);
}

void InputField::refreshDisplay() {
    if (UiText* text = textComponent_.get()) text->setText(text_);
    if (Graphic* placeholder = placeholder_.get()) placeholder->setEnabled(text_.empty());
    caretDirty_ = true;
}

void InputField::rebuildCaret(bool caretVisible) {
    UiText* text = textComponent_.get();
    if (!text) return;
    // The caret node is made on first need and reused afterwards.
    if (!caretGraphic_) {
        Node& caretNode = Node::create("Caret", &text->node());
        auto& rt = caretNode.addComponent<RectTransform>();
        // Stretched over the label's whole rectangle, so layout positions hold for the caret
        // graphic as well.
        rt.setAnchors(Vector2::zero, Vector2::one);
        rt.setSizeDelta(Vector2::zero);
        // Keeps a layout group on the label's node from placing the caret as a child.
        caretNode.addComponent<LayoutElement>().setIgnoreLayout(true);
        auto& graphic = caretNode.addComponent<QuadGraphic>();
        graphic.setRaycastTarget(false);
        caretGraphic_ = Handle<QuadGraphic>(&graphic);
    }
    std::vector<QuadGraphic::Quad> quads;
    if (focused_) {
        const TextLayout& layout = text->layout();
        const Vector2 origin = caretGraphic_->rectTransform().rect().min();
        if (hasSelection()) {
            const std::uint32_t a = std::uint32_t(std::min(anchor_, caret_));
            const std::uint32_t b = std::uint32_t(std::max(anchor_, caret_));
            for (const TextLine& line : layout.lines) {
                // Skips lines the selection doesn't touch; its end is exclusive.
                if (b <= line.sourceBegin || a >= line.sourceEnd) continue;
                // A selection that began on an earlier line starts at this line's left edge, and
                // one that runs on ends at its right edge.
                const float x0 = a > line.sourceBegin ? caretPlace(layout, a).x : line.left;
                const float x1 = b < line.sourceEnd ? caretPlace(layout, b).x : line.left + line.width;
                quads.push_back(quad(origin + Vector2(std::min(x0, x1), line.bottom),
                                     origin + Vector2(std::max(x0, x1), line.top), selectionColor_));
            }
        } else if (caretVisible) {
            const CaretPlace place = caretPlace(layout, std::uint32_t(caret_));
            const float half = kCaretWidth * 0.5f;
            quads.push_back(quad(origin + Vector2(place.x - half, place.bottom), origin + Vector2(place.x + half, place.top),
                                 caretColor_));
        }
    }
    // Also runs with no quads, which is how the caret and the selection disappear.
    caretGraphic_->setQuads(std::move(quads));
}

void InputField::update() {
    Selectable::update();
    const double period = 1.0 / kCaretBlinksPerSecond;
    // A period lasts about 1.18 seconds, and the caret shows for its first half, counted from the
    // last move.
    const bool on = focused_ && (std::fmod(Clock::main().unscaledTime() - blinkStart_, period) < period * 0.5);
    // The quads are rebuilt only after a change or when the blink flips, not each frame.
    if (caretDirty_ || int(on) != shownBlink_) {
        rebuildCaret(on);
        shownBlink_ = int(on);
        caretDirty_ = false;
    }
}

void InputField::awake() {
    Selectable::awake();
    focused_ = false;  // a copy of a field being edited starts idle
    // Matches neither 0 nor 1, so the first update() draws whatever the state is.
    shownBlink_ = -1;
    if (UiText* text = textComponent_.get()) text->setRichText(false);
    refreshDisplay();
}

void InputField::onDisable() {
    // Disabling ends the edit as well, so text input is released and end-edit listeners run.
    deactivateInputField();
    Selectable::onDisable();
}

void InputField::remapReferences(const CloneMap& map) {
    Selectable::remapReferences(map);
    // Moves the handles to the clone's own nodes; otherwise it would go on writing into the
    // source's label.
    map.remap(textComponent_);
    map.remap(placeholder_);
    map.remap(caretGraphic_);
}

}  // namespace morvane
