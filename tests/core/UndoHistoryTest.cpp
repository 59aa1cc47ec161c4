/*
 * Drives the undo history of ObjectsManager through recording, undo, redo, clearing and
 * destroying, and checks the state that comes back. Two positions move together: currentDataIndex
 * in the shared list of steps, and dataTrackIndex in each object's own list of snapshots. A change
 * is made on the object first and recorded afterwards with newMeshData, so a snapshot holds the
 * state after its step. The scenarios feed short text actions to run and compare the line from
 * describe; the single tests cover what that line leaves out, such as page sharing, paint,
 * transforms, buttons and the saved mark.
 */
#include "ObjectsTestSupport.h"

#include "core/ChangedVertices.h"
#include "core/SceneInfo.h"
#include "core/meshData.h"

#include <map>
#include <sstream>

namespace morvane::objects_test {
namespace {

using Objects = ObjectsManager::Objects;

/// Drives the history with the calls the commands make, and prints the state compactly:
///   "steps <count> at <index>; current <name>; undo <n> redo <n>; <name> <track>@<index> m<marker> v<vertices> shown|hidden[ deleted]"
/// The marker is the height of vertex 0, which each stroke raises by one.
class UndoHistoryTest : public ObjectsFixture {
protected:
    void SetUp() override {
        ObjectsFixture::SetUp();
        // Reads the member at each call, so a "limit N" action takes effect in the middle of a
        // scenario.
        manager->hooks.undoLimit = [this] { return limit; };
    }

    // Overwrites vertex 0 and records the result, so the marker counts strokes: after three
    // strokes on a new object it reads m3, and one undo brings it back to m2.
    void stroke(const std::string& name) {
        Objects& record = *find(name);
        const float marker = record.mesh->vertices()[0].y + 1.0f;
        const std::uint32_t at[] = {0};
        const Vector3 moved[] = {{0.0f, marker, 0.0f}};
        record.mesh->setVertices(at, moved);
        // The hint names the one vertex that was touched. StrokeStepStoresOnlyTheChangedPages also
        // records without a hint and expects the same sharing.
        ChangedVertices changed;
        changed.add(0);
        ASSERT_TRUE(record.newMeshData(0, true, "stroke", false, &changed));
        // Zero steps: the position stays on the step just recorded. stroke, reshape and remove all
        // finish their recording with this call.
        manager->undoRedo(0);
    }

    /// A mesh command that changes the vertex count: a 5 x 5 grid keeping the marker.
    void reshape(const std::string& name) {
        Objects& record = *find(name);
        const float marker = record.mesh->vertices()[0].y;
        auto grid = gridMesh(5, 5);
        std::vector<Vector3> vertices(grid->vertices().begin(), grid->vertices().end());
        vertices[0].y = marker;
        // The vertex count goes from 16 to 25, so the arrays and triangles of the old size are
        // dropped before the new ones are set.
        record.mesh->clear();
        record.mesh->setVertices(vertices);
        record.mesh->setTriangles(grid->indices());
        record.mesh->setColors(std::vector<Color>(vertices.size(), Color::white));
        // Glossiness and metalness hold one value per vertex and must be resized with the mesh;
        // newMeshData refuses an object whose arrays do not fit, as
        // InconsistentObjectsAreNotRecorded shows.
        record.reset_gloss_metal();
        ASSERT_TRUE(record.newMeshData(0, false, "remesh", false));
        manager->undoRedo(0);
    }

    /// Deletion as the object commands do it: hide, mark, one snapshot each in one step.
    void remove(const std::vector<std::string>& names) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            Objects& record = *find(names[i]);
            record.deleted = true;
            record.setNodesVisible(false);
            // The last argument joins a snapshot to the step before it. Deleting A, B and C passes
            // false, true, true: A opens the step, the others enter it, and one undo brings back
            // all three.
            ASSERT_TRUE(record.newMeshData(0, false, "delete", i > 0));
        }
        manager->undoRedo(0);
    }

