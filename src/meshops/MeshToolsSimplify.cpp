// The flat-region simplifier of MeshTools: a vertex-edge-face graph of the mesh in which each
// removable vertex is collapsed onto a neighbour along one of its edges, the faces of that edge
// taken out, until no vertex can move any more.

#include "meshops/MeshTools.h"

#include "platform/base/NumberFormat.h"
#include "platform/gfx/Mesh.h"
#include "platform/physics/MeshCollider.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>

namespace morvane {

namespace {

constexpr const char* kOneFace = "Collapsing an edge with only 1 face into another. This is not supported.";
constexpr const char* kThreeEdges = "A face seems to have three edges that all share a vertice with a given edge.";

std::string positionText(Vector3 p) {
    return "(" + NumberFormat::toFixed(p.x, 2) + ", " + NumberFormat::toFixed(p.y, 2) + ", " +
           NumberFormat::toFixed(p.z, 2) + ")";
}

void eraseOne(std::vector<MeshTools::Edge*>& edges, const MeshTools::Edge* edge) {
    const auto at = std::find(edges.begin(), edges.end(), edge);
    if (at != edges.end()) edges.erase(at);
}

// Vertices, edges and faces point at one another, so no element may move. Deques keep their
// elements in place as they grow at the end; the vertex vector is sized once, before the first
// address is taken.
struct Graph {
    std::vector<MeshTools::Vertice> vertices;
    std::deque<MeshTools::Edge> edges;
    std::deque<MeshTools::Face> faces;

    // Returns the edge already joining the two in either direction, so triangles sharing a side
    // share one Edge and its face list holds them all.
    MeshTools::Edge& connect(MeshTools::Vertice& a, MeshTools::Vertice& b) {
        for (MeshTools::Edge* e : a.edges)
            if (e->touches(&b)) return *e;
        MeshTools::Edge& e = edges.emplace_back();
        e.vertices[0] = &a;
        e.vertices[1] = &b;
        a.edges.push_back(&e);
        b.edges.push_back(&e);
        return e;
    }

