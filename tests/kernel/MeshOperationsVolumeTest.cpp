// Every mesh-editing operation keeps a closed, outward icosphere closed and outward: its signed
// volume stays positive, one after the other.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "KernelFixtures.h"
#include "kernel/ConnectedComponents.h"
#include "kernel/MergeCoincidentEdges.h"
#include "kernel/MeshExtrude.h"
#include "kernel/MeshMeasures.h"
#include "kernel/MeshNormals.h"
#include "kernel/MeshTopology.h"
#include "kernel/SubdivideByFour.h"
#include "kernel/UniformSmooth.h"

namespace morvane {
namespace {

// Each step runs twice: on a fresh sphere, which shows the operation's own effect, and on one mesh
// carried through the whole list, which shows that the operations can follow each other.
TEST(MeshOperations, IcosphereVolumeStaysPositiveThroughEveryOperation) {
  struct Step {
    const char* name;
    // Operations with other return types are wrapped in lambdas so that they all report a
    // KernelStatus.
    std::function<KernelStatus(DMesh3&)> run;
  };
  const std::vector<Step> steps = {
      {"subdivide by four", [](DMesh3& m) { return subdivideByFour(m); }},
      {"uniform smoothing", [](DMesh3& m) { return smoothUniform(m, {.alpha = 0.5, .rounds = 10}); }},
      {"vertex normals",
       [](DMesh3& m) {
         computeVertexNormals(m);
         return KernelStatus{};
       }},
      {"coincident-edge merge",
       [](DMesh3& m) -> KernelStatus {
         // The merge returns a count of welded edges; the count is dropped here and just an error
         // is passed on.
         auto welded = mergeCoincidentEdges(m, 1e-6);
         if (!welded) return welded.error();
         return {};
       }},
      {"compact copy",
       [](DMesh3& m) {
         m = m.compactCopy();
         return KernelStatus{};
       }},
      {"first component",
       [](DMesh3& m) {
         // The sphere is a single piece, so taking the first component loses nothing.
         m = separateComponents(m).front();
         return KernelStatus{};
       }},
      {"extrusion", [](DMesh3& m) { return extrudeMesh(m, 0.05); }},
  };
  DMesh3 mesh = test::makeIcosphere(2);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    DMesh3 alone = test::makeIcosphere(2);
    // ASSERT leaves the whole test at the first failing step, so later steps never run on a mesh
    // that a failed one left behind.
    ASSERT_TRUE(step.run(alone).ok());
    EXPECT_GT(signedVolume(alone), 0);
    EXPECT_TRUE(MeshTopology(alone).isClosed());
    ASSERT_TRUE(step.run(mesh).ok());
    EXPECT_GT(signedVolume(mesh), 0);
    EXPECT_TRUE(mesh.checkValidity().ok());
  }
}

}  // namespace
}  // namespace morvane