    /// Creation of several objects as one step, as multi-object commands do it.
    void createGroup(const std::vector<std::string>& names) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            // The flag on the manager does for creation what the last argument of newMeshData does
            // in remove. It has to be lowered after the loop, or the next recording would join
            // this step too.
            manager->add_data_to_current_stack_ = i > 0;
            create(names[i]);
        }
        manager->add_data_to_current_stack_ = false;
    }

    // Records nothing, so hiding is no step of its own. It sets the state that undoing a later
    // deletion must respect: the object comes back undeleted but still hidden.
    void hide(const std::string& name) {
        Objects& record = *find(name);
        record.active = false;
        record.node->setActive(false);
    }

    /// Runs one action: "create A", "create A B" (one step), "stroke A [times]", "reshape A",
    /// "delete A B", "hide A", "undo [times]", "redo [times]", "limit N", "clear history".
    void run(const std::string& action) {
        std::istringstream in(action);
        std::string verb;
        in >> verb;
        std::vector<std::string> args;
        for (std::string arg; in >> arg;) args.push_back(arg);
        // The number stands in a different place for each kind of action: "stroke A 10" has it
        // second and fills times, while "undo 12" and "limit 5" have it first and fill count.
        // Without a number both are 1. The cast is needed because isdigit is undefined for
        // negative char values.
        const int times = args.size() > 1 && std::isdigit(static_cast<unsigned char>(args[1][0])) ? std::stoi(args[1]) : 1;
        const int count = !args.empty() && std::isdigit(static_cast<unsigned char>(args[0][0])) ? std::stoi(args[0]) : 1;
        // One name is an ordinary creation with its own step; several names go through createGroup
        // and share one.
        if (verb == "create" && args.size() == 1) create(args[0]);
        else if (verb == "create") createGroup(args);
        else if (verb == "stroke") for (int i = 0; i < times; ++i) stroke(args[0]);
        else if (verb == "reshape") reshape(args[0]);
        else if (verb == "delete") remove(args);
        else if (verb == "hide") hide(args[0]);
        else if (verb == "undo") for (int i = 0; i < count; ++i) manager->undoRedo(-1);
        else if (verb == "redo") for (int i = 0; i < count; ++i) manager->undoRedo(1);
        else if (verb == "limit") limit = count;
        else if (verb == "clear") manager->clear_history();
        else FAIL() << "unknown action " << action;
    }

    // The undo and redo numbers are the button texts, so the line also checks them against the
    // step list: at index i of n steps they should read i + 1 and n - 1 - i. With 3 steps at 0
    // that gives undo 1 and redo 2, and at -1 undo is 0.
    std::string describe() const {
        std::ostringstream out;
        out << "steps " << manager->globalMeshData.size() << " at " << manager->currentDataIndex << "; current "
            << (manager->currentObject ? manager->currentObject->name() : "-") << "; undo "
            << manager->undoButtons.undoCount << " redo " << manager->undoButtons.redoCount;
        for (const auto& record : manager->objects_list) {
            const auto vertices = record->mesh->vertices();
            // An object whose creation was undone is still printed while it is in objects_list.
            // "0@-1" means that it has no snapshot left, and a marker of -1 means that the mesh is
            // empty.
            out << "; " << record->name() << " " << record->dataTrack.size() << "@" << record->dataTrackIndex << " m"
                << (vertices.empty() ? -1 : int(vertices[0].y)) << " v" << vertices.size()
                << (record->node && record->node->activeSelf() ? " shown" : " hidden")
                << (record->deleted ? " deleted" : "");
        }
        return out.str();
    }

    // Twelve is also the floor: with limit 5 the list still grows to 12 steps. Lowering the limit
    // does not cut a longer list down to size either: at 30 steps with limit 12, the next stroke
    // adds one step, drops one and leaves 30.
    int limit = 12;
};

struct Step {
    std::string action;
    std::string expected;  // empty: not checked
};

struct Scenario {
    std::string name;
    std::vector<Step> steps;
};

// Lets gtest print a scenario by its name in failure messages; without it the parameter would be
// shown as raw bytes.
std::ostream& operator<<(std::ostream& out, const Scenario& scenario) { return out << scenario.name; }

class UndoScenarioTest : public UndoHistoryTest, public testing::WithParamInterface<Scenario> {};

TEST_P(UndoScenarioTest, TracksIndicesAndVisibility) {
    // The steps of a scenario build on each other in one manager, so a wrong step can make later
    // ones fail as well. Read the first failure first.
    for (const Step& step : GetParam().steps) {
        run(step.action);
        if (!step.expected.empty()) {
            EXPECT_EQ(describe(), step.expected) << "after " << step.action;
        }
    }
}

