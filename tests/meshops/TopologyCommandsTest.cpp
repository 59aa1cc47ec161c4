/*
 * Runs the commands that rebuild a mesh (voxel remesh, remesh, extract and extrude) from the typed
 * setting to the finished object. A command checks its input first and then either shows a toast
 * or starts a background job; finishJobs() completes the job and has its result applied, so
 * results are read after it. The checks cover the surface (closed, facing outwards, close to the
 * source), the paint carried over to new vertices, the undo steps and the toasts. Other tests
 * compare the predicted vertex counts with real results. The last ones make jobs fail, let the
 * object change during a job, and call commands with no usable object.
 */
#include "MeshCheck.h"
#include "MeshOpsFixture.h"

#include "meshops/MeshJob.h"
#include "meshops/OutputEstimate.h"
#include "meshops/RemeshJob.h"
#include "generators/PrimsCube.h"
#include "platform/scene/Transform.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace morvane::meshops_test {
namespace {

MeshArrays arrays(const Mesh& mesh) { return {mesh.vertices(), mesh.indices()}; }

using TopologyCommandsTest = MeshOpsFixture;

TEST_F(TopologyCommandsTest, VoxelRemeshOfTheDefaultSphereIsClosedOutwardsAndUndoesInOneStep) {
    ObjectsManager::Objects& record = sphere(6);
    ASSERT_EQ(record.mesh->vertexCount(), 40962u);
    const int stepsBefore = undoSteps();
    meshes->voxel_remesh();
    // The command returns while the job is still under way, with the waiting screen up. Both
    // states must be over after finishJobs().
    EXPECT_TRUE(meshes->busy());
    EXPECT_TRUE(WaitingScreen::isOn());
    finishJobs();
    EXPECT_FALSE(WaitingScreen::isOn());
    EXPECT_TRUE(toasted("voxel remeshed")) << allToasts();

    const Mesh& mesh = *record.mesh;
    EXPECT_NE(mesh.vertexCount(), 40962u);
    EXPECT_TRUE(closed(arrays(mesh)));
    // A closed mesh with triangles facing inwards would have a negative volume, so a value near
    // 4.19, that of the unit sphere, also proves the direction.
    EXPECT_NEAR(volume(arrays(mesh)), 4.0 / 3.0 * std::numbers::pi, 0.05);
    // White is 1 in all four channels, which adds up to 4; the alpha of 1 means unmasked.
    for (const Color& c : mesh.colors()) ASSERT_NEAR(c.r + c.g + c.b + c.a, 4.0f, 1e-5f) << "unpainted stays white";
    ASSERT_EQ(record.glossiness.size(), mesh.vertexCount());
    EXPECT_FLOAT_EQ(record.glossiness.front(), 0.5f);
    EXPECT_FLOAT_EQ(record.metalness.front(), 0.0f);
    // Per-vertex data outside the mesh must match the new count, or later strokes would index it
    // wrongly.
    EXPECT_EQ(record.vertices_neighbors.count.size(), mesh.vertexCount());
    EXPECT_EQ(undoSteps(), stepsBefore + 1);
    EXPECT_GT(brushReloads, 0);

    objects->undoRedo(-1);
    EXPECT_EQ(record.mesh->vertexCount(), 40962u);
}

// Voxel remesh rebuilds the surface; the paint on it (colour, mask, gloss, metalness) must
// survive, taken from the closest point of the old surface.
TEST_F(TopologyCommandsTest, VoxelRemeshKeepsColourMaskGlossAndMetalnessWhereTheyWere) {
    ObjectsManager::Objects& record = sphere(5);
    // The uneven scale makes the object's own units differ from those the voxels are measured in,
    // so the paint lookup is tested across that difference.
    record.node->transform().setLocalScale({1.5f, 1.0f, 1.0f});
    // Red, masked, glossy and metallic top; a half-masked blue bottom; white in between.
    std::vector<Color> paint = colors();
    // The borders of the paint lie at y = 0.2 and -0.2, while the checks look above 0.3, below
    // -0.3 and within 0.1 of the middle. The gaps leave out vertices whose closest point lies in a
    // triangle with mixed paint.
    for (std::size_t i = 0; i < paint.size(); ++i) {
        const float y = record.mesh->vertices()[i].y;
        if (y > 0.2f) {
            paint[i] = {1.0f, 0.0f, 0.0f, 0.0f};
            record.glossiness[i] = 0.9f;
            record.metalness[i] = 0.7f;
        } else if (y < -0.2f) {
            paint[i] = {0.0f, 0.0f, 1.0f, 0.5f};
        }
    }
    setColors(paint);
    // Gloss and metalness were written straight into the record's arrays, so the mesh has to be
    // brought up to date before the job reads it.
    record.update_gloss_metal();
    record.newMeshData(0, false, "", false);
    const std::size_t before = record.mesh->vertexCount();
    meshes->ue_Edittext_voxel_size = "0.04";
    meshes->voxel_remesh();
    finishJobs();
    ASSERT_TRUE(toasted("voxel remeshed")) << allToasts();

    const Mesh& mesh = *record.mesh;
    // With an equal count, arrays left over from the old mesh could pass for transferred ones; a
    // different count rules that out.
    ASSERT_NE(mesh.vertexCount(), before);
    ASSERT_EQ(mesh.colors().size(), mesh.vertexCount());
    ASSERT_EQ(record.glossiness.size(), mesh.vertexCount());
    ASSERT_EQ(mesh.uv2().size(), mesh.vertexCount());
    auto near = [](Color a, Color b) {
        return std::abs(a.r - b.r) < 1e-5f && std::abs(a.g - b.g) < 1e-5f && std::abs(a.b - b.b) < 1e-5f &&
               std::abs(a.a - b.a) < 1e-5f;
    };
    int top = 0, bottom = 0, middle = 0;
    for (std::size_t i = 0; i < mesh.vertexCount(); ++i) {
        const float y = mesh.vertices()[i].y;
        const Color c = mesh.colors()[i];
        if (y > 0.3f) {
            ++top;
            // Alpha 0 must come through as well: a voxel remesh keeps the mask, unlike the remesh
            // tested further down.
            ASSERT_TRUE(near(c, Color(1.0f, 0.0f, 0.0f, 0.0f))) << "vertex " << i;
            ASSERT_NEAR(record.glossiness[i], 0.9f, 1e-5f);
            ASSERT_NEAR(record.metalness[i], 0.7f, 1e-5f);
            // uv2.x holds the gloss on the mesh, and it has to agree with the record's array.
            ASSERT_NEAR(mesh.uv2()[i].x, 0.9f, 1e-5f);
        } else if (y < -0.3f) {
            ++bottom;
            ASSERT_TRUE(near(c, Color(0.0f, 0.0f, 1.0f, 0.5f))) << "vertex " << i;
            ASSERT_NEAR(record.glossiness[i], 0.5f, 1e-5f);
            ASSERT_NEAR(record.metalness[i], 0.0f, 1e-5f);
        } else if (std::abs(y) < 0.1f) {
            ++middle;
            ASSERT_TRUE(near(c, Color::white)) << "vertex " << i;
        }
    }
    // The loop tests only what it meets. These counts make sure that none of the three bands was
    // empty.
    EXPECT_GT(top, 100);
    EXPECT_GT(bottom, 100);
    EXPECT_GT(middle, 100);

    objects->undoRedo(-1);
    EXPECT_EQ(record.mesh->vertexCount(), before);
    // The undo brings back the paint together with the old vertices.
    EXPECT_EQ(record.mesh->colors()[0], paint[0]);
}

TEST_F(TopologyCommandsTest, VoxelRemeshMakesCubicCellsInScaledSpaceAndDividesBack) {
    ObjectsManager::Objects& record = sphere(4);
    // Cells are 0.05 wide in scaled space. Divided by the x scale of 2 that is 0.025 in the
    // object's own units, so x gets half the tolerance of y.
    record.node->transform().setLocalScale({2.0f, 1.0f, 1.0f});
    meshes->ue_Edittext_voxel_size = "0.05";
    meshes->voxel_remesh();
    finishJobs();
    // Extents are half sizes, so the unit sphere has 1 along each axis. A result that was not
    // divided back would show 2 in x.
    const Bounds& bounds = record.mesh->bounds();
    // Back in the object's own units: still the unit sphere, within a cell of scaled space.
    EXPECT_NEAR(bounds.extents.x, 1.0f, 0.05f / 2.0f);
    EXPECT_NEAR(bounds.extents.y, 1.0f, 0.05f);
    EXPECT_TRUE(closed(arrays(*record.mesh)));
}

TEST_F(TopologyCommandsTest, VoxelSizesAreCheckedBeforeAnythingRuns) {
    struct Case {
        const char* size;
        bool starts;
        const char* toast;  // part of the toast, or empty
        int questions;
    };
    // Three outcomes: a size that is refused outright, one that is possible but large and needs a
    // yes, and one that starts at once. A text that is no number falls back to the default size
    // and starts.
    const Case cases[] = {
        {"0", false, "voxel size must be above 0", 0},
        {"-0.1", false, "voxel size must be above 0", 0},
        {"0.0001", false, "more than the limit", 0},  // about 1.3 billion vertices
        {"0.0035", false, "", 1},                      // about a million: asks, the test says no
        {"0.05", true, "", 0},
        {"not a number", true, "", 0},                 // the default size
    };
    // The fixture answers no to questions, so the large case asks once and then does not start.
    answerYes = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        questions.clear();
        // Each case gets a new object, so a mesh remeshed by an earlier case cannot change the
        // prediction for a later one.
        sphere(3);
        meshes->ue_Edittext_voxel_size = c.size;
        const int stepsBefore = undoSteps();
        meshes->voxel_remesh();
        EXPECT_EQ(meshes->busy(), c.starts);
        if (*c.toast) {
            EXPECT_TRUE(toasted(c.toast)) << allToasts();
        }
        EXPECT_EQ(int(questions.size()), c.questions);
        finishJobs();
        // Neither a refusal nor a declined question may leave an undo step.
        EXPECT_EQ(undoSteps(), stepsBefore + (c.starts ? 1 : 0));
    }
}

