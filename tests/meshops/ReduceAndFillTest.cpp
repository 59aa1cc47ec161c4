/*
 * Drives the decimate and hole-fill commands through the same text fields and switches the menu
 * uses, then inspects the current object's mesh. A command either refuses at once with a toast or
 * starts a background job, so tests check busy() first and call finishJobs() before they read the
 * result. Meshes with known counts, such as an octahedron, a small grid or a punched sphere, make
 * the expected numbers exact. Undo steps are counted to show that a success adds one and a fill
 * that finds nothing adds none.
 */
#include "MeshCheck.h"
#include "MeshOpsFixture.h"

#include "platform/gfx/MeshRenderer.h"

#include <cmath>
#include <set>

namespace morvane::meshops_test {
namespace {

class ReduceAndFillTest : public MeshOpsFixture {
protected:
    void SetUp() override {
        MeshOpsFixture::SetUp();
        // The two signals carry the text the menu would display; the last one sent is kept for the
        // checks.
        meshes->onDecimateTarget.add([this](const std::string& text) { readOut = text; });
        meshes->onDecimateCountText.add([this](const std::string& text) { countField = text; });
    }

    /// An object of the given mesh, current.
    ObjectsManager::Objects& fromMesh(std::vector<Vector3> vertices, std::vector<std::uint32_t> triangles) {
        auto mesh = std::make_shared<Mesh>("custom");
        mesh->setVertices(vertices);
        mesh->setTriangles(triangles);
        // Normals are computed before the mesh is handed over, since the raw arrays bring none.
        mesh->recalculateNormals();
        Node& node = Node::create("custom");
        // The material is a copy of the sculpting material, so the object does not share it with
        // others.
        node.addComponent<MeshRenderer>(mesh, std::make_shared<Material>(*objects->sculptMat));
        return add(node);
    }
    ObjectsManager::Objects& octahedron() {
        return fromMesh({{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}},
                        {0, 2, 4, 4, 2, 1, 1, 2, 5, 5, 2, 0, 4, 3, 0, 1, 3, 4, 5, 3, 1, 0, 3, 5});
    }
    /// The sphere with the triangles around `centre` removed, out to `rings` rings of vertices.
    void punch(ObjectsManager::Objects& record, std::uint32_t centre, int rings) {
        const auto tris = record.mesh->indices();
        std::set<std::uint32_t> inside{centre};
        for (int ring = 0; ring < rings; ++ring) {
            std::set<std::uint32_t> grown = inside;
            for (std::size_t t = 0; t < tris.size(); t += 3)
                if (inside.count(tris[t]) || inside.count(tris[t + 1]) || inside.count(tris[t + 2]))
                    grown.insert({tris[t], tris[t + 1], tris[t + 2]});
            inside = grown;
        }
        // Drop the triangles with a corner strictly inside the last ring.
        std::vector<std::uint32_t> kept;
        // The vertices that lose all their triangles. With one ring that is the centre alone; with
        // two it is the centre and its direct neighbours.
        std::set<std::uint32_t> core{centre};
        for (int ring = 0; ring + 1 < rings; ++ring) {
            // Growing into a copy keeps a pass to one ring. If core itself grew, a vertex added
            // early in the loop would pull in its own neighbours in the same pass.
            std::set<std::uint32_t> grown = core;
            for (std::size_t t = 0; t < tris.size(); t += 3)
                if (core.count(tris[t]) || core.count(tris[t + 1]) || core.count(tris[t + 2]))
                    grown.insert({tris[t], tris[t + 1], tris[t + 2]});
            core = grown;
        }
        for (std::size_t t = 0; t < tris.size(); t += 3)
            if (!core.count(tris[t]) && !core.count(tris[t + 1]) && !core.count(tris[t + 2]))
                kept.insert(kept.end(), {tris[t], tris[t + 1], tris[t + 2]});
        // Only the triangles change. The core vertices stay in the mesh, unused, so vertex numbers
        // remain valid for a second punch.
        record.mesh->setTriangles(kept);
        record.mesh->recalculateNormals();
        // The neighbour lists still describe the removed triangles until they are rebuilt.
        record.update_vertices_neighbors();
        record.newMeshData(0, false, "", false);
    }