// The limit counts steps, and a track keeps one snapshot more, because undoing the oldest step
// needs the state before it. One creation and 13 strokes make 14 states: 12 steps and 13 snapshots
// stay, and undoing all 12 ends at m1, not at the creation. An undone creation reads "hidden
// deleted" so that redo can bring it back. A new step drops the redo tail, which leaves that
// object at "0@-1", and it goes from the list once the limit starts trimming.
const Scenario kScenarios[] = {
    {"CreateStrokeUndoTwiceRedoTwice",
     {{"create A", "steps 1 at 0; current A; undo 1 redo 0; A 1@0 m0 v16 shown"},
      {"stroke A", "steps 2 at 1; current A; undo 2 redo 0; A 2@1 m1 v16 shown"},
      {"undo", "steps 2 at 0; current A; undo 1 redo 1; A 2@0 m0 v16 shown"},
      {"undo", "steps 2 at -1; current -; undo 0 redo 2; A 2@0 m0 v16 hidden deleted"},
      {"undo", "steps 2 at -1; current -; undo 0 redo 2; A 2@0 m0 v16 hidden deleted"},
      {"redo", "steps 2 at 0; current A; undo 1 redo 1; A 2@0 m0 v16 shown"},
      {"redo", "steps 2 at 1; current A; undo 2 redo 0; A 2@1 m1 v16 shown"},
      {"redo", "steps 2 at 1; current A; undo 2 redo 0; A 2@1 m1 v16 shown"}}},
    {"UndoneCreationIsDroppedThenSweptAtTheLimit",
     {{"create A", ""},
      {"create B", "steps 2 at 1; current B; undo 2 redo 0; A 1@0 m0 v16 shown; B 1@0 m0 v16 shown"},
      {"undo", "steps 2 at 0; current A; undo 1 redo 1; A 1@0 m0 v16 shown; B 1@0 m0 v16 hidden deleted"},
      {"stroke A", "steps 2 at 1; current A; undo 2 redo 0; A 2@1 m1 v16 shown; B 0@-1 m0 v16 hidden deleted"},
      {"stroke A 10", "steps 12 at 11; current A; undo 12 redo 0; A 12@11 m11 v16 shown; B 0@-1 m0 v16 hidden deleted"},
      {"stroke A", "steps 12 at 11; current A; undo 12 redo 0; A 13@12 m12 v16 shown"}}},
    {"LimitTwelveKeepsTwelveStepsAndThirteenSnapshots",
     {{"create A", ""},
      {"stroke A 13", "steps 12 at 11; current A; undo 12 redo 0; A 13@12 m13 v16 shown"},
      {"undo 12", "steps 12 at -1; current A; undo 0 redo 12; A 13@0 m1 v16 shown"},
      {"undo", "steps 12 at -1; current A; undo 0 redo 12; A 13@0 m1 v16 shown"},
      {"redo 12", "steps 12 at 11; current A; undo 12 redo 0; A 13@12 m13 v16 shown"}}},
    {"LoweringTheLimitShrinksOnlyByTheTrim",
     {{"limit 30", ""},
      {"create A", ""},
      {"stroke A 29", "steps 30 at 29; current A; undo 30 redo 0; A 30@29 m29 v16 shown"},
      {"limit 12", ""},
      {"stroke A", "steps 30 at 29; current A; undo 30 redo 0; A 30@29 m30 v16 shown"},
      {"stroke A", "steps 30 at 29; current A; undo 30 redo 0; A 30@29 m31 v16 shown"}}},
    {"LimitBelowTwelveReadsTwelve",
     {{"limit 5", ""}, {"create A", ""}, {"stroke A 13", "steps 12 at 11; current A; undo 12 redo 0; A 13@12 m13 v16 shown"}}},
    {"DeleteUndoRedo",
     {{"create A", ""},
      {"stroke A", ""},
      {"delete A", "steps 3 at 2; current A; undo 3 redo 0; A 3@2 m1 v16 hidden deleted"},
      {"undo", "steps 3 at 1; current A; undo 2 redo 1; A 3@1 m1 v16 shown"},
      {"redo", "steps 3 at 2; current A; undo 3 redo 0; A 3@2 m1 v16 hidden deleted"}}},
    {"UndoingADeletionKeepsAHiddenObjectHidden",
     {{"create A", ""},
      {"hide A", ""},
      {"delete A", "steps 2 at 1; current A; undo 2 redo 0; A 2@1 m0 v16 hidden deleted"},
      {"undo", "steps 2 at 0; current A; undo 1 redo 1; A 2@0 m0 v16 hidden"}}},
    {"DeletingThreeObjectsIsOneStep",
     {{"create A", ""},
      {"create B", ""},
      {"create C", ""},
      {"delete A B C",
       "steps 4 at 3; current C; undo 4 redo 0; A 2@1 m0 v16 hidden deleted; B 2@1 m0 v16 hidden deleted; C 2@1 m0 v16 hidden deleted"},
      {"undo", "steps 4 at 2; current C; undo 3 redo 1; A 2@0 m0 v16 shown; B 2@0 m0 v16 shown; C 2@0 m0 v16 shown"}}},
    {"MergedCreationsUndoTogether",
     {{"create A B", "steps 1 at 0; current B; undo 1 redo 0; A 1@0 m0 v16 shown; B 1@0 m0 v16 shown"},
      {"undo", "steps 1 at -1; current -; undo 0 redo 1; A 1@0 m0 v16 hidden deleted; B 1@0 m0 v16 hidden deleted"},
      {"redo", "steps 1 at 0; current A; undo 1 redo 0; A 1@0 m0 v16 shown; B 1@0 m0 v16 shown"}}},
    {"MeshCommandChangingTheVertexCount",
     {{"create A", ""},
      {"stroke A", ""},
      {"reshape A", "steps 3 at 2; current A; undo 3 redo 0; A 3@2 m1 v25 shown"},
      {"stroke A", "steps 4 at 3; current A; undo 4 redo 0; A 4@3 m2 v25 shown"},
      {"undo 2", "steps 4 at 1; current A; undo 2 redo 2; A 4@1 m1 v16 shown"},
      {"redo 2", "steps 4 at 3; current A; undo 4 redo 0; A 4@3 m2 v25 shown"}}},
    {"RedoTailDroppedByAnotherObject",
     {{"create A", ""},
      {"stroke A", ""},
      {"undo", ""},
      {"create B", "steps 2 at 1; current B; undo 2 redo 0; A 1@0 m0 v16 shown; B 1@0 m0 v16 shown"}}},
    {"RecordingAfterClearedHistoryOnAnUndoneObject",
     {{"create A", ""},
      {"stroke A 2", ""},
      {"undo 2", "steps 3 at 0; current A; undo 1 redo 2; A 3@0 m0 v16 shown"},
      {"clear history", "steps 0 at -1; current A; undo 0 redo 0; A 3@0 m0 v16 shown"},
      {"stroke A", "steps 1 at 0; current A; undo 1 redo 0; A 2@1 m1 v16 shown"},
      {"undo", "steps 1 at -1; current A; undo 0 redo 1; A 2@0 m0 v16 shown"}}},
};

