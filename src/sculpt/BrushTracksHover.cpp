#include "sculpt/BrushTracksHover.h"

#include "core/Inputs.h"
#include "core/ObjectsManager.h"
#include "platform/scene/Node.h"
#include "sculpt/BrushTracks.h"
#include "sculpt/Sculpter.h"

namespace morvane {

void BrushTracksHover::lateUpdate() {
    BrushTracks* tracks = BrushTracks::instance;
    Sculpter* engine = Sculpter::dis;
    if (!tracks || !engine) return;
    // A press belongs to the stroke, which draws and hides the cursor itself (a press on the
    // UI draws none).
    if (Inputs::hold || engine->Sculpting) return stop();
    const std::optional<Vector2> pointer = hoveringPointer ? hoveringPointer() : std::nullopt;
    // The ring lying in the scene shows only while pressed (brushtrack_world hides it otherwise).
    if (!pointer || tracks->worldSize() || (pointerOverUI && pointerOverUI())) return stop();
    if (shown_ && last_ == pointer) return;
    last_ = pointer;
    Vector3 point, normal;
    if (!engine->hoverHit(*pointer, point, normal)) return stop();
    const Vector3 positions[] = {point};
    const Vector3 normals[] = {normal};
    tracks->draw(positions, normals, Quaternion::identity, Vector3::one, Vector3::zero);
    shown_ = true;
}

void BrushTracksHover::stop() {
    last_.reset();
    if (!shown_) return;
    shown_ = false;
    if (BrushTracks* tracks = BrushTracks::instance) tracks->hide();
}

}  // namespace morvane
