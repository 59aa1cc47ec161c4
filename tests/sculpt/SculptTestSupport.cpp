/*
 * Builds the meshes, stroke samples and scenes that the sculpting tests run on, and computes by
 * plain scans the results that indexed or threaded code is compared with. A mesh generator fills
 * positions and triangles, then finish() derives the rest from them. BrushScene owns such a mesh
 * together with the stroke state, and params() hands out views of it for a brush pass. The
 * reference passes find vertices by testing them one by one in index order, then let BrushKernel
 * do the actual brush work. Both the order of the scans and the order of the float sums are part
 * of the expected result, so neither may be rearranged freely.
 */
#include "SculptTestSupport.h"

#include "platform/base/Log.h"
#include "platform/gfx/AreaWeightedNormals.h"
#include "platform/gfx/VertexFaceAdjacency.h"
#include "sculpt/BrushKernel.h"

#include <cmath>
#include <numbers>

namespace morvane::sculpt_test {

// The adjacency is rebuilt on each call, so the result depends on nothing but the arguments. The
// output is sized up front, one normal per vertex.
std::vector<Vector3> fullNormals(std::span<const Vector3> vertices, std::span<const std::uint32_t> triangles) {
    VertexFaceAdjacency adjacency;
    adjacency.build(vertices.size(), triangles);
    std::vector<Vector3> faces, normals(vertices.size());
    computeAreaWeightedNormals(vertices, triangles, adjacency, faces, normals);
    return normals;
}

// Unused columns hold -1. A vertex with more than kColumns triangles, such as a sphere pole, keeps
// the earliest ones and drops the rest without notice.
Neighbours neighbourTable(std::size_t vertexCount, std::span<const std::uint32_t> triangles) {
    Neighbours nears;
    nears.count.assign(vertexCount, 0);
    std::array<int, Neighbours::kColumns> empty;
    empty.fill(-1);
    nears.indexs.assign(vertexCount, empty);
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t v = triangles[t + k];
            // The entry is the offset of the triangle's first index in the list, not the
            // triangle's number: the second triangle is stored as 3.
            if (nears.count[v] < Neighbours::kColumns) nears.indexs[v][nears.count[v]++] = int(t);
        }
    }
    return nears;
}

namespace {

// Must run last in a generator, since normals, colours and neighbours are all derived from the
// finished positions and triangles.
void finish(TestMesh& mesh) {
    mesh.normals = fullNormals(mesh.vertices, mesh.triangles);
    mesh.colors.assign(mesh.vertices.size(), Color::white);
    mesh.nears = neighbourTable(mesh.vertices.size(), mesh.triangles);
}

}  // namespace

// Vertex 0 is the top pole, the rings follow from top to bottom, and the bottom pole comes last.
// With 20 rings of 30 segments that is 602 vertices, the bottom pole being 601, and 1200
// triangles.
TestMesh uvSphere(int rings, int segments, float radius) {
    TestMesh mesh;
    const double pi = std::numbers::pi;
    mesh.vertices.emplace_back(0.0f, radius, 0.0f);
    for (int r = 1; r <= rings; ++r) {
        // Dividing by rings + 1 keeps each ring off the poles; a single ring lands on the equator
        // at pi / 2.
        const double theta = pi * r / (rings + 1);
        for (int s = 0; s < segments; ++s) {
            const double phi = 2 * pi * s / segments;
            mesh.vertices.emplace_back(float(radius * std::sin(theta) * std::cos(phi)), float(radius * std::cos(theta)),
                                       float(radius * std::sin(theta) * std::sin(phi)));
        }
    }
    mesh.vertices.emplace_back(0.0f, -radius, 0.0f);
    const std::uint32_t bottom = std::uint32_t(mesh.vertices.size() - 1);
    // Rings count from 1 because index 0 is the pole. The modulo closes the seam: with 30
    // segments, ring(1, 30) is vertex 1 again.
    auto ring = [&](int r, int s) { return std::uint32_t(1 + (r - 1) * segments + (s % segments)); };
    auto add = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vector3 pa = mesh.vertices[a], pb = mesh.vertices[b], pc = mesh.vertices[c];
        // The sphere is centred on the origin, so the sum of the corners points outwards. A
        // negative dot product means the face looks inwards, and swapping two corners turns it
        // round while a stays first.
        if (Vector3::Dot(Vector3::Cross(pb - pa, pc - pa), pa + pb + pc) < 0.0f) std::swap(b, c);
        mesh.triangles.insert(mesh.triangles.end(), {a, b, c});
    };
    for (int s = 0; s < segments; ++s) add(0, ring(1, s), ring(1, s + 1));
    for (int r = 1; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            add(ring(r, s), ring(r + 1, s), ring(r, s + 1));
            add(ring(r, s + 1), ring(r + 1, s), ring(r + 1, s + 1));
        }
    }
    for (int s = 0; s < segments; ++s) add(bottom, ring(rings, s + 1), ring(rings, s));
    finish(mesh);
    return mesh;
}

