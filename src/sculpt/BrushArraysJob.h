#pragma once
// BrushArraysJob: prepares the brush engine's working arrays for a mesh in the background, so
// that the first stroke on a large mesh does not wait for them, and neither does the frame that
// makes the mesh current. It runs twice:
// 1. Start() allocates the arrays at the mesh's sizes. Fresh pages cost far more than the copy
//    into them (about ten times on a 4-million-vertex mesh), so they are taken here.
// 2. Once that is Done, copySome() copies the mesh into them on the main thread, in parallel
//    and piece by piece (one piece a frame keeps each frame short): a snapshot
//    that nothing else writes to. Start() then builds the index over it,
//    checks whether its normals already are the area-weighted ones of its positions and
//    prepares the engine's other per-vertex arrays.
// After the second run reads Done the owner takes `arrays`, `index` and `normalsFresh`.
// O(n log n) in the triangle count, on the sculpt arena.

#include "core/ThreadedJob.h"
#include "platform/base/Color.h"
#include "platform/base/Vector3.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace morvane {

class Mesh;
class SculptIndex;

class BrushArraysJob : public ThreadedJob {
public:
    struct Arrays {
        std::vector<Vector3> vertices;
        std::vector<Vector3> normals;
        std::vector<std::uint32_t> triangles;
        std::vector<Color> colors;
        /// A copy of `colors`, zeroed positions and zeroed marks, one per vertex.
        std::vector<Color> colorsCopy;
        std::vector<Vector3> zeroes;
        std::vector<std::uint8_t> marks;
    };

    /// Sizes the first run's allocation for `mesh`.
    explicit BrushArraysJob(const Mesh& mesh);
    ~BrushArraysJob() override;

    /// Bytes of the snapshot one frame copies: about 3 ms on the main thread.
    static constexpr std::size_t kBytesPerFrame = std::size_t(48) << 20;

    /// Main thread, after the first run ended: copies the next `bytes` (at least one value) of
    /// `mesh` into the arrays and tells whether the snapshot is complete. Missing normals read
    /// as zero, missing colours as white. A mesh whose sizes changed since the previous piece is
    /// copied again from the start.
    bool copySome(const Mesh& mesh, std::size_t bytes);
    bool snapshotTaken() const { return snapshot_; }
    std::size_t triangleCount() const { return triangleCount_; }

    Arrays arrays;
    /// Outputs of the second run: the index (none when the arrays cannot be indexed, with the
    /// reason in `refusal`) and whether the normals need no full recalculation.
    std::unique_ptr<SculptIndex> index;
    std::string refusal;
    bool normalsFresh = false;

protected:
    void ThreadFunction(std::stop_token stop) override;

private:
    std::size_t vertexCount_ = 0;
    std::size_t triangleCount_ = 0;
    std::size_t copied_ = 0;  // bytes of the snapshot copied so far
    bool snapshot_ = false;
};

}  // namespace morvane
