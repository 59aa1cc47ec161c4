#pragma once
// An editable text field. A tap focuses it (selecting all its text) and opens the platform's
// text entry; while focused, taps place the caret, drags select, and the event system's keys
// and typed text edit it. Content types limit what can be typed: any text, an integer (digits
// with a leading minus) or a decimal number (digits, one '.', a leading minus; ',' is read as
// '.'). Single-line fields finish on Enter; multi-line fields take Enter as a line break.
// Escape finishes and restores the text the field had when it took focus. Finishing fires
// onEndEdit; every change fires onValueChanged.
//
// The text component shows the text without rich-text tags; the placeholder shows while the
// text is empty. The caret and the selection are drawn by a child the field adds under the text
// component. A drag that starts on a field without focus goes to the scroll view (or other
// drag handler) above it.

#include "platform/base/Color.h"
#include "platform/canvas/Selectable.h"
#include "platform/canvas/UiInputFrame.h"
#include "platform/canvas/UiEvent.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace morvane {

class EventSystem;
class Graphic;
class QuadGraphic;
class UiText;

class InputField final : public Cloneable<InputField, Selectable>,
                         public IPointerClickHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IUpdateSelectedHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber };
    enum class LineType { SingleLine, MultiLineNewline };

    const std::string& text() const { return text_; }
    /// Sets the text (made valid for the content type and limit) and notifies when it changed.
    void setText(std::string_view text);
    void setTextWithoutNotify(std::string_view text);

    UiText* textComponent() const { return textComponent_.get(); }
    void setTextComponent(UiText* text);
    Graphic* placeholder() const { return placeholder_.get(); }
    void setPlaceholder(Graphic* placeholder);

    ContentType contentType() const { return contentType_; }
    /// Number types are single-line; the current text is filtered.
    void setContentType(ContentType type);
    LineType lineType() const { return lineType_; }
    void setLineType(LineType type);
    bool multiLine() const { return lineType_ == LineType::MultiLineNewline && contentType_ == ContentType::Standard; }
    /// Most characters (code points) the text may hold; 0 for no limit.
    int characterLimit() const { return characterLimit_; }
    void setCharacterLimit(int limit);
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool on) { readOnly_ = on; }
    const Color& caretColor() const { return caretColor_; }
    void setCaretColor(const Color& color) { caretColor_ = color; }
    const Color& selectionColor() const { return selectionColor_; }
    void setSelectionColor(const Color& color) { selectionColor_ = color; }

    bool isFocused() const { return focused_; }
    /// A field has the keyboard, or had it earlier in this frame (a Return that ends the editing
    /// comes in the same frame as the keys typed before it): key shortcuts leave the keys alone.
    static bool typing();
    /// Takes focus: selects the field, selects all its text, opens text entry.
    void activateInputField();
    /// Finishes editing: fires onEndEdit and closes text entry.
    void deactivateInputField();

    /// Caret and selection as byte offsets into the text; the selection runs between the
    /// anchor and the caret.
    std::size_t caretPosition() const { return caret_; }
    void setCaretPosition(std::size_t offset);
    void setSelection(std::size_t anchor, std::size_t caret);
    void selectAll() { setSelection(0, text_.size()); }
    std::string_view selectedText() const;

    UiEvent<std::string>& onValueChanged() { return onValueChanged_; }
    UiEvent<std::string>& onEndEdit() { return onEndEdit_; }

    void onPointerDown(PointerEventData& data) override;
    void onPointerClick(PointerEventData& data) override;
    void onBeginDrag(PointerEventData& data) override;
    void onDrag(PointerEventData& data) override;
    void onEndDrag(PointerEventData& data) override;
    void onDeselect(BaseEventData& data) override;
    void onUpdateSelected(KeyboardEventData& data) override;

    void remapReferences(const CloneMap& map) override;

protected:
    void awake() override;
    void onDisable() override;
    void update() override;

private:
    struct Edit {
        std::string text;
        std::size_t caret = 0;
    };
    /// `base` with `input` put in at byte `at`, keeping only what the content type and the
    /// character limit allow.
    Edit inserted(const std::string& base, std::size_t at, std::string_view input) const;
    /// Whether `c` may go at byte `pos` of `text`; may change it (',' to '.').
    bool accepts(const std::string& text, std::size_t pos, char32_t& c) const;
    void applyText(std::string text, bool notify);
    /// Replaces the selection with `input` (typing, pasting).
    void insert(std::string_view input);
    void deleteSelection();
    void handleKey(const KeyPress& key, EventSystem& events);
    void moveCaret(std::size_t to, bool extend);
    std::size_t offsetAt(const PointerEventData& data);
    std::size_t lineStart(std::size_t from) const;
    std::size_t lineEnd(std::size_t from) const;
    std::size_t verticalMove(int lines);
    void refreshDisplay();
    void rebuildCaret(bool caretVisible);
    bool hasSelection() const { return anchor_ != caret_; }

    Handle<UiText> textComponent_;
    Handle<Graphic> placeholder_;
    Handle<QuadGraphic> caretGraphic_;
    std::string text_;
    ContentType contentType_ = ContentType::Standard;
    LineType lineType_ = LineType::SingleLine;
    int characterLimit_ = 0;
    bool readOnly_ = false;
    Color caretColor_{0.2f, 0.2f, 0.2f, 1.0f};
    Color selectionColor_{0.66f, 0.81f, 1.0f, 0.75f};
    UiEvent<std::string> onValueChanged_;
    UiEvent<std::string> onEndEdit_;

    bool focused_ = false;
    /// The frame in which a field last stopped editing.
    static inline std::int64_t releasedFrame_ = -1;
    bool wasCanceled_ = false;
    std::string originalText_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
    double blinkStart_ = 0.0;
    int shownBlink_ = -1;  // caret visibility last drawn, -1 for none drawn
    bool caretDirty_ = true;
};

}  // namespace morvane
