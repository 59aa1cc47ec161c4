/*
 * Turns a voxel bitmap into a triangle mesh of its exposed faces. A first pass counts the faces,
 * so that an oversized result is refused before any mesh is built. The second pass walks the same
 * voxels layer by layer and emits two triangles per exposed face. With shared corners, two planes
 * of vertex ids let neighbouring faces find the corners already made.
 */
#include "kernel/VoxelSurface.h"

#include <array>
#include <vector>

#include "kernel/KernelLimits.h"

namespace morvane {
namespace {

// The six face directions as (axis, sign).
constexpr std::array<std::array<int, 2>, 6> kFaces{{{0, -1}, {0, 1}, {1, -1}, {1, 1}, {2, -1}, {2, 1}}};

// At the bitmap's edge the neighbour lies outside the grid, so this relies on get answering false
// there.
bool faceVisible(const Bitmap3& voxels, int i, int j, int k, int axis, int sign) {
  std::array<int, 3> n{i, j, k};
  n[axis] += sign;
  return !voxels.get(n[0], n[1], n[2]);
}

}  // namespace

KernelResult<DMesh3> generateVoxelSurface(const Bitmap3& voxels, const VoxelSurfaceSettings& settings) {
  const int ni = voxels.ni(), nj = voxels.nj(), nk = voxels.nk();
  std::int64_t faces = 0;
  for (int k = 0; k < nk; ++k)
    for (int j = 0; j < nj; ++j)
      for (int i = 0; i < ni; ++i) {
        if (!voxels.get(i, j, k)) continue;
        for (const auto& [axis, sign] : kFaces) faces += faceVisible(voxels, i, j, k, axis, sign);
      }
  // Two triangles per face in either mode; a single voxel has 6 faces, hence 12 triangles, and 24
  // vertices when its faces are separate.
  if (2 * faces > kMaxMeshElements || (settings.separateFaces ? 4 : 1) * faces > kMaxMeshElements) {
    return kernelError(KernelErrorCode::BudgetExceeded, "voxel surface has too many faces");
  }

  DMesh3 mesh(MeshAttributes{false, static_cast<bool>(settings.color), false});
  // faces + 2 is the exact corner count for one cube (6 + 2 = 8); separate pieces need more, so it
  // is an estimate.
  mesh.reserve(static_cast<int>(settings.separateFaces ? 4 * faces : faces + 2), static_cast<int>(2 * faces));
  // Shared corners: ids of the corner lattice points on the planes z = k and z = k + 1 (corner
  // (ci, cj, ck) sits at (ci - 0.5, cj - 0.5, ck - 0.5)).
  const std::size_t plane = std::size_t(ni + 1) * (nj + 1);
  std::array<std::vector<std::int32_t>, 2> cornerIds;
  if (!settings.separateFaces) {
    cornerIds[0].assign(plane, -1);
    cornerIds[1].assign(plane, -1);
  }
  for (int k = 0; k < nk; ++k) {
    for (int j = 0; j < nj; ++j) {
      for (int i = 0; i < ni; ++i) {
        if (!voxels.get(i, j, k)) continue;
        const Vector3f color = settings.color ? settings.color(i, j, k) : Vector3f{1, 1, 1};
        for (const auto& [axis, sign] : kFaces) {
          if (!faceVisible(voxels, i, j, k, axis, sign)) continue;
          // Corners in (u, v) order (0,0) (1,0) (1,1) (0,1): counter-clockwise about +axis.
          const int u = (axis + 1) % 3, v = (axis + 2) % 3;
          // Taking u and v cyclically keeps the same turn for each axis: axis 1 gives u = 2 and v
          // = 0, and z cross x is +y.
          const int uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
          std::array<int, 4> ids;
          for (int c = 0; c < 4; ++c) {
            std::array<int, 3> corner{i, j, k};
            corner[axis] += sign > 0 ? 1 : 0;
            corner[u] += uv[c][0];
            corner[v] += uv[c][1];
            std::int32_t* slot = nullptr;
            // corner[2] is k or k + 1, so the first index is 0 or 1. With ni = 2, corner (1, 2)
            // lands in slot 2 * 3 + 1 = 7.
            if (!settings.separateFaces) slot = &cornerIds[corner[2] - k][std::size_t(corner[1]) * (ni + 1) + corner[0]];
            if (slot && *slot >= 0) {
              ids[c] = *slot;
              continue;
            }
            ids[c] = mesh.appendVertex({corner[0] - 0.5, corner[1] - 0.5, corner[2] - 0.5});
            if (settings.color) mesh.setVertexColor(ids[c], color);
            if (slot) *slot = ids[c];
          }
          if (sign > 0) {
            mesh.appendTriangle({ids[0], ids[1], ids[2]});
            mesh.appendTriangle({ids[0], ids[2], ids[3]});
          } else {
            // The last two corners are swapped to reverse the winding, as this face looks along
            // -axis.
            mesh.appendTriangle({ids[0], ids[2], ids[1]});
            mesh.appendTriangle({ids[0], ids[3], ids[2]});
          }
        }
      }
    }
    if (!settings.separateFaces) {
      // The upper plane of this layer is the lower plane of the next. The other one must be
      // cleared, or the next layer's top corners would join vertices two planes below.
      std::swap(cornerIds[0], cornerIds[1]);
      std::fill(cornerIds[1].begin(), cornerIds[1].end(), -1);
    }
  }
  return mesh;
}

}  // namespace morvane
