#pragma once
// What one brush pass reports back to the brush engine, which applies it on the main thread
// after the worker is done.

#include "platform/base/Vector3.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace morvane {

struct BrushPassResult {
    /// Empty when the pass ran; otherwise why its input was refused (nothing was changed).
    std::string error;
    /// Per copy of the last handled sample: the brush normal (into the surface).
    std::vector<Vector3> av_nrml;
    /// Every vertex the kernel step visited, ascending: positions, colours, gloss and metalness
    /// may have changed there and nowhere else.
    std::vector<std::uint32_t> touched;
    /// Positions may have changed (false for a paint-only pass).
    bool positionsChanged = false;
    /// Vertices whose working normal the pass recomputed, in no particular order.
    std::vector<std::uint32_t> normalsChanged;
    /// The snake-hook kernel's move: the engine's screen_point_delta after the pass.
    std::optional<Vector3> screen_point_delta;
    /// The plane tools' anchor normals, per copy, when this pass measured them (the stroke's
    /// first pass).
    std::vector<Vector3> anchor_normals;
    /// The engine's screenPoint_last after the pass (the single job renews it).
    std::optional<Vector3> screenPoint_last;
    /// Vertices the search found, over all samples and copies.
    int verts_found = 0;
    /// Milliseconds spent searching, in the kernels, and refitting the index with the normals.
    double searchMs = 0.0, kernelsMs = 0.0, normalsMs = 0.0;

    bool ok() const { return error.empty(); }
};

}  // namespace morvane
