/*
 * Runs one modal entry from setup to teardown. configure() fills the widgets and keeps the two
 * callbacks, start() gives a field the focus, and update() and the button listeners feed the same
 * confirm() and dismiss(). Both end in close(), which raises closed_ so that the entry finishes
 * once, by whichever route comes first.
 */
#include "ui/InputDialogView.h"

#include "core/Translator.h"
#include "platform/base/Clock.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/UiText.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "ui/UiKeys.h"
#include "ui/UiListen.h"

#include <algorithm>

namespace morvane {

void InputDialogView::remapReferences(const CloneMap& map) {
    map.remap(titleText);
    for (auto& row : rows) map.remap(row);
    for (auto& field : fields) map.remap(field);
    map.remap(okButton);
    map.remap(cancelButton);
}

void InputDialogView::configure(const std::string& title, const std::vector<Field>& fieldsShown, int focus,
                                Confirmed confirmed, std::function<void()> dismissed) {
    count_ = std::min<std::size_t>(fieldsShown.size(), fields.size());
    // Without fields the upper bound is still 0, which keeps the limits of std::clamp in order;
    // two fields and a focus of 5 give index 1.
    focus_ = std::clamp(focus, 0, int(std::max<std::size_t>(count_, 1)) - 1);
    confirmed_ = std::move(confirmed);
    dismissed_ = std::move(dismissed);
    if (UiText* t = titleText.get()) {
        t->setText(title);
        t->node().setActive(!title.empty());
    }
    // A second configure() starts from an empty list, so its listeners do not pile up beside the
    // earlier ones.
    listeners_.clear();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (Node* row = rows[i].get()) row->setActive(i < count_);
        InputField* input = fields[i].get();
        if (!input || i >= count_) continue;
        const Field& spec = fieldsShown[i];
        input->setContentType(!spec.isNum ? InputField::ContentType::Standard
                              : spec.isInt ? InputField::ContentType::IntegerNumber
                                           : InputField::ContentType::DecimalNumber);
        input->setTextWithoutNotify(spec.value);
        if (Graphic* placeholder = input->placeholder())
            if (auto* hint = dynamic_cast<UiText*>(placeholder)) hint->setText(spec.hint);
        // An unsigned number field loses its minus signs as soon as they are entered, so "-1-2"
        // becomes "12". Writing the text back without notify keeps this listener from setting
        // itself off again.
        if (spec.isNum && !spec.isSigned)
            listeners_.push_back(listen(*input, input->onValueChanged(), [input](const std::string& text) {
                if (text.find('-') == std::string::npos) return;
                std::string unsignedText = text;
                std::erase(unsignedText, '-');
                input->setTextWithoutNotify(unsignedText);
            }));
    }
    for (const auto& [button, key] : {std::pair{okButton, "@ok"}, std::pair{cancelButton, "@cancel"}})
        if (Button* b = button.get())
            if (auto* caption = b->node().getComponentInChildren<UiText>(true)) caption->setText(Translator::getValueIfRefrence(key));
    if (Button* ok = okButton.get()) listeners_.push_back(listen(*ok, ok->onClick(), [this] { confirm(); }));
    if (Button* cancel = cancelButton.get()) listeners_.push_back(listen(*cancel, cancel->onClick(), [this] { dismiss(); }));
}

void InputDialogView::start() {
    if (InputField* input = fields[std::size_t(focus_)].get(); input && count_ > 0) input->activateInputField();
}

void InputDialogView::update() {
    if (closed_) return;
    // Escape is tested first and wins if both keys go down in one frame.
    if (UiKeys::wentDown(UiKeys::Key::Escape))
        dismiss();
    else if (UiKeys::wentDown(UiKeys::Key::Enter))
        confirm();
}

void InputDialogView::confirm() {
    if (closed_) return;
    std::vector<std::string> values;
    // An unset field handle yields an empty string, so that values[i] still belongs to field i.
    for (std::size_t i = 0; i < count_; ++i) values.push_back(fields[i] ? fields[i]->text() : std::string());
    // The callback moves to a local because close() destroys the node that carries this view;
    // after that call only locals are touched.
    Confirmed confirmed = std::move(confirmed_);
    close();
    if (confirmed) confirmed(values);
}

void InputDialogView::dismiss() {
    if (closed_) return;
    std::function<void()> dismissed = std::move(dismissed_);
    close();
    if (dismissed) dismissed();
}

void InputDialogView::close() {
    closed_ = true;
    closedFrame = Clock::main().frameCount();
    if (EventSystem* events = EventSystem::current()) events->setSelectedGameObject(nullptr);
    node().destroy();
}

}  // namespace morvane