    std::string readOut;
    std::string countField;
};

TEST_F(ReduceAndFillTest, APercentageShowsInTheReadOutAndIsReached) {
    ObjectsManager::Objects& record = plane(25);  // 625 vertices
    // Half of 625 is 312.5, and the read-out drops the fraction.
    meshes->slider_decimate_percentage = 50.0f;
    meshes->update_decimate_values();
    EXPECT_EQ(readOut, "312");
    // Adding the sphere makes it current, and the read-out changes to half of 2562 without another
    // call.
    ObjectsManager::Objects& big = sphere(4);  // 2562 vertices
    EXPECT_EQ(readOut, "1281") << "the read-out follows the current object";
    const int stepsBefore = undoSteps();
    meshes->decimate();
    finishJobs();
    EXPECT_EQ(big.mesh->vertexCount(), 1281u);
    EXPECT_TRUE(closed({big.mesh->vertices(), big.mesh->indices()}));
    EXPECT_TRUE(toasted("Reduced to 1281 vertices")) << allToasts();
    EXPECT_EQ(undoSteps(), stepsBefore + 1);
    // Gloss is stored per vertex beside the mesh and has to shrink with it.
    EXPECT_EQ(big.glossiness.size(), 1281u);
    objects->undoRedo(-1);
    EXPECT_EQ(big.mesh->vertexCount(), 2562u);
    // The plane was not current, so neither the decimation nor its undo may touch it.
    EXPECT_EQ(record.mesh->vertexCount(), 625u);
}

// The Mesh menu's decimation on a subdivided sphere: a clean, closed surface that stays on the
// input and shades smoothly.
TEST_F(ReduceAndFillTest, DecimatingASubdividedSphereGivesAClosedUnfoldedSmoothSurface) {
    ObjectsManager::Objects& record = subdividedSphere(5);
    // Copies of the input, needed for the distance check after the job has replaced the mesh.
    const std::vector<Vector3> input(record.mesh->vertices().begin(), record.mesh->vertices().end());
    const std::vector<std::uint32_t> inputTriangles(record.mesh->indices().begin(), record.mesh->indices().end());
    ASSERT_EQ(input.size(), 40962u);
    meshes->decimate_by_percentage = true;
    meshes->slider_decimate_percentage = 50.0f;
    meshes->decimate();
    finishJobs();
    ASSERT_TRUE(toasted("Reduced to 20481 vertices")) << allToasts();

    const Mesh& mesh = *record.mesh;
    const auto vertices = mesh.vertices();
    const auto triangles = mesh.indices();
    EXPECT_TRUE(closed({vertices, triangles}));
    ASSERT_EQ(mesh.normals().size(), vertices.size());
    float worstNormal = 1.0f;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vector3 p = vertices[i], n = mesh.normals()[i];
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << "vertex " << i;
        ASSERT_TRUE(std::isfinite(n.x) && std::isfinite(n.y) && std::isfinite(n.z)) << "normal " << i;
        // The sphere is centred on the origin, so the direction from there to a vertex is the
        // ideal normal. The smallest dot product belongs to the worst angle; 10 degrees
        // corresponds to about 0.985.
        worstNormal = std::min(worstNormal, Vector3::Dot(n.normalized(), p.normalized()));
    }
    // Shading follows the sphere: every vertex normal within 10 degrees of the radius.
    EXPECT_GT(worstNormal, std::cos(10.0f * 3.14159265f / 180.0f));
    int folded = 0;
    for (std::size_t t = 0; t < triangles.size(); t += 3) {
        const Vector3 a = vertices[triangles[t]], b = vertices[triangles[t + 1]], c = vertices[triangles[t + 2]];
        // a + b + c points from the centre towards the triangle. A triangle facing inwards gives a
        // negative product and one without area gives 0, and both count as folded.
        folded += Vector3::Dot(Vector3::Cross(b - a, c - a), a + b + c) <= 0.0f;
    }
    EXPECT_EQ(folded, 0);
    // No dents: the surface stays within a few input edges (about 0.025) of the input.
    EXPECT_LT(hausdorff({vertices, triangles}, {input, inputTriangles}), 0.01);
}

TEST_F(ReduceAndFillTest, TypedTargetsMustLieBetweenFourAndTheVertexCount) {
    struct Case {
        const char* count;
        bool reduces;
    };
    // The octahedron has 6 vertices, and a target must be above 4 and below that, which leaves 5
    // alone. Words and an empty field are refused like numbers out of range.
    const Case cases[] = {{"5", true}, {"4", false}, {"6", false}, {"7", false}, {"three", false}, {"", false}};
    meshes->decimate_by_percentage = false;
    meshes->set_decimate_type();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        ObjectsManager::Objects& record = octahedron();
        meshes->edittext_decimate_vertex_count = c.count;
        meshes->decimate();
        // A refusal happens before any job starts, so busy() already tells the two outcomes apart
        // here.
        EXPECT_EQ(meshes->busy(), c.reduces);
        if (!c.reduces) {
            EXPECT_TRUE(toasted("Cancelled")) << allToasts();
        }
        finishJobs();
        EXPECT_EQ(record.mesh->vertexCount(), c.reduces ? 5u : 6u);
    }
}