// The names become part of the test names, where gtest allows only letters, digits and underscores
// and no duplicates.
INSTANTIATE_TEST_SUITE_P(Scenarios, UndoScenarioTest, testing::ValuesIn(kScenarios),
                         [](const testing::TestParamInfo<Scenario>& info) { return info.param.name; });

TEST_F(UndoHistoryTest, RestoreKeepsTheFirstUvSetAndRecomputesNormals) {
    Objects& record = create("A");
    // Copied before the stroke, because uv() and normals() give access to the mesh's own arrays,
    // and a comparison with those after the undo would compare the mesh with itself.
    const std::vector<Vector2> uv(record.mesh->uv().begin(), record.mesh->uv().end());
    const std::vector<Vector3> normals(record.mesh->normals().begin(), record.mesh->normals().end());
    ASSERT_EQ(uv.size(), 16u);
    stroke("A");
    manager->undoRedo(-1);
    EXPECT_EQ(std::vector<Vector2>(record.mesh->uv().begin(), record.mesh->uv().end()), uv);
    ASSERT_EQ(record.mesh->normals().size(), normals.size());
    for (std::size_t i = 0; i < normals.size(); ++i) EXPECT_TRUE(Vector3::ApproxEqual(record.mesh->normals()[i], normals[i]));
    EXPECT_EQ(record.mesh->uv2().size(), 16u);  // gloss and metalness again
    // The neighbour table belongs to the mesh's shape and must have one entry per vertex again
    // after a restore.
    EXPECT_EQ(record.vertices_neighbors.count.size(), 16u);
}

