/*
 * Turns each prompt request into a fresh copy of one template panel, configured with its fields
 * and a callback that unpacks the entered values into the caller's answer. The static open_ handle
 * records the copy on screen, so the one-entry rule holds across all instances.
 */
#include "ui/DesktopInputDialog.h"

#include "core/Translator.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/NumberFormat.h"
#include "platform/scene/Node.h"
#include "ui/InputDialogView.h"

namespace morvane {

// The view is checked for here because open() and the ask methods use the copy's view without a
// null test.
std::shared_ptr<DesktopInputDialog> DesktopInputDialog::create(PanelLoader& loader) {
    FeedbackTemplate entry = FeedbackTemplate::load(loader, panelFile);
    if (!entry || !entry.node()->getComponent<InputDialogView>()) {
        Log::error(std::string(panelFile) + ": no input entry with an InputDialogView on its root");
        return nullptr;
    }
    return std::make_shared<DesktopInputDialog>(std::move(entry));
}

// The frame in which an entry closed still counts, so code running later in that frame does not
// yet treat the entry as gone.
bool DesktopInputDialog::isOn() { return bool(open_) || InputDialogView::closedFrame == Clock::main().frameCount(); }

InputDialogView* DesktopInputDialog::openView() { return open_.get(); }

InputDialogView* DesktopInputDialog::open() {
    // Has to come before open_ is overwritten, since that handle is the only record of the
    // previous entry here.
    if (InputDialogView* previous = open_.get()) previous->dismiss();
    Node& copy = Node::instantiate(*entry_.node(), nullptr, false);
    open_ = Handle<InputDialogView>(copy.getComponent<InputDialogView>());
    return open_.get();
}

void DesktopInputDialog::askText(const NativePlugin::Dialogue1& dialogue, TextAnswer answer) {
    InputDialogView* view = open();
    view->configure(dialogue.hasTitle ? dialogue.title : std::string(),
                    {{dialogue.value, dialogue.hint, dialogue.isNum, dialogue.isSigned, dialogue.isInt}}, 0,
                    [answer = std::move(answer)](const std::vector<std::string>& values) { answer(values.at(0)); }, nullptr);
}

void DesktopInputDialog::askThree(const NativePlugin::Dialogue3& dialogue, ThreeAnswer answer) {
    InputDialogView* view = open();
    // The index arrives as text: "2" focuses field 2, and text that does not parse falls back to
    // field 0.
    const int focus = NumberFormat::parseInt(dialogue.index).value_or(0);
    std::vector<InputDialogView::Field> fields;
    for (const std::string* v : {&dialogue.v1, &dialogue.v2, &dialogue.v3}) fields.push_back({*v, "", true, true, false});
    view->configure(dialogue.title, fields, focus,
                    [answer = std::move(answer)](const std::vector<std::string>& values) {
                        answer(values.at(0), values.at(1), values.at(2));
                    },
                    nullptr);
}

void DesktopInputDialog::askPath(const PathRequest& request, PathAnswer answer) {
    // With a chooser set, open() is never reached, so an entry already up is left alone.
    if (pathChooser) return pathChooser(request, std::move(answer));
    InputDialogView* view = open();
    // The hint shows the extension with a leading dot: "png" becomes ".png", while ".png" and an
    // empty extension stay as they are.
    std::string hint = request.extension.empty() || request.extension.front() == '.' ? request.extension : "." + request.extension;
    // Both callbacks keep their own copy of `answer`, hence no move. An empty path is answered
    // with the text "null", the same string the second callback gives.
    view->configure(
        Translator::getValueIfRefrence(request.message), {{"", hint, false, false, false}}, 0,
        [answer](const std::vector<std::string>& values) { answer(values.at(0).empty() ? "null" : values.at(0)); },
        [answer] { answer("null"); });
}

}  // namespace morvane