    /// Moves `from` onto the other end of `edge`; throws when a face of the edge cannot go.
    void collapse(MeshTools::Vertice& from, MeshTools::Edge& edge, std::vector<MeshTools::Vertice*>& next) {
        MeshTools::Vertice& to = *edge.other(&from);
        try {
            // The faces go first, while the edge still ends at from: Edge::Collapse tells a face's
            // other two edges apart by which end they touch.
            for (MeshTools::Face* face : std::vector<MeshTools::Face*>(edge.faces)) edge.Collapse(*face, from);
        } catch (const std::runtime_error& e) {
            throw std::runtime_error(std::string(e.what()) + "\n" + positionText(from.position) + " <--> " +
                                     positionText(to.position));
        }
        eraseOne(to.edges, &edge);
        eraseOne(from.edges, &edge);
        edge.faces.clear();
        // The edges left at from are re-hung on its neighbour, and their far ends are queued
        // because the faces around them have changed shape.
        for (MeshTools::Edge* e : from.edges) {
            (e->vertices[0] == &from ? e->vertices[0] : e->vertices[1]) = &to;
            to.edges.push_back(e);
            MeshTools::Vertice* far = e->other(&to);
            if (!far->IsStatic()) next.push_back(far);
        }
        if (!to.IsStatic()) next.push_back(&to);
        // An empty edge list is what marks a vertex as removed for the rest of Simplify.
        from.edges.clear();
    }
};

}  // namespace

// A border edge has a single face and counts as a crease. A vertex midway along a straight border
// sees (1,0,0) and (-1,0,0), which are parallel, and keeps a direction; at a square's corner
// (1,0,0) and (0,1,0) are not, and it gets zero.
void MeshTools::Vertice::AssignLinearPosition() {
    for (const Edge* e : edges) {
        if (e->HasEqualPlanes()) continue;
        if (!linearPosition) {
            linearPosition = e->vector();
        } else if (!e->IsParallel(*linearPosition)) {
            linearPosition = Vector3::zero;
            return;
        }
    }
}

bool MeshTools::Vertice::IsStatic() const { return linearPosition && linearPosition->sqrMagnitude() < 1e-10f; }

// A corner never moves, and a vertex on a crease moves only along it. The faces that remain must
// not flip; those of the edge itself are not tested because the collapse removes them.
bool MeshTools::Vertice::CanFollow(const Edge& edge) const {
    if (IsStatic()) return false;
    if (linearPosition && !edge.IsParallel(*linearPosition)) return false;
    const Vector3 to = edge.other(this)->position;
    for (const Edge* e : edges)
        for (const Face* f : e->faces) {
            if (std::find(edge.faces.begin(), edge.faces.end(), f) != edge.faces.end()) continue;
            if (f->MoveWouldFlip(*this, to)) return false;
        }
    return true;
}

bool MeshTools::Edge::HasEqualPlanes() const {
    // A border edge, or one shared by three or more faces, never counts as flat.
    if (faces.size() != 2) return false;
    auto another = [this](const Face* f) {
        for (const Edge* e : f->edges)
            if (e != this) return e->vector();
        return Vector3::zero;
    };
    // The triple product is the volume spanned by the edge and one further edge of each face, zero
    // when all lie in one plane. Its sign follows the edges' directions, hence a limit on both
    // sides.
    const float triple = Vector3::Dot(Vector3::Cross(vector(), another(faces[0])), another(faces[1]));
    return triple > -0.005f && triple < 0.005f;
}

bool MeshTools::Edge::IsParallel(Vector3 direction) const {
    return Vector3::Cross(vector(), direction).sqrMagnitude() < 5e-6f;
}

// For a face with corners from, to and c, the edge from–c is removed and to–c is kept, since both
// coincide once from lies on to. The face across from–c takes over to–c, which closes the gap.
void MeshTools::Edge::Collapse(Face& face, const Vertice& from) {
    const Vertice* to = other(&from);
    Edge* removed = nullptr;  // the face's edge at `from`, which lands on the one at `to`
    Edge* kept = nullptr;     // the face's edge at `to`, which takes the removed one's place
    for (Edge* e : face.edges) {
        if (e == this) continue;
        const bool atFrom = e->touches(&from), atTo = e->touches(to);
        if (atFrom == atTo) throw std::runtime_error(kThreeEdges);
        (atFrom ? removed : kept) = e;
    }
    if (!kept || !removed) throw std::runtime_error(kThreeEdges);
    Face* across = nullptr;
    for (Face* f : removed->faces)
        if (f != &face) across = f;
    if (!across) throw std::runtime_error(kOneFace);

    // Both links are changed together, the neighbour's edge and the kept edge's face, so each
    // still names the other. The new edge takes the old one's slot, which Simplify relies on for
    // the winding.
    std::replace(std::begin(across->edges), std::end(across->edges), removed, kept);
    std::replace(kept->faces.begin(), kept->faces.end(), &face, across);
    for (Vertice* v : removed->vertices) eraseOne(v->edges, removed);
    removed->faces.clear();
    face.removed = true;
}

MeshTools::Vertice* MeshTools::Face::opposite(const Edge& edge) const {
    for (const Edge* e : edges)
        for (Vertice* v : e->vertices)
            if (!edge.touches(v)) return v;
    return nullptr;
}

// Compares the face's normals before and after the move. With the opposite edge from (0,0,0) to
// (1,0,0), moving the vertex from (0,1,0) to (0,-1,0) reverses the normal and counts as a flip. So
// does a cross product shorter than 0.01 before or after, a face close to no area.
bool MeshTools::Face::MoveWouldFlip(const Vertice& vertex, Vector3 to) const {
    const Edge* across = nullptr;
    for (const Edge* e : edges)
        if (!e->touches(&vertex)) across = e;
    if (!across) return false;
    const Vector3 a = across->vertices[0]->position, b = across->vertices[1]->position;
    const Vector3 now = Vector3::Cross(vertex.position - a, b - a);
    const Vector3 moved = Vector3::Cross(to - a, b - a);
    return moved.sqrMagnitude() < 1e-4f || now.sqrMagnitude() < 1e-4f || Vector3::Dot(moved, now) < 0.0f;
}

KernelStatus MeshTools::Simplify(Mesh& mesh) {
    if (mesh.topology() != MeshTopology::Triangles)
        return kernelError(KernelErrorCode::InvalidArgument, "only a triangle mesh can be simplified");
    const std::span<const Vector3> positions = mesh.vertices();
    const std::span<const std::uint32_t> triangles = mesh.indices();
    Graph g;
    g.vertices.resize(positions.size());
    for (std::size_t i = 0; i < positions.size(); ++i) g.vertices[i].position = positions[i];
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        Vertice& a = g.vertices[triangles[t]];
        Vertice& b = g.vertices[triangles[t + 1]];
        Vertice& c = g.vertices[triangles[t + 2]];
        if (&a == &b || &b == &c || &a == &c) continue;  // a degenerate corner list has no face
        Face& f = g.faces.emplace_back();
        f.edges[0] = &g.connect(a, b);
        f.edges[1] = &g.connect(a, c);
        f.edges[2] = &g.connect(b, c);
        for (Edge* e : f.edges) e->faces.push_back(&f);
    }
    // Needs the finished face lists, so it runs after all triangles are linked; collapses do not
    // run it again.
    for (Vertice& v : g.vertices) v.AssignLinearPosition();

