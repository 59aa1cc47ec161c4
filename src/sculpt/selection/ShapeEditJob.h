#pragma once
// The per-vertex work of a finished shape on one object, off the main thread and in parallel over
// the vertices (each vertex writes only its own entries):
//   mask  a selected vertex's colour alpha becomes the mask value (0 masks, 1 with invert
//         unmasks); red, green and blue never change;
//   trim  a selected vertex moves towards the cutting plane by its unmasked amount (alpha
//         clamped to 0..1): unmasked ones land on it, fully masked ones stay.
// A vertex is selected when it projects in front of the camera into the shape, and, for every
// shape but the lasso with the back-face switch on, does not face away from the camera. The
// trim's shape is its line; only vertices strictly left of it are moved.
//
// The results name the snapshot pages (ChangedVertices) that hold a changed vertex, so the write
// back and the undo step look at those pages only.

#include "core/ThreadedJob.h"
#include "platform/base/Color.h"
#include "platform/base/Vector3.h"
#include "sculpt/selection/ScreenProjection.h"
#include "sculpt/selection/ScreenShape.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace morvane {

/// The trim's cutting plane in world space: through `point`, with a unit `normal` (zero: no
/// plane, nothing moves).
struct TrimPlane {
    Vector3 point;
    Vector3 normal;
};

class ShapeEditJob final : public ThreadedJob {
public:
    ScreenShape shape = ScreenShape::lasso({});
    ScreenProjection projection;
    /// The back-face switch of the brush settings.
    bool backface = false;
    /// Mask value written into selected vertices (mask only).
    float maskValue = 0.0f;
    /// Set for a trim.
    std::optional<TrimPlane> plane;

    // Inputs: the object's arrays, one entry per vertex.
    std::vector<Vector3> verts;
    std::vector<Vector3> norms;
    std::vector<Color> cols;

    // Results (verts and cols are changed in place); pages holding a changed vertex.
    std::vector<std::uint8_t> changedPages;

    /// Copies the object's arrays into the inputs, in parallel and into the buffers of the last
    /// run (a job kept between edits takes no new memory). Empty normals skip the back-face test;
    /// missing colours read as unmasked white.
    void load(std::span<const Vector3> vertices, std::span<const Vector3> normals, std::span<const Color> colors);
    /// The work itself, on the calling thread's share of the sculpting arena.
    void run();

protected:
    void ThreadFunction(std::stop_token stop) override;

private:
    bool selected(std::size_t i) const;
};

}  // namespace morvane
