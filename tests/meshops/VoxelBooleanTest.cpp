// The voxel boolean: the job's union, subtraction and intersection of two overlapping spheres
// against their analytic volumes, the cube size rule, and the mode driven as its panel does
// (open, tap roles, generate, done, undo).

#include "MeshCheck.h"
#include "MeshOpsFixture.h"

#include "core/Inputs.h"
#include "meshops/VoxelBoolean.h"
#include "meshops/OutputEstimate.h"
#include "meshops/VoxelBoolean_job.h"
#include "platform/gfx/Camera.h"
#include "platform/gfx/MeshRenderer.h"
#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace morvane::meshops_test {
namespace {

constexpr double kPi = std::numbers::pi;

double sphereVolume(double r) { return 4.0 / 3.0 * kPi * r * r * r; }
// Lens shared by two spheres of radius r whose centres are d apart.
double lensVolume(double r, double d) { return kPi * (4 * r + d) * (2 * r - d) * (2 * r - d) / 12.0; }

// Owned copies of one mesh or several joined, in the three parts the job takes as input.
struct Arrays {
    std::vector<Vector3> verts, norms;
    std::vector<std::uint32_t> tris;
};

// Puts the vertices into world space so that separate objects share one frame. Normals are copied
// unchanged, which fits nodes that are only moved, as sphereAt() does; a turned or unevenly scaled
// node would need them transformed too.
Arrays worldArrays(const ObjectsManager::Objects& record) {
    Arrays a;
    const Matrix4x4& m = record.node->transform().localToWorldMatrix();
    for (Vector3 v : record.mesh->vertices()) a.verts.push_back(m.MultiplyPoint3x4(v));
    a.norms.assign(record.mesh->normals().begin(), record.mesh->normals().end());
    a.tris.assign(record.mesh->indices().begin(), record.mesh->indices().end());
    return a;
}

// Joins two meshes into one index space. `from` must be another object than `to`, since a vector
// cannot insert its own range into itself.
void append(Arrays& to, const Arrays& from) {
    // Taken before the insert, when the size is still the index the first new vertex will get.
    // With 100 vertices in `to`, index 0 of `from` becomes 100.
    const auto first = std::uint32_t(to.verts.size());
    to.verts.insert(to.verts.end(), from.verts.begin(), from.verts.end());
    to.norms.insert(to.norms.end(), from.norms.begin(), from.norms.end());
    for (std::uint32_t i : from.tris) to.tris.push_back(first + i);
}

class VoxelBooleanTest : public MeshOpsFixture {
protected:
    ObjectsManager::Objects& sphereAt(Vector3 at, float radius = 1.0f) {
        ObjectsManager::Objects& record = sphere(5, radius);
        record.node->transform().setPosition(at);
        return record;
    }
    // Runs the job to its end outside the mode. The inputs are filled in before Start() and the
    // results are read only after Join(). The checks are EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    JobPtr<VoxelBoolean_job> run(int type, const Arrays& add, const Arrays& remove, double cube) {
        auto job = makeJob<VoxelBoolean_job>();
        job->verts = add.verts;
        job->norms = add.norms;
        job->tris = add.tris;
        job->combined_remove_verts = remove.verts;
        job->combined_remove_norms = remove.norms;
        job->combined_remove_tris = remove.tris;
        job->type = type;
        job->cube_size = cube;
        job->Start();
        job->Join();
        EXPECT_EQ(job->state(), ThreadedJob::State::Done);
        EXPECT_TRUE(job->success) << job->failure;
        return job;
    }
};

TEST_F(VoxelBooleanTest, TwoOverlappingSpheresGiveTheAnalyticVolumesClosedAndWoundOutwards) {
    const Arrays a = worldArrays(sphereAt({0, 0, 0}));
    const Arrays b = worldArrays(sphereAt({1, 0, 0}));
    Arrays both = a;
    append(both, b);
    // With r = 1 and d = 1 the sphere is 4.189 and the lens 5π/12 = 1.309, so the union should be
    // 7.069, the difference 2.880 and the intersection 1.309.
    const double sphere = sphereVolume(1.0), lens = lensVolume(1.0, 1.0);
    struct Case {
        int type;
        Arrays add, remove;
        double expected;
    };
    // A union takes both spheres joined in `add` and leaves `remove` empty. The other two take
    // their second operand in `remove`, the intersection included.
    const Case cases[] = {
        {VoxelBoolean_job::union_, both, {}, 2 * sphere - lens},
        {VoxelBoolean_job::subtraction, a, b, sphere - lens},
        {VoxelBoolean_job::intersection, a, b, lens},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto job = run(c.type, c.add, c.remove, 0.03);
        const MeshArrays result{job->verts_res, job->tris_res};
        EXPECT_TRUE(closed(result));
        // The volume is signed, so a surface wound inwards would fail as well. The 2% margin is
        // far narrower than the error of counting the overlap twice, which would give 8.378 for
        // the union, about 18% too much.
        EXPECT_NEAR(volume(result), c.expected, 0.02 * c.expected);
    }
}

