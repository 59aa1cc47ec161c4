/*
 * Keeps the wanted visibility in a static flag and applies it to the live instance's node, so a
 * show or hide that comes before awake takes effect there.
 */
#include "core/WaitingScreen_progress.h"

#include "platform/scene/Node.h"

namespace morvane {

void WaitingScreen_progress::show(std::string_view, bool) {
    on_ = true;
    refresh();
}

void WaitingScreen_progress::hide() {
    on_ = false;
    refresh();
}

void WaitingScreen_progress::refresh() {
    if (instance_) instance_->node().setActive(on_);
}

void WaitingScreen_progress::awake() {
    instance_ = this;
    refresh();
}

void WaitingScreen_progress::onDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

}  // namespace morvane