TEST_F(UndoHistoryTest, RestoreWritesEveryDifferenceEvenUnrecordedOnes) {
    // 40 x 40 gives 1600 vertices, which puts vertex 0 on the first page and vertex 1500 on the
    // second.
    Objects& record = create("A", 40, 40);  // two pages per array
    const std::vector<Vector3> original(record.mesh->vertices().begin(), record.mesh->vertices().end());
    stroke("A");
    // Changes nobody recorded: a vertex on the other page, a colour, the first uv set.
    const std::uint32_t at[] = {1500};
    const Vector3 pulled[] = {{9, 9, 9}};
    // Neither snapshot knows of this change, and both share the second page. A restore that wrote
    // only the pages in which the two snapshots differ would skip it and leave vertex 1500 at (9,
    // 9, 9), so the mesh itself has to be compared.
    record.mesh->setVertices(at, pulled);
    const Color red[] = {Color::red};
    record.mesh->setColors(at, red);
    record.mesh->setUv(std::vector<Vector2>(1600, Vector2(3, 3)));
    manager->undoRedo(-1);
    EXPECT_EQ(std::vector<Vector3>(record.mesh->vertices().begin(), record.mesh->vertices().end()), original);
    EXPECT_EQ(record.mesh->colors()[1500], Color::white);
    EXPECT_EQ(record.mesh->uv()[0], Vector2(0, 0));
    // The stroke was recorded before the vertex was pulled away, so the redo brings back the
    // marker 1 and vertex 1500 in its original place.
    manager->undoRedo(1);
    EXPECT_EQ(int(record.mesh->vertices()[0].y), 1);
    EXPECT_EQ(record.mesh->vertices()[1500], original[1500]);
    // The pulled vertex would have tilted this normal. Either sign passes, since the test asks
    // only whether the grid is flat here again.
    EXPECT_TRUE(Vector3::ApproxEqual(record.mesh->normals()[1500], Vector3::up) ||
                Vector3::ApproxEqual(record.mesh->normals()[1500], Vector3::down));
}

TEST_F(UndoHistoryTest, RestoreSetsPaintTransformAndSubdivisions) {
    Objects& record = create("A");
    record.glossiness.assign(16, 0.9f);
    record.metalness.assign(16, 0.7f);
    record.update_gloss_metal();
    record.position = {1, 2, 3};
    record.scale = {2, 2, 2};
    record.rotation = {0, 90, 0};
    record.subdivisions = 1;
    ASSERT_TRUE(record.newMeshData(1, false, "move", false));
    manager->undoRedo(-1);
    EXPECT_EQ(record.glossiness, std::vector<float>(16, 0.5f));
    // gloss_metal packs glossiness into x and metalness into y for each vertex, so the restored
    // 0.5 and 0 must show up here as well as in the separate arrays.
    EXPECT_EQ(record.gloss_metal[3], Vector2(0.5f, 0.0f));
    EXPECT_EQ(record.position, Vector3::zero);
    EXPECT_EQ(record.subdivisions, 0);
    // The record's fields and the node's transform are two copies of the same placement, and a
    // restore has to set both.
    EXPECT_TRUE(Vector3::ApproxEqual(record.node->transform().position(), Vector3::zero));
    manager->undoRedo(1);
    EXPECT_EQ(record.metalness, std::vector<float>(16, 0.7f));
    EXPECT_EQ(record.subdivisions, 1);
    // The test wrote only the record's fields and never moved the node, so this position must have
    // been carried over from them.
    EXPECT_TRUE(Vector3::ApproxEqual(record.node->transform().position(), {1, 2, 3}, 1e-4f));
    EXPECT_TRUE(Vector3::ApproxEqual(record.node->transform().localScale(), {2, 2, 2}));
    EXPECT_TRUE(Vector3::ApproxEqual(record.node->transform().eulerAngles(), {0, 90, 0}, 1e-3f));
}