TEST_F(VoxelBooleanTest, CubeSizeFollowsTheSmallestObjectAndIsBoundedByTheVertexTarget) {
    // The reference: a unit sphere (extent 2) at resolution 8 gets 0.07.
    EXPECT_NEAR(*VoxelBoolean_job::cubeSizeFor(8, 2.0, 10.0), 0.07, 1e-9);
    // A tenth of the extent gives a tenth of the cube; the area of 10 is small enough not to
    // enlarge it.
    EXPECT_NEAR(*VoxelBoolean_job::cubeSizeFor(8, 0.2, 10.0), 0.007, 1e-9);
    // A surface that would give ten times the target gets cubes sqrt(10) times larger.
    const double fine = 0.007, area = 10 * VoxelBoolean_job::kVertexTarget * fine * fine;
    // The number of surface cells falls with the square of the cube's edge, so ten times too many
    // need an edge sqrt(10) times longer: 0.007 becomes about 0.0221.
    EXPECT_NEAR(*VoxelBoolean_job::cubeSizeFor(8, 0.2, area), fine * std::sqrt(10.0), 1e-9);
    // Resolutions that would divide by zero (or go negative) and empty bounds are refused.
    for (int resolution : {0, -1, -2, -3}) EXPECT_FALSE(VoxelBoolean_job::cubeSizeFor(resolution, 2.0, 10.0));
    EXPECT_FALSE(VoxelBoolean_job::cubeSizeFor(8, 0.0, 10.0));
    EXPECT_FALSE(VoxelBoolean_job::cubeSizeFor(8, 2.0, 0.0));
    // NaN compares false with everything, so a plain "extent <= 0" test would not catch it.
    EXPECT_FALSE(VoxelBoolean_job::cubeSizeFor(8, std::nan(""), 10.0));
    EXPECT_DOUBLE_EQ(VoxelBoolean_job::smoothSpeedFor(8), 0.64);
    // 30 and -4 check the two ends: the speed stops at 1 and at 0.
    EXPECT_DOUBLE_EQ(VoxelBoolean_job::smoothSpeedFor(30), 1.0);
    EXPECT_DOUBLE_EQ(VoxelBoolean_job::smoothSpeedFor(-4), 0.0);
}

TEST_F(VoxelBooleanTest, ASmallObjectUnitedWithALargeOneKeepsItsDetail) {
    Arrays both = worldArrays(sphereAt({0, 0, 0}, 1.0f));
    const Arrays small = worldArrays(sphereAt({1.05f, 0, 0}, 0.1f));
    append(both, small);
    // The extent passed is 0.2, the small sphere's diameter. Sized by the large sphere, the cubes
    // would be 0.07 and fewer than three would fit across the small one. The area is that of both
    // spheres, as the vertex bound concerns the whole result.
    const double cube = *VoxelBoolean_job::cubeSizeFor(8, 0.2, OutputEstimate::axisProjectedArea(both.verts, both.tris));
    auto job = run(VoxelBoolean_job::union_, both, {}, cube);
    // Vertices of the result outside the large sphere belong to the small one's cap.
    int onSmall = 0;
    for (Vector3 v : job->verts_res)
        if (v.magnitude() > 1.0f + float(cube)) ++onSmall;
    // The one-cube margin in the loop above keeps the large sphere's own vertices, which may lie
    // slightly off radius 1, out of this count.
    EXPECT_GT(onSmall, 500) << "the small sphere is more than a few cells";
    EXPECT_LT(job->verts_res.size(), std::size_t(2 * VoxelBoolean_job::kVertexTarget));
    EXPECT_TRUE(closed({job->verts_res, job->tris_res}));
}

