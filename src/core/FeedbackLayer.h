#pragma once
// The layer over the whole UI that results, refusals and long work show on: an overlay canvas
// above the others (assets/panels/feedback.json) with a place for dialogs, the toasts stacked at
// the bottom centre, the waiting screen and the progress overlay. Building it also registers
// the toast template (toast.json) and the dialog template (dialog.json).

namespace morvane {

class Node;
class PanelLoader;

/// The loader needs the canvas and feedback components (registerFeedbackComponents). Returns the
/// layer's root, or nullptr when a panel failed to build (the loader logs why).
Node* buildFeedbackLayer(PanelLoader& loader, Node* parent = nullptr);

}  // namespace morvane
