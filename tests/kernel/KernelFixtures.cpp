/*
 * Builds the meshes the kernel tests measure, with shapes whose area, volume and normals are known
 * in advance. The icosphere is refined as bare unit vectors, and radius, centre and attributes are
 * applied only in a last pass. The grid patch is laid out row by row, so vertex and triangle ids
 * can be computed from grid coordinates.
 */
#include "KernelFixtures.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>
#include <vector>

namespace morvane::test {

DMesh3 makeIcosphere(int levels, double radius, const Vector3d& centre, MeshAttributes attributes) {
  const double t = (1.0 + std::sqrt(5.0)) / 2.0;
  std::vector<Vector3d> points = {{-1, t, 0}, {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                                  {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
  for (auto& p : points) p = p.normalized();
  std::vector<Index3i> tris = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
                               {11, 10, 2}, {10, 7, 6}, {7, 1, 8},   {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
                               {3, 8, 9},   {4, 9, 5},  {2, 4, 11},  {6, 2, 10}, {8, 6, 7},   {9, 8, 1}};
  for (int level = 0; level < levels; ++level) {
    std::map<std::pair<int, int>, int> midpoints;
    // Two triangles share each edge and meet it in opposite directions. Sorting the ids gives both
    // the same key, so the second gets the vertex the first one made; without this the sphere
    // would come apart along its edges. One level turns 12 vertices into 42.
    auto midpoint = [&](int a, int b) {
      const auto key = std::minmax(a, b);
      auto [it, inserted] = midpoints.try_emplace(key, static_cast<int>(points.size()));
      if (inserted) points.push_back(((points[a] + points[b]) * 0.5).normalized());
      return it->second;
    };
    std::vector<Index3i> next;
    next.reserve(tris.size() * 4);
    for (const auto& [a, b, c] : tris) {
      const int d = midpoint(a, b), e = midpoint(b, c), f = midpoint(c, a);
      // Three corner triangles and the middle one, each listed in the parent's order so that the
      // outward winding carries through to every level.
      next.push_back({a, d, f});
      next.push_back({b, e, d});
      next.push_back({c, f, e});
      next.push_back({d, e, f});
    }
    tris = std::move(next);
  }
  std::vector<std::int32_t> indices;
  for (const auto& [a, b, c] : tris) indices.insert(indices.end(), {a, b, c});
  std::vector<Vector3d> positions;
  std::vector<Vector3f> normals, colors;
  std::vector<Vector2f> uvs;
  // Here p is still a unit vector, so it serves as the normal and as the input for colour and uv,
  // whatever the radius and centre.
  for (const auto& p : points) {
    positions.push_back(centre + p * radius);
    if (attributes.normals) normals.push_back(Vector3f::from(p));
    if (attributes.colors) colors.push_back(Vector3f::from(p * 0.5 + Vector3d{0.5, 0.5, 0.5}));
    if (attributes.uvs) {
      uvs.push_back({static_cast<float>(std::atan2(p.z, p.x) / (2 * std::numbers::pi) + 0.5),
                     static_cast<float>(std::acos(std::clamp(p.y, -1.0, 1.0)) / std::numbers::pi)});
    }
  }
  auto mesh = DMesh3::fromArrays(positions, indices, normals, colors, uvs);
  assert(mesh.ok());
  return std::move(mesh).value();
}

DMesh3 makeGridPatch(int n, double size) {
  std::vector<Vector3d> positions;
  std::vector<Vector3f> normals;
  for (int j = 0; j <= n; ++j) {
    for (int i = 0; i <= n; ++i) {
      // n must be at least 1, since n = 0 would divide zero by zero and store NaN.
      positions.push_back({size * i / n, 0, size * j / n});
      normals.push_back({0, 1, 0});
    }
  }
  std::vector<std::int32_t> indices;
  for (int j = 0; j < n; ++j) {
    for (int i = 0; i < n; ++i) {
      // Rows hold n + 1 vertices. For n = 4, the quad at i = 1, j = 2 has v00 = 11, v10 = 12, v01
      // = 16 and v11 = 17.
      const int v00 = j * (n + 1) + i, v10 = v00 + 1, v01 = v00 + n + 1, v11 = v01 + 1;
      // (b - a) x (c - a) = +Y for a = (0,0), b = (0,1) in z, c = (1,0) in x.
      indices.insert(indices.end(), {v00, v01, v10, v10, v01, v11});
    }
  }
  auto mesh = DMesh3::fromArrays(positions, indices, normals);
  assert(mesh.ok());
  return std::move(mesh).value();
}

std::map<PositionKey, int> vertexIdsByPosition(const DMesh3& mesh) {
  std::map<PositionKey, int> ids;
  // Expects ids without gaps. If two vertices share a position, the higher id replaces the lower.
  for (int v = 0; v < mesh.vertexCount(); ++v) ids[positionKey(mesh.vertex(v))] = v;
  return ids;
}

}  // namespace morvane::test
