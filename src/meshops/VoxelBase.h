#pragma once
// Voxel-editing test bench: while the pointer drags over a cube, copies of the `cube` template
// fill the block of integer offsets -2..1 on each axis around it that lies within distance 2,
// each position once. Acts only where a scene description attaches it to a node; the copies
// become children of that node. Main thread, in the late pass.

#include "platform/base/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <cstdint>
#include <memory>
#include <set>
#include <tuple>

namespace morvane {

class Camera;
class NodeTemplate;

class VoxelBase : public Component {
public:
    /// The pointer ray hit something this frame.
    static inline bool working = false;

    Handle<Camera> mainCam;
    /// The layers the pointer ray may hit.
    std::uint32_t Mask = ~0u;
    std::shared_ptr<const NodeTemplate> cube;

    struct Less {
        bool operator()(Vector3 a, Vector3 b) const { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); }
    };
    /// World positions that hold a copy already.
    std::set<Vector3, Less> cubesPoses;

protected:
    void lateUpdate() override;

private:
    void fillAround(Vector3 centre);

    Vector3 lastPointer_;
    bool hadPointer_ = false;
};

}  // namespace morvane