// count / 2 is an integer division, so an odd count is centred on the origin and an even one is
// not: 5 gives -0.02 to 0.02, 4 gives -0.02 to 0.01.
TestMesh flatGrid(int count) {
    TestMesh mesh;
    for (int z = 0; z < count; ++z)
        for (int x = 0; x < count; ++x)
            mesh.vertices.emplace_back(float(x - count / 2) / 100.0f, 0.0f, float(z - count / 2) / 100.0f);
    for (int z = 0; z + 1 < count; ++z) {
        for (int x = 0; x + 1 < count; ++x) {
            const auto v = std::uint32_t(z * count + x);
            const auto right = v + 1, up = v + std::uint32_t(count), diagonal = up + 1;
            // Going from v first along +Z and then to +X gives a cross product along +Y, which is
            // what makes the grid face up.
            mesh.triangles.insert(mesh.triangles.end(), {v, up, right, right, up, diagonal});
        }
    }
    finish(mesh);
    return mesh;
}

Sculpter::stroke sampleAt(std::vector<Vector3> positions, float radius, Vector3 forward, Vector3 dir, int mirrorAxis,
                          float pressure) {
    // Read before positions is moved into the stroke below.
    const std::size_t copies = positions.size();
    std::vector<Vector3> forwards(copies, forward), dirs(copies, dir);
    if (mirrorAxis >= 0) {
        // Copy 0 is the original and keeps its directions. With axis 0, a stroke direction of (1,
        // 0, 0) becomes (-1, 0, 0) for each later copy; the rotations are built afterwards so that
        // they follow the reflected vectors.
        for (std::size_t c = 1; c < copies; ++c) {
            forwards[c][mirrorAxis] = -forwards[c][mirrorAxis];
            dirs[c][mirrorAxis] = -dirs[c][mirrorAxis];
        }
    }
    std::vector<Quaternion> rotations;
    for (std::size_t c = 0; c < copies; ++c) rotations.push_back(Quaternion::LookRotation(forwards[c], dirs[c]));
    Sculpter::stroke s({Raycasting::RayHit{}}, {}, int(copies), std::move(positions), forwards, rotations, true, pressure,
                       {});
    s.br_size = radius;
    s.brush_dir = dirs;
    return s;
}

BrushScene::BrushScene(TestMesh m) : mesh(std::move(m)) {
    // Built from the member, as the parameter m has already been moved from.
    index = SculptIndex::build(mesh.vertices, mesh.triangles);
    gloss.assign(mesh.vertices.size(), 0.5f);
    metal.assign(mesh.vertices.size(), 0.0f);
    locked.assign(mesh.vertices.size(), false);
    snapshot();
}

// The index is held by a unique_ptr and describes one particular mesh, so the copy builds its own.
// This relies on mesh being declared before index in the class, because members are initialised in
// declaration order.
BrushScene::BrushScene(const BrushScene& other)
    : mesh(other.mesh),
      oldverts(other.oldverts),
      oldnormals(other.oldnormals),
      strokes(other.strokes),
      reversed(other.reversed),
      anchors(other.anchors),
      gloss(other.gloss),
      metal(other.metal),
      locked(other.locked),
      index(SculptIndex::build(mesh.vertices, mesh.triangles)),
      settings(other.settings) {}

void BrushScene::snapshot() {
    oldverts = mesh.vertices;
    oldnormals = mesh.normals;
}

// Needs at least one sample. Anchors are replaced only when there are fewer of them than copies,
// so a later call with the same number of copies keeps the anchors of the earlier one.
void BrushScene::setSamples(std::vector<Sculpter::stroke> samples) {
    strokes = std::move(samples);
    reversed.clear();
    for (const Quaternion& q : strokes.front().brushRotation) reversed.push_back(Quaternion::Inverse(q));
    if (anchors.size() < strokes.front().brushPosition.size()) anchors = strokes.front().brushPosition;
}

