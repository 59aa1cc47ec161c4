/*
 * Builds a box tree over a triangle list and refits it when vertices move. build() checks the
 * indices, splits the triangles by centroid, lists the vertices of each leaf, inverts that into
 * the leaves of each vertex, and then fits the boxes, each step reading what the one before it
 * wrote. A refit goes the other way through these tables: from moved vertex to leaves, and from
 * there up the parent links. Claims and arrivals are stamped with the current pass number, which
 * lets several threads share the climb without locks.
 */
#include "sculpt/TriangleTree.h"

#include "sculpt/PassClaim.h"
#include "sculpt/SculptArena.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/parallel_invoke.h>

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace morvane {

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr int kParallelBuild = 1 << 16;          // triangles below which a subtree is built serially
constexpr std::size_t kParallelMoved = 4096;     // moved vertices from which a refit is split

bool finite(Vector3 p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// An inverted box is the neutral start for Min and Max: the first point replaces both corners, and
// a leaf without finite corners adds nothing to its parent's box.
void emptyBox(TriangleTree::Node& node) {
    node.min = {kInf, kInf, kInf};
    node.max = {-kInf, -kInf, -kInf};
}

// Both children must have their final boxes before this runs, since it just joins what they hold.
void fitInner(std::vector<TriangleTree::Node>& nodes, std::int32_t index) {
    TriangleTree::Node& node = nodes[index];
    const TriangleTree::Node& left = nodes[index + 1];
    const TriangleTree::Node& right = nodes[node.first];
    node.min = Vector3::Min(left.min, right.min);
    node.max = Vector3::Max(left.max, right.max);
}

// Nodes of the subtree over n triangles; a median split makes this depend on n alone.
class NodeCounts {
public:
    explicit NodeCounts(int n) { count(n); }
    // Looks up a table that the constructor has filled, so parallel builds can share it. The
    // splits produce the same sizes that were counted, n / 2 and n - n / 2, so at() finds them.
    int operator()(int n) const { return n <= TriangleTree::kLeafSize ? 1 : counts_.at(n); }

private:
    int count(int n) {
        if (n <= TriangleTree::kLeafSize) return 1;
        // Halving yields at most two different sizes per level, so remembering them keeps the
        // table small and the recursion short.
        if (auto it = counts_.find(n); it != counts_.end()) return it->second;
        // For n = 20 both halves hold 10 triangles and split once more into leaves of 5, so each
        // half takes 3 nodes and the total is 7.
        const int total = 1 + count(n / 2) + count(n - n / 2);
        counts_.emplace(n, total);
        return total;
    }
    std::unordered_map<int, int> counts_;
};

// Fills the subtree of `node` from the slots [begin, end) of `order`. The two halves own disjoint
// slots and disjoint node numbers, so they can be built at the same time; the vectors must already
// have their full size, as a reallocation would invalidate the references held here.
struct Builder {
    std::vector<TriangleTree::Node>& nodes;
    std::vector<std::int32_t>& parent;
    std::vector<std::uint32_t>& order;
    const std::vector<Vector3>& centroids;
    const NodeCounts& counts;

    void build(std::int32_t node, int begin, int end) {
        TriangleTree::Node& n = nodes[node];
        const int count = end - begin;
        if (count <= TriangleTree::kLeafSize) {
            n.first = begin;
            n.count = count;
            return;
        }
        Vector3 lo{kInf, kInf, kInf}, hi{-kInf, -kInf, -kInf};
        for (int s = begin; s < end; ++s) {
            const Vector3 c = centroids[order[s]];
            // One infinite or NaN centroid would spoil the extent and with it the choice of axis,
            // so it is left out here; it still takes part in the split.
            if (!finite(c)) continue;
            lo = Vector3::Min(lo, c);
            hi = Vector3::Max(hi, c);
        }
        const Vector3 extent = hi - lo;
        // Equal extents prefer x, then y. If no centroid is finite, the three extents are all
        // -infinity and x is chosen.
        const int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : (extent.y >= extent.z ? 1 : 2);
        const int mid = begin + count / 2;
        // Ties broken by triangle number keep the split the same on every run; a centroid that is
        // not a number sorts as the largest.
        auto less = [&](std::uint32_t a, std::uint32_t b) {
            const float ka = centroids[a][axis], kb = centroids[b][axis];
            const bool na = std::isnan(ka), nb = std::isnan(kb);
            if (na != nb) return nb;
            if (!na && ka != kb) return ka < kb;
            return a < b;
        };
        // A partial sort is enough: the slots before mid receive the smaller half, in no
        // particular order within it. Splitting by count also means that coinciding centroids
        // cannot stop the recursion.
        std::nth_element(order.begin() + begin, order.begin() + mid, order.begin() + end, less);
        const std::int32_t left = node + 1;
        // Skips the whole left subtree. For a root over 20 triangles the left half takes nodes 1
        // to 3, so the right child is node 4.
        const std::int32_t right = node + 1 + counts(mid - begin);
        n.first = right;
        n.count = 0;
        parent[left] = node;
        parent[right] = node;
        if (count >= kParallelBuild) {
            tbb::parallel_invoke([&] { build(left, begin, mid); }, [&] { build(right, mid, end); });
        } else {
            build(left, begin, mid);
            build(right, mid, end);
        }
    }
};

}  // namespace

std::optional<TriangleTree> TriangleTree::build(std::span<const Vector3> vertices,
                                                std::span<const std::uint32_t> triangles, std::string* error) {
    if (triangles.size() % 3 != 0) {
        if (error) *error = "the triangle list holds " + std::to_string(triangles.size()) + " indices, not a multiple of 3";
        return std::nullopt;
    }
    // A tree has fewer than two nodes per triangle, so this limit keeps node numbers within 32
    // signed bits.
    if (triangles.size() / 3 > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() / 2)) {
        if (error) *error = "too many triangles for the ray tree";
        return std::nullopt;
    }
    // Checked once here because the later steps use the indices without a range check.
    const auto bad = std::find_if(triangles.begin(), triangles.end(),
                                  [&](std::uint32_t i) { return i >= vertices.size(); });
    if (bad != triangles.end()) {
        if (error) *error = "a triangle names vertex " + std::to_string(*bad) + " of " + std::to_string(vertices.size());
        return std::nullopt;
    }

    TriangleTree tree;
    tree.vertexCount_ = vertices.size();
    const int count = static_cast<int>(triangles.size() / 3);
    // A mesh without triangles gives a tree with no nodes, which refit() and markMoved() test for
    // before they index anything.
    if (count == 0) return tree;

    std::vector<Vector3> centroids(count);
    tree.order_.resize(count);
    SculptArena::get().execute([&] {
        tbb::parallel_for(tbb::blocked_range<int>(0, count, 1 << 14), [&](const tbb::blocked_range<int>& r) {
            for (int t = r.begin(); t != r.end(); ++t) {
                const Vector3 a = vertices[triangles[3 * t]], b = vertices[triangles[3 * t + 1]],
                              c = vertices[triangles[3 * t + 2]];
                centroids[t] = (a + b + c) / 3.0f;
                tree.order_[t] = static_cast<std::uint32_t>(t);
            }
        });
        const NodeCounts counts(count);
        const int nodeCount = counts(count);
        tree.nodes_.resize(nodeCount);
        // The root keeps -1 as its parent, and that value ends the climbs in markMoved() and
        // fitLeaves().
        tree.parent_.assign(nodeCount, -1);
        tree.claim_.assign(nodeCount, 0);
        tree.arrived_.assign(nodeCount, 0);
        Builder builder{tree.nodes_, tree.parent_, tree.order_, centroids, counts};
        builder.build(0, 0, count);
    });
    tree.listLeafVertices(triangles);
    tree.listVertexLeaves();
    tree.fitAll(vertices);
    return tree;
}

