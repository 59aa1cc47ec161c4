/*
 * Decides for each vertex whether the shape selects it, then masks it or moves it towards the trim
 * plane. load copies the mesh arrays in, run changes verts and cols in place and flags the pages
 * it touched, and the caller reads all three afterwards. Parallel runs need no locks because each
 * one owns whole pages of vertices along with their flags.
 */
#include "sculpt/selection/ShapeEditJob.h"

#include "core/ChangedVertices.h"
#include "sculpt/SculptArena.h"

#include <algorithm>

namespace morvane {
namespace {

template <class T>
void copyInParallel(std::span<const T> from, std::vector<T>& to) {
    // Sized before the parallel part, since the runs write into separate stretches of the same
    // vector and it must not reallocate under them.
    to.resize(from.size());
    SculptArena::forRuns(from.size(), SculptArena::runs(from.size(), std::size_t(1) << 16),
                         [&](std::size_t, std::size_t begin, std::size_t end) {
                             std::copy(from.begin() + std::ptrdiff_t(begin), from.begin() + std::ptrdiff_t(end),
                                       to.begin() + std::ptrdiff_t(begin));
                         });
}

}  // namespace

void ShapeEditJob::load(std::span<const Vector3> vertices, std::span<const Vector3> normals,
                        std::span<const Color> colors) {
    copyInParallel(vertices, verts);
    copyInParallel(normals, norms);
    if (colors.size() == vertices.size()) copyInParallel(colors, cols);
    else cols.assign(vertices.size(), Color::white);
}

// A vertex without a screen position is never selected. The index check lets empty normals switch
// the back-face test off.
bool ShapeEditJob::selected(std::size_t i) const {
    const std::optional<Vector2> s = projection.toScreen(verts[i]);
    if (!s || !shape.contains(*s)) return false;
    return !(backface && shape.testsBackFaces() && i < norms.size() && projection.backFacing(norms[i]));
}

void ShapeEditJob::run() {
    const std::size_t n = std::min(verts.size(), cols.size());
    // Rounds up, so a partly filled last page still counts: two full pages and one vertex more
    // make three.
    const std::size_t pages = (n + kSnapshotPageSize - 1) / kSnapshotPageSize;
    changedPages.assign(pages, 0);
    const bool trim = plane.has_value() && plane->normal != Vector3::zero;
    // The flags were cleared above, so leaving here reports that nothing changed, even after an
    // earlier run with changes.
    if (plane && !trim) return;
    // Runs of whole pages, so that each run alone writes its pages' flags.
    SculptArena::forRuns(pages, SculptArena::runs(pages, 16), [&](std::size_t, std::size_t first, std::size_t last) {
        for (std::size_t page = first; page < last; ++page) {
            bool changed = false;
            const std::size_t end = std::min(n, (page + 1) * kSnapshotPageSize);
            for (std::size_t i = page * kSnapshotPageSize; i < end; ++i) {
                if (!selected(i)) continue;
                if (!trim) {
                    // Compared before writing, so painting over vertices that already hold the
                    // value flags no page.
                    changed |= cols[i].a != maskValue;
                    cols[i].a = maskValue;
                    continue;
                }
                const Vector3 W = projection.objectToWorld.MultiplyPoint3x4(verts[i]);
                // The normal has unit length, so h is the signed world distance to the plane and Q
                // the foot of the perpendicular in object space. With h 4 and alpha 0.25 the
                // vertex moves 1 unit and stays 3 away.
                const float h = Vector3::Dot(W - plane->point, plane->normal);
                const Vector3 Q = projection.worldToObject.MultiplyPoint3x4(W - plane->normal * h);
                const float m = std::clamp(cols[i].a, 0.0f, 1.0f);
                const Vector3 moved = verts[i] + (Q - verts[i]) * m;
                changed |= moved != verts[i];
                verts[i] = moved;
            }
            changedPages[page] = changed;
        }
    });
}

void ShapeEditJob::ThreadFunction(std::stop_token) { run(); }

}  // namespace morvane
