/*
 * Tests mesh subdivision first as a bare subdivJob and then as the engine's Subdevide command. The
 * job tests fill the input arrays, run the job's thread to its end and compare the result arrays.
 * The command tests grow the current mesh to chosen vertex counts and check whether the command
 * runs, asks or refuses, seen through the dialog, toasts, waiting screen, triangle count and undo
 * steps. One subdivision adds a vertex for each distinct edge and turns each triangle into four.
 */
#include "SculpterFixture.h"

#include "../core/FeedbackTestSupport.h"

#include "core/OutputBudget.h"
#include "sculpt/subdivJob.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

namespace morvane {
namespace {

// Runs the job to its end on its own thread, as the subdivide command does.
void run(subdivJob& job) {
    job.Start();
    // State, error and results are read only after the join, when the job's thread no longer
    // writes them.
    job.Join();
}

// A valid input with legs of length 2, so the edge midpoints fall on whole coordinates. Colours
// and pairs stay empty, which the job accepts.
void oneTriangle(subdivJob& job) {
    job.verts = {{0, 0, 0}, {2, 0, 0}, {0, 2, 0}};
    job.norms = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
    job.tris = {0, 1, 2};
}

// Vertices 0 to 2 are the corners; 3, 4 and 5 are the midpoints of edges 0-1, 1-2 and 2-0. Each
// corner forms a triangle with its two neighbouring midpoints, as in 0, 3, 5, and the middle
// triangle 3, 4, 5 comes last. All four keep the winding of the input.
TEST(subdivJob, OneTriangleGivesCornersThenEdgeMidpointsAndFourTrianglesInOrder) {
    subdivJob job;
    oneTriangle(job);
    // Only the last corner has alpha 0, so an averaged alpha shows as 0.5 on the two edges that
    // touch it and as 1 on the edge that does not.
    job.cols = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 0}};
    job.uvs2 = {{0.5f, 0}, {1, 1}, {0, 0.5f}};
    run(job);
    ASSERT_EQ(job.state(), ThreadedJob::State::Done) << job.error();
    const std::vector<Vector3> verts{{0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    EXPECT_EQ(job.verts_res, verts);
    EXPECT_EQ(job.tris_res, (std::vector<std::uint32_t>{0, 3, 5, 1, 4, 3, 2, 5, 4, 3, 4, 5}));
    EXPECT_EQ(job.norms_res, std::vector<Vector3>(6, Vector3(0, 0, -1)));
    ASSERT_EQ(job.cols_res.size(), 6u);
    EXPECT_EQ(job.cols_res[3], Color(0.5f, 0.5f, 0, 1));   // 0-1
    EXPECT_EQ(job.cols_res[4], Color(0, 0.5f, 0.5f, 0.5f));  // 1-2: mask averaged too
    EXPECT_EQ(job.cols_res[5], Color(0.5f, 0, 0.5f, 0.5f));  // 2-0
    // Pairs are averaged like positions: (0.5, 0) and (1, 1) give (0.75, 0.5).
    EXPECT_EQ(job.uvs2_res, (std::vector<Vector2>{{0.5f, 0}, {1, 1}, {0, 0.5f}, {0.75f, 0.5f}, {0.5f, 0.75f}, {0.25f, 0.25f}}));
}

TEST(subdivJob, TrianglesSharingAnEdgeShareItsMidpoint) {
    subdivJob job;
    job.verts = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    job.norms = std::vector<Vector3>(4, Vector3(0, 0, 1));
    job.tris = {0, 1, 2, 2, 1, 3};  // edge 1-2 met in opposite directions
    run(job);
    ASSERT_EQ(job.state(), ThreadedJob::State::Done) << job.error();
    // Four corners plus five distinct edges make 9; a separate midpoint for each triangle's side
    // would make 10.
    EXPECT_EQ(job.verts_res.size(), 9u);
    // Each input triangle yields 12 indices, so the second one's block starts at 12. Within a
    // block, slot 1 holds the first edge's midpoint and slot 4 the second edge's.
    ASSERT_EQ(job.tris_res.size(), 24u);
    // Midpoint e of the first triangle (1-2) is midpoint d of the second (2-1).
    EXPECT_EQ(job.tris_res[4], job.tris_res[12 + 1]);
    EXPECT_EQ(job.verts_res[job.tris_res[4]], Vector3(0.5f, 0.5f, 0));
}

// The normals of vertices 0 and 1 cancel out, and a zero sum has no direction to normalise, so the
// midpoint gets a zero normal. Edge 2-0 averages x and z, which gives 0.7071 for each after
// normalising.
TEST(subdivJob, OppositeNormalsGiveAZeroNormalAndOthersAreNormalised) {
    subdivJob job;
    oneTriangle(job);
    job.norms = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}};
    run(job);
    ASSERT_EQ(job.state(), ThreadedJob::State::Done) << job.error();
    EXPECT_EQ(job.norms_res[3], Vector3::zero);
    EXPECT_NEAR(job.norms_res[5].magnitude(), 1.0f, 1e-6f);
    EXPECT_NEAR(job.norms_res[5].x, 0.70710678f, 1e-6f);
}