TEST_F(ReduceAndFillTest, HalfPutsHalfTheVertexCountIntoTheField) {
    bool slider = true;
    meshes->onDecimateType.add([&](bool percentage) { slider = percentage; });
    meshes->decimate_by_percentage = false;
    meshes->set_decimate_type();
    EXPECT_FALSE(slider);
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> triangles;
    // 7 columns and 143 rows make 1001 vertices. The odd count shows that half is rounded down:
    // 500, not 501.
    for (std::uint32_t i = 0; i < 1001; ++i) vertices.emplace_back(float(i % 7), 0.0f, float(i / 7));
    for (std::uint32_t z = 0; z + 1 < 143; ++z)
        for (std::uint32_t x = 0; x + 1 < 7; ++x) {
            // The grid is numbered row by row, so v + 1 is the next column and v + 7 the next row.
            const std::uint32_t v = z * 7 + x;
            triangles.insert(triangles.end(), {v, v + 7, v + 1, v + 1, v + 7, v + 8});
        }
    fromMesh(vertices, triangles);
    meshes->set_vert_count();
    // The command writes the field's own value and also sends it to both displays.
    EXPECT_EQ(meshes->edittext_decimate_vertex_count, "500");
    EXPECT_EQ(countField, "500");
    EXPECT_EQ(readOut, "500");
}

TEST_F(ReduceAndFillTest, EachFillClosesTheLargestHoleThenNoneIsLeft) {
    ObjectsManager::Objects& record = sphere(3);
    // Vertex 0 has five neighbours, and removing its triangles leaves a rim of 5 edges. Two rings
    // around vertex 300, which has six, leave a rim of 12.
    punch(record, 0, 1);   // one ring: a small hole
    punch(record, 300, 2);  // two rings: a bigger one
    ASSERT_FALSE(closed({record.mesh->vertices(), record.mesh->indices()}));
    meshes->edittext_hole_fill_edge_length = "0.1";

    const int stepsBefore = undoSteps();
    meshes->hole_fill();
    finishJobs();
    // The 12-edge hole goes first although it was punched second: size decides, not order.
    EXPECT_TRUE(toasted("Filled a hole of 12 edges")) << allToasts();
    meshes->hole_fill();
    finishJobs();
    EXPECT_TRUE(toasted("Filled a hole of 5 edges")) << allToasts();
    EXPECT_TRUE(closed({record.mesh->vertices(), record.mesh->indices()}));
    EXPECT_EQ(undoSteps(), stepsBefore + 2);

    const std::size_t vertices = record.mesh->vertexCount();
    meshes->hole_fill();
    finishJobs();
    EXPECT_TRUE(toasted("No holes were filled")) << allToasts();
    // With no hole left the command reports so and leaves both the mesh and the undo history
    // alone.
    EXPECT_EQ(record.mesh->vertexCount(), vertices);
    EXPECT_EQ(undoSteps(), stepsBefore + 2);
}

TEST_F(ReduceAndFillTest, HoleFillNeedsAnEdgeLengthAboveZero) {
    ObjectsManager::Objects& record = plane(4);
    // Zero, a negative number and a text that is no number are all refused with the same toast,
    // before a job starts.
    for (const char* length : {"0", "-0.5", "none"}) {
        meshes->edittext_hole_fill_edge_length = length;
        meshes->hole_fill();
        EXPECT_FALSE(meshes->busy()) << length;
        EXPECT_TRUE(toasted("edge length must be above 0")) << length;
    }
    EXPECT_EQ(record.mesh->vertexCount(), 16u);
}

}  // namespace
}  // namespace morvane::meshops_test
