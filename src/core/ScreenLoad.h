#pragma once
// One background load of a screen: its progress from 0 to 1 and whether it may take over. The
// load runs the screen's preparation steps, one per frame, up to a progress of 0.9, and stays
// there until allowSceneActivation is set; the screen then replaces the current one at the end
// of a frame, and the load is done (progress 1). Main thread only.

namespace morvane {

class ScreenLoad {
public:
    /// 0 to 0.9 while preparing, 0.9 while held back, 1 once the screen is up.
    float progress() const { return progress_; }

    /// Lets the screen take over as soon as it is prepared.
    bool allowSceneActivation = false;

private:
    friend class ScreenManager;
    float progress_ = 0.0f;
};

}  // namespace morvane
