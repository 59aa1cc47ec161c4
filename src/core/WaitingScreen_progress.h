#pragma once
// The plainer busy overlay of the legacy project panel: up between show and hide, no text.

#include "platform/scene/Cloneable.h"

#include <string_view>

namespace morvane {

class WaitingScreen_progress final : public Cloneable<WaitingScreen_progress> {
public:
    static WaitingScreen_progress* instance() { return instance_; }

    /// Shows the overlay; the arguments are kept for callers' symmetry and not used.
    static void show(std::string_view opname = {}, bool show = true);
    static void hide();
    static bool isOn() { return on_; }

protected:
    void awake() override;
    void onDestroy() override;

private:
    static void refresh();

    static inline WaitingScreen_progress* instance_ = nullptr;
    static inline bool on_ = false;
};

}  // namespace morvane
