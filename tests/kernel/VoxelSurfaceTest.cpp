/*
 * Builds surfaces around the set voxels of small bitmaps and checks them by face count, enclosed
 * volume and closure. With shared vertices the mesh is closed at once, while separate faces have
 * to be merged along their edges first.
 */
#include <gtest/gtest.h>

#include "kernel/MergeCoincidentEdges.h"
#include "kernel/MeshMeasures.h"
#include "kernel/MeshTopology.h"
#include "kernel/VoxelSurface.h"

namespace morvane {
namespace {

TEST(VoxelSurface, OneVoxelIsAClosedUnitCube) {
  auto voxels = Bitmap3::create(3, 4, 5).value();
  voxels.set(1, 2, 3, true);
  auto mesh = generateVoxelSurface(voxels);
  ASSERT_TRUE(mesh.ok());
  EXPECT_EQ(mesh->vertexCount(), 8);
  EXPECT_EQ(mesh->triangleCount(), 12);
  EXPECT_TRUE(MeshTopology(*mesh).isClosed());
  EXPECT_NEAR(signedVolume(*mesh), 1.0, 1e-12);
  const AxisAlignedBox3d box = mesh->bounds();
  // A voxel is centred on its index, so index 1 spans 1 - 0.5 to 1 + 0.5 in x, and y and z follow
  // the same rule.
  EXPECT_EQ(box.min, (Vector3d{0.5, 1.5, 2.5}));
  EXPECT_EQ(box.max, (Vector3d{1.5, 2.5, 3.5}));
}

TEST(VoxelSurface, OnlyFacesBetweenSetAndUnsetVoxels) {
  // An L of three voxels at the bitmap's corner: 14 visible faces.
  auto voxels = Bitmap3::create(2, 2, 1).value();
  voxels.set(0, 0, 0, true);
  voxels.set(1, 0, 0, true);
  voxels.set(0, 1, 0, true);
  auto mesh = generateVoxelSurface(voxels);
  ASSERT_TRUE(mesh.ok());
  // Three voxels have 18 faces, and each of the two touching pairs hides 2 of them, which leaves
  // 14 at two triangles a face.
  EXPECT_EQ(mesh->triangleCount(), 2 * 14);
  EXPECT_TRUE(MeshTopology(*mesh).isClosed());
  EXPECT_NEAR(signedVolume(*mesh), 3.0, 1e-12);
  EXPECT_FALSE(mesh->hasVertexColors());
}

TEST(VoxelSurface, SeparateFacesCarryTheirVoxelColourAndMergeClosed) {
  auto voxels = Bitmap3::create(2, 1, 1).value();
  voxels.set(0, 0, 0, true);
  voxels.set(1, 0, 0, true);
  VoxelSurfaceSettings settings;
  settings.separateFaces = true;
  settings.color = [](int i, int, int) { return i == 0 ? Vector3f{1, 0, 0} : Vector3f{0, 1, 0}; };
  auto mesh = generateVoxelSurface(voxels, settings);
  ASSERT_TRUE(mesh.ok());
  // Two touching voxels show 12 - 2 = 10 faces, each with four vertices of its own.
  EXPECT_EQ(mesh->vertexCount(), 4 * 10);
  for (int v = 0; v < mesh->maxVertexId(); ++v) {
    // Faces of voxel 0 lie at x <= 0.5, faces of voxel 1 at x >= 0.5; the two share no face.
    const Vector3f c = mesh->vertexColor(v);
    EXPECT_TRUE(c == (Vector3f{1, 0, 0}) || c == (Vector3f{0, 1, 0}));
    // Vertices at x = 0.5 can belong to either voxel, so just the outer ends at -0.5 and 1.5
    // settle the colour.
    if (mesh->vertex(v).x < 0) {
      EXPECT_EQ(c, (Vector3f{1, 0, 0}));
    } else if (mesh->vertex(v).x > 1) {
      EXPECT_EQ(c, (Vector3f{0, 1, 0}));
    }
  }
  EXPECT_FALSE(MeshTopology(*mesh).isClosed());
  // Volume is summed over triangles and needs no shared vertices, so it is right even while the
  // mesh is open.
  EXPECT_NEAR(signedVolume(*mesh), 2.0, 1e-12);
  auto merged = mergeCoincidentEdges(*mesh, 0.05);
  ASSERT_TRUE(merged.ok());
  // Ten quads have 40 edges, and each merge joins two of them.
  EXPECT_EQ(*merged, 10 * 4 / 2);
  EXPECT_TRUE(MeshTopology(*mesh).isClosed());
  // The 2 x 1 x 1 block has 3 * 2 * 2 grid corners.
  EXPECT_EQ(mesh->vertexCount(), 12);
}

TEST(VoxelSurface, EmptyBitmapGivesAnEmptyMesh) {
  auto none = generateVoxelSurface(Bitmap3::create(4, 4, 4).value());
  ASSERT_TRUE(none.ok());
  EXPECT_EQ(none->triangleCount(), 0);
  auto zero = generateVoxelSurface(Bitmap3::create(0, 0, 0).value());
  ASSERT_TRUE(zero.ok());
  EXPECT_FALSE(Bitmap3::create(-1, 2, 2).ok());
  // Three sides of 2^11 make 2^33 voxels, more than 32 bits can count.
  EXPECT_FALSE(Bitmap3::create(1 << 11, 1 << 11, 1 << 11).ok());
}

}  // namespace
}  // namespace morvane
