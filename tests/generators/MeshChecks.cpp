/*
 * Computes shape properties straight from a mesh's vertex and index buffers, reading three
 * consecutive indices as one triangle. The closedness and volume checks stand alone, while
 * facesPointAway combines faceNormal and faceCentroid; a failed check names the first edge or
 * triangle that broke it.
 */
#include "MeshChecks.h"

#include <cstdint>
#include <map>
#include <utility>

namespace morvane {

Vector3 faceNormal(const Mesh& mesh, std::size_t t) {
    const auto p = mesh.vertices();
    const auto i = mesh.indices();
    const Vector3 a = p[i[3 * t]], b = p[i[3 * t + 1]], c = p[i[3 * t + 2]];
    return Vector3::Cross(b - a, c - a);
}

Vector3 faceCentroid(const Mesh& mesh, std::size_t t) {
    const auto p = mesh.vertices();
    const auto i = mesh.indices();
    return (p[i[3 * t]] + p[i[3 * t + 1]] + p[i[3 * t + 2]]) / 3.0f;
}

double signedVolume(const Mesh& mesh) {
    const auto p = mesh.vertices();
    const auto i = mesh.indices();
    double volume = 0.0;
    for (std::size_t t = 0; t + 2 < i.size(); t += 3) {
        const Vector3 a = p[i[t]], b = p[i[t + 1]], c = p[i[t + 2]];
        // Each term is six times the signed volume of the tetrahedron from the origin to the
        // triangle, hence the division at the end.
        volume += double(Vector3::Dot(a, Vector3::Cross(b, c)));
    }
    return volume / 6.0;
}

testing::AssertionResult isClosedAndConsistent(const Mesh& mesh) {
    const auto i = mesh.indices();
    std::map<std::pair<std::uint32_t, std::uint32_t>, int> directed;
    // Triangle 0, 1, 2 adds 0-1, 1-2 and 2-0; the neighbour across the first edge must then add
    // 1-0.
    for (std::size_t t = 0; t + 2 < i.size(); t += 3)
        for (int k = 0; k < 3; ++k) ++directed[{i[t + k], i[t + (k + 1) % 3]}];
    for (const auto& [edge, count] : directed) {
        // A second use in the same direction means a neighbour with flipped winding or an extra
        // triangle on that edge.
        if (count != 1)
            return testing::AssertionFailure() << "edge " << edge.first << "-" << edge.second << " is used "
                                               << count << " times in one direction";
        if (!directed.contains({edge.second, edge.first}))
            return testing::AssertionFailure() << "edge " << edge.first << "-" << edge.second << " is open";
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult facesPointAway(const Mesh& mesh, const std::function<Vector3(Vector3)>& insideOf) {
    const std::size_t triangles = mesh.indices().size() / 3;
    for (std::size_t t = 0; t < triangles; ++t) {
        const Vector3 n = faceNormal(mesh, t), centroid = faceCentroid(mesh, t);
        // Tested before the direction, since a zero normal gives a zero dot product and would be
        // reported as facing inwards.
        if (n.sqrMagnitude() == 0.0f) return testing::AssertionFailure() << "triangle " << t << " is degenerate";
        if (Vector3::Dot(n, centroid - insideOf(centroid)) <= 0.0f)
            return testing::AssertionFailure() << "triangle " << t << " faces inwards";
    }
    return testing::AssertionSuccess();
}

}  // namespace morvane