TEST_F(UndoHistoryTest, StrokeStepStoresOnlyTheChangedPages) {
    // 64 x 64 = 4096 vertices: four pages per per-vertex array.
    Objects& record = create("A", 64, 64);
    // Creation stores all the pages once, so it is taken as the baseline and only the growth after
    // it is measured.
    const std::size_t afterCreation = manager->snapshotBytes();
    stroke("A");
    const std::size_t oneVertexPage = kSnapshotPageSize * sizeof(Vector3);
    // One vertex moved, so one page of positions is new; the other positions and the remaining
    // arrays are shared with the snapshot before.
    EXPECT_EQ(manager->snapshotBytes() - afterCreation, oneVertexPage);

    // Without the hint the whole mesh is compared, and the result is the same sharing.
    const Vector3 moved[] = {{0, 5, 0}};
    record.mesh->setVertices(std::size_t(0), std::span<const Vector3>(moved));
    ASSERT_TRUE(record.newMeshData(0, false, "", false));
    // Two recordings that each changed vertex 0 have cost one page each.
    EXPECT_EQ(manager->snapshotBytes() - afterCreation, 2 * oneVertexPage);
    const auto& last = *record.dataTrack.back();
    const auto& before = *record.dataTrack[record.dataTrack.size() - 2];
    EXPECT_TRUE(last.tris.sharesAllPages(before.tris));
    EXPECT_TRUE(last.colors.sharesAllPages(before.colors));
    // Page 0 holds the moved vertex and needs its own copy, while page 1 is untouched and stays
    // the same storage in both snapshots.
    EXPECT_FALSE(last.verts.sharesPage(before.verts, 0));
    EXPECT_TRUE(last.verts.sharesPage(before.verts, 1));
}

TEST_F(UndoHistoryTest, HintIsIgnoredWhenTheShapeChanged) {
    Objects& record = create("A");
    reshape("A");
    record.mesh->clear();
    auto grid = gridMesh(3, 3);
    record.mesh->setVertices(grid->vertices());
    record.mesh->setTriangles(grid->indices());
    record.reset_gloss_metal();
    // The empty hint claims that nothing changed, although the mesh went from 25 vertices to 9.
    // Relying on it would tie the new snapshot to pages of the old shape.
    ChangedVertices nothing;
    ASSERT_TRUE(record.newMeshData(0, false, "", false, &nothing));
    // Going back and forward again forces a restore from the new snapshot, so the counts below
    // come from stored data and not from the mesh as the test left it.
    manager->undoRedo(-1);
    manager->undoRedo(1);
    EXPECT_EQ(record.mesh->vertexCount(), 9u);
    EXPECT_EQ(record.mesh->indices().size(), grid->indices().size());
}

TEST_F(UndoHistoryTest, InconsistentObjectsAreNotRecorded) {
    Objects& record = create("A");
    // Three values for 16 vertices: the paint arrays no longer fit the mesh, and the recording
    // must be refused.
    record.glossiness.resize(3);
    EXPECT_FALSE(record.newMeshData(0, false, "", false));
    record.reset_gloss_metal();
    // A mesh whose triangles point past its vertices after they were cut down.
    record.mesh->setVertices(std::vector<Vector3>(4));
    // Fits the paint arrays to the four vertices, so that the second refusal can only come from
    // the triangles.
    record.reset_gloss_metal();
    EXPECT_FALSE(record.newMeshData(0, false, "", false));
    // A refused recording leaves no trace: only the step and the snapshot from the creation are
    // there.
    EXPECT_EQ(manager->globalMeshData.size(), 1u);
    EXPECT_EQ(record.dataTrack.size(), 1u);
}

TEST_F(UndoHistoryTest, DestroyingAnObjectRemovesItFromTheHistory) {
    create("A");
    create("B");
    stroke("B");
    stroke("A");
    // Kept only to compare addresses; the object behind it is gone after the next line, so it must
    // not be dereferenced.
    const Objects* b = find("B");
    // The four steps are create A, create B, stroke B and stroke A. Taking out the two of B leaves
    // two, so the current index has to move from 3 to 1 to stay on A's stroke.
    manager->destroy_object(find("B"));
    // B was current; its steps are gone and the step that named it as the selection before names none.
    EXPECT_EQ(describe(), "steps 2 at 1; current -; undo 2 redo 0; A 2@1 m1 v16 shown");
    // Steps refer to objects by plain pointers, so one left behind would dangle and a later undo
    // would follow it.
    for (const auto& step : manager->globalMeshData) {
        EXPECT_NE(step.selected_object_prev, b);
        EXPECT_NE(step.selected_object_new, b);
        EXPECT_EQ(step.multi_Object, std::vector<Objects*>{find("A")});
    }
    manager->undoRedo(-1);
    manager->undoRedo(-1);
    EXPECT_EQ(describe(), "steps 2 at -1; current -; undo 0 redo 2; A 2@0 m0 v16 hidden deleted");
}

