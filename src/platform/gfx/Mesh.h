#pragma once
// A renderable mesh: CPU arrays of positions, normals, colours (float RGBA; alpha is the sculpt
// mask), two uv sets and 32-bit indices, drawn as triangles or lines. Changes are tracked per
// block of vertices, and an upload sends only the changed blocks.
//
// Every per-vertex array is either empty or as long as the positions. Indices are checked when
// set; a mesh whose indices point past its vertices is not drawn.

#include "platform/base/Bounds.h"
#include "platform/base/Color.h"
#include "platform/base/Matrix4x4.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/gfx/GlHandle.h"
#include "platform/gfx/VertexChannel.h"
#include "platform/gfx/VertexFaceAdjacency.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace morvane {

enum class MeshTopology { Triangles, Lines };

class Mesh;

// One mesh placed by a matrix, for Mesh::combineMeshes.
struct CombineInstance {
    const Mesh* mesh = nullptr;
    Matrix4x4 transform = Matrix4x4::identity;
};

class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : name_(std::move(name)) {}
    // Copies the CPU arrays; the copy has GPU buffers of its own.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh&) = delete;
    ~Mesh();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    std::size_t vertexCount() const { return positions_.size(); }
    std::span<const Vector3> vertices() const { return positions_.values(); }
    std::span<const Vector3> normals() const { return normals_.values(); }
    std::span<const Color> colors() const { return colors_.values(); }
    std::span<const Vector2> uv() const { return uv_.values(); }
    std::span<const Vector2> uv2() const { return uv2_.values(); }

    // Replaces the positions; set them before the other arrays. A new count empties the other
    // per-vertex arrays, and the mesh is not drawn while indices point past the new count.
    void setVertices(std::span<const Vector3> vertices);
    // Overwrites positions from `first`; the range must lie inside the mesh.
    void setVertices(std::size_t first, std::span<const Vector3> vertices);
    // Overwrites position at[i] with vertices[i].
    void setVertices(std::span<const std::uint32_t> at, std::span<const Vector3> vertices);

    // The other arrays: a whole array must be empty or match vertexCount() (else it is refused
    // with an error in the log and false); partial writes as for positions.
    bool setNormals(std::span<const Vector3> normals);
    void setNormals(std::span<const std::uint32_t> at, std::span<const Vector3> normals);
    bool setColors(std::span<const Color> colors);
    void setColors(std::size_t first, std::span<const Color> colors);
    void setColors(std::span<const std::uint32_t> at, std::span<const Color> colors);
    bool setUv(std::span<const Vector2> uv);
    bool setUv2(std::span<const Vector2> uv2);
    void setUv2(std::span<const std::uint32_t> at, std::span<const Vector2> uv2);

    MeshTopology topology() const { return topology_; }
    std::span<const std::uint32_t> indices() const { return indices_.values(); }
    // Triangles: three indices each. Refused (false, error in the log) when an index is not below
    // vertexCount() or the count is not a multiple of 3. Recomputes the bounds.
    bool setTriangles(std::span<const std::uint32_t> triangles);
    // Triangles or lines (two indices each), checked the same way. Recomputes the bounds.
    bool setIndices(std::span<const std::uint32_t> indices, MeshTopology topology);

    // The vertex source's bounds while sharing.
    const Bounds& bounds() const { return vertexSource_ ? vertexSource_->bounds() : bounds_; }
    void recalculateBounds();
    // Area-weighted vertex normals in parallel; does nothing for line meshes.
    void recalculateNormals();

    // Empties every array and the bounds; the name and the dynamic mark stay.
    void clear();

    // Replaces this mesh with the given meshes, positions and normals taken through their
    // matrices. An array that some sources lack is filled with defaults (white colours, zero
    // uvs and normals) when others have it. All sources must be triangle meshes.
    bool combineMeshes(std::span<const CombineInstance> instances);

    // Draws with `source`'s vertex arrays and GPU buffers and only this mesh's own indices, which
    // are checked against the source's vertices (a wireframe over a sculpted mesh: nothing is
    // copied when the source's vertices change). This mesh's own vertex arrays stay unused;
    // nullptr ends the sharing.
    void shareVertices(std::shared_ptr<Mesh> source) { vertexSource_ = std::move(source); }
    const std::shared_ptr<Mesh>& vertexSource() const { return vertexSource_; }
    // Grows whenever the indices are replaced, so that a mesh built from them can tell.
    std::uint64_t indicesVersion() const { return indicesVersion_; }

    // Hints that the mesh changes often (brush strokes); buffers are allocated for updates.
    void markDynamic() { dynamic_ = true; }
    bool isDynamic() const { return dynamic_; }

    // A draw fills new GPU buffers with at most this much, so a large new mesh reaches the GPU
    // over a few frames instead of stalling one.
    static constexpr std::size_t kFillBytesPerDraw = std::size_t(8) << 20;

    // GPU side, main thread with a current context. upload() sends what changed since the last
    // upload and returns the bytes sent; uploadSome() does the same but fills new buffers with at
    // most `fillBytes` in all, and returns whether the GPU copy is whole. draw() uploads some and
    // draws with the bound program once the copy is whole.
    std::size_t upload();
    bool uploadSome(std::size_t fillBytes);
    bool resident() const;
    // The GPU copy is partly filled: the draws that follow complete it.
    bool filling() const;
    void draw();
    // False when the indices point past the vertices or there is nothing to draw.
    bool drawable() const;

private:
    bool checkIndices(std::span<const std::uint32_t> indices, MeshTopology topology) const;
    std::size_t uploadWithin(std::size_t& fillBytes);
    void bindLayout();
    const Mesh& vertexOwner() const { return vertexSource_ ? *vertexSource_ : *this; }

    std::string name_;
    VertexChannel<Vector3> positions_;
    VertexChannel<Vector3> normals_;
    VertexChannel<Color> colors_;
    VertexChannel<Vector2> uv_;
    VertexChannel<Vector2> uv2_;
    // Pieces of 6 MB, whole triangles and lines, drawn one after the other.
    VertexChannel<std::uint32_t> indices_{std::size_t(6) << 18};
    MeshTopology topology_ = MeshTopology::Triangles;
    std::uint32_t maxIndex_ = 0;
    Bounds bounds_;
    bool dynamic_ = false;
    std::shared_ptr<Mesh> vertexSource_;
    std::uint64_t indicesVersion_ = 0;

    VertexFaceAdjacency adjacency_;  // for the current triangles; empty when stale
    std::vector<Vector3> faceNormals_;  // scratch of recalculateNormals

    GlHandle vertexArray_;
    unsigned layout_ = ~0u;  // which arrays the vertex array object was set up with
};

}  // namespace morvane
