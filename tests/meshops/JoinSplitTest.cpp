/*
 * Joins selected objects into one, splits an object into its connected pieces, and takes both back
 * through undo. Joining goes by the selected flag, while splitting works on the current object;
 * both put their results into the objects list, where the tests find them by name. Joined surfaces
 * are compared as sorted, rounded world positions, because a join may change the pivot and the
 * order of the vertices. Deleted records stay in the list with a flag set, so references to them
 * can still be checked after a join or an undo.
 */
#include "MeshOpsFixture.h"
#include "MeshCheck.h"

#include "core/Mirror.h"
#include "meshops/MeshPieces.h"
#include "platform/base/Quaternion.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace morvane::meshops_test {
namespace {

using Objects = ObjectsManager::Objects;

class JoinSplitTest : public MeshOpsFixture {
protected:
    void SetUp() override {
        MeshOpsFixture::SetUp();
        mirror = &Node::create("Mirror").addComponent<Mirror>();
        frame();
    }
    // Returns the record it was given, so a call can be wrapped around the creation of an object.
    Objects& ticked(Objects& record) {
        record.selected = true;
        return record;
    }
    Objects& sphereAt(Vector3 position, int level = 2) {
        Objects& record = sphere(level);
        record.node->transform().setPosition(position);
        // The record holds a position of its own beside the node's transform, so both are set to
        // the same value.
        record.position = position;
        return record;
    }
    // A deleted record keeps its name, so it has to be passed over. The first live match is
    // returned, or null if there is none.
    Objects* named(const std::string& name) const {
        for (const auto& record : objects->objects_list)
            if (!record->deleted && record->name() == name) return record.get();
        return nullptr;
    }
    int live() const {
        return int(std::ranges::count_if(objects->objects_list, [](const auto& r) { return !r->deleted; }));
    }
    // Mesh vertices are local to their node, so they go through its transform before objects with
    // different pivots are compared.
    static std::vector<Vector3> world(const Objects& record) {
        std::vector<Vector3> out;
        for (const Vector3& v : record.mesh->vertices()) out.push_back(record.node->transform().TransformPoint(v));
        return out;
    }
    static auto key(Vector3 v) {
        // Rounding to a ten-thousandth hides small errors from the transforms: 0.5 and 0.50001
        // both become 5000.
        const auto q = [](float f) { return std::lround(double(f) * 1e4); };
        return std::tuple(q(v.x), q(v.y), q(v.z));
    }
    static auto sortedKeys(const std::vector<Vector3>& points) {
        std::vector<decltype(key(Vector3{}))> keys;
        for (const Vector3& p : points) keys.push_back(key(p));
        // Sorting drops the vertex order but keeps duplicates, so a vertex that was lost or
        // doubled still shows.
        std::ranges::sort(keys);
        return keys;
    }

