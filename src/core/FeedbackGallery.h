#pragma once
// The gallery's demonstrations of the toast, the dialog and the waiting screens
// (assets/panels/gallery_feedback.json binds its buttons to these methods):
//   FeedbackGallery.toast, .toastButton, .toastAlert, .toastError,
//   FeedbackGallery.dialogOk, .dialogYesNo, .dialogYesNoCancel, .dialogLong, .dialogError,
//   FeedbackGallery.waiting, .progress (each up for two seconds).

namespace morvane {

class MethodRegistry;

void registerFeedbackGalleryMethods(MethodRegistry& methods);

}  // namespace morvane
