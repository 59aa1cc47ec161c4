/*
 * Lists a brush point together with its mirrored or turned copies.
 */
#include "sculpt/SymmetryCopies.h"

namespace morvane {

Quaternion radialTurn(Vector3 n, int i, int count) { return Quaternion::Euler(n * (360.0f / float(count) * float(i))); }

std::vector<Vector3> symmetryCopies(Vector3 p, Vector3 n, int copies, bool radial, bool worldMode, Vector3 pivot) {
    std::vector<Vector3> out(std::size_t(copies < 1 ? 1 : copies));
    out[0] = p;
    if (radial) {
        for (int i = 1; i < copies; ++i) out[std::size_t(i)] = radialTurn(n, i, copies) * p;
    } else if (copies == 2) {
        out[1] = Vector3::Reflect(p, n);
        // With n = (1, 0, 0) and a pivot at x = 3, a point at x = 1 reflects to -1 and then shifts
        // by -6 to -7.
        if (worldMode) out[1] -= n * (2.0f * Vector3::Dot(n, pivot));
    }
    return out;
}

}  // namespace morvane
