/*
 * Registers button methods that each raise one sample toast, dialog or waiting screen. Toasts and
 * dialogs are raised directly from the lambda; the two waiting demonstrations run as frame loop
 * tasks, because they must stay up across frames without blocking the loop.
 */
#include "core/FeedbackGallery.h"

#include "core/Message.h"
#include "core/WaitingScreen.h"
#include "core/WaitingScreen_progress.h"
#include "core/popMessage.h"
#include "platform/canvas/MethodRegistry.h"
#include "platform/scene/FrameLoop.h"

#include <string>

namespace morvane {

namespace {

constexpr double kShownSeconds = 2.0;

// The hold lives in the coroutine's frame, so it lasts through the wait and is released when the
// task ends. Without the named variable the temporary would be destroyed before the wait began.
Task holdWaitingScreen() {
    auto busy = WaitingScreen::hold("@saving_project");
    co_await waitRealSeconds(kShownSeconds);
}

// Unlike the hold above, show() is paired with an explicit hide() after the wait; a task dropped
// in between would not reach it.
Task showProgress() {
    WaitingScreen_progress::show();
    co_await waitRealSeconds(kShownSeconds);
    WaitingScreen_progress::hide();
}

// Thirty numbered lines, twice the fifteen the text itself names as the limit before scrolling.
// The line break goes before each line but the first, so the text has no trailing empty line.
std::string longText() {
    std::string text;
    for (int line = 1; line <= 30; ++line)
        text += (line > 1 ? "\n" : "") + std::to_string(line) + ". A text longer than fifteen lines scrolls.";
    return text;
}

}  // namespace

void registerFeedbackGalleryMethods(MethodRegistry& methods) {
    methods.add("FeedbackGallery.toast", [] { popMessage::show("@done"); });
    // The button's callback raises a second toast, which makes the press visible.
    methods.add("FeedbackGallery.toastButton",
                [] { popMessage::show("@deleted", popMessage::type::normal, [] { popMessage::show("@cancelled"); }, "@revert"); });
    methods.add("FeedbackGallery.toastAlert", [] { popMessage::show("@name_taken", popMessage::type::alert); });
    methods.add("FeedbackGallery.toastError", [] { popMessage::show("@could_not_export_denied", popMessage::type::error); });
    methods.add("FeedbackGallery.dialogOk",
                [] { Message("@import", "@note_importing", Message::type::ok, "@ok", "@no", Message::icon::none); });
    methods.add("FeedbackGallery.dialogYesNo", [] {
        // The first callback is null and the second shows the toast, so just one of the two
        // answers has a visible effect.
        Message("@exit", "@warning_exit", Message::type::yes_no, "@no", "@yes", Message::icon::confirm, nullptr,
                [] { popMessage::show("@done"); });
    });
    methods.add("FeedbackGallery.dialogYesNoCancel", [] {
        // Here the first callback is set and the second is null; the label of the third button
        // comes last.
        Message("@unsaved_changes", "@warning_unsaved_changes", Message::type::yes_no_cancel, "@yes", "@no",
                Message::icon::warning, [] { popMessage::show("@saving"); }, nullptr, "@cancel");
    });
    methods.add("FeedbackGallery.dialogLong",
                [] { Message("@done", longText(), Message::type::ok, "@ok", "@no", Message::icon::success); });
    methods.add("FeedbackGallery.dialogError", [] {
        Message("@failed", "@could_not_import_denied", Message::type::ok, "@ok", "@no", Message::icon::error);
    });
    methods.add("FeedbackGallery.waiting", [] { FrameLoop::startTask(holdWaitingScreen()); });
    methods.add("FeedbackGallery.progress", [] { FrameLoop::startTask(showProgress()); });
}

}  // namespace morvane
