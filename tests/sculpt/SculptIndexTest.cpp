#include "SculptTestSupport.h"

#include "sculpt/SculptArena.h"
#include "sculpt/SculptIndex.h"
#include "sculpt/TriangleTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace morvane::sculpt_test {
namespace {

// Every box of the tree is the exact bounds of its triangles' corners (a leaf) or of its two
// children (an inner node).
void expectExactBoxes(const TriangleTree& tree, std::span<const Vector3> vertices,
                      std::span<const std::uint32_t> triangles) {
    const auto nodes = tree.nodes();
    const auto order = tree.order();
    constexpr float inf = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const TriangleTree::Node& node = nodes[i];
        Vector3 lo{inf, inf, inf}, hi{-inf, -inf, -inf};
        if (node.count > 0) {
            for (std::int32_t s = node.first; s < node.first + node.count; ++s) {
                for (int k = 0; k < 3; ++k) {
                    lo = Vector3::Min(lo, vertices[triangles[3 * order[s] + k]]);
                    hi = Vector3::Max(hi, vertices[triangles[3 * order[s] + k]]);
                }
            }
        } else {
            lo = Vector3::Min(nodes[i + 1].min, nodes[node.first].min);
            hi = Vector3::Max(nodes[i + 1].max, nodes[node.first].max);
        }
        ASSERT_EQ(node.min, lo) << "node " << i;
        ASSERT_EQ(node.max, hi) << "node " << i;
    }
}

// The vertices sharing a triangle with a moved one, itself included.
std::set<std::uint32_t> ringOf(std::span<const std::uint32_t> moved, std::span<const std::uint32_t> triangles,
                               std::size_t vertexCount) {
    std::vector<bool> isMoved(vertexCount);
    for (std::uint32_t v : moved) isMoved[v] = true;
    std::set<std::uint32_t> ring(moved.begin(), moved.end());
    for (std::size_t f = 0; f < triangles.size(); f += 3) {
        if (isMoved[triangles[f]] || isMoved[triangles[f + 1]] || isMoved[triangles[f + 2]])
            ring.insert({triangles[f], triangles[f + 1], triangles[f + 2]});
    }
    return ring;
}

// Moves large enough to take the parallel walks, compact and scattered (so that runs meet on the
// same triangles, leaves and ring vertices), one after another on the same index: the normals,
// the boxes and the rewritten list stay what a fresh computation gives.
TEST(SculptIndex, LargeMovesKeepNormalsBoxesAndRewrittenListExact) {
    SculptArena::setConcurrency(4);
    TestMesh sphere = uvSphere(150, 200, 1.0f);
    std::unique_ptr<SculptIndex> index = SculptIndex::build(sphere.vertices, sphere.triangles);
    ASSERT_TRUE(index);
    const std::size_t n = sphere.vertices.size();
    struct Move {
        const char* name;
        bool (*picks)(std::uint32_t v, Vector3 p);
    };
    const Move moves[] = {
        {"cap", [](std::uint32_t, Vector3 p) { return p.y > 0.2f; }},
        {"every third", [](std::uint32_t v, Vector3) { return v % 3 == 0; }},
        {"band", [](std::uint32_t, Vector3 p) { return std::fabs(p.x) < 0.3f; }},
        {"cap again", [](std::uint32_t, Vector3 p) { return p.y > 0.2f; }},
    };
    for (const Move& move : moves) {
        std::vector<std::uint32_t> moved;
        for (std::uint32_t v = 0; v < n; ++v) {
            if (!move.picks(v, sphere.vertices[v])) continue;
            sphere.vertices[v] *= 1.0f + 0.05f * std::sin(float(v) + float(moved.size() % 7));
            moved.push_back(v);
        }
        ASSERT_GT(moved.size(), 4096u) << move.name;
        const auto changed = index->moved(sphere.vertices, sphere.triangles, moved, sphere.normals);
        const std::vector<std::uint32_t> rewritten(changed.begin(), changed.end());

        EXPECT_TRUE(sameBytes(sphere.normals, fullNormals(sphere.vertices, sphere.triangles))) << move.name;
        const std::set<std::uint32_t> unique(rewritten.begin(), rewritten.end());
        EXPECT_EQ(unique.size(), rewritten.size()) << move.name << ": a vertex listed twice";
        EXPECT_EQ(unique, ringOf(moved, sphere.triangles, n)) << move.name;
        expectExactBoxes(index->tree(), sphere.vertices, sphere.triangles);
    }
    SculptArena::setConcurrency(0);
}

// The claims are tagged with a 16-bit pass number: a pass whose number comes round again still
// renews the vertices and boxes that the first pass of that number claimed.
TEST(SculptIndex, PassNumberComingRoundAgain) {
    TestMesh sphere = uvSphere(20, 30, 1.0f);
    std::unique_ptr<SculptIndex> index = SculptIndex::build(sphere.vertices, sphere.triangles);
    std::vector<std::uint32_t> cap;
    for (std::uint32_t v = 0; v < sphere.vertices.size(); ++v)
        if (sphere.vertices[v].y > 0.0f) cap.push_back(v);
    auto moveCap = [&](float factor) {
        for (std::uint32_t v : cap) sphere.vertices[v] *= factor;
        const auto changed = index->moved(sphere.vertices, sphere.triangles, cap, sphere.normals);
        return std::set<std::uint32_t>(changed.begin(), changed.end());
    };
    EXPECT_EQ(moveCap(1.1f), ringOf(cap, sphere.triangles, sphere.vertices.size()));
    // 65,534 passes far from the cap, around the bottom pole: the next pass has the first one's
    // number modulo 2^16.
    const std::uint32_t pole[] = {std::uint32_t(sphere.vertices.size() - 1)};
    for (int pass = 0; pass < 65534; ++pass) index->moved(sphere.vertices, sphere.triangles, pole, sphere.normals);
    EXPECT_EQ(moveCap(1.2f), ringOf(cap, sphere.triangles, sphere.vertices.size()));
    EXPECT_TRUE(sameBytes(sphere.normals, fullNormals(sphere.vertices, sphere.triangles)));
    expectExactBoxes(index->tree(), sphere.vertices, sphere.triangles);
}

}  // namespace
}  // namespace morvane::sculpt_test