class VoxelBooleanModeTest : public VoxelBooleanTest {
protected:
    void SetUp() override {
        VoxelBooleanTest::SetUp();
        mode = &Node::create("VoxelBoolean").addComponent<VoxelBoolean>();
        Node& cameraNode = Node::create("Camera");
        cameraNode.setTag("MainCamera");
        // x = 0.5 is halfway between the centres of the spheres that twoSpheres() places at 0 and
        // 1.
        cameraNode.transform().setPosition({0.5f, 0, -6});
        camera = &cameraNode.addComponent<Camera>();
        frame();
    }
    // isOn and the input values are static and outlive the test, so they are reset here for the
    // next one. show() works as a toggle and may only be called while the mode is on, or it would
    // open it. This comes before the base teardown, while the mode still exists.
    void TearDown() override {
        if (VoxelBoolean::isOn) mode->show();
        Inputs::down = Inputs::hold = false;
        VoxelBooleanTest::TearDown();
    }
    /// Two overlapping selected unit spheres, A at the origin and B one unit along x.
    void twoSpheres() {
        a = &sphereAt({0, 0, 0});
        b = &sphereAt({1, 0, 0});
        a->selected = b->selected = true;
    }
    // Builds and waits for the outcome. The frames let the mode pick up the finished job. The loop
    // ends when a result is shown or when `generated` drops to false, which is also how a refused
    // build returns at once. After 20000 rounds, at least 20 seconds, it gives up, so callers
    // check resultShown() themselves.
    void generate() {
        mode->build_mesh();
        for (int i = 0; i < 20000 && mode->generated && !mode->resultShown(); ++i) {
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    /// A click on the copy of `row` (its centre on screen) as the tap handler sees it.
    void tap(Vector3 world) {
        Inputs::positon = camera->worldToScreenPoint(world);
        Inputs::down = Inputs::hold = true;
        Inputs::touchCount = 1;
        Inputs::isOverUI = false;
        frame();
        Inputs::down = Inputs::hold = false;
        Inputs::touchCount = 0;
        frame();
    }
    // Deleted records stay in the list with a flag, which lets undo bring them back, so the size
    // of the list would not show a deletion.
    int liveObjects() const {
        int n = 0;
        for (const auto& record : objects->objects_list) n += record->deleted ? 0 : 1;
        return n;
    }
    VoxelBoolean* mode = nullptr;
    Camera* camera = nullptr;
    ObjectsManager::Objects* a = nullptr;
    ObjectsManager::Objects* b = nullptr;
};

TEST_F(VoxelBooleanModeTest, UniteDoneAndUndoAsThePanelDoes) {
    twoSpheres();
    mode->ue_Toggle_delete_objects = true;
    mode->show();
    ASSERT_TRUE(VoxelBoolean::isOn);
    EXPECT_TRUE(MeshOpsServices::instance().voxelBooleanIsOn());
    ASSERT_EQ(mode->objects.size(), 2u);
    const int before = liveObjects(), steps = undoSteps();
    generate();
    ASSERT_TRUE(mode->resultShown()) << allToasts();
    mode->build_object();
    EXPECT_FALSE(VoxelBoolean::isOn);
    EXPECT_FALSE(mode->generated);
    ObjectsManager::Objects& merged = current();
    EXPECT_EQ(merged.node->name(), "Voxel_Merged");
    const MeshArrays result{merged.mesh->vertices(), merged.mesh->indices()};
    EXPECT_TRUE(closed(result));
    const double expected = 2 * sphereVolume(1.0) - lensVolume(1.0, 1.0);
    EXPECT_NEAR(volume(result), expected, 0.03 * expected);
    EXPECT_TRUE(a->deleted && b->deleted);
    // One merged object added and two sources deleted: a net change of -1.
    EXPECT_EQ(liveObjects(), before - 1);
    EXPECT_EQ(undoSteps(), steps + 1) << "creation and deletion are one step";
    objects->undoRedo(-1);
    frame();
    // `merged` can still be read after the undo because its record is only marked deleted.
    EXPECT_TRUE(merged.deleted);
    EXPECT_FALSE(a->deleted || b->deleted);
    EXPECT_EQ(liveObjects(), before);
}

TEST_F(VoxelBooleanModeTest, TapsCycleRolesThatDecideWhatIsBuiltAndSurviveReopening) {
    twoSpheres();
    mode->show();
    ASSERT_EQ(mode->objects.size(), 2u);
    // B's far side, clear of A.
    const Vector3 onB{1.7f, 0, 0};
    // The ray from the camera through x = 1.7 passes about 0.69 from B's centre and 1.67 from A's,
    // so with radius 1 it meets B alone.
    tap(onB);
    EXPECT_EQ(mode->objects[1].state, 1);
    EXPECT_EQ(mode->objects[0].state, 0);
    tap(onB);
    EXPECT_EQ(mode->objects[1].state, 2);
    // Union with B ignored: fewer than two to add, no job.
    generate();
    EXPECT_FALSE(mode->generated);
    EXPECT_TRUE(toasted("at least two")) << allToasts();
    // The roles run 0, 1, 2 and back to 0, so two taps take B from 2 through 0 to 1.
    tap(onB);
    tap(onB);
    ASSERT_EQ(mode->objects[1].state, 1);
    // Subtraction A minus B.
    mode->operation = 1;
    // A keeps role 0 and is the body; B, now in role 1, is cut away from it.
    generate();
    ASSERT_TRUE(mode->resultShown()) << allToasts();
    EXPECT_NEAR(volume({mode->generated_mesh->vertices(), mode->generated_mesh->indices()}),
                sphereVolume(1.0) - lensVolume(1.0, 1.0), 0.02 * (sphereVolume(1.0) - lensVolume(1.0, 1.0)));
    // Closing cancels the shown result; reopening keeps B's role.
    mode->show();
    EXPECT_FALSE(mode->generated);
    // The previous show() closed the open mode; this one opens it again and gathers the rows anew,
    // which is where B's role could be lost.
    mode->show();
    ASSERT_EQ(mode->objects.size(), 2u);
    EXPECT_EQ(mode->objects[1].state, 1);
    // Done without a result does nothing.
    const int steps = undoSteps();
    mode->build_object();
    EXPECT_EQ(undoSteps(), steps);
}

TEST_F(VoxelBooleanModeTest, ThePivotChoiceMovesTheNodeAndKeepsTheSurfaceInPlace) {
    struct Case {
        int pivot;
        Vector3 expected;
    };
    // Origin, the first row's position, the centre of the vertices (the two spheres' middle).
    for (const Case c : {Case{0, {0, 0, 0}}, Case{1, {-1, 0, 0}}, Case{2, {0, 0, 0}}}) {
        SCOPED_TRACE(c.pivot);
        // Radius 1 at x = -1 and x = 1: the spheres just touch at the origin and span -2 to 2. By
        // symmetry pivots 0 and 2 both expect the origin, and only pivot 1 expects another place.
        ObjectsManager::Objects& left = sphereAt({-1, 0, 0});
        ObjectsManager::Objects& right = sphereAt({1, 0, 0});
        // Objects from earlier passes are still in the list, so all are deselected first and only
        // the new pair enters the mode.
        for (const auto& record : objects->objects_list) record->selected = false;
        left.selected = right.selected = true;
        mode->ue_pivot_place = c.pivot;
        mode->show();
        generate();
        ASSERT_TRUE(mode->resultShown()) << allToasts();
        mode->build_object();
        ObjectsManager::Objects& merged = current();
        const Vector3 at = merged.node->transform().position();
        EXPECT_LT((at - c.expected).magnitude(), 0.02f);
        // The surface still reaches x = -2 and x = 2 in the world.
        float lo = 1e9f, hi = -1e9f;
        for (Vector3 v : merged.mesh->vertices()) {
            // Adding the node's x is enough for world space as long as the merged node is neither
            // turned nor scaled. With pivot 1 the node stands at -1 and the vertices run from -1
            // to 3, which again gives -2 to 2.
            lo = std::min(lo, v.x + at.x);
            hi = std::max(hi, v.x + at.x);
        }
        EXPECT_NEAR(lo, -2.0f, 0.05f);
        EXPECT_NEAR(hi, 2.0f, 0.05f);
        left.selected = right.selected = false;
    }
}

TEST_F(VoxelBooleanModeTest, ABuildWithoutSurfaceOrResolutionTellsWhyAndKeepsDoneAway) {
    twoSpheres();
    b->node->transform().setPosition({5, 0, 0});
    mode->show();
    // Sets the role directly instead of tapping. B now stands at x = 5, leaving a gap from x = 1
    // to x = 4 between the spheres.
    mode->objects[1].state = 1;
    mode->operation = 2;  // two spheres far apart share nothing
    generate();
    EXPECT_FALSE(mode->resultShown());
    EXPECT_FALSE(mode->generated);
    EXPECT_TRUE(toasted("no surface")) << allToasts();
    // The mode is still open after the failed build, so a second attempt needs no reopening.
    // Resolution 0 is one of the values cubeSizeFor() refuses.
    mode->resolution = 0;
    generate();
    EXPECT_FALSE(mode->generated);
    EXPECT_TRUE(toasted("resolution")) << allToasts();
    const int before = liveObjects();
    // With no result to place, Done must neither add an object nor delete the sources.
    mode->build_object();
    EXPECT_EQ(liveObjects(), before);
}

}  // namespace
}  // namespace morvane::meshops_test
