/*
 * Drives the smooth, inflate and scale sliders as a user's drag would and checks the mesh, the
 * undo history and the drag state. The first slider call opens a drag and takes a snapshot of the
 * current object's shape; later calls deform that snapshot again, so their values replace each
 * other and do not add up. A drag ends either through apply, which records an undo step if the
 * shape changed, or through a released touch seen in a frame.
 */
#include "MeshOpsFixture.h"

#include "core/Inputs.h"
#include "meshops/Deformations.h"

#include <cstring>
#include <functional>

namespace morvane::meshops_test {
namespace {

using Objects = ObjectsManager::Objects;

class DeformationsTest : public MeshOpsFixture {
protected:
    void SetUp() override {
        MeshOpsFixture::SetUp();
        // The touch flag is static and outlives a test, so it is cleared before the component
        // first runs and again on tear-down.
        Inputs::up = false;
        deform = &Node::create("Deformations").addComponent<Deformations>();
        frame();
    }
    void TearDown() override {
        Inputs::up = false;
        MeshOpsFixture::TearDown();
    }
    template <class T>
    static bool sameBytes(std::span<const T> a, std::span<const T> b) {
        // Comparing bytes is stricter than ==, which takes 0 and -0 as equal. The size test goes
        // first so that memcmp never reads past the shorter span.
        return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size_bytes()) == 0;
    }
    Deformations* deform = nullptr;
};

// The three sliders' value events, as the panel binds them.
using Slider = void (*)(Deformations&, float);
// Lambdas without captures convert to plain function pointers, so one loop can put all three
// sliders through the same checks.
const std::pair<const char*, Slider> kSliders[] = {
    {"smooth", [](Deformations& d, float v) { d.smooth(v); }},
    {"inflate", [](Deformations& d, float v) { d.inflate(v); }},
    {"scale", [](Deformations& d, float v) { d.scale(v); }}};

TEST_F(DeformationsTest, EachSliderBackAtZeroLeavesTheMeshByteForByteAndRecordsNothing) {
    Objects& record = sphere(2);
    // The shape is copied out because the slider changes the mesh that the spans look into.
    const std::vector<Vector3> vertices(record.mesh->vertices().begin(), record.mesh->vertices().end());
    const std::vector<Vector3> normals(record.mesh->normals().begin(), record.mesh->normals().end());
    const int steps = undoSteps();
    for (const auto& [name, slider] : kSliders) {
        slider(*deform, 0.5f);
        EXPECT_FALSE(std::ranges::equal(record.mesh->vertices(), vertices)) << name << " moves at 0.5";
        // Zero has to bring the snapshot itself back; reversing the 0.5 by arithmetic could leave
        // rounding differences that the byte comparison would catch.
        slider(*deform, 0.0f);
        // This closes the drag, so the next slider in the loop starts with a snapshot of its own.
        deform->apply(0.0f);
        EXPECT_TRUE(sameBytes<Vector3>(record.mesh->vertices(), vertices)) << name;
        EXPECT_TRUE(sameBytes<Vector3>(record.mesh->normals(), normals)) << name;
    }
    EXPECT_EQ(undoSteps(), steps) << "a drag that ends where it began is no change";
}

TEST_F(DeformationsTest, TheMaskWeightsEverySlider) {
    Objects& record = sphere(2);
    std::vector<Color> colors(record.mesh->vertexCount(), Color::white);
    // Alpha is the weight of the movement: 0 holds a vertex still, 0.5 lets it go half way and 1
    // leaves it free.
    colors[0].a = 0.0f;
    colors[1].a = 0.5f;
    record.mesh->setColors(colors);
    const Vector3 masked = record.mesh->vertices()[0], half = record.mesh->vertices()[1],
                  free = record.mesh->vertices()[2];
    for (const auto& [name, slider] : kSliders) {
        slider(*deform, 0.4f);
        EXPECT_EQ(record.mesh->vertices()[0], masked) << name;
        // Smoothing depends on a vertex's neighbours, so vertices 1 and 2 need not move in the
        // ratio of their weights.
        if (std::string(name) != "smooth") {
            const float halfMove = (record.mesh->vertices()[1] - half).magnitude();
            const float fullMove = (record.mesh->vertices()[2] - free).magnitude();
            EXPECT_NEAR(halfMove, fullMove / 2.0f, 1e-5f) << name;
        }
        slider(*deform, 0.0f);
        deform->apply(0.0f);
    }
    // Scale -1 collapses the unmasked vertices onto the pivot.
    deform->scale(-1.0f);
    // Scaling multiplies by 1 + value, which is 0 here.
    EXPECT_LT(record.mesh->vertices()[2].magnitude(), 1e-6f);
    EXPECT_EQ(record.mesh->vertices()[0], masked);
}

TEST_F(DeformationsTest, NegativeSmoothingSmoothsLikePositive) {
    Objects& record = sphere(2);
    deform->smooth(0.7f);
    const std::vector<Vector3> positive(record.mesh->vertices().begin(), record.mesh->vertices().end());
    // Both calls belong to one drag and start from the same snapshot, so this compares -0.7 with
    // 0.7 and does not smooth twice.
    deform->smooth(-0.7f);
    EXPECT_TRUE(std::ranges::equal(record.mesh->vertices(), positive));
}

// The step goes to the object the drag began on even when another became current meanwhile;
// undo gives its shape back.
TEST_F(DeformationsTest, TheUndoStepGoesToTheObjectTheDragStartedOn) {
    Objects& first = sphere(2);
    const std::vector<Vector3> original(first.mesh->vertices().begin(), first.mesh->vertices().end());
    deform->inflate(0.3f);
    // A new sphere becomes the current object, which here happens in the middle of the drag.
    Objects& second = sphere(1);
    ASSERT_EQ(objects->currentObject, &second);
    const std::vector<Vector3> secondVertices(second.mesh->vertices().begin(), second.mesh->vertices().end());
    deform->inflate(0.5f);
    const std::vector<Vector3> inflated(first.mesh->vertices().begin(), first.mesh->vertices().end());
    const int steps = undoSteps();
    deform->apply(0.5f);
    EXPECT_EQ(undoSteps(), steps + 1);
    EXPECT_TRUE(std::ranges::equal(second.mesh->vertices(), secondVertices)) << "the new current object is untouched";
    ASSERT_FALSE(first.dataTrack.empty());
    EXPECT_TRUE(std::ranges::equal(first.mesh->vertices(), inflated));

    // One step back covers the whole drag, past both 0.3 and 0.5.
    objects->undoRedo(-1);
    EXPECT_TRUE(std::ranges::equal(first.mesh->vertices(), original));
}

TEST_F(DeformationsTest, AReleasedTouchEndsTheDragAndTheNextDragSnapshotsAgain) {
    Objects& record = sphere(2);
    deform->scale(0.5f);
    const std::vector<Vector3> grown(record.mesh->vertices().begin(), record.mesh->vertices().end());
    Inputs::up = true;
    // The release is noticed when a frame runs; apply is not called here.
    frame();
    EXPECT_FALSE(deform->deforming);
    deform->scale(0.2f);
    EXPECT_TRUE(std::ranges::equal(record.mesh->vertices(), grown)) << "nothing in the release frame";
    Inputs::up = false;
    deform->scale(0.5f);
    // The second drag takes the sphere from 1.5 to 1.5 * 1.5 = 2.25 times its first size. With the
    // old snapshot it would stop at 1.5 again.
    EXPECT_NEAR(record.mesh->vertices()[0].magnitude(), grown[0].magnitude() * 1.5f, 1e-4f)
        << "from the grown shape";
}

TEST_F(DeformationsTest, WithoutACurrentObjectTheSlidersDoNothing) {
    objects->setCurrentObject(nullptr);
    const int steps = undoSteps();
    deform->smooth(0.5f);
    deform->apply(0.5f);
    // Without an object there is nothing to snapshot, so no drag opens and apply has nothing to
    // record.
    EXPECT_FALSE(deform->deforming);
    EXPECT_EQ(undoSteps(), steps);
}

}  // namespace
}  // namespace morvane::meshops_test
