// The brush engine's working arrays prepared in the background: on a large mesh a stroke that
// starts before they are ready waits with the waiting screen, never on a half-built index, and
// the preparation always ends with the arrays of the mesh as it was last handed to the engine.

#include "SculpterFixture.h"

#include "core/WaitingScreen.h"
#include "sculpt/BrushArraysJob.h"
#include "sculpt/SculptIndex.h"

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

// The job alone: the snapshot copied piece by piece, as frames copy it, is the mesh's bytes.
struct SnapshotCase {
    const char* name;
    bool normals, colours;
    std::size_t bytesPerPiece;
    bool resizedMidway;  // the mesh gets other sizes after the first piece
};

class BrushArraysSnapshot : public testing::TestWithParam<SnapshotCase> {};

TEST_P(BrushArraysSnapshot, PiecesMakeTheMeshsArraysAndTheIndex) {
    const SnapshotCase& c = GetParam();
    auto mesh = upGrid(9, 1.0f);
    std::vector<Color> colours = copyOf(mesh->colors());
    for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = Color(0.1f * float(i % 7), 0.5f, 0.25f, 0.75f);
    mesh->setColors(colours);
    if (!c.normals || !c.colours) {
        auto bare = std::make_shared<Mesh>("bare");
        bare->setVertices(mesh->vertices());
        bare->setTriangles(mesh->indices());
        if (c.normals) bare->setNormals(mesh->normals());
        if (c.colours) bare->setColors(mesh->colors());
        mesh = bare;
    }
    JobPtr<BrushArraysJob> job = makeJob<BrushArraysJob>(*mesh);
    job->Start();
    job->Join();
    ASSERT_EQ(job->state(), ThreadedJob::State::Done);
    int pieces = 0;
    while (!job->copySome(*mesh, c.bytesPerPiece)) {
        ASSERT_LT(++pieces, 100000);
        if (c.resizedMidway && pieces == 1) {
            const auto larger = upGrid(12, 1.0f);
            mesh->setTriangles({});
            mesh->setVertices(larger->vertices());
            mesh->setNormals(larger->normals());
            mesh->setColors(larger->colors());
            mesh->setTriangles(larger->indices());
        }
    }
    if (c.bytesPerPiece < 1000) EXPECT_GT(pieces, 10);

    const BrushArraysJob::Arrays& a = job->arrays;
    const std::size_t n = mesh->vertexCount();
    EXPECT_TRUE(sameBytes<Vector3>(a.vertices, mesh->vertices()));
    EXPECT_TRUE(sameBytes<std::uint32_t>(a.triangles, mesh->indices()));
    EXPECT_TRUE(c.normals ? sameBytes<Vector3>(a.normals, mesh->normals())
                          : sameBytes<Vector3>(a.normals, std::vector<Vector3>(n, Vector3::zero)));
    EXPECT_TRUE(c.colours ? sameBytes<Color>(a.colors, mesh->colors())
                          : sameBytes<Color>(a.colors, std::vector<Color>(n, Color::white)));

    job->Start();
    job->Join();
    ASSERT_EQ(job->state(), ThreadedJob::State::Done);
    ASSERT_TRUE(job->index);
    EXPECT_EQ(job->index->vertexCount(), n);
    EXPECT_EQ(job->index->triangleCount(), mesh->indices().size() / 3);
    EXPECT_EQ(job->normalsFresh, c.normals) << "the grid's normals are the area-weighted ones; zeroes are not";
    EXPECT_TRUE(sameBytes<Color>(a.colorsCopy, a.colors));
    EXPECT_EQ(a.zeroes.size(), n);
    EXPECT_EQ(a.marks.size(), n);
}

INSTANTIATE_TEST_SUITE_P(Cases, BrushArraysSnapshot,
                         testing::Values(SnapshotCase{"whole", true, true, ~std::size_t(0), false},
                                         SnapshotCase{"pieces", true, true, 100, false},
                                         SnapshotCase{"one_value_a_piece", true, true, 1, false},
                                         SnapshotCase{"no_normals", false, true, 100, false},
                                         SnapshotCase{"no_colours", true, false, 100, false},
                                         SnapshotCase{"resized_midway", true, true, 100, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morvane::sculpt_test
