#include "core/Mode.h"

#include "core/RedrawRequest.h"
#include "platform/base/Log.h"
#include "platform/scene/Node.h"

namespace morvane {

Mode::Mode() { dis = this; }

Mode::~Mode() {
    if (dis == this) dis = nullptr;
}

void Mode::start() { setMode(0); }

void Mode::setMode(int index) {
    if (index < 0 || index >= kModeCount) {
        Log::error("no interaction mode " + std::to_string(index));
        return;
    }
    CurrentMode = modes(index);
    CurrentModeindex = index;
    const bool transform = CurrentMode == modes::transform;
    if (gizmoSetActive) gizmoSetActive(transform);
    if (panel_gizmo) panel_gizmo->setActive(transform);
    onModeChanged.invoke(index);
    refreshModeText();
    RedrawRequest::render();
}

void Mode::setMode_(int index) {
    modeA = true;
    setMode(index);
}

void Mode::setMode_2(int index) { setMode(index); }

void Mode::refreshModeText() {
    const std::string key = CurrentModeindex < int(modeNames.size()) ? modeNames[std::size_t(CurrentModeindex)] : "";
    modeText = translate ? translate(key) : key;
}

}  // namespace morvane