    std::vector<Vertice*> candidates;
    for (Vertice& v : g.vertices)
        if (!v.IsStatic()) candidates.push_back(&v);
    try {
        // Each collapse takes one vertex away and a round without any leaves next empty, so the
        // loop ends.
        while (!candidates.empty()) {
            std::vector<Vertice*> next;
            for (Vertice* v : candidates) {
                for (Edge* e : v->edges) {
                    if (!v->CanFollow(*e)) continue;
                    g.collapse(*v, *e, next);
                    // The collapse has emptied the edge list being walked, so the loop must stop
                    // here.
                    break;
                }
            }
            std::sort(next.begin(), next.end());
            next.erase(std::unique(next.begin(), next.end()), next.end());
            // A vertex queued early in the round may have been collapsed later in it.
            std::erase_if(next, [](const Vertice* v) { return v->edges.empty(); });
            candidates = std::move(next);
        }
    } catch (const std::runtime_error& e) {
        return kernelError(KernelErrorCode::OperationFailed, e.what());
    }

    std::vector<Vector3> outPositions;
    for (Vertice& v : g.vertices) {
        if (v.edges.empty()) continue;
        v.finalIndex = static_cast<int>(outPositions.size());
        outPositions.push_back(v.position);
    }
    std::vector<std::uint32_t> outTriangles;
    for (const Face& f : g.faces) {
        if (f.removed) continue;
        // The edges are a–b, a–c and b–c, so the corners opposite 2, 1 and 0 are a, b and c, the
        // source winding.
        for (const int e : {2, 1, 0}) outTriangles.push_back(static_cast<std::uint32_t>(f.opposite(*f.edges[e])->finalIndex));
    }
    mesh.clear();
    mesh.markDynamic();
    mesh.setVertices(outPositions);
    mesh.setTriangles(outTriangles);
    mesh.recalculateBounds();
    mesh.recalculateNormals();
    return {};
}

// Changes the shared mesh itself, so other holders of it see the result; after a failure the
// collider is not set again.
KernelStatus MeshTools::Simplify(MeshCollider& collider) {
    const std::shared_ptr<Mesh> mesh = collider.sharedMesh();
    if (!mesh) return kernelError(KernelErrorCode::InvalidArgument, "the collider has no mesh");
    KernelStatus status = Simplify(*mesh);
    if (status) collider.setSharedMesh(mesh);  // the tree follows the new triangles
    return status;
}

}  // namespace morvane