TEST_F(UndoHistoryTest, DestroyingTheCurrentObjectLeavesNoCurrentObject) {
    Objects& record = create("A");
    // The handle turns false once its node is destroyed, which makes it usable after the call;
    // record is a dangling reference from then on.
    NodeHandle node = record.node;
    manager->destroy_object(&record);
    EXPECT_EQ(manager->currentObject, nullptr);
    EXPECT_FALSE(manager->currentObject_node);
    EXPECT_FALSE(node);
    EXPECT_TRUE(manager->objects_list.empty());
    EXPECT_TRUE(manager->globalMeshData.empty());
    EXPECT_EQ(manager->currentDataIndex, -1);
}

TEST_F(UndoHistoryTest, ReleasedSnapshotsAreNotRestored) {
    Objects& record = create("A");
    stroke("A");
    manager->clearMeshDatas();
    // The steps are still listed but their data is released, so the undo must leave the mesh as it
    // is: 16 vertices with the marker at 1, not an empty mesh.
    manager->undoRedo(-1);
    EXPECT_EQ(record.mesh->vertexCount(), 16u);
    EXPECT_EQ(int(record.mesh->vertices()[0].y), 1);
}

TEST_F(UndoHistoryTest, ButtonsShowCountsAndDimDisabledIcons) {
    std::vector<ObjectsManager::UndoButtons> shown;
    manager->onUndoButtonsChanged.add([&](const ObjectsManager::UndoButtons& state) { shown.push_back(state); });
    create("A");
    stroke("A");
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().undoCount, "2");
    // Icons stay white and only their opacity tells the state: 1 when there is something to undo
    // or redo, 0.2 when there is not. Two steps give undo 2 with a dim redo icon, and two undos
    // swap the two.
    EXPECT_EQ(shown.back().undoIcon, Color(1, 1, 1, 1));
    EXPECT_EQ(shown.back().redoIcon, Color(1, 1, 1, 0.2f));
    manager->undoRedo(-1);
    manager->undoRedo(-1);
    EXPECT_EQ(shown.back().undoCount, "0");
    EXPECT_EQ(shown.back().redoCount, "2");
    EXPECT_FALSE(shown.back().undoEnabled);
    EXPECT_EQ(shown.back().undoIcon, Color(1, 1, 1, 0.2f));
    EXPECT_EQ(shown.back().redoIcon, Color(1, 1, 1, 1));
}

TEST_F(UndoHistoryTest, ChangeEventAndSavedMarkFollowRecordingAndRestore) {
    std::vector<bool> saved;
    manager->hooks.sceneInfoSetSaved = [&](bool value) { saved.push_back(value); };
    Objects& record = create("A");
    int changes = 0;
    // A true counts 1 and a false counts 100, so the expected totals of 1 and 2 also prove that
    // the event carried true each time.
    record.onChange.add([&](bool value) { changes += value ? 1 : 100; });
    stroke("A");
    EXPECT_EQ(changes, 1);
    manager->undoRedo(-1);
    EXPECT_EQ(changes, 2);
    ASSERT_FALSE(saved.empty());
    EXPECT_FALSE(saved.back());
    // An emptied history starts out as saved, so the hook must report true even though the last
    // undo had reported false.
    manager->clear_history();
    EXPECT_TRUE(saved.back());
}

