#pragma once
// How a run ends. The window's close button asks the same unsaved-changes question as the side
// menu's Exit when there are unsaved changes (the shell decides; before the main screen it quits
// at once). SIGTERM and SIGINT end the run without asking. Neither ends it while a project is
// being saved: the save finishes first, so the file it writes is whole. The signal handler only
// raises a flag; the frame loop acts on it. Main thread only, one per run.

#include <functional>

namespace morvane {

class ExitControl {
public:
    /// `saving` tells whether a project save runs. Installs the signal handlers; made before
    /// the window, so that SDL leaves the signals to it.
    explicit ExitControl(std::function<bool()> saving);
    ~ExitControl();
    ExitControl(const ExitControl&) = delete;
    ExitControl& operator=(const ExitControl&) = delete;

    /// The window was asked to close.
    void closeRequested() { closePending_ = true; }
    /// After each frame's components have run (so that a save the frame's input asked for has
    /// begun): acts on a close or a signal once no save runs.
    void afterFrame();
    /// The loop may stop: no save runs.
    bool mayEnd() const { return !saving_(); }

private:
    std::function<bool()> saving_;
    bool closePending_ = false;
    bool terminating_ = false;
    bool toldWaiting_ = false;
};

}  // namespace morvane