TEST(subdivJob, EmptyColoursAndPairsGiveNoResultForThem) {
    subdivJob job;
    oneTriangle(job);
    run(job);
    ASSERT_EQ(job.state(), ThreadedJob::State::Done) << job.error();
    EXPECT_TRUE(job.cols_res.empty());
    EXPECT_TRUE(job.uvs2_res.empty());
    EXPECT_EQ(job.verts_res.size(), 6u);
}

// Every case starts from the valid triangle and spoils one array, so the failure can be put down
// to that array. Unlike colours and pairs, normals may not be left empty.
TEST(subdivJob, ArraysThatDoNotFitFailWithTheReasonAndProduceNothing) {
    struct Case {
        const char* what;
        void (*spoil)(subdivJob&);
    };
    const Case cases[] = {
        {"index past the vertices", [](subdivJob& j) { j.tris = {0, 1, 3}; }},
        {"triangle list not made of threes", [](subdivJob& j) { j.tris = {0, 1}; }},
        {"normals missing", [](subdivJob& j) { j.norms.clear(); }},
        {"colours not one per vertex", [](subdivJob& j) { j.cols = {Color::white}; }},
        {"pairs not one per vertex", [](subdivJob& j) { j.uvs2 = {{0, 0}, {0, 0}}; }},
    };
    for (const Case& c : cases) {
        subdivJob job;
        oneTriangle(job);
        c.spoil(job);
        run(job);
        EXPECT_EQ(job.state(), ThreadedJob::State::Failed) << c.what;
        EXPECT_FALSE(job.error().empty()) << c.what;
        // A failed job must leave no partial mesh that a caller could take for a result.
        EXPECT_TRUE(job.verts_res.empty() && job.tris_res.empty()) << c.what;
    }
}

}  // namespace
}  // namespace morvane

namespace morvane::sculpt_test {
namespace {

// The subdivide command as the menus run it, on the brush engine's current object, with toasts,
// the dialog and the English texts.
class SubdivideCommand : public SculpterFixture {
protected:
    // The base setup goes first because the mesh and positions saved here come from it.
    void SetUp() override {
        SculpterFixture::SetUp();
        gridVertices_ = positions();
        gridTriangles_ = copyOf(mesh->indices());
        Node& canvas = Node::create("Canvas");
        canvas.setTag("Canvas");
        canvas.addComponent<RectTransform>();
        canvas.addComponent<Canvas>().fitToScreen();
        Translator::storedLanguage = nullptr;
        Node::create("translator").addComponent<Translator>(
            Translator::readLanguageFiles(MORVANE_SOURCE_DIR "/assets/lang"));
        test::toastHolder(canvas);
        Message::setTemplate(test::dialogTemplate());
    }
    void TearDown() override {
        WaitingScreen::hide();
        Message::close();
        // The dialog template is static, so it is put back to an empty one for the tests that
        // follow.
        Message::setTemplate(FeedbackTemplate());
        popMessage::unregister();
        SculpterFixture::TearDown();
    }

