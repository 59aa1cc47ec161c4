/*
 * Reduces meshes large enough for the chunked path and compares the results with a one-thread run,
 * with a run that has chunking switched off, and with the input itself. Input and output vertices
 * are matched by position, which works because reduction keeps a subset of the input vertices
 * unmoved. The sphere cases look at determinism and shape, the flat patch at its boundary.
 */
#include <gtest/gtest.h>

#include <tbb/task_arena.h>

#include <algorithm>

#include "KernelFixtures.h"
#include "kernel/HausdorffDistance.h"
#include "kernel/MeshMeasures.h"
#include "kernel/MeshReduce.h"
#include "kernel/MeshTopology.h"

namespace morvane {
namespace {

using test::positionKey;

// Meshes of a few hundred thousand triangles are first reduced in spatial chunks, in parallel.
TEST(MeshReduceChunks, ALargeSphereReachesTheTargetClosedAndTheSameOnAnyThreadCount) {
  const DMesh3 sphere = test::makeIcosphere(7);
  ASSERT_EQ(sphere.triangleCount(), 327680);
  // 163,842 vertices give a target of 16,384.
  const int target = sphere.vertexCount() / 10;
  auto parallel = reduceToVertexCount(sphere, {.targetVertexCount = target});
  // The result is assigned inside the arena's lambda, so it starts as an error; had the lambda not
  // run, the ASSERT below would fail.
  KernelResult<DMesh3> serial = kernelError(KernelErrorCode::OperationFailed, "not run");
  // An arena of one thread keeps TBB work started inside it on a single thread.
  tbb::task_arena(1).execute([&] { serial = reduceToVertexCount(sphere, {.targetVertexCount = target}); });
  ASSERT_TRUE(parallel.ok() && serial.ok());
  EXPECT_EQ(parallel->vertexCount(), target);
  EXPECT_TRUE(MeshTopology(*parallel).isClosed());
  EXPECT_GT(signedVolume(*parallel), 0.99 * signedVolume(sphere));
  // Exact equality, without a tolerance: the order of vertices and triangles must match too.
  EXPECT_TRUE(std::ranges::equal(parallel->positionBuffer(), serial->positionBuffer()));
  EXPECT_TRUE(std::ranges::equal(parallel->triangleBuffer(), serial->triangleBuffer()));

  // Survivors are input vertices with their own attributes.
  const auto input = test::vertexIdsByPosition(sphere);
  int strangers = 0, wrongColors = 0;
  for (int v = 0; v < parallel->vertexCount(); ++v) {
    const auto it = input.find(positionKey(parallel->vertex(v)));
    if (it == input.end()) {
      ++strangers;
    } else {
      wrongColors += !(parallel->vertexColor(v) == sphere.vertexColor(it->second));
    }
  }
  EXPECT_EQ(strangers, 0);
  EXPECT_EQ(wrongColors, 0);
}

// The chunks and their seams must not cost shape: the result stays as close to the input as one
// serial simplifier run over the whole mesh gets.
TEST(MeshReduceChunks, ChunkedResultsStayAsCloseToTheInputAsASerialRun) {
  const DMesh3 sphere = test::makeIcosphere(7);
  const int target = sphere.vertexCount() / 2;
  auto chunked = reduceToVertexCount(sphere, {.targetVertexCount = target});
  auto serial = reduceToVertexCount(sphere, {.targetVertexCount = target, .parallelChunks = false});
  ASSERT_TRUE(chunked.ok() && serial.ok());
  EXPECT_EQ(chunked->vertexCount(), serial->vertexCount());
  const double ours = hausdorffDistance(sphere, *chunked)->twoSided();
  const double reference = hausdorffDistance(sphere, *serial)->twoSided();
  // A reference of zero would make the ratio below meaningless.
  EXPECT_GT(reference, 0.0);
  EXPECT_LE(ours, 1.2 * reference) << ours << " against " << reference;
}

TEST(MeshReduceChunks, ALargePatchKeepsItsBoundaryAcrossTheChunkSeams) {
  // 370 * 370 cells of two triangles make 273,800, above the limit asserted next.
  const DMesh3 patch = test::makeGridPatch(370);
  ASSERT_GT(patch.triangleCount(), 262144);
  auto reduced = reduceToVertexCount(patch, {.targetVertexCount = patch.vertexCount() / 5});
  ASSERT_TRUE(reduced.ok());
  EXPECT_TRUE(reduced->checkValidity().ok());
  const auto kept = test::vertexIdsByPosition(*reduced);
  const MeshTopology topology(patch);
  int lost = 0;
  for (const auto& loop : topology.boundaryLoops()) {
    for (int v : loop) lost += !kept.contains(positionKey(patch.vertex(v)));
  }
  EXPECT_EQ(lost, 0);
  // A crack left along a chunk seam would show up as a further loop.
  EXPECT_EQ(MeshTopology(*reduced).boundaryLoops().size(), 1u);
  // The patch is a flat unit square, so a hole would lower the area and a fold would raise it.
  EXPECT_NEAR(surfaceArea(*reduced), 1, 1e-9);
}

}  // namespace
}  // namespace morvane