// Packs the leaves' vertex lists into one array in two walks: the first stores each list's size
// one place ahead, the running sum turns sizes into starts, and the second copies the lists. An
// inner node followed by leaves with 5 and 4 distinct vertices gives the starts 0, 0, 5, 9.
void TriangleTree::listLeafVertices(std::span<const std::uint32_t> triangles) {
    const std::size_t count = nodes_.size();
    leafVertexBegin_.assign(count + 1, 0);
    auto corners = [&](std::size_t node, auto&& out) {
        const Node& leaf = nodes_[node];
        std::uint32_t list[3 * kLeafSize];
        int size = 0;
        for (std::int32_t s = leaf.first; s < leaf.first + leaf.count; ++s)
            for (int k = 0; k < 3; ++k) list[size++] = triangles[3 * order_[s] + k];
        // unique() drops neighbouring duplicates only, hence the sort. Both walks call this
        // helper, so the sizes counted first match the lists copied later.
        std::sort(list, list + size);
        out(std::span(list, std::unique(list, list + size)));
    };
    SculptArena::get().execute([&] {
        tbb::parallel_for(tbb::blocked_range<std::size_t>(0, count, 4096), [&](const auto& r) {
            for (std::size_t node = r.begin(); node != r.end(); ++node)
                if (nodes_[node].count > 0)
                    corners(node, [&](std::span<const std::uint32_t> v) { leafVertexBegin_[node + 1] = std::uint32_t(v.size()); });
        });
        for (std::size_t node = 0; node < count; ++node) leafVertexBegin_[node + 1] += leafVertexBegin_[node];
        leafVertices_.resize(leafVertexBegin_[count]);
        tbb::parallel_for(tbb::blocked_range<std::size_t>(0, count, 4096), [&](const auto& r) {
            for (std::size_t node = r.begin(); node != r.end(); ++node)
                if (nodes_[node].count > 0)
                    corners(node, [&](std::span<const std::uint32_t> v) {
                        std::copy(v.begin(), v.end(), leafVertices_.begin() + leafVertexBegin_[node]);
                    });
        });
    });
}

