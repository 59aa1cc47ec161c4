/*
 * Exercises the record that the object manager keeps per mesh: paint arrays, material, id,
 * neighbour table, border locks and metaball cache. Most tests get a record from makeRecord, which
 * calls Objects::create without paint, and then look at both the record's own arrays and what
 * reached the mesh and material. Gloss and metalness are paired per vertex as a Vector2, gloss in
 * x and metalness in y, in gloss_metal and in the mesh's second uv set. The fixture seeds the
 * shared random generator before each test, and the id test seeds it again to replay its draws.
 */
#include "ObjectsTestSupport.h"

#include "core/BoundedImplicit.h"

#include <set>

namespace morvane::objects_test {
namespace {

using Objects = ObjectsManager::Objects;
using Type = ObjectsManager::Object_type;

class ObjectsTest : public ObjectsFixture {};

TEST_F(ObjectsTest, DefaultPaintPerKind) {
    const struct {
        Type type;
        float gloss;
    } cases[] = {{Type::topology, 0.5f}, {Type::light, 0.5f},      {Type::vdm_plane, 0.0f},
                 {Type::shadow_box, 0.5f}, {Type::metaball, 0.5f}, {Type::array, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        auto record = makeRecord("A", gridMesh(3, 3), c.type);
        ASSERT_TRUE(record);
        // A 3 x 3 grid has nine vertices, so each paint array must come out with exactly nine
        // entries. Only vdm_plane starts at gloss 0; the other kinds in the table start at 0.5.
        EXPECT_EQ(record->glossiness, std::vector<float>(9, c.gloss));
        EXPECT_EQ(record->metalness, std::vector<float>(9, 0.0f));
        EXPECT_EQ(std::vector<Color>(record->mesh->colors().begin(), record->mesh->colors().end()),
                  std::vector<Color>(9, Color::white));
        ASSERT_EQ(record->mesh->uv2().size(), 9u);
        EXPECT_EQ(record->mesh->uv2()[4], Vector2(c.gloss, 0.0f));
        EXPECT_TRUE(record->material->isKeywordEnabled("texcoord2"));
        EXPECT_TRUE(record->mesh->isDynamic());
        // A new record carries no real id yet: -1 is below any generated id, and idColor turns it
        // into white.
        EXPECT_EQ(record->id, -1);
        EXPECT_EQ(record->mirrorAxes, -1);
        EXPECT_EQ(record->dataTrackIndex, -1);
        EXPECT_EQ(record->cols[5], Color(1, 0.92156863f, 0.015686275f, 1));
    }
}

TEST_F(ObjectsTest, ResetGlossMetalGivesHalfGlossAlsoOnDisplacementPlanes) {
    auto record = makeRecord("plane", gridMesh(3, 3), Type::vdm_plane);
    // Creation gave this plane gloss 0, so the 0.5 checked below can only come from the reset,
    // which does not restore the default of the kind.
    record->reset_gloss_metal();
    EXPECT_EQ(record->glossiness, std::vector<float>(9, 0.5f));
    EXPECT_EQ(record->gloss_metal[0], Vector2(0.5f, 0.0f));
}

// Each case spoils one input and expects a null record plus an error text that contains the
// reason. An optional holding an empty vector counts as given paint and is refused for its 0
// entries, while nullopt asks for the default paint.
TEST_F(ObjectsTest, RefusesArraysThatDoNotFitTheMesh) {
    auto mesh = gridMesh(3, 3);
    auto stale = gridMesh(3, 3);
    stale->setVertices(std::vector<Vector3>(4));  // the triangles still name vertices 0..8
    struct Case {
        const char* name;
        std::shared_ptr<Mesh> mesh;
        std::optional<std::vector<Color>> colors;
        std::optional<std::vector<float>> gloss;
        std::optional<std::vector<float>> metal;
        const char* reason;
    };
    const Case cases[] = {
        {"short colours", mesh, std::vector<Color>(8), std::nullopt, std::nullopt, "colour array has 8 entries"},
        {"long gloss", mesh, std::nullopt, std::vector<float>(10), std::nullopt, "gloss array has 10 entries"},
        {"empty metalness", mesh, std::nullopt, std::nullopt, std::vector<float>(), "metalness array has 0 entries"},
        {"stale triangles", stale, std::nullopt, std::nullopt, std::nullopt, "names no vertex"},
        {"no mesh", nullptr, std::nullopt, std::nullopt, std::nullopt, "no mesh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node& node = Node::create("A");
        std::string error;
        auto record = Objects::create(&node, c.mesh, std::make_shared<Material>(nullptr), false, Vector3::one,
                                      Vector3::zero, Vector3::zero, c.colors, c.gloss, c.metal, Type::topology, &error);
        EXPECT_FALSE(record);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    // A null material and a null node are refused as well, here without an error string to write
    // to.
    Node& node = Node::create("B");
    EXPECT_FALSE(Objects::create(&node, mesh, nullptr, false, Vector3::one, Vector3::zero, Vector3::zero, std::nullopt,
                                 std::nullopt, std::nullopt, Type::topology));
    EXPECT_FALSE(Objects::create(nullptr, mesh, std::make_shared<Material>(nullptr), false, Vector3::one, Vector3::zero,
                                 Vector3::zero, std::nullopt, std::nullopt, std::nullopt, Type::topology));
}

TEST_F(ObjectsTest, GivenPaintIsUsedAsGiven) {
    Node& node = Node::create("A");
    auto mesh = gridMesh(2, 2);
    const std::vector<Color> colors{Color::red, Color::green, Color::blue, Color::clear};
    auto record = Objects::create(&node, mesh, std::make_shared<Material>(nullptr), false, Vector3::one, Vector3::zero,
                                  Vector3::zero, colors, std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f},
                                  std::vector<float>{1, 0, 1, 0}, Type::topology);
    ASSERT_TRUE(record);
    EXPECT_EQ(std::vector<Color>(mesh->colors().begin(), mesh->colors().end()), colors);
    // Vertex 2 takes the third entry of both arrays: gloss 0.3 and metalness 1 become (0.3, 1).
    EXPECT_EQ(record->gloss_metal[2], Vector2(0.3f, 1.0f));
}

TEST_F(ObjectsTest, IdColourFromDigitPairs) {
    // The first three digit pairs give red, green and blue, and the expected values follow 40 + 2
    // * pair: 12 gives 64, 34 gives 108 and 56 gives 152.
    EXPECT_TRUE(Color::ApproxEqual(Objects::idColor(1234567), {64 / 255.0f, 108 / 255.0f, 152 / 255.0f, 1}));
    EXPECT_EQ(Objects::idColor(1234569), Objects::idColor(1234567));  // the seventh digit is not used
    // Ids without seven digits have no usable pairs and fall back to white.
    EXPECT_EQ(Objects::idColor(-1), Color::white);
    EXPECT_EQ(Objects::idColor(12345), Color::white);
    auto record = makeRecord("A", gridMesh(2, 2));
    // Setting the id also writes the number and its colour to the material. The pairs of 9999999
    // are all 99, so each channel is 40 + 2 * 99 = 238.
    record->set_id(9999999);
    EXPECT_EQ(record->material->getInt("object_id"), 9999999);
    EXPECT_TRUE(Color::ApproxEqual(record->material->getColor("id_color"), {238 / 255.0f, 238 / 255.0f, 238 / 255.0f, 1}));
}

TEST_F(ObjectsTest, GeneratedIdsHaveSevenNonZeroDigitsAndAreUnique) {
    for (int i = 0; i < 200; ++i) {
        const std::string digits = std::to_string(Objects::get_new_id(7));
        ASSERT_EQ(digits.size(), 7u);
        EXPECT_EQ(digits.find('0'), std::string::npos) << digits;
    }
    // Replay the draws so that the first candidate is taken: the next one must be used.
    Random::shared().seed(99);
    const int taken = Objects::get_new_id(7);
    ObjectsManager::ObjectList list;
    list.push_back(makeRecord("A", gridMesh(2, 2)));
    list.back()->set_id(taken);
    auto record = makeRecord("B", gridMesh(2, 2));
    // Seeding again right before generate_id makes its first draw equal to the id already in the
    // list, so the result can differ only if the list is searched and another id drawn. A draw
    // between these two lines would shift the sequence and the collision would not happen.
    Random::shared().seed(99);
    record->generate_id(list);
    EXPECT_NE(record->id, taken);
    EXPECT_EQ(std::to_string(record->id).size(), 7u);
}

TEST_F(ObjectsTest, NeighbourTableKeepsTheFirstSixTriangles) {
    // A fan of seven triangles around vertex 0.
    auto mesh = std::make_shared<Mesh>();
    // Vertex 0 is the hub and 1 to 8 form the rim. Triangle i is (0, i, i + 1), so the hub belongs
    // to seven triangles, the rim's two end vertices to one and the other rim vertices to two.
    std::vector<Vector3> vertices(9);
    std::vector<std::uint32_t> triangles;
    for (std::uint32_t i = 1; i <= 7; ++i) triangles.insert(triangles.end(), {0, i, i + 1});
    mesh->setVertices(vertices);
    ASSERT_TRUE(mesh->setTriangles(triangles));
    auto record = makeRecord("fan", mesh);
    const auto& table = record->vertices_neighbors;
    EXPECT_EQ(table.count[0], 6);
    // The table holds the position of a triangle's first index in the triangle list, not the
    // triangle's number, so entries go up in threes. The hub's seventh triangle, at 18, finds no
    // slot and is left out.
    EXPECT_EQ(table.indexs[0], (std::array<int, 6>{0, 3, 6, 9, 12, 15}));
    EXPECT_EQ(table.count[1], 1);
    // Slots without a triangle hold -1, so a reader must stop at count.
    EXPECT_EQ(table.indexs[1], (std::array<int, 6>{0, -1, -1, -1, -1, -1}));
    EXPECT_EQ(table.count[2], 2);
    // The limit of six applies per vertex: the triangle at 18 that the hub dropped is still listed
    // for vertex 8.
    EXPECT_EQ(table.indexs[8][0], 18);
}

TEST_F(ObjectsTest, NeighbourTableRefusesTrianglesPastTheVertices) {
    auto record = makeRecord("A", gridMesh(3, 3));
    // The triangles keep naming vertices up to 8 while only four remain. The update then fails and
    // leaves a table sized for the four vertices with zero counts, not a partly filled one.
    record->mesh->setVertices(std::vector<Vector3>(4));
    EXPECT_FALSE(record->update_vertices_neighbors());
    EXPECT_EQ(record->vertices_neighbors.count, std::vector<int>(4, 0));
}

TEST_F(ObjectsTest, DisplacementPlaneLocksItsBorder) {
    auto record = makeRecord("plane", gridMesh(5, 5), Type::vdm_plane);
    ASSERT_EQ(record->locked_verts.size(), 25u);
    for (int z = 0; z < 5; ++z)
        for (int x = 0; x < 5; ++x) {
            // Vertices are numbered row by row as z * 5 + x. The outer ring of 16 is locked and
            // the inner 3 x 3 stays free.
            const bool border = x == 0 || z == 0 || x == 4 || z == 4;
            EXPECT_EQ(record->locked_verts[std::size_t(z * 5 + x)], border) << x << "," << z;
        }
    // Other kinds get an empty list, not one full of false, so the size has to be checked before
    // indexing.
    EXPECT_TRUE(makeRecord("mesh", gridMesh(5, 5))->locked_verts.empty());
}

TEST_F(ObjectsTest, GlossMetalArraysOfTheWrongLengthAreRefused) {
    auto record = makeRecord("A", gridMesh(3, 3));
    // Two gloss values cannot be paired with nine vertices. The update refuses and leaves the nine
    // old pairs in place.
    record->glossiness.resize(2);
    EXPECT_FALSE(record->update_gloss_metal());
    EXPECT_EQ(record->gloss_metal.size(), 9u);
    EXPECT_FALSE(record->gloss_metal_from_uv(std::vector<Vector2>(8)));
    EXPECT_EQ(record->mesh->uv2().size(), 9u);
    // glossiness still has only two entries here, so a full set of pairs must also bring both
    // separate arrays back to nine.
    std::vector<Vector2> uv2(9, Vector2(0.25f, 0.75f));
    EXPECT_TRUE(record->gloss_metal_from_uv(uv2));
    EXPECT_EQ(record->glossiness, std::vector<float>(9, 0.25f));
    EXPECT_EQ(record->metalness, std::vector<float>(9, 0.75f));
    EXPECT_EQ(record->mesh->uv2()[8], Vector2(0.25f, 0.75f));
}

TEST_F(ObjectsTest, MaterialKinds) {
    auto shader = testShader;
    manager->shader_matcap = shader("matcap");
    manager->shader_standard = shader("standard");
    manager->shader_matcap_id_color = shader("idcolor");
    auto glass = std::make_shared<Material>(nullptr);
    // The float marks the template material, so finding it later on the record's material shows
    // that the glass material was the source.
    glass->setFloat("_Glass", 1.0f);
    manager->material_glass = glass;

    auto record = makeRecord("A", gridMesh(2, 2));
    record->set_id(1234567);
    record->set_material(Objects::MaterialType::standard);
    EXPECT_EQ(record->material->shader(), manager->shader_standard);
    record->set_material(Objects::MaterialType::glass);
    EXPECT_EQ(record->materialType, Objects::MaterialType::glass);
    EXPECT_EQ(record->material->getFloat("_Glass"), 1.0f);
    EXPECT_EQ(record->material->getInt("object_id"), 1234567);  // kept through the glass copy
    EXPECT_TRUE(record->material->isKeywordEnabled("texcoord2"));

    // With self_material set, a change of kind without a shader is ignored and the record stays
    // glass. Passing a shader explicitly gets the change through.
    record->self_material = true;
    record->set_material(Objects::MaterialType::id_color);
    EXPECT_EQ(record->materialType, Objects::MaterialType::glass);
    record->set_material(Objects::MaterialType::id_color, manager->shader_matcap_id_color);
    EXPECT_EQ(record->materialType, Objects::MaterialType::id_color);
    EXPECT_EQ(record->material->shader(), manager->shader_matcap_id_color);
}

TEST_F(ObjectsTest, DisposeDestroysTheNodes) {
    auto record = makeRecord("A", gridMesh(2, 2));
    Node& mirror = Node::create("mirror");
    record->mirror_node = &mirror;
    // The handles are taken before dispose because a handle turns false once its node is
    // destroyed, whereas the mirror reference could not be tested afterwards.
    NodeHandle node = record->node, mirrorHandle = record->mirror_node;
    record->dispose();
    EXPECT_FALSE(node);
    EXPECT_FALSE(mirrorHandle);
    EXPECT_FALSE(record->material);
    EXPECT_TRUE(record->glossiness.empty());
    EXPECT_TRUE(record->vertices_neighbors.count.empty());
}

// A sphere of radius 1 around the given point, just enough for the cache to hold. It counts
// nothing itself; the builder lambda in the test below does.
class CountingImplicit : public BoundedImplicit {
public:
    explicit CountingImplicit(Vector3 first) : first_(first) {}
    float Value(Vector3 point) const override { return Vector3::Distance(point, first_) - 1.0f; }
    Bounds bounds() const override { return Bounds(first_, Vector3::one); }

private:
    Vector3 first_;
};

TEST_F(ObjectsTest, MetaballCacheRebuildsOnlyWhenMovedOrForced) {
    int builds = 0;
    float cellSize = 0;
    // The builder is a static hook and this lambda refers to local variables, so it has to be
    // cleared before the test returns, which the null assignment near the end does.
    Objects::Metaball_params::meshToImplicitF = [&](const WorldMesh& mesh, float cell, float maxOffset) {
        ++builds;
        cellSize = cell;
        EXPECT_EQ(maxOffset, 0.0f);
        return std::make_shared<CountingImplicit>(mesh.vertices.front());
    };
    auto record = makeRecord("ball", gridMesh(2, 2), Type::metaball);
    Transform& transform = record->node->transform();
    transform.setPosition({5, 0, 0});
    auto& params = record->metaball_params;

    // The first call builds because nothing is cached, but it does not store the transform. The
    // second compares position (5, 0, 0) with the stored zero, builds again and stores it; the
    // third finds no difference and reuses the result.
    EXPECT_TRUE(params.generate_implicit(*record->mesh, transform, 0.25f, false));
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(cellSize, 0.25f);
    EXPECT_EQ(params.Dmesh->vertices.front(), Vector3(5, 0, 0));  // taken to world space
    EXPECT_EQ(params.last_pos, Vector3::zero);                    // the first build does not compare
    EXPECT_TRUE(params.generate_implicit(*record->mesh, transform, 0.25f, false));
    EXPECT_EQ(builds, 2);  // the stored transform was still zero
    EXPECT_TRUE(params.generate_implicit(*record->mesh, transform, 0.25f, false));
    EXPECT_EQ(builds, 2);
    EXPECT_TRUE(params.generate_implicit(*record->mesh, transform, 0.25f, true));
    EXPECT_EQ(builds, 3);
    // A change of scale alone counts as a move and causes a rebuild.
    transform.setLocalScale({2, 2, 2});
    EXPECT_TRUE(params.generate_implicit(*record->mesh, transform, 0.25f, false));
    EXPECT_EQ(builds, 4);

    // Forcing does not get past the checks: a cell size of 0, or no builder, returns false without
    // building, so the count stays at 4.
    EXPECT_FALSE(params.generate_implicit(*record->mesh, transform, 0.0f, true));
    Objects::Metaball_params::meshToImplicitF = nullptr;
    EXPECT_FALSE(params.generate_implicit(*record->mesh, transform, 0.25f, true));
    EXPECT_EQ(builds, 4);
}

}  // namespace
}  // namespace morvane::objects_test