    Mirror* mirror = nullptr;
};

TEST_F(JoinSplitTest, AnObjectJoinedWithItsMirrorImageFacesOutwardsInEveryPart) {
    Objects& record = ticked(sphereAt({2.0f, 0.5f, 0.0f}));
    // A rotation and an uneven scale make the join carry the whole transform into the vertices,
    // not just the position.
    record.node->transform().setRotation(Quaternion::Euler(10.0f, 40.0f, 0.0f));
    record.node->transform().setLocalScale({1.0f, 0.5f, 0.8f});
    // Mirroring reverses the winding, so the join has to turn the image's triangles round or that
    // half would face inwards.
    mirror->mirrorObject(1);
    ASSERT_TRUE(record.mirror_node);
    // One ticked object is enough here because its mirror image counts as the second part.
    meshes->join_selected_objects();

    Objects* joined = named("Joined");
    ASSERT_TRUE(joined) << allToasts();
    EXPECT_TRUE(toasted("Objects joined")) << allToasts();
    EXPECT_EQ(joined->mesh->vertexCount(), 2 * record.mesh->vertexCount()) << "the object and its mirror image";
    EXPECT_EQ(joined->mesh->colors().size(), joined->mesh->vertexCount());
    EXPECT_EQ(joined->glossiness.size(), joined->mesh->vertexCount());
    // The two parts are taken apart again and measured one by one, since an inverted part could be
    // hidden in a total by the volume of the other.
    auto pieces = splitIntoPieces(joined->mesh->vertices(), joined->mesh->indices());
    ASSERT_TRUE(pieces);
    ASSERT_EQ(pieces->size(), 2u);
    for (const MeshPiece& piece : *pieces) {
        // A piece's triangles index its own vertices, so those are picked out of the joined mesh
        // first.
        const std::vector<Vector3> vertices = pickVertices(piece, joined->mesh->vertices());
        EXPECT_GT(volume({vertices, piece.triangles}), 0.0);
    }
    EXPECT_FALSE(record.deleted) << "the source stays unless the switch says otherwise";
}

TEST_F(JoinSplitTest, JoiningNeedsTwoPartsAndTheDeleteSwitchMakesItOneUndoStep) {
    Objects& a = ticked(sphereAt({-2.0f, 0.0f, 0.0f}));
    const int before = live();
    meshes->join_selected_objects();
    EXPECT_TRUE(toasted("Select at least 2 objects")) << allToasts();
    // A refused join may not leave an unfinished object in the list.
    EXPECT_EQ(live(), before);

    // The first sphere is still ticked, so with these two the join has three sources.
    Objects& b = ticked(sphereAt({2.0f, 0.0f, 0.0f}));
    Objects& c = ticked(sphereAt({0.0f, 3.0f, 0.0f}));
    meshes->join_delete_after = true;
    // Place 2 puts the new pivot at the mean of the sources' world vertices, which is worked out
    // below.
    meshes->join_pivot_place = 2;
    // The expected points are gathered before the join, so nothing it does to the sources can
    // affect them.
    std::vector<Vector3> sources = world(a);
    for (const Objects* r : {&b, &c}) std::ranges::copy(world(*r), std::back_inserter(sources));
    meshes->join_selected_objects();
    Objects* joined = named("Joined");
    ASSERT_TRUE(joined);
    EXPECT_TRUE(a.deleted && b.deleted && c.deleted);
    EXPECT_EQ(sortedKeys(world(*joined)), sortedKeys(sources)) << "the surface stays where it was";
    Vector3 mean = Vector3::zero;
    for (const Vector3& p : sources) mean = mean + p / float(sources.size());
    EXPECT_LT((joined->node->transform().position() - mean).magnitude(), 1e-4f) << "the centre pivot";

    objects->undoRedo(-1);
    EXPECT_FALSE(a.deleted || b.deleted || c.deleted) << "one undo brings the sources back";
    EXPECT_TRUE(joined->deleted) << "and takes the joined object away";
}

TEST_F(JoinSplitTest, SplitMakesClosedPiecesFirstAndCarriesMaskGlossAndMetalness) {
    // A closed sphere and an open plane in one mesh, the plane's triangles first.
    Objects& planeRecord = plane(4);
    Objects& sphereRecord = sphere(1);
    std::vector<Vector3> vertices(planeRecord.mesh->vertices().begin(), planeRecord.mesh->vertices().end());
    std::vector<std::uint32_t> triangles(planeRecord.mesh->indices().begin(), planeRecord.mesh->indices().end());
    // Taken before the sphere is appended, this is the index its vertex 0 will get, and each
    // sphere index is shifted by it.
    const auto offset = std::uint32_t(vertices.size());
    // The lift of 5 keeps the sphere clear of the plane, because the paint check below finds a
    // source vertex by position alone.
    for (const Vector3& v : sphereRecord.mesh->vertices()) vertices.push_back(v + Vector3(0.0f, 5.0f, 0.0f));
    for (std::uint32_t i : sphereRecord.mesh->indices()) triangles.push_back(i + offset);
    Objects& record = sphere(1);
    // This record's own sphere is replaced. The vertices go in first because the new triangles use
    // indices beyond the old vertex count.
    record.mesh->setVertices(vertices);
    record.mesh->setTriangles(triangles);
    std::vector<Color> colors;
    std::vector<float> gloss, metal;
    // Cycles of 5, 7 and 3 give neighbouring vertices different values, so paint shifted by one
    // vertex would show. Vertex 8 gets mask 3/4, gloss 1/6 and metalness 2/2.
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        colors.push_back({0.2f, 0.4f, 0.6f, float(i % 5) / 4.0f});
        gloss.push_back(float(i % 7) / 6.0f);
        metal.push_back(float(i % 3) / 2.0f);
    }
    record.mesh->setColors(colors);
    record.glossiness = gloss;
    record.metalness = metal;
    record.node->transform().setPosition({1.0f, 0.0f, 0.0f});
    objects->setCurrentObject(&record);
    const int before = live();

    meshes->split();
    // The plane comes first in the input, so a sphere named Split 0 shows that closure and not
    // input order decides.
    Objects* closedPiece = named("Split 0");
    Objects* openPiece = named("Split 1");
    ASSERT_TRUE(closedPiece && openPiece) << allToasts();
    EXPECT_TRUE(toasted("Split into pieces"));
    EXPECT_TRUE(closed({closedPiece->mesh->vertices(), closedPiece->mesh->indices()})) << "closed solids first";
    EXPECT_EQ(openPiece->mesh->vertexCount(), planeRecord.mesh->vertexCount());
    // The pieces take over the source's position and keep its local coordinates, which is why
    // their vertices can be looked up directly in the source array.
    EXPECT_EQ(closedPiece->node->transform().position(), Vector3(1.0f, 0.0f, 0.0f));
    // Each piece vertex carries its source vertex's paint.
    for (const Objects* piece : {closedPiece, openPiece})
        for (std::size_t i = 0; i < piece->mesh->vertexCount(); ++i) {
            const Vector3 p = piece->mesh->vertices()[i];
            // A position that is not found gives vertices.size(), which the next line rejects
            // before it is used as an index.
            const auto source = std::size_t(std::ranges::find(vertices, p) - vertices.begin());
            ASSERT_LT(source, vertices.size());
            EXPECT_EQ(piece->mesh->colors()[i], colors[source]);
            EXPECT_EQ(piece->glossiness[i], gloss[source]);
            EXPECT_EQ(piece->metalness[i], metal[source]);
        }

    // Split then join gives the vertex set back; one undo of the split removes both pieces.
    for (auto& r : objects->objects_list) r->selected = false;
    // The other ticks were cleared just before, so the join takes these two pieces and not the
    // source they came from.
    closedPiece->selected = openPiece->selected = true;
    meshes->join_selected_objects();
    ASSERT_TRUE(named("Joined"));
    EXPECT_EQ(sortedKeys(world(*named("Joined"))), sortedKeys(world(record)));
    // The first undo takes back the join and the second the split.
    objects->undoRedo(-1);
    objects->undoRedo(-1);
    EXPECT_EQ(live(), before);
    EXPECT_TRUE(closedPiece->deleted && openPiece->deleted);
}

TEST(MeshPiecesTest, RefusesTrianglesThatNameMissingVertices) {
    const std::vector<Vector3> positions{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    // Three positions allow indices 0 to 2, so 7 has to be refused before it is used to read a
    // vertex.
    const std::vector<std::uint32_t> triangles{0, 1, 7};
    EXPECT_FALSE(splitIntoPieces(positions, triangles));
}

}  // namespace
}  // namespace morvane::meshops_test