// Inverts the leaf lists with a counting sort: count the leaves per vertex, sum the counts into
// starts, then place. A vertex used by no triangle gets an empty range, and the leaves of a vertex
// come out in ascending node order.
void TriangleTree::listVertexLeaves() {
    vertexLeafBegin_.assign(vertexCount_ + 1, 0);
    for (std::uint32_t v : leafVertices_) ++vertexLeafBegin_[v + 1];
    for (std::size_t v = 0; v < vertexCount_; ++v) vertexLeafBegin_[v + 1] += vertexLeafBegin_[v];
    vertexLeaves_.resize(leafVertices_.size());
    // A copy of the starts is advanced while placing, so vertexLeafBegin_ itself stays intact.
    std::vector<std::uint32_t> cursor(vertexLeafBegin_.begin(), vertexLeafBegin_.end() - 1);
    for (std::size_t node = 0; node < nodes_.size(); ++node)
        for (std::uint32_t i = leafVertexBegin_[node]; i < leafVertexBegin_[node + 1]; ++i)
            vertexLeaves_[cursor[leafVertices_[i]]++] = std::int32_t(node);
}

void TriangleTree::fitLeafVertices(std::int32_t leaf, std::span<const Vector3> vertices) {
    Node box;
    emptyBox(box);
    for (std::uint32_t i = leafVertexBegin_[leaf]; i < leafVertexBegin_[leaf + 1]; ++i) {
        const Vector3 p = vertices[leafVertices_[i]];
        if (!finite(p)) continue;
        box.min = Vector3::Min(box.min, p);
        box.max = Vector3::Max(box.max, p);
    }
    nodes_[leaf].min = box.min;
    nodes_[leaf].max = box.max;
}