// The result refers to this scene's arrays and must not outlive them. Fetch it again after
// setSamples(), which replaces the strokes and rotations.
Sculpting_findverts::Params BrushScene::params() {
    Sculpting_findverts::Params p = settings;
    p.vertices = mesh.vertices;
    p.normals = mesh.normals;
    p.oldverts = oldverts;
    p.oldnormals = oldnormals;
    p.reversed = reversed;
    p.strokes = strokes;
    p.meshColors = mesh.colors;
    p.glossiness = gloss;
    p.metalness = metal;
    p.nears = &mesh.nears;
    p.triangles = mesh.triangles;
    p.BrushSculptPosition = anchors;
    p.locked_verts = &locked;
    p.index = index.get();
    return p;
}

void BrushScene::renewFullNormals() { mesh.normals = fullNormals(mesh.vertices, mesh.triangles); }

bool referenceCast(const Raycasting::Target& target, Vector3 origin, Vector3 dir, std::span<const Vector3> verts,
                   std::span<const Vector3> norms, std::span<const std::uint32_t> tris, std::span<const Color> colors,
                   Raycasting::RayHit& hit, int processors) {
    hit = {};
    if (!target.active) return false;
    const Vector3 s = target.scale;
    const bool uniform = s.x == 1.0f && s.y == 1.0f && s.z == 1.0f;
    const std::size_t L = tris.size();
    const int T = int(L / 3);
    int N = 1;
    // Below 10,001 triangles there is one worker. Above that there is one per full 10,000, capped
    // by the processor count: 25,000 triangles on 8 processors give N = 2 and C = 12,500.
    if (L >= 30003) N = std::max(1, std::min(processors, int(std::floor(float(T) / 10000.0f))));
    const int C = int(std::nearbyint(float(T) / float(N)));
    struct Worker {
        bool collision = false;
        Vector3 center, normal;
    };
    std::vector<Worker> workers(N);
    for (int i = 0; i < N; ++i) {
        // The last range runs to T and so absorbs whatever the rounding of C left over.
        const int start = i * C, end = i == N - 1 ? T : (i + 1) * C;
        std::vector<Vector3> points, normals;
        for (int t = start; t < end; ++t) {
            const std::uint32_t a = tris[3 * t], b = tris[3 * t + 1], c = tris[3 * t + 2];
            const Vector3 n = norms[a];
            // Facing is judged by the stored normal of the first corner, not by the face's own
            // plane. The same normal is reported for the hit, so the order of corners in a
            // triangle matters.
            if (Vector3::Dot(dir, n) > 0.0f) continue;
            if (target.mask_hidden && (colors[a].a < 1.0f || colors[b].a < 1.0f || colors[c].a < 1.0f)) continue;
            Vector3 p0 = verts[a], p1 = verts[b], p2 = verts[c];
            if (!uniform) {
                p0 = Vector3::Scale(p0, s);
                p1 = Vector3::Scale(p1, s);
                p2 = Vector3::Scale(p2, s);
            }
            Vector3 point;
            if (Raycasting::rayIntersectsTriangle2(origin, dir, p0, p1, p2, point)) {
                points.push_back(point);
                normals.push_back(n);
            }
        }
        workers[i].collision = !points.empty();
        if (points.empty()) continue;
        std::size_t best = 0;
        // The <= lets a later triangle replace an equally distant one, as on an edge shared by two
        // triangles.
        for (std::size_t k = 0; k < points.size(); ++k)
            if (Vector3::Distance(points[k], origin) <= Vector3::Distance(points[best], origin)) best = k;
        workers[i].center = points[best];
        workers[i].normal = normals[best];
    }
    std::vector<Worker> hits;
    for (const Worker& w : workers)
        if (w.collision) hits.push_back(w);
    if (hits.empty()) return false;
    Worker best = hits[0];
    // The >= carries the same tie rule across workers: at equal distance the later range wins.
    for (std::size_t k = 1; k < hits.size(); ++k)
        if (Vector3::Distance(best.center, origin) >= Vector3::Distance(hits[k].center, origin)) best = hits[k];
    hit = {best.center, best.normal};
    return true;
}

