// The dynamic-topology step: it stays switched off whatever the enable setter is given, drops
// its edge maps when the current object changes, and its job splits long brushed edges into
// four triangles with nothing left underneath.

#include "MeshOpsFixture.h"
#include "RunJob.h"

#include "meshops/Dynamesh.h"
#include "meshops/DynameshJob.h"
#include "platform/base/Log.h"
#include "sculpt/Sculpter.h"

#include <algorithm>

namespace morvane::meshops_test {
namespace {

using DynameshController = MeshOpsFixture;

// The hook that connect installs lets the brush engine ask whether the step is on. Both the hook
// and the static flag have to answer false after each call of the setter.
TEST_F(DynameshController, EnablingLeavesTheStepOffAndTheBrushHookReadsOff) {
    Node& node = Node::create("Dynamesh");
    node.addComponent<Dynamesh>();
    Sculpter& sculpter = Node::create("Sculpter").addComponent<Sculpter>();
    Dynamesh::connect(sculpter);
    for (const bool on : {true, false, true}) {
        Dynamesh::set_enabled_(on);
        EXPECT_FALSE(Dynamesh::active);
        // The hook has to be present before the next line calls it, so a missing one stops the
        // test here.
        ASSERT_TRUE(sculpter.dynameshActive);
        EXPECT_FALSE(sculpter.dynameshActive());
    }
    node.destroy();
    frame();
    // The static pointer has to be cleared along with the component, or later callers would reach
    // a destroyed object.
    EXPECT_EQ(Dynamesh::instance, nullptr);
}

TEST_F(DynameshController, ChangingTheCurrentObjectDropsTheEdgeMapsAndLogs) {
    std::vector<std::string> lines;
    // The listener holds a reference to the local list, so it has to be removed before the test
    // returns, which the last line does.
    const ListenerId listening = Log::messageReceived().add([&lines](const LogMessage& m) { lines.push_back(m.message); });
    Dynamesh& dynamesh = Node::create("Dynamesh").addComponent<Dynamesh>();
    frame();
    ObjectsManager::Objects& first = sphere(1);
    objects->setCurrentObject(&first);
    const auto logged = [&lines] { return std::count(lines.begin(), lines.end(), "dynamesh selection_changed"); };
    // Counted after the first selection, since that one may log the same message.
    const auto before = logged();
    // The contents do not matter here; the maps just need entries for the change of object to
    // drop.
    dynamesh.edges_list[edgeKey(0, 1)] = {};
    dynamesh.triangles_indexes_list[0] = {0};
    ObjectsManager::Objects& second = sphere(1);
    objects->setCurrentObject(&second);
    EXPECT_TRUE(dynamesh.edges_list.empty());
    EXPECT_TRUE(dynamesh.triangles_indexes_list.empty());
    // A new sphere may already become current before the explicit call, so the count has to grow
    // but not by an exact number.
    EXPECT_GT(logged(), before);
    EXPECT_EQ(dynamesh.last_object, &second);
    Log::messageReceived().remove(listening);
}

TEST_F(DynameshController, StepRebuildsTheCurrentMeshAndReloadsTheBrushEngine) {
    Dynamesh& dynamesh = Node::create("Dynamesh").addComponent<Dynamesh>();
    frame();
    ObjectsManager::Objects& record = sphere(1);
    objects->setCurrentObject(&record);
    // The step replaces the index array, so the old one is kept as a copy and not as a span.
    const std::vector<std::uint32_t> before(record.mesh->indices().begin(), record.mesh->indices().end());
    // One brushed vertex gives the step something to work on, and the list has to be used up by
    // the end.
    dynamesh.found_verts_dynamesh = {{0, 0}};
    const int reloads = brushReloads;
    dynamesh.dynamesh();
    frame();
    EXPECT_EQ(dynamesh.reps, 1);
    EXPECT_FALSE(dynamesh.dynameshing);
    EXPECT_TRUE(dynamesh.found_verts_dynamesh.empty());
    EXPECT_FALSE(dynamesh.edges_list.empty()) << "the step's edge maps are handed back";
    EXPECT_GT(brushReloads, reloads);
    // Without its switches the step may neither split nor collapse: the mesh is rebuilt as it was.
    EXPECT_EQ(std::vector<std::uint32_t>(record.mesh->indices().begin(), record.mesh->indices().end()), before);
    EXPECT_EQ(record.mesh->normals().size(), record.mesh->vertexCount());
}

TEST(DynameshJobRules, CandidatesFollowTheTargetLength) {
    DynameshJob job;
    job.average_edge_length = 0.15f;
    job.threshold = job.average_edge_length * 0.5f;  // 0.075
    struct Case {
        // The edge being judged is f, while g and h are the triangle's other two sides. To split,
        // f must be the longest and above both limits; to collapse, it must be the shortest and no
        // longer than its limit.
        float f, g, h;
        bool split, collapse;
    };
    // Rows sit close on either side of each limit: 0.158 splits and 0.157 does not, 0.068
    // collapses and 0.069 does not.
    const Case cases[] = {
        {0.158f, 0.1f, 0.1f, true, false},    // above 0.15 and 2.1 x 0.075 = 0.1575
        {0.157f, 0.1f, 0.1f, false, false},   // above 0.15, below 0.1575
        {0.15f, 0.1f, 0.1f, false, false},    // at the target
        {0.2f, 0.3f, 0.1f, false, false},     // not the triangle's longest edge
        {0.068f, 0.1f, 0.1f, false, true},    // at or below 0.075 / 1.1 (about 0.0682)
        {0.069f, 0.1f, 0.1f, false, false},
        {0.05f, 0.04f, 0.1f, false, false},   // not the shortest edge
    };
    for (const Case& c : cases) {
        EXPECT_EQ(job.isSplitCandidate(c.f, c.g, c.h), c.split) << c.f;
        EXPECT_EQ(job.isCollapseCandidate(c.f, c.g, c.h), c.collapse) << c.f;
    }
}

/// Two triangles over the long edge from (0, 0, 0) to (1, 0, 0), vertex 0 brushed.
void fillKite(DynameshJob& job) {
    // The kite lies flat in the y = 0 plane, 1 long and 0.6 wide, so its area is 1 * 0.6 / 2 =
    // 0.3.
    job.verts = {{0, 0, 0}, {1, 0, 0}, {0.5f, 0, 0.3f}, {0.5f, 0, -0.3f}};
    // The triangles run along the shared edge in opposite directions, 0 to 1 and 1 to 0, which
    // makes them face the same way.
    job.triangles = {0, 1, 2, 1, 0, 3};
    // The two ends of the long edge differ in colour, gloss and metalness, so the averages at the
    // midpoint can be told from either end.
    job.colors = {Color::red, Color::blue, Color::white, Color::white};
    job.gloss = {0.2f, 0.4f, 0.5f, 0.5f};
    job.metal = {0.0f, 1.0f, 0.0f, 0.0f};
    job.found_verts_dynamesh = {{0, 0}};
}

// The argument t is the position of a triangle's first index in new_tris, not the triangle's
// number, so it has to be a multiple of three. The result is not scaled to unit length: its
// magnitude is twice the triangle's area, which the area sum below relies on.
Vector3 faceNormal(const DynameshJob& job, std::size_t t) {
    const Vector3 a = job.newVerts[job.new_tris[t]], b = job.newVerts[job.new_tris[t + 1]],
                  c = job.newVerts[job.new_tris[t + 2]];
    return Vector3::Cross(b - a, c - a);
}

TEST(DynameshJobStep, SplitsTheLongBrushedEdgeIntoFourTrianglesWithNoneLeftUnder) {
    DynameshJob job;
    fillKite(job);
    runJob(job);
    ASSERT_EQ(job.newVerts.size(), 5u);
    EXPECT_EQ(job.newVerts[4], Vector3(0.5f, 0, 0));
    // Red (1, 0, 0) and blue (0, 0, 1) average to (0.5, 0, 0.5). Gloss is (0.2 + 0.4) / 2 and
    // metalness (0 + 1) / 2.
    EXPECT_EQ(job.newCols[4], (Color{0.5f, 0, 0.5f, 1}));
    EXPECT_FLOAT_EQ(job.newGloss[4], 0.3f);
    EXPECT_FLOAT_EQ(job.newMetal[4], 0.5f);
    // Each of the two triangles becomes two, so there are 4 * 3 indices; 18 would mean that the
    // old pair was still there.
    ASSERT_EQ(job.new_tris.size(), 12u);
    float area = 0.0f;
    for (std::size_t t = 0; t < job.new_tris.size(); t += 3) {
        const Vector3 n = faceNormal(job, t);
        // The first input triangle gives (1, 0, 0) x (0.5, 0, 0.3), whose y is -0.3, so negative y
        // is the side to keep.
        EXPECT_LT(n.y, 0.0f) << "triangle " << t / 3 << " keeps the winding of the two it came from";
        area += n.magnitude() / 2;
        EXPECT_NE(std::find(job.new_tris.begin() + t, job.new_tris.begin() + t + 3, 4u), job.new_tris.begin() + t + 3)
            << "every triangle uses the midpoint";
    }
    EXPECT_NEAR(area, 0.3f, 1e-5f);  // the kite's area: no triangle lies twice
}

TEST(DynameshJobStep, LeavesTheMeshWhereNoEdgeMaySplit) {
    struct Case {
        const char* what;
        bool split;
        std::vector<std::uint32_t> triangles;
        std::map<int, int> brushed;
    };
    // In the last case triangle (0, 1, 2) stands alone. Its long edge has no triangle on the other
    // side and may not split, although vertex 0 is brushed.
    const Case cases[] = {
        {"splitting switched off", false, {0, 1, 2, 1, 0, 3}, {{0, 0}}},
        {"no brushed vertex", true, {0, 1, 2, 1, 0, 3}, {}},
        {"a border edge", true, {0, 1, 2}, {{0, 0}}},
    };
    for (const Case& c : cases) {
        DynameshJob job;
        fillKite(job);
        // The case's values have to be set after fillKite, which would otherwise overwrite the
        // triangles and the brushed vertices.
        job.global_split = c.split;
        job.triangles = c.triangles;
        job.found_verts_dynamesh = c.brushed;
        runJob(job);
        // The border case no longer uses vertex 3, yet four vertices are expected there too: a run
        // without a split drops none.
        EXPECT_EQ(job.newVerts.size(), 4u) << c.what;
        EXPECT_EQ(job.new_tris, c.triangles) << c.what;
    }
}

}  // namespace
}  // namespace morvane::meshops_test