void TriangleTree::fitAll(std::span<const Vector3> vertices) {
    SculptArena::get().execute([&] {
        tbb::parallel_for(tbb::blocked_range<std::size_t>(0, nodes_.size(), 4096), [&](const auto& r) {
            for (std::size_t node = r.begin(); node != r.end(); ++node)
                if (nodes_[node].count > 0) fitLeafVertices(std::int32_t(node), vertices);
        });
    });
    // Walking the numbers downward reaches both children before their parent, because a parent has
    // the lower number.
    for (std::size_t node = nodes_.size(); node-- > 0;)
        if (nodes_[node].count == 0) fitInner(nodes_, std::int32_t(node));
}

// Marks first and fits second. The first forRuns must have finished before the second begins,
// since fitLeaves() decides by the sibling's claim whether to wait for it.
void TriangleTree::refit(std::span<const Vector3> vertices, std::span<const std::uint32_t> moved) {
    if (nodes_.empty() || moved.empty()) return;
    assert(vertices.size() == vertexCount_);
    beginRefit();
    const std::size_t runs = SculptArena::runs(moved.size(), kParallelMoved);
    // The scratch lists do not shrink, so their memory is reused from one refit to the next.
    found_.resize(std::max(found_.size(), runs));
    SculptArena::forRuns(moved.size(), runs, [&](std::size_t run, std::size_t begin, std::size_t end) {
        found_[run].items.clear();
        for (std::size_t i = begin; i < end; ++i) markMoved(moved[i], found_[run].items);
    });
    SculptArena::forRuns(runs, runs, [&](std::size_t, std::size_t begin, std::size_t end) {
        // A leaf is claimed by one run alone, so the lists share no leaf and no box is written by
        // two runs.
        for (std::size_t run = begin; run < end; ++run) fitLeaves(found_[run].items, vertices);
    });
}

// Claims and arrivals count only when equal to pass_, so a new number makes those of the previous
// refit stale.
void TriangleTree::beginRefit() { pass_ = nextPass(pass_, claim_, arrived_); }

void TriangleTree::markMoved(std::uint32_t v, std::vector<std::int32_t>& leaves) {
    if (v >= vertexCount_ || nodes_.empty()) return;
    for (std::uint32_t j = vertexLeafBegin_[v]; j < vertexLeafBegin_[v + 1]; ++j) {
        const std::int32_t leaf = vertexLeaves_[j];
        // A leaf touched by several moved vertices is listed by the first claimer; its ancestors
        // are then that claimer's concern too.
        if (!claim(claim_[leaf], pass_)) continue;
        leaves.push_back(leaf);
        // The climb stops at a parent claimed before, whose claimer climbs on from it.
        for (std::int32_t p = parent_[leaf]; p >= 0 && claim(claim_[p], pass_);) p = parent_[p];
    }
}

void TriangleTree::fitLeaves(std::span<const std::int32_t> leaves, std::span<const Vector3> vertices) {
    for (std::int32_t leaf : leaves) {
        fitLeafVertices(leaf, vertices);
        // A parent is fitted after its claimed children: at once when the other child is
        // unclaimed, else by the second of the two to arrive (acquire-release on the arrival
        // makes the first one's boxes visible to it).
        for (std::int32_t node = leaf, p = parent_[leaf]; p >= 0; node = p, p = parent_[p]) {
            // The left child sits directly after its parent, so a node at p + 1 has its sibling at
            // nodes_[p].first, and any other node has it at p + 1.
            const std::int32_t sibling = node == p + 1 ? nodes_[p].first : p + 1;
            // A relaxed load suffices because marking is over and claims no longer change during
            // this step.
            const bool both = std::atomic_ref<std::uint16_t>(claim_[sibling]).load(std::memory_order_relaxed) == pass_;
            // The first child to arrive reads an older number and stops here; the second reads
            // pass_ and carries on upward, so the parent is fitted once, with both boxes ready.
            if (both &&
                std::atomic_ref<std::uint16_t>(arrived_[p]).exchange(pass_, std::memory_order_acq_rel) != pass_)
                break;
            fitInner(nodes_, p);
        }
    }
}

}  // namespace morvane