namespace {

bool scaledNode(const Sculpting_findverts::Params& p) {
    const Vector3 s = p.hitTransformScale;
    return !(s.x == 1.0f && s.y == 1.0f && s.z == 1.0f);
}

// Whether vertex i passes the search's filters for sphere (P, r); its offset and squared
// distance when it does.
bool inside(const Sculpting_findverts::Params& p, std::size_t i, Vector3 P, float r, Vector3 forward, Vector3& d,
            float& dd) {
    if (p.use_locked_verts && (*p.locked_verts)[i]) return false;
    // Culling reads the old normals while the distance below reads the current positions, so
    // reshaping during a stroke does not change which vertices count as back-facing.
    if (p.backFaceCulling && Vector3::Dot(p.oldnormals[i], forward) > 0.0f) return false;
    if (p.mask_hidden && p.meshColors[i].a < 1.0f) return false;
    const Vector3 q = scaledNode(p) ? Vector3::Scale(p.vertices[i], p.hitTransformScale) : p.vertices[i];
    d = q - P;
    dd = d.sqrMagnitude();
    // The rim is included; a vertex exactly at distance r is found, with weight 0.
    return dd <= r * r;
}

// Expects r > 0, since it divides by r; the passes check this before calling.
FoundVertex entryOf(const Sculpting_findverts::Params& p, const Sculpter::stroke& sample, int c, std::size_t i,
                    Vector3 d, float dd, float r) {
    FoundVertex e;
    e.index = int(i);
    if (p.useAlpha) {
        // Only a pair of copies has a roll each; for any other number all copies share entry 0.
        const float roll = sample.brush_addrotation[sample.hitsCount == 2 ? c : 0];
        const Quaternion Q = Quaternion::Euler(0.0f, 0.0f, roll - 90.0f) * p.reversed[c];
        const Vector3 turned = Q * d;
        // Maps an offset of -r to r onto 0 to 1, so the brush centre falls on 0.5.
        e.u = (turned.x / r + 1.0f) / 2.0f;
        e.v = (turned.y / r + 1.0f) / 2.0f;
    }
    // Falls off with the squared distance: 1 at the centre, 0.75 at half the radius, 0 at the rim.
    e.w = 1.0f - dd / (r * r);
    return e;
}

}  // namespace

// Works in two phases: all samples are searched before the first kernel runs, so each search sees
// the positions as they were when the pass began. referenceSinglePass() differs here, as it
// applies each sample before searching the next.
BrushPassResult referenceThreadedPass(const Sculpting_findverts::Params& p, int threads,
                                      std::vector<std::vector<std::vector<FoundVertex>>>* lists) {
    BrushPassResult result;
    const std::size_t n = p.vertices.size();
    const int t = p.currentTool;
    const int H = p.strokes.front().hitsCount;
    // nearbyint rounds halves to even by default: 10 vertices over 4 threads give C = 2, and the
    // last range takes the remaining 4.
    const int C = int(std::nearbyint(float(n) / float(threads)));
    BrushKernel kernel(p, BrushKernel::Worker::threaded, false);
    const bool stored = p.drag_scale || p.drag_dot || p.line_brush || t == 20 || t == 21 || t == 22;
    // A dragged dot uses the newest sample alone. The value also serves as the offset from data
    // back to p.strokes when the kernels run.
    const std::size_t first = p.drag_dot ? p.strokes.size() - 1 : 0;

    struct Merged {
        std::vector<std::vector<FoundVertex>> lists;
        std::vector<Vector3> normals;
    };
    std::vector<Merged> data;
    for (std::size_t s = first; s < p.strokes.size(); ++s) {
        const Sculpter::stroke& sample = p.strokes[s];
        const float r = kernel.radius(sample);
        Merged merged{std::vector<std::vector<FoundVertex>>(H), std::vector<Vector3>(H)};
        for (int i = 0; i < threads; ++i) {
            const std::size_t begin = std::size_t(i) * C, end = i == threads - 1 ? n : std::size_t(i + 1) * C;
            for (int c = 0; c < H; ++c) {
                Vector3 sum;
                for (std::size_t v = begin; v < end; ++v) {
                    Vector3 d;
                    float dd;
                    if (!(r > 0.0f) || !inside(p, v, sample.brushPosition[c], r, sample.brushForward[c], d, dd)) continue;
                    // Normals are subtracted so that the sum points into the surface, like
                    // brushForward. When the first normal is being held during a stroke, nothing
                    // is added and the sum stays as it began.
                    if (stored) sum -= p.oldnormals[v];
                    else if (!(p.firstnorm && p.wasSculpting)) {
                        if (p.useAvg) sum -= p.normals[v];
                        else sum += sample.brushForward[c];
                    }
                    merged.lists[c].push_back(entryOf(p, sample, c, v, d, dd, r));
                }
                if (std::isnan(sum.x)) Log::info("wtf");
                // Each range is summed separately and then added in. Float addition is not
                // associative, so one running sum over all vertices could differ in the last bits.
                merged.normals[c] += sum;
            }
        }
        // Divides by ranges times copies, not by the number of vertices found; normalising then
        // leaves just the direction.
        for (Vector3& q : merged.normals) q = (q / float(threads * H)).normalized();
        data.push_back(std::move(merged));
    }
    // Only the normals of the last searched sample are reported.
    result.av_nrml = data.back().normals;
    if (lists) {
        lists->clear();
        for (const Merged& m : data) lists->push_back(m.lists);
    }
    for (std::size_t j = 0; j < data.size(); ++j)
        kernel.applySample(p.strokes[first + j], data[j].lists, data[j].normals);
    result.screen_point_delta = kernel.screen_point_delta();
    return result;
}