TEST_F(TopologyCommandsTest, EdgeLengthsAreCheckedBeforeAnythingRuns) {
    struct Case {
        const char* length;
        bool starts;
        const char* toast;
    };
    // 0.01 is the smallest length accepted. Unlike the voxel size, a text that is no number does
    // not fall back to a default here; it is refused with its own toast.
    const Case cases[] = {
        {"0.009", false, "Edge length is too small"},
        {"0", false, "Edge length is too small"},
        {"-2", false, "Edge length is too small"},
        {"0.01", true, ""},
        {"abc", false, "Not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        sphere(2, 0.1f);
        meshes->remeshinput = c.length;
        meshes->remesh();
        EXPECT_EQ(meshes->busy(), c.starts);
        if (*c.toast) {
            EXPECT_TRUE(toasted(c.toast)) << allToasts();
        }
        finishJobs();
    }
}

TEST_F(TopologyCommandsTest, RemeshWithPreserveStaysOnTheSourceAndCarriesThePaint) {
    ObjectsManager::Objects& record = sphere(4);
    // Red top half, masked and glossy; the rest white.
    std::vector<Color> paint = colors();
    for (std::size_t i = 0; i < paint.size(); ++i)
        if (record.mesh->vertices()[i].y > 0.0f) {
            paint[i] = {1.0f, 0.0f, 0.0f, 0.0f};
            record.glossiness[i] = 0.9f;
            record.metalness[i] = 0.7f;
        }
    setColors(paint);
    record.update_gloss_metal();
    // Copies of the source, taken before the job replaces the mesh, so that the distance to the
    // old surface can still be measured.
    const std::vector<Vector3> sourceVertices(record.mesh->vertices().begin(), record.mesh->vertices().end());
    const std::vector<std::uint32_t> sourceTriangles(record.mesh->indices().begin(), record.mesh->indices().end());

    // Must equal the length typed in the next line, because the allowed distance is derived from
    // it: a tenth of an edge, 0.005.
    constexpr float kEdge = 0.05f;
    meshes->remeshinput = "0.05";
    meshes->ue_Toggle_preserve_topology = true;
    meshes->remeshsmooth = true;
    meshes->remesh();
    finishJobs();
    ASSERT_FALSE(toasted("remesh failed")) << allToasts();

    const Mesh& mesh = *record.mesh;
    // The source has 2562 vertices. The result must have more than twice as many, which shows that
    // the surface was really divided more finely.
    EXPECT_GT(mesh.vertexCount(), 2u * 2562u);
    EXPECT_TRUE(closed(arrays(mesh)));
    EXPECT_LE(farthestFrom(arrays(mesh), {sourceVertices, sourceTriangles}), kEdge / 10.0);
    for (std::size_t i = 0; i < mesh.vertexCount(); ++i) {
        const Vector3 p = mesh.vertices()[i];
        const Color c = mesh.colors()[i];
        // The top half was painted with alpha 0, so 1 everywhere proves that the remesh drops the
        // mask while it keeps colour, gloss and metalness.
        ASSERT_EQ(c.a, 1.0f);  // the mask is cleared
        // The paint changes at y = 0. Vertices within 0.1 of that line may hold blended values and
        // are not checked.
        if (p.y > 0.1f) {
            // Red has green 0 and white has green 1, so this one channel tells the two halves
            // apart.
            EXPECT_NEAR(c.g, 0.0f, 1e-4f) << "vertex " << i;
            EXPECT_NEAR(record.glossiness[i], 0.9f, 1e-4f);
            EXPECT_NEAR(record.metalness[i], 0.7f, 1e-4f);
        } else if (p.y < -0.1f) {
            EXPECT_NEAR(c.g, 1.0f, 1e-4f);
            EXPECT_NEAR(record.glossiness[i], 0.5f, 1e-4f);
        }
    }
    EXPECT_EQ(record.mesh->uv2().size(), mesh.vertexCount());
}

TEST_F(TopologyCommandsTest, ExtractThenExtrudeGivesAClosedOutwardShellAtTheSourcesPlace) {
    ObjectsManager::Objects& source = sphere(3);
    source.node->transform().setLocalPosition({1.0f, 2.0f, 3.0f});
    // Alpha 0 marks a vertex as fully masked, and extraction takes triangles whose corners are all
    // so marked. Here that is the cap above y = 0.3, with a colour of its own so that its transfer
    // can be seen.
    std::vector<Color> mask = colors();
    for (std::size_t i = 0; i < mask.size(); ++i)
        if (source.mesh->vertices()[i].y > 0.3f) mask[i] = {0.2f, 0.4f, 0.6f, 0.0f};
    setColors(mask);
    const std::size_t sourceVertices = source.mesh->vertexCount();
    const std::size_t objectsBefore = objects->objects_list.size();

    meshes->edittext_thickness = "0.2";
    const int stepsBefore = undoSteps();
    // Two operations, but a single object and a single undo step come out of them.
    meshes->extract_and_extrude();
    finishJobs();
    ASSERT_EQ(objects->objects_list.size(), objectsBefore + 1) << allToasts();
    EXPECT_EQ(undoSteps(), stepsBefore + 1) << "one step: the creation";
    // The new object becomes the current one, and the commands that follow act on it.
    ObjectsManager::Objects& shell = current();
    EXPECT_NE(&shell, &source);
    EXPECT_EQ(shell.name(), "Extracted");
    EXPECT_EQ(shell.node->transform().position(), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_TRUE(closed(arrays(*shell.mesh)));
    EXPECT_GT(volume(arrays(*shell.mesh)), 0.0);
    // The colour comes from the source, but alpha is 1 again: the new object starts unmasked.
    EXPECT_EQ(shell.mesh->colors().front(), Color(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_EQ(source.mesh->vertexCount(), sourceVertices);

    // A plain extract goes to the origin, white; extruding it afterwards closes it as well.
    objects->setCurrentObject(&source);
    // The same mask is used again: the first extraction left the source and its paint unchanged.
    meshes->extract();
    finishJobs();
    ObjectsManager::Objects& patch = current();
    ASSERT_NE(&patch, &shell);
    EXPECT_EQ(patch.node->transform().position(), Vector3::zero);
    EXPECT_EQ(patch.mesh->colors().front(), Color::white);
    // A plain extract is a bare piece of surface with a rim, so it is not closed until it has been
    // given a thickness.
    EXPECT_FALSE(closed(arrays(*patch.mesh)));
    // extrude() works on the current object, the patch, and changes it in place without creating
    // another.
    meshes->extrude();
    finishJobs();
    EXPECT_TRUE(closed(arrays(*patch.mesh)));
    EXPECT_GT(volume(arrays(*patch.mesh)), 0.0);
}

TEST_F(TopologyCommandsTest, ExtractWithNothingFullyMaskedMakesNothing) {
    sphere(2);
    std::vector<Color> mask = colors();
    for (Color& c : mask) c.a = 0.001f;  // nearly, not fully, masked
    setColors(mask);
    // With nothing to take, no empty object may appear in the list.
    const std::size_t objectsBefore = objects->objects_list.size();
    meshes->extract();
    finishJobs();
    EXPECT_EQ(objects->objects_list.size(), objectsBefore);
    EXPECT_TRUE(toasted("fully masked")) << allToasts();
}

TEST_F(TopologyCommandsTest, ExtrudeOffsetsByTheThicknessUpToTheNormalsLengthAndRefusesNone) {
    struct Case {
        const char* thickness;
        float top;  // highest y after the command; 0: refused
    };
    // The plane's normals are unit long: a thicker extrusion stops at 1. No thickness, a negative
    // one and a text that is no number (read as 0) are refused.
    const Case cases[] = {{"0.3", 0.3f}, {"1", 1.0f}, {"5", 1.0f}, {"0", 0.0f}, {"-0.3", 0.0f}, {"-1", 0.0f}, {"x", 0.0f}};
    // The plane lies at y = 0 facing up, so its highest point after the command equals the offset.
    // For refused cases the expected 0 is simply the untouched plane.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thickness);
        ObjectsManager::Objects& record = plane(6);
        const int stepsBefore = undoSteps();
        meshes->edittext_thickness = c.thickness;
        meshes->extrude();
        finishJobs();
        EXPECT_NEAR(record.mesh->bounds().max().y, c.top, 1e-5f);
        EXPECT_EQ(undoSteps(), stepsBefore + (c.top > 0.0f ? 1 : 0));
        if (c.top > 0.0f) {
            // 6 x 6 = 36 vertices become 72: the original layer and its offset copy. The side
            // walls use the rims of both layers and add no vertices.
            EXPECT_EQ(record.mesh->vertexCount(), 72u);
            EXPECT_TRUE(closed(arrays(*record.mesh)));
            EXPECT_GT(volume(arrays(*record.mesh)), 0.0);
        } else {
            EXPECT_EQ(record.mesh->vertexCount(), 36u);
            EXPECT_TRUE(toasted("thickness must be above 0")) << allToasts();
        }
    }
}

TEST_F(TopologyCommandsTest, ExtractAndExtrudeWithoutThicknessGivesTheOpenPatchAtTheSourcesPlace) {
    // The same values that extrude() refuses are accepted here. The extraction still takes place,
    // and only the thickening is left out.
    for (const char* thickness : {"0", "-1", "x"}) {
        SCOPED_TRACE(thickness);
        ObjectsManager::Objects& source = plane(6);
        source.node->transform().setLocalPosition({1.0f, 2.0f, 3.0f});
        std::vector<Color> mask = colors();
        // The whole plane is masked, so the patch has all 36 of its vertices.
        for (Color& c : mask) c = {0.2f, 0.4f, 0.6f, 0.0f};
        setColors(mask);
        meshes->edittext_thickness = thickness;
        meshes->extract_and_extrude();
        finishJobs();
        ObjectsManager::Objects& patch = current();
        ASSERT_NE(&patch, &source) << allToasts();
        EXPECT_EQ(patch.name(), "Extracted");
        EXPECT_EQ(patch.node->transform().position(), Vector3(1.0f, 2.0f, 3.0f));
        EXPECT_EQ(patch.mesh->vertexCount(), 36u);
        EXPECT_FALSE(closed(arrays(*patch.mesh)));
        EXPECT_EQ(patch.mesh->colors().front(), Color(0.2f, 0.4f, 0.6f, 1.0f));
    }
}

TEST_F(TopologyCommandsTest, ARefusedRemeshSaysSoAsItIsAndLogsTheReason) {
    ObjectsManager::Objects& record = sphere(2);
    std::vector<Vector3> vertices(record.mesh->vertices().begin(), record.mesh->vertices().end());
    vertices.push_back({std::nanf(""), 0.0f, 0.0f});  // a stray vertex no triangle uses: the kernel refuses it
    record.mesh->setVertices(vertices);
    const int stepsBefore = undoSteps();
    const int redrawsBefore = redraws;
    // The capture has to exist before the command runs, or the warning would be missed.
    test::LogCapture log(LogLevel::Warning);
    meshes->remeshinput = "0.2";
    meshes->remesh();
    // The job must have started: this refusal comes from the kernel during the work and not from
    // the checks on the typed length.
    ASSERT_TRUE(meshes->busy()) << allToasts();
    finishJobs();
    // The complete list is compared, so there is one toast and it carries no reason; the reason
    // goes to the log.
    EXPECT_EQ(toasts(), std::vector<std::string>{"remesh failed"}) << allToasts();
    EXPECT_TRUE(log.contains("remesh failed: ")) << "the reason is kept for the log";
    EXPECT_FALSE(WaitingScreen::isOn());
    EXPECT_GT(redraws, redrawsBefore);
    EXPECT_EQ(record.mesh->vertexCount(), vertices.size());
    // The first vertex is compared because the stray last one holds NaN, which is not equal even
    // to itself.
    EXPECT_EQ(record.mesh->vertices().front(), vertices.front());
    EXPECT_EQ(undoSteps(), stepsBefore);
}

TEST_F(TopologyCommandsTest, PredictionsOfTheRemeshBudgetComeCloseToWhatTheJobMakes) {
    for (const char* size : {"0.1", "0.2"}) {
        SCOPED_TRACE(size);
        ObjectsManager::Objects& record = sphere(4);
        const double area = OutputEstimate::surfaceArea(record.mesh->vertices(), record.mesh->indices());
        const double predicted = OutputEstimate::remeshVertices(area, std::stod(size));
        // The prediction has to be made from the source mesh, before the remesh replaces it. A
        // unit sphere has an area of about 12.57, which at edge length 0.1 predicts about 1,450
        // vertices.
        meshes->remeshinput = size;
        meshes->remesh();
        finishJobs();
        const double made = double(record.mesh->vertexCount());
        // The factor of 1.5 is applied in both directions, so predicting far too many fails just
        // like predicting too few.
        EXPECT_GT(made, predicted / 1.5);
        EXPECT_LT(made, predicted * 1.5);
    }
}

// The voxel budget's prediction against the real job, within a tenth: a round shape crosses half
// as many cells again as its area says, an axis-aligned box exactly its area.
TEST_F(TopologyCommandsTest, VoxelRemeshPredictionsComeWithinATenthOfWhatTheJobMakes) {
    struct Case {
        const char* shape;
        const char* size;
        Vector3 scale;
    };
    // Round and box shapes, with even and uneven scales, because the projected area depends on how
    // the faces lie to the axes.
    const Case cases[] = {
        {"sphere", "0.05", Vector3::one},
        {"sphere", "0.03", {2.0f, 1.0f, 0.5f}},
        {"cube", "0.045", Vector3::one},
        {"cube", "0.03", {1.0f, 3.0f, 1.0f}},
        {"subdivided default sphere", "0.02", Vector3::one},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.shape) + " " + c.size);
        const std::string shape = c.shape;
        ObjectsManager::Objects& record = shape == "cube" ? add(Prims::Cube::Create(Vector3::zero, 1.0f, *objects->sculptMat, Color::white))
                                          : shape == "sphere" ? sphere(4)
                                                              : subdividedSphere(6);
        record.node->transform().setLocalScale(c.scale);
        // The scale goes into the prediction because the cells are cubic in scaled space. For a
        // unit sphere the projected area is close to 1.5 * 12.57 = 18.85; divided by 0.05² that
        // predicts about 7,500 vertices.
        const double predicted = OutputEstimate::voxelVertices(
            OutputEstimate::axisProjectedArea(record.mesh->vertices(), record.mesh->indices(), c.scale), std::stod(c.size));
        meshes->ue_Edittext_voxel_size = c.size;
        meshes->voxel_remesh();
        finishJobs();
        ASSERT_TRUE(toasted("voxel remeshed")) << allToasts();
        const double made = double(record.mesh->vertexCount());
        // The ratio is tested, so the same tenth applies to small and large results.
        EXPECT_NEAR(made / predicted, 1.0, 0.1) << made << " made, " << predicted << " predicted";
    }
}

// A job that throws in the middle of its work.
class ThrowingJob final : public MeshJob {
protected:
    // The exception has to be caught around work() and kept as the job's error; it must not escape
    // on the thread that runs it.
    KernelStatus work(std::stop_token) override { throw std::runtime_error("kernel exploded"); }
};

TEST_F(TopologyCommandsTest, AFailingJobShowsItsToastAndChangesNothing) {
    ObjectsManager::Objects& record = sphere(2);
    const std::vector<Vector3> before(record.mesh->vertices().begin(), record.mesh->vertices().end());
    const int stepsBefore = undoSteps();
    const int reloadsBefore = brushReloads;
    bool applied = false;
    // The callback applies a finished result to the object. It sets a flag here, so the test can
    // tell that a failed job does not reach it.
    meshes->startMeshJob<ThrowingJob>(makeJob<ThrowingJob>(), "@decimating", "never shown",
                                      [&](ThrowingJob&, ObjectsManager::Objects&) { applied = true; });
    finishJobs();
    EXPECT_FALSE(applied);
    // The toast shows the text of the exception.
    EXPECT_TRUE(toasted("kernel exploded")) << allToasts();
    EXPECT_FALSE(WaitingScreen::isOn());
    EXPECT_EQ(std::vector<Vector3>(record.mesh->vertices().begin(), record.mesh->vertices().end()), before);
    EXPECT_EQ(undoSteps(), stepsBefore);
    // With the mesh unchanged, the brush has nothing to reload.
    EXPECT_EQ(brushReloads, reloadsBefore);
}

TEST_F(TopologyCommandsTest, AResultForAnObjectThatChangedMeanwhileIsDropped) {
    ObjectsManager::Objects& record = sphere(3);
    meshes->remeshinput = "0.2";
    meshes->remesh();
    ASSERT_TRUE(meshes->busy());
    // The second command is turned away while the first keeps running; it is neither queued nor
    // put in its place.
    meshes->decimate();  // a second command while one runs
    EXPECT_TRUE(toasted("still running")) << allToasts();
    // Reporting new mesh data marks the object as changed, even though its vertices are the same.
    // The remesh result was computed from the earlier state and may no longer be applied.
    record.newMeshData(0, false, "", false);  // a stroke ends meanwhile
    // Counted after the change above, so that a step added by that change is not mistaken for one
    // from the dropped result.
    const int stepsBefore = undoSteps();
    finishJobs();
    EXPECT_TRUE(toasted("changed while")) << allToasts();
    // 642 is the vertex count of the source sphere: the finished remesh was thrown away.
    EXPECT_EQ(record.mesh->vertexCount(), 642u);
    EXPECT_EQ(undoSteps(), stepsBefore);
}

TEST_F(TopologyCommandsTest, CommandsWithoutASculptableObjectSaySo) {
    // Nothing has been added yet, so there is no current object, and the command has to say so
    // without touching one.
    meshes->remesh();
    EXPECT_TRUE(toasted("No object selected"));
    ObjectsManager::Objects& record = sphere(1);
    // A light has a record like any other object, and here even a mesh. The type decides, so the
    // command must stop before it starts a job.
    record.object_type = ObjectsManager::Object_type::light;
    meshes->voxel_remesh();
    EXPECT_TRUE(toasted("Not a mesh"));
    EXPECT_FALSE(meshes->busy());
}

}  // namespace
}  // namespace morvane::meshops_test
