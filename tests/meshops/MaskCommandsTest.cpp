/*
 * Checks masks, which live in the alpha of the vertex colours: 1 is free, 0 is fully masked, and
 * values between weigh partly. The first tests call the MaskOps functions on plain arrays, where
 * exact results can be worked out by hand. The later ones run the MeshManager commands on a scene
 * object and read the mesh back, together with the undo history, brush reloads, redraws and
 * toasts. Most of those use a grid with one masked vertex in the middle, so the reach of each
 * command can be counted.
 */
#include "MeshOpsFixture.h"

#include "meshops/MaskOps.h"

#include <algorithm>
#include <functional>

namespace morvane::meshops_test {
namespace {

using MaskCommandsTest = MeshOpsFixture;

// Builds one grey vertex per alpha. The 0.5 in r, g and b differs from both black and white, so a
// function that touches the colour by mistake shows up.
std::vector<Color> withAlphas(std::initializer_list<float> alphas) {
    std::vector<Color> out;
    for (float a : alphas) out.push_back({0.5f, 0.5f, 0.5f, a});
    return out;
}

TEST(MaskOpsTest, SharpenFlipAndClearChangeOnlyAlpha) {
    struct Case {
        float before;
        float sharpened;
    };
    // Sharpening moves alpha by 0.2 away from the middle and clamps to 0..1. 0.51 rises to 0.71,
    // while 0.5 itself counts as masked and falls to 0.3. 0.9 would become 1.1 and stops at 1, and
    // 0.1 would become -0.1 and stops at 0.
    const Case cases[] = {{0.5f, 0.3f}, {0.51f, 0.71f}, {0.9f, 1.0f}, {0.1f, 0.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}};
    for (const Case& c : cases) {
        std::vector<Color> colors = withAlphas({c.before});
        MaskOps::sharpen(colors);
        EXPECT_NEAR(colors[0].a, c.sharpened, 1e-6f) << c.before;
        EXPECT_EQ(colors[0].r, 0.5f);
    }
    std::vector<Color> colors = withAlphas({1.0f, 0.25f, 0.0f, 0.7f});
    const std::vector<Color> original = colors;
    MaskOps::flip(colors);
    EXPECT_EQ(colors[0].a, 0.0f);
    // Flipping twice must give back the same floats, 0.7 included, so the comparison is exact and
    // needs no tolerance.
    MaskOps::flip(colors);
    for (std::size_t i = 0; i < colors.size(); ++i) EXPECT_EQ(colors[i].a, original[i].a);
    MaskOps::clear(colors);
    for (const Color& c : colors) EXPECT_EQ(c, Color(0.5f, 0.5f, 0.5f, 1.0f));
}

TEST(MaskOpsTest, FillMovesColourByTheUnmaskedAmountAndKeepsTheMask) {
    // Four weights on black vertices: half masked, fully masked, free, and an alpha below the
    // valid range.
    std::vector<Color> colors{{0, 0, 0, 0.5f}, {0, 0, 0, 0.0f}, {0, 0, 0, 1.0f}, {0, 0, 0, -1.0f}};
    std::vector<float> gloss(4, 0.0f), metal(4, 0.0f);
    MaskOps::Fill fill;
    fill.paint = {1.0f, 0.5f, 0.0f, 1.0f};
    fill.gloss = true;
    fill.glossValue = 1.0f;
    MaskOps::fill(colors, gloss, metal, fill);
    // Alpha is the blend weight: at 0.5 the way from black to (1, 0.5, 0) is half covered, giving
    // (0.5, 0.25, 0). The alpha of the paint colour is not written, or the mask would be lost.
    EXPECT_EQ(colors[0], Color(0.5f, 0.25f, 0.0f, 0.5f));
    EXPECT_EQ(colors[1], Color(0, 0, 0, 0.0f));
    EXPECT_EQ(colors[2], Color(1.0f, 0.5f, 0.0f, 1.0f));
    EXPECT_EQ(colors[3], Color(0, 0, 0, -1.0f));  // below 0 weighs 0
    EXPECT_EQ(gloss, (std::vector<float>{0.5f, 0.0f, 1.0f, 0.0f}));
    // Only the gloss was switched on in the fill, so the metalness array must stay untouched.
    EXPECT_EQ(metal, std::vector<float>(4, 0.0f));
    // Clearing the colour returns r, g and b to white and leaves the mask alone, hence the alpha
    // of 0.5.
    MaskOps::clearColor(colors);
    EXPECT_EQ(colors[0], Color(1.0f, 1.0f, 1.0f, 0.5f));
}

TEST(MaskOpsTest, DeleteMaskedKeepsFreeTrianglesAndRenumbersInFirstUse) {
    // Vertex 0 is used by no triangle; triangle (3, 1, 2) comes first.
    const std::vector<Vector3> vertices{{9, 9, 9}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}};
    const std::vector<std::uint32_t> triangles{3, 1, 2, 2, 1, 4};
    const std::vector<float> gloss{0.0f, 0.1f, 0.2f, 0.3f, 0.4f};
    std::vector<Color> colors = withAlphas({1, 1, 1, 1, 1});
    MaskOps::Kept kept = MaskOps::deleteMasked(vertices, colors, gloss, {}, triangles);
    // New numbers are given in the order the triangles first mention a vertex: 3 becomes 0, 1
    // stays 1, 2 stays 2 and 4 becomes 3. So (3, 1, 2) turns into (0, 1, 2) and (2, 1, 4) into (2,
    // 1, 3). The unused vertex (9, 9, 9) is dropped.
    EXPECT_EQ(kept.triangles, (std::vector<std::uint32_t>{0, 1, 2, 2, 1, 3}));
    EXPECT_EQ(kept.vertices, (std::vector<Vector3>{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {1, 1, 1}}));
    // The per-vertex arrays must follow the same renumbering as the positions, or gloss would land
    // on the wrong vertices.
    EXPECT_EQ(kept.gloss, (std::vector<float>{0.3f, 0.1f, 0.2f, 0.4f}));
    // The metalness was passed in empty; the result is still filled with zeros to one value per
    // kept vertex.
    EXPECT_EQ(kept.metal, std::vector<float>(4, 0.0f));
    // A corner only partly masked takes its triangle with it.
    colors[4].a = 0.99f;
    kept = MaskOps::deleteMasked(vertices, colors, gloss, {}, triangles);
    EXPECT_EQ(kept.triangles, (std::vector<std::uint32_t>{0, 1, 2}));
}

// A square grid object with a single masked vertex in the middle.
class MaskGridTest : public MaskCommandsTest {
protected:
    static constexpr int kSide = 9;
    // Row 4, column 4 of the 9 x 9 grid, which is index 40 of 81. It is an inner vertex, so its
    // triangles surround it completely.
    static constexpr std::size_t kCentre = 4 * kSide + 4;
    void SetUp() override {
        MaskCommandsTest::SetUp();
        plane(kSide);
        std::vector<Color> mask = colors();
        mask[kCentre].a = 0.0f;
        setColors(mask);
    }
    /// The centre and every vertex sharing a triangle with it.
    std::vector<std::size_t> oneRing() const {
        // Read from the index buffer instead of computed from rows and columns, so the expected
        // set holds for whichever way the grid is numbered and its squares are cut. Sorting and
        // removing duplicates gives the ascending order in which masked() lists its vertices, so
        // the two can be compared directly.
        std::vector<std::size_t> ring;
        const auto tris = current().mesh->indices();
        for (std::size_t t = 0; t < tris.size(); t += 3)
            if (tris[t] == kCentre || tris[t + 1] == kCentre || tris[t + 2] == kCentre)
                ring.insert(ring.end(), {tris[t], tris[t + 1], tris[t + 2]});
        std::sort(ring.begin(), ring.end());
        ring.erase(std::unique(ring.begin(), ring.end()), ring.end());
        return ring;
    }
    std::vector<std::size_t> masked() const {
        std::vector<std::size_t> out;
        const std::vector<Color> c = colors();
        // Any alpha below 1 counts as masked, partly masked vertices included.
        for (std::size_t i = 0; i < c.size(); ++i)
            if (c[i].a < 1.0f) out.push_back(i);
        return out;
    }
};

TEST_F(MaskGridTest, GrowMasksExactlyTheOneRingWhateverTheNumbering) {
    const int stepsBefore = undoSteps();
    meshes->grow_mask();
    EXPECT_EQ(masked(), oneRing());
    for (std::size_t v : masked()) EXPECT_EQ(colors()[v].a, 0.0f);
    EXPECT_EQ(undoSteps(), stepsBefore + 1);
    // Shrinking starts from the grown mask, so the centre now has only masked neighbours and must
    // stay at 0, while the ring around it also touches free vertices and must rise.
    meshes->shrink_mask();
    const std::vector<Color> c = colors();
    EXPECT_EQ(c[kCentre].a, 0.0f) << "all its neighbours are masked";
    for (std::size_t v : oneRing())
        if (v != kCentre) {
            EXPECT_GT(c[v].a, 0.0f) << "the border rises by twice its average";
        }
}

TEST_F(MaskGridTest, SmoothSpreadsASingleMaskedVertexOverItsNeighbourhood) {
    meshes->smoothMask();
    const std::vector<Color> c = colors();
    EXPECT_GT(c[kCentre].a, 0.0f);
    EXPECT_LT(c[kCentre].a, 1.0f);
    for (std::size_t v : oneRing()) EXPECT_LT(c[v].a, 1.0f) << v;
    // The corner must keep exactly 1, which limits how far the smoothing may spread; the red check
    // after it shows that only alpha is averaged.
    EXPECT_EQ(c[0].a, 1.0f) << "five passes do not reach the corner";
    for (const Color& colour : c) EXPECT_EQ(colour.r, 1.0f);
}

TEST_F(MaskGridTest, EachCommandIsOneUndoStepAndReloadsTheBrush) {
    MeshManager& m = *meshes;
    // The commands run in this order on one object, each on the result of the one before. Deleting
    // comes first, while the grid still has its masked vertex; the flip after it then masks all
    // that is left.
    const std::function<void()> commands[] = {
        [&] { m.delete_maksed(); }, [&] { m.flipMask(); },   [&] { m.sharpenMask(); }, [&] { m.grow_mask(); },
        [&] { m.shrink_mask(); },   [&] { m.smoothMask(); }, [&] { m.fillcolor(); },   [&] { m.clearcolor(); }};
    for (const auto& command : commands) {
        const int steps = undoSteps(), reloads = brushReloads, renders = redraws;
        command();
        EXPECT_EQ(undoSteps(), steps + 1);
        EXPECT_EQ(brushReloads, reloads + 1);
        // Undo steps and brush reloads must rise by exactly one, but a command may ask for more
        // than one redraw.
        EXPECT_GT(redraws, renders);
    }
    const int steps = undoSteps();
    meshes->clearMask();
    EXPECT_TRUE(masked().empty());
    objects->undoRedo(-1);
    // Stepping back moves through the history without removing the record, so the count still
    // includes the step of clearMask.
    EXPECT_EQ(undoSteps(), steps + 1);
    EXPECT_FALSE(masked().empty()) << "undo brings the mask back";
}

TEST_F(MaskGridTest, DeleteMaskedDropsTheTrianglesOfMaskedCornersAndNeverEverything) {
    meshes->delete_maksed();
    EXPECT_EQ(current().mesh->vertexCount(), std::size_t(kSide * kSide - 1));
    // The grid has 2 * 8 * 8 = 128 triangles and six of them meet at the centre, leaving 122, or
    // 366 indices. Only the centre loses all its triangles, so 80 of the 81 vertices remain.
    EXPECT_EQ(current().mesh->indices().size(), std::size_t(3 * (2 * 8 * 8 - 6)));
    EXPECT_EQ(current().glossiness.size(), current().mesh->vertexCount());
    std::vector<Color> all = colors();
    for (Color& c : all) c.a = 0.0f;
    setColors(all);
    const std::size_t vertices = current().mesh->vertexCount();
    // With every vertex masked nothing would be left, so the command refuses with a toast and
    // keeps the mesh.
    meshes->delete_maksed();
    EXPECT_TRUE(toasted("Everything is masked")) << allToasts();
    EXPECT_EQ(current().mesh->vertexCount(), vertices);
}

TEST_F(MaskGridTest, FillUsesThePaintColourAndGlossOnlyForTheStandardMaterial) {
    meshes->paintColor = [] { return Color(1.0f, 0.0f, 0.0f, 1.0f); };
    meshes->checkBox_color = false;
    meshes->checkBox_gloss = true;
    meshes->slider_gloss = 1.0f;
    meshes->fillcolor();  // matcap: colour only, whatever the boxes say
    EXPECT_EQ(colors()[0], Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(colors()[kCentre], Color(1.0f, 1.0f, 1.0f, 0.0f)) << "the masked vertex keeps its colour";
    // 0.5 is the value the object was created with, so the gloss slider had no effect here.
    EXPECT_EQ(current().glossiness[0], 0.5f);

    // Takes the red off again; otherwise the check for an unticked colour box could not tell a
    // kept colour from a newly painted one.
    meshes->clearcolor();
    current().materialType = ObjectsManager::MaterialType::standard;
    meshes->fillcolor();
    EXPECT_EQ(colors()[0], Color::white) << "colour box off";
    EXPECT_EQ(current().glossiness[0], 1.0f);
    EXPECT_EQ(current().glossiness[kCentre], 0.5f);
    // The gloss must also reach the mesh, where x of the second uv set carries it.
    EXPECT_EQ(current().mesh->uv2()[0], Vector2(1.0f, 0.0f));
}

TEST_F(MaskCommandsTest, HideMaskReachesEveryObjectAndCommandsNeedAnObject) {
    ObjectsManager::Objects& a = sphere(1);
    ObjectsManager::Objects& b = sphere(1);
    // Sphere b was added last and is the current one, so the value on a shows that the switch is
    // not limited to the current object.
    meshes->hideMask(true);
    EXPECT_EQ(a.material->getFloat("_hideMask"), 1.0f);
    EXPECT_EQ(b.material->getFloat("_hideMask"), 1.0f);
    meshes->hideMask(false);
    EXPECT_EQ(a.material->getFloat("_hideMask"), 0.0f);

    objects->setCurrentObject(nullptr);
    const int steps = undoSteps();
    // Without a current object the command only shows a toast and must not record an undo step.
    meshes->flipMask();
    EXPECT_TRUE(toasted("No object selected"));
    EXPECT_EQ(undoSteps(), steps);
}

}  // namespace
}  // namespace morvane::meshops_test
