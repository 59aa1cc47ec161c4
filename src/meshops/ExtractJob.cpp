/*
 * Copies the triangles whose three corners have alpha 0 into the result arrays, renumbering their
 * vertices through `remap` so that shared vertices stay shared.
 */
#include "meshops/ExtractJob.h"

#include <limits>

namespace morvane {

KernelStatus ExtractJob::work(std::stop_token /*stop*/) {
    if (cols.size() != verts.size())
        return kernelError(KernelErrorCode::LengthMismatch, "the mesh has no mask on every vertex");
    if (tris.size() % 3 != 0) return kernelError(KernelErrorCode::LengthMismatch, "the triangles are not whole");
    constexpr std::uint32_t kUnused = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> remap(verts.size(), kUnused);
    verts_res.clear();
    cols_res.clear();
    tris_res.clear();
    for (std::size_t t = 0; t < tris.size(); t += 3) {
        bool masked = true;
        // Stops at the first unmasked corner, so later corners of that triangle are not
        // range-checked. The copy loop below runs only after all three passed, which is why it
        // needs no check.
        for (std::size_t k = 0; k < 3 && masked; ++k) {
            const std::uint32_t v = tris[t + k];
            if (v >= verts.size()) return kernelError(KernelErrorCode::IndexOutOfRange, "a triangle names no vertex");
            masked = cols[v].a == 0.0f;
        }
        if (!masked) continue;
        for (std::size_t k = 0; k < 3; ++k) {
            const std::uint32_t v = tris[t + k];
            if (remap[v] == kUnused) {
                remap[v] = std::uint32_t(verts_res.size());
                verts_res.push_back(verts[v]);
                cols_res.push_back({cols[v].r, cols[v].g, cols[v].b, 1.0f});
            }
            tris_res.push_back(remap[v]);
        }
    }
    return {};
}

}  // namespace morvane