// found and av_nrml belong to the caller and carry state from one pass to the next: a pass that
// keeps its first vertices reads the lists left by an earlier one.
BrushPassResult referenceSinglePass(const Sculpting_findverts::Params& p, std::vector<std::vector<FoundVertex>>& found,
                                    std::vector<Vector3>& av_nrml, int endingIndex) {
    BrushPassResult result;
    const int t = p.currentTool;
    // A negative endingIndex means the whole mesh.
    const std::size_t end = endingIndex < 0 ? p.vertices.size() : std::size_t(endingIndex);
    // F says the normals are to be started afresh, G that they are summed from the stroke-start
    // normals, and keep that the search is skipped. Tools 20 and 22 search again even when the
    // first vertices are to be kept.
    const bool F = !p.firstnorm || !p.wasSculpting;
    const bool G = t == 20 || t == 21 || t == 22 || p.drag_scale || p.drag_dot || p.line_brush;
    const bool keep = p.firstverts && p.wasSculpting && t != 20 && t != 22;
    BrushKernel kernel(p, BrushKernel::Worker::single, false);
    for (std::size_t s = p.drag_dot ? p.strokes.size() - 1 : 0; s < p.strokes.size(); ++s) {
        const Sculpter::stroke& sample = p.strokes[s];
        const int H = sample.hitsCount;
        if (!keep) {
            const float r = kernel.radius(sample);
            found.assign(H, {});
            // Grows but never shrinks, so entries from a pass with more copies may remain beyond
            // H.
            if (av_nrml.size() < std::size_t(H)) av_nrml.resize(H);
            for (int c = 0; c < H; ++c) {
                // Without F the value of the earlier pass stays, and under G the new normals are
                // subtracted on top of it.
                if (F) av_nrml[c] = p.useAvg ? Vector3::zero : sample.brushForward[c];
                for (std::size_t v = 0; v < end; ++v) {
                    Vector3 d;
                    float dd;
                    if (!(r > 0.0f) || !inside(p, v, sample.brushPosition[c], r, sample.brushForward[c], d, dd)) continue;
                    if (G) av_nrml[c] -= p.oldnormals[v];
                    else if (F && p.useAvg) av_nrml[c] -= p.normals[v];
                    found[c].push_back(entryOf(p, sample, c, v, d, dd, r));
                }
            }
            for (int c = 0; c < H; ++c) {
                const float count = float(found[c].size());
                // An empty list must not reach the divisions below. Averaged normals are reset to
                // zero, while one taken from brushForward is left alone unless G applies at the
                // start of a stroke.
                if (count == 0.0f) {
                    if ((F && p.useAvg) || (G && !p.wasSculpting)) av_nrml[c] = Vector3::zero;
                    continue;
                }
                if (F && p.useAvg) av_nrml[c] /= count;
                if (G && !p.wasSculpting) av_nrml[c] = (av_nrml[c] / count).normalized();
            }
        }
        // With keep set, the lists may come from a pass with another number of copies, so only
        // copies present in all three are applied.
        const std::size_t copies = std::min({found.size(), std::size_t(H), av_nrml.size()});
        kernel.applySample(sample, std::span(found.data(), copies), std::span(av_nrml.data(), copies));
    }
    result.av_nrml = av_nrml;
    result.screen_point_delta = kernel.screen_point_delta();
    return result;
}

}  // namespace morvane::sculpt_test