    /// The grid object with unused vertices added at the origin up to `count`, its record in step.
    void growTo(std::size_t count) {
        // Starts from the saved grid each time, so cases do not build on one another. The count
        // must not be below the grid's own, or the triangles would refer to vertices cut off by
        // the resize.
        std::vector<Vector3> v = gridVertices_;
        v.resize(count, Vector3::zero);
        mesh->clear();
        mesh->setVertices(v);
        mesh->setTriangles(gridTriangles_);
        mesh->recalculateNormals();
        mesh->setColors(std::vector<Color>(count, Color::white));
        object->reset_gloss_metal();
        ASSERT_TRUE(object->update_vertices_neighbors());
        engine->setCurrentObject();
    }

    std::vector<Vector3> gridVertices_;
    std::vector<std::uint32_t> gridTriangles_;
};

// The decision rests on four times the vertex count: 249,999 stays below 1M and runs, 250,000
// reaches it and asks, 2,000,000 gives exactly 8M and may still ask, and one more is refused. The
// figure in the text is cut and not rounded: 2,621,442 gives 10,485,768, shown as 10.4M.
TEST_F(SubdivideCommand, ResultsPastTheOutputBudgetAreRefusedAndLargeOnesAsk) {
    enum class Outcome { runs, asks, refused };
    struct Case {
        std::size_t vertices;
        Outcome outcome;
        const char* text;  // part of the question or the refusal
    };
    const Case cases[] = {
        {249'999, Outcome::runs, ""},
        {250'000, Outcome::asks, "will have 1M vertices"},
        {2'000'000, Outcome::asks, "will have 8M vertices"},
        {2'000'001, Outcome::refused, "more than the limit of 8M"},
        {2'621'442, Outcome::refused, "would have 10.4M vertices"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vertices);
        growTo(c.vertices);
        const std::size_t triangles = mesh->indices().size();
        const std::size_t steps = undoSteps();
        // Toasts of earlier refused cases may still be open, so the check is on the increase and
        // not on the total.
        const std::size_t toastsBefore = test::openToastTexts().size();
        engine->Subdevide();
        const bool asked = Message::instance() != nullptr;
        EXPECT_EQ(asked, c.outcome == Outcome::asks);
        if (asked) {
            EXPECT_NE(Message::instance()->getComponent<MessageView>()->message->text().find(c.text), std::string::npos);
            // Closing the question without an answer counts as not agreeing, so the mesh and undo
            // steps must stay as they were.
            Message::close();
        }
        const std::vector<std::string> toasts = test::openToastTexts();
        // Asserted, since toasts.back() below needs at least one toast.
        ASSERT_EQ(toasts.size(), toastsBefore + (c.outcome == Outcome::refused ? 1 : 0));
        if (c.outcome == Outcome::refused) {
            EXPECT_NE(toasts.back().find(c.text), std::string::npos) << toasts.back();
        }
        EXPECT_EQ(WaitingScreen::isOn(), c.outcome == Outcome::runs);
        // The job works on its own thread while frames have to go on for the command to finish, so
        // both get time here. The loop is bounded so that a job that never ends fails the checks
        // below and does not hang the test.
        for (int i = 0; i < 5000 && WaitingScreen::isOn(); ++i) {
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const bool ran = c.outcome == Outcome::runs;
        EXPECT_EQ(mesh->indices().size(), ran ? 4 * triangles : triangles);
        EXPECT_EQ(undoSteps(), steps + (ran ? 1 : 0));
    }
}

}  // namespace
}  // namespace morvane::sculpt_test
