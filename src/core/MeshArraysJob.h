#pragma once
// Base of the background jobs that turn a mesh's arrays into new arrays: the owner copies the
// arrays into the inputs on the main thread, the job builds the results on its thread, and the
// owner reads them once the run reads Done (see ThreadedJob). Each job says which arrays it
// needs and which results it fills.

#include "core/ThreadedJob.h"
#include "platform/base/Color.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"

#include <cstdint>
#include <vector>

namespace morvane {

class MeshArraysJob : public ThreadedJob {
public:
    // Inputs, set before Start: one entry per vertex, three indices per triangle.
    std::vector<Vector3> verts;
    std::vector<Vector3> norms;
    std::vector<std::uint32_t> tris;
    /// Alpha is the mask.
    std::vector<Color> cols;
    /// (gloss, metalness).
    std::vector<Vector2> uvs2;

    // Results, read once the run is Done.
    std::vector<Vector3> verts_res;
    std::vector<std::uint32_t> tris_res;
    std::vector<Color> cols_res;
    std::vector<Vector2> uvs2_res;
};

}  // namespace morvane
