// The brush engine's working arrays prepared in the background: on a large mesh a stroke that
// starts before they are ready waits with the waiting screen, never on a half-built index, and
// the preparation always ends with the arrays of the mesh as it was last handed to the engine.

#include "SculpterFixture.h"

#include "core/WaitingScreen.h"

#include <chrono>
#include <functional>
#include <thread>

namespace morvane::sculpt_test {
namespace {

// 134,162 triangles: above the size whose preparation is waited for at once.
constexpr int kSide = 260;

struct BrushPreparation : SculpterFixture {
    std::shared_ptr<Mesh> makeMesh() override { return upGrid(kSide, 3.0f); }

    // Frames (the finger held where it is) until the arrays are ready.
    void waitForArrays() {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!engine->arraysReady(false)) {
            ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "the preparation never ended";
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            frame();
        }
    }
    void expectArraysOf(const Mesh& m) {
        EXPECT_TRUE(sameBytes<Vector3>(engine->vertices, m.vertices()));
        EXPECT_TRUE(sameBytes<Vector3>(engine->normals, m.normals()));
        EXPECT_TRUE(sameBytes<std::uint32_t>(engine->triangles, m.indices()));
    }
};

TEST_F(BrushPreparation, StrokeBeforeTheArraysAreReadyWaitsWithTheWaitingScreen) {
    ASSERT_TRUE(engine->preparing());
    const auto before = positions();
    press(over(0.0f, 0.0f));
    EXPECT_TRUE(WaitingScreen::isOn());
    EXPECT_FALSE(engine->Sculpting);
    EXPECT_TRUE(sameBytes<Vector3>(before, positions()));

    waitForArrays();
    frame();
    EXPECT_FALSE(WaitingScreen::isOn());
    expectArraysOf(*mesh);

    // The held finger sculpts from here on, as on a mesh prepared long ago.
    for (int i = 1; i <= 6; ++i) moveTo(over(0.2f * float(i), 0.0f));
    release();
    const auto after = positions();
    EXPECT_GT(after[std::size_t(kSide / 2) * kSide + kSide / 2].y, 0.0f);
    EXPECT_TRUE(sameBytes<Vector3>(engine->vertices, after));
    Mesh copy(*mesh);
    copy.recalculateNormals();
    EXPECT_TRUE(sameBytes(copy.normals(), mesh->normals()));
    EXPECT_TRUE(sameBytes<Vector3>(engine->normals, mesh->normals()));
}

TEST_F(BrushPreparation, MeshChangedWhilePreparingGivesTheArraysOfTheChangedMesh) {
    // Either way of telling the engine that the mesh changed.
    const std::function<void()> tell[] = {[&] { engine->setCurrentObject(); },
                                          [&] { engine->updateMesh(true, true); }};
    for (const auto& told : tell) {
        // Long enough for the allocation: this frame takes the snapshot and starts the build.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        frame();
        ASSERT_TRUE(engine->preparing());
        std::vector<Vector3> lifted = positions();
        for (Vector3& p : lifted) p.y += 0.5f;
        mesh->setVertices(lifted);
        mesh->recalculateNormals();
        told();
        waitForArrays();
        expectArraysOf(*mesh);
        EXPECT_TRUE(sameBytes<Vector3>(engine->vertices, lifted));
        engine->setCurrentObject();  // the next case starts from a preparation under way
    }
}

}  // namespace
}  // namespace morvane::sculpt_test