// The shell shows the saved mark through SceneInfo, as the app wires it.
TEST_F(UndoHistoryTest, UndoAndRedoBackToTheSavedPointClearTheUnsavedMark) {
    SceneInfo& info = Node::create("SceneInfo").addComponent<SceneInfo>();
    manager->hooks.sceneInfoSetSaved = &SceneInfo::showSaved;
    const auto mark = [&] { return info.projectNameText(); };
    create("A");
    stroke("A");
    // The saved point is index 1. The checks that follow visit index 2, 1, 0, 1 and 2, and only
    // the visits to 1 may show the name without its star.
    SceneInfo::setSaved(true);  // saved after the first stroke
    EXPECT_EQ(mark(), "Unnamed");
    stroke("A");
    EXPECT_EQ(mark(), "Unnamed*");
    manager->undoRedo(-1);
    EXPECT_EQ(mark(), "Unnamed") << "undo came back to the saved state";
    manager->undoRedo(-1);
    EXPECT_EQ(mark(), "Unnamed*") << "and past it";
    manager->undoRedo(1);
    EXPECT_EQ(mark(), "Unnamed");
    manager->undoRedo(1);
    EXPECT_EQ(mark(), "Unnamed*");

    // A change beside the history (a rename) leaves no point of it saved.
    manager->undoRedo(-1);
    // The history stands on the saved step, and the rename adds no step. The redo and undo below
    // return to the same index, but the object now has another name, so the index alone must not
    // count as saved. From here on the object is found as "B".
    manager->applyName("B", *find("A"));
    manager->undoRedo(1);
    manager->undoRedo(-1);
    EXPECT_EQ(mark(), "Unnamed*");

    // Saved again, then a new step after undoing past the save: the saved state is gone for good.
    SceneInfo::setSaved(true);
    manager->undoRedo(-1);
    // Takes index 1, the number the saved step had before the redo tail was dropped. Reaching 1
    // again by redo therefore finds a different state and must keep the star.
    stroke("B");
    manager->undoRedo(-1);
    EXPECT_EQ(mark(), "Unnamed*");
    manager->undoRedo(1);
    EXPECT_EQ(mark(), "Unnamed*");

    // A step joined to the saved one after the save changes what it holds.
    SceneInfo::setSaved(true);
    Objects& record = *find("B");
    // The last argument puts this snapshot into the saved step at index 1 and creates no new
    // index. The stroke then makes index 2, and undoing it returns to 1, whose content is no
    // longer what was saved.
    ASSERT_TRUE(record.newMeshData(0, false, "joined", true));
    stroke("B");
    manager->undoRedo(-1);
    EXPECT_EQ(mark(), "Unnamed*");
}

TEST_F(UndoHistoryTest, ASavedStateTrimmedAwayIsNeverReachedAgain) {
    SceneInfo& info = Node::create("SceneInfo").addComponent<SceneInfo>();
    manager->hooks.sceneInfoSetSaved = &SceneInfo::showSaved;
    create("A");
    SceneInfo::setSaved(true);
    // With the limit at 12 this makes 14 strokes and, with the creation, 15 steps. The three
    // oldest are trimmed: the creation and the first two strokes. Undoing everything ends after
    // the second stroke, so the saved state right after the creation is out of reach, even though
    // the index is -1.
    for (int i = 0; i < limit + 2; ++i) stroke("A");
    while (manager->currentDataIndex >= 0) manager->undoRedo(-1);
    EXPECT_FALSE(info.saved_project) << "the oldest state kept is after the saved one";
    // Cleared history (a project opened or a new scene) is saved where it starts.
    manager->clear_history();
    stroke("A");
    // Returns to index -1, which is where the cleared history began and so counts as saved this
    // time.
    manager->undoRedo(-1);
    EXPECT_TRUE(info.saved_project);
}

TEST_F(UndoHistoryTest, UndoRedoTailRefreshesTheDependentPanelsInOrder) {
    create("A");
    stroke("A");
    std::vector<std::string> calls;
    // The returned function refers to calls in the test but keeps its own copy of the name,
    // because the parameter is gone by the time a hook runs.
    auto note = [&](std::string name) { return [&calls, name] { calls.push_back(name); }; };
    MeshOpsServices::instance().meshManagerUpdateTransformInput = note("transformInput");
    manager->hooks.mirrorPlaceCurrent = note("mirror");
    manager->hooks.gizmosPositionGizmos = note("gizmos");
    SculptingServices::instance().setCurrentObject = note("sculpter");
    manager->hooks.shellUpdateInfo = note("info");
    // The hooks were put in after the creation and the stroke, so calls holds what this one undo
    // triggered. sculpter and info appear twice in it, which is why only the last five entries are
    // compared.
    manager->undoRedo(-1);
    // The selection chain runs first (sculpter, info), then the tail.
    const std::vector<std::string> tail(calls.end() - 5, calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"transformInput", "mirror", "gizmos", "sculpter", "info"}));
}

}  // namespace
}  // namespace morvane::objects_test
