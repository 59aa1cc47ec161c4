/*
 * Fills the cells around the node under a held pointer, at most once per frame and only when the
 * pointer moved. cubesPoses persists across frames, so overlapping blocks add only new positions.
 */
#include "meshops/VoxelBase.h"

#include "core/Inputs.h"
#include "platform/gfx/Camera.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Node.h"
#include "platform/scene/NodeTemplate.h"

namespace morvane {

void VoxelBase::lateUpdate() {
    working = false;
    const Vector3 pointer = Inputs::positon;
    const bool moved = !hadPointer_ || (pointer - lastPointer_).sqrMagnitude() >= 1e-10f;
    // Stored before the early return, so a pointer resting on a node does not trigger another
    // fill.
    lastPointer_ = pointer;
    hadPointer_ = true;
    Camera* camera = mainCam.get();
    if (!camera || !moved || !Inputs::hold) return;
    const auto hit = Physics::raycast(camera->screenPointToRay(pointer), 1000.0f, Mask);
    if (!hit || !hit->node) return;
    working = true;
    fillAround(hit->node->transform().position());
}

void VoxelBase::fillAround(Vector3 centre) {
    if (!cube) return;
    for (int dx = -2; dx <= 1; ++dx)
        for (int dy = -2; dy <= 1; ++dy)
            for (int dz = -2; dz <= 1; ++dz) {
                const Vector3 offset{float(dx), float(dy), float(dz)};
                const Vector3 candidate = centre + offset;
                // (-2, 0, 0) has length 2 and is kept; (-2, -1, 0) has about 2.24 and is skipped.
                // Length is tested first, so a skipped position is not entered in cubesPoses and
                // stays open to another centre.
                if (offset.magnitude() > 2.0f || !cubesPoses.insert(candidate).second) continue;
                Node& copy = cube->instantiate(&node());
                copy.transform().setPosition(candidate);
                copy.setActive(false);
                copy.setActive(true);
            }
}

}  // namespace morvane
