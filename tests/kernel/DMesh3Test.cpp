/*
 * Exercises the indexed triangle mesh through its life: building from arrays, removing elements,
 * compacting, appending and switching attributes. Removal leaves free slots, so ids up to
 * maxVertexId() or maxTriangleId() may be unused until compactCopy() renumbers them.
 * checkValidity() is called after the larger edits to confirm that the mesh's internal state still
 * agrees.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "KernelFixtures.h"
#include "kernel/DMesh3.h"
#include "kernel/MeshMeasures.h"

namespace morvane {
namespace {

const std::vector<Vector3d> kQuad = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
const std::vector<std::int32_t> kQuadTris = {0, 1, 2, 0, 2, 3};

// Each case breaks a single rule and expects its own error code along with a message. The two
// successes at the end show that correct lengths pass and that no vertices at all is a valid mesh.
TEST(DMesh3, FromArraysRefusesBadIndicesAndLengths) {
  // The quad has four vertices, so an array of three is one short and an array of four fits.
  const std::vector<Vector3f> three(3), four(4);
  const std::vector<Vector2f> uv3(3);
  struct Case {
    const char* name;
    KernelResult<DMesh3> result;
    KernelErrorCode code;
  } cases[] = {
      {"index past the end", DMesh3::fromArrays(kQuad, std::vector<std::int32_t>{0, 1, 4}), KernelErrorCode::IndexOutOfRange},
      {"negative index", DMesh3::fromArrays(kQuad, std::vector<std::int32_t>{0, -1, 2}), KernelErrorCode::IndexOutOfRange},
      {"partial triangle", DMesh3::fromArrays(kQuad, std::vector<std::int32_t>{0, 1}), KernelErrorCode::LengthMismatch},
      {"short normals", DMesh3::fromArrays(kQuad, kQuadTris, three), KernelErrorCode::LengthMismatch},
      {"short colours", DMesh3::fromArrays(kQuad, kQuadTris, four, three), KernelErrorCode::LengthMismatch},
      {"short uvs", DMesh3::fromArrays(kQuad, kQuadTris, four, four, uv3), KernelErrorCode::LengthMismatch},
      {"non-finite position",
       DMesh3::fromArrays(std::vector<Vector3d>{{0, 0, std::numeric_limits<double>::quiet_NaN()}}, {}),
       KernelErrorCode::InvalidArgument},
      {"partial position", DMesh3::fromBuffers({.positions = {0, 0}}), KernelErrorCode::LengthMismatch},
  };
  for (const auto& c : cases) {
    // Adds the case name to a failure, which the shared loop could not otherwise tell apart.
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.result.ok());
    EXPECT_EQ(c.result.error().code, c.code);
    EXPECT_FALSE(c.result.error().message.empty());
  }
  auto ok = DMesh3::fromArrays(kQuad, kQuadTris, four, four);
  ASSERT_TRUE(ok.ok());
  // The flags are normals, colours and UVs in that order; only the first two arrays were passed.
  EXPECT_EQ(ok->attributes(), (MeshAttributes{true, true, false}));
  EXPECT_TRUE(ok->checkValidity().ok());
  auto empty = DMesh3::fromArrays({}, {});
  ASSERT_TRUE(empty.ok());
  EXPECT_EQ(empty->vertexCount(), 0);
  EXPECT_TRUE(empty->bounds().isEmpty());
}

TEST(DMesh3, FreeSlotsStayUntilCompactCopy) {
  DMesh3 mesh = test::makeIcosphere(1);
  const int nv = mesh.vertexCount(), nt = mesh.triangleCount();
  // Remove the triangles around vertex 0 and the vertex itself.
  std::vector<int> removed;
  // Ids are collected first and removed afterwards, so the scan never meets a slot it has just
  // freed.
  for (int t = 0; t < mesh.maxTriangleId(); ++t) {
    const Index3i tri = mesh.triangle(t);
    if (tri[0] == 0 || tri[1] == 0 || tri[2] == 0) removed.push_back(t);
  }
  for (int t : removed) mesh.removeTriangle(t);
  EXPECT_EQ(mesh.vertexTriangleCount(0), 0);
  // Removing triangles leaves their vertices in place. Only vertex 0 lost all of its triangles;
  // its neighbours are still used by the faces further out, so the count is one.
  EXPECT_EQ(mesh.removeUnreferencedVertices(), 1);
  EXPECT_FALSE(mesh.isVertex(0));
  EXPECT_FALSE(mesh.isCompact());
  // The id range does not shrink on removal, which is why loops over it must ask isVertex() or
  // isTriangle().
  EXPECT_EQ(mesh.maxVertexId(), nv);
  EXPECT_EQ(mesh.triangleBuffer()[3 * removed[0]], -1);
  ASSERT_TRUE(mesh.checkValidity().ok());

  CompactMaps maps;
  // Drops the colours on the way and fills maps from old ids to new ones, with -1 for removed
  // elements.
  const DMesh3 compact = mesh.compactCopy(MeshAttributes{true, false, true}, &maps);
  ASSERT_TRUE(compact.checkValidity().ok());
  EXPECT_TRUE(compact.isCompact());
  EXPECT_EQ(compact.vertexCount(), nv - 1);
  EXPECT_EQ(compact.triangleCount(), nt - static_cast<int>(removed.size()));
  EXPECT_EQ(compact.attributes(), (MeshAttributes{true, false, true}));
  EXPECT_EQ(maps.vertices[0], -1);
  EXPECT_EQ(maps.triangles[removed[0]], -1);
  for (int v = 1; v < nv; ++v) {
    // Order is kept and only id 0 is gone, so each later vertex moves down by one: old 5 becomes
    // new 4.
    ASSERT_EQ(maps.vertices[v], v - 1);
    EXPECT_EQ(compact.vertex(v - 1), mesh.vertex(v));
    EXPECT_EQ(compact.vertexNormal(v - 1), mesh.vertexNormal(v));
    EXPECT_EQ(compact.vertexUV(v - 1), mesh.vertexUV(v));
  }
  for (int t = 0; t < mesh.maxTriangleId(); ++t) {
    if (!mesh.isTriangle(t)) continue;
    const Index3i a = mesh.triangle(t), b = compact.triangle(maps.triangles[t]);
    // Corners must match position by position, since a rotated or swapped triple could change the
    // winding.
    for (int c = 0; c < 3; ++c) EXPECT_EQ(maps.vertices[a[c]], b[c]);
  }
}

TEST(DMesh3, AppendReverseAndAttributes) {
  DMesh3 a = test::makeIcosphere(1);
  const double volume = signedVolume(a);
  EXPECT_GT(volume, 0);
  DMesh3 b = a;
  b.reverseOrientation();
  // Reversing flips the winding, which negates the volume, and the stored normals have to turn
  // with it.
  EXPECT_NEAR(signedVolume(b), -volume, 1e-12);
  EXPECT_EQ(b.vertexNormal(3).x, -a.vertexNormal(3).x);

  DMesh3 plain(MeshAttributes{false, true, false});
  // The target has colours and the appended mesh has none, so the new vertices need a default. The
  // returned map gives the new id for each appended vertex.
  const auto map = plain.append(test::makeIcosphere(0, 1, {}, MeshAttributes::none()));
  EXPECT_EQ(plain.vertexCount(), 12);
  EXPECT_EQ(plain.vertexColor(map[5]), (Vector3f{1, 1, 1}));  // colours default to white
  plain.append(a);
  EXPECT_EQ(plain.triangleCount(), 20 + a.triangleCount());
  // Signed volumes add up over appended meshes, so a wrong index offset in either append would
  // show here.
  EXPECT_NEAR(signedVolume(plain), signedVolume(test::makeIcosphere(0)) + volume, 1e-9);
  EXPECT_TRUE(plain.checkValidity().ok());

  // Enabling an attribute fills every existing vertex with the given value.
  plain.enableVertexUVs({0.25f, 0.5f});
  EXPECT_EQ(plain.vertexUV(7), (Vector2f{0.25f, 0.5f}));
  plain.discardVertexColors();
  EXPECT_FALSE(plain.hasVertexColors());
  EXPECT_TRUE(plain.colorBuffer().empty());
  EXPECT_TRUE(plain.checkValidity().ok());
}

}  // namespace
}  // namespace morvane
