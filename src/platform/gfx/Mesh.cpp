/*
 * Holds mesh arrays on the CPU and moves them to the GPU in limited steps. Setters check and store
 * data in the channels; draw() uploads part of what is pending and, once the GPU copy is whole,
 * binds the vertex array and issues the index pieces. A mesh can borrow another's vertices, and
 * then index checks, residency and the vertex array go through that source. Positions have to be
 * set before the other arrays and the indices, because those are checked against the vertex count.
 */
#include "platform/gfx/Mesh.h"

#include "platform/base/BackgroundRelease.h"
#include "platform/base/Log.h"
#include "platform/gfx/AreaWeightedNormals.h"
#include "platform/gfx/VertexLayout.h"

#include <epoxy/gl.h>

#include <tbb/blocked_range.h>
#include <tbb/parallel_reduce.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace morvane {
namespace {

// One bit per optional array. Their combination is compared with layout_ to tell whether the
// vertex array object still fits; positions need no bit because they are not optional.
constexpr unsigned kHasNormals = 1, kHasColors = 2, kHasUv = 4, kHasUv2 = 8;

// An empty span passes, which is how a caller drops an optional array.
template <class T>
bool matchesVertexCount(std::span<const T> values, std::size_t vertexCount, const std::string& mesh, const char* what) {
    if (values.empty() || values.size() == vertexCount) return true;
    Log::error("mesh \"" + mesh + "\": " + what + " has " + std::to_string(values.size()) + " entries for " +
               std::to_string(vertexCount) + " vertices");
    return false;
}

// Gives 0 for an empty span, the same answer as for indices that are all 0, so checkIndices()
// tests for emptiness first.
std::uint32_t largestIndex(std::span<const std::uint32_t> indices) {
    return tbb::parallel_reduce(
        tbb::blocked_range<std::size_t>(0, indices.size(), 1 << 16), std::uint32_t{0},
        [&](const auto& range, std::uint32_t largest) {
            for (std::size_t i = range.begin(); i != range.end(); ++i) largest = std::max(largest, indices[i]);
            return largest;
        },
        [](std::uint32_t a, std::uint32_t b) { return std::max(a, b); });
}

}  // namespace

// The vertex source is shared with the copy, not duplicated. Adjacency, face normals, the vertex
// array object and the indices version are left at their defaults: the first two are rebuilt on
// demand, and the GL object has to belong to one mesh only because each destructor deletes its
// own.
Mesh::Mesh(const Mesh& other)
    : name_(other.name_), positions_(other.positions_), normals_(other.normals_), colors_(other.colors_),
      uv_(other.uv_), uv2_(other.uv2_), indices_(other.indices_), topology_(other.topology_),
      maxIndex_(other.maxIndex_), bounds_(other.bounds_), dynamic_(other.dynamic_),
      vertexSource_(other.vertexSource_) {}

Mesh::~Mesh() {
    // The channels hand over their own arrays.
    adjacency_.release();
    BackgroundRelease::take(faceNormals_);
}

void Mesh::setVertices(std::span<const Vector3> vertices) {
    // Adjacency depends on the indices and the vertex count, not on where vertices lie, so moving
    // vertices at an unchanged count keeps it. The bounds are not touched here; call
    // recalculateBounds() after moving vertices.
    if (vertices.size() != positions_.size()) {
        adjacency_.clear();
        if (normals_.size() != vertices.size()) normals_.clear();
        if (colors_.size() != vertices.size()) colors_.clear();
        if (uv_.size() != vertices.size()) uv_.clear();
        if (uv2_.size() != vertices.size()) uv2_.clear();
    }
    positions_.assign(vertices);
}

void Mesh::setVertices(std::size_t first, std::span<const Vector3> vertices) { positions_.write(first, vertices); }

void Mesh::setVertices(std::span<const std::uint32_t> at, std::span<const Vector3> vertices) {
    positions_.write(at, vertices);
}

bool Mesh::setNormals(std::span<const Vector3> normals) {
    if (!matchesVertexCount(normals, vertexCount(), name_, "normals")) return false;
    normals_.assign(normals);
    return true;
}

void Mesh::setNormals(std::span<const std::uint32_t> at, std::span<const Vector3> normals) { normals_.write(at, normals); }

bool Mesh::setColors(std::span<const Color> colors) {
    if (!matchesVertexCount(colors, vertexCount(), name_, "colours")) return false;
    colors_.assign(colors);
    return true;
}

void Mesh::setColors(std::size_t first, std::span<const Color> colors) { colors_.write(first, colors); }

void Mesh::setColors(std::span<const std::uint32_t> at, std::span<const Color> colors) { colors_.write(at, colors); }

bool Mesh::setUv(std::span<const Vector2> uv) {
    if (!matchesVertexCount(uv, vertexCount(), name_, "uv")) return false;
    uv_.assign(uv);
    return true;
}

bool Mesh::setUv2(std::span<const Vector2> uv2) {
    if (!matchesVertexCount(uv2, vertexCount(), name_, "uv2")) return false;
    uv2_.assign(uv2);
    return true;
}

void Mesh::setUv2(std::span<const std::uint32_t> at, std::span<const Vector2> uv2) { uv2_.write(at, uv2); }

// Counts vertices through vertexOwner(), so a mesh that borrows vertices needs shareVertices()
// called before its indices are set. Seven indices are refused for triangles and for lines alike;
// eight pass for lines only.
bool Mesh::checkIndices(std::span<const std::uint32_t> indices, MeshTopology topology) const {
    const std::size_t group = topology == MeshTopology::Triangles ? 3 : 2;
    if (indices.size() % group != 0) {
        Log::error("mesh \"" + name_ + "\": " + std::to_string(indices.size()) + " indices are not a multiple of " +
                   std::to_string(group));
        return false;
    }
    const std::size_t vertices = vertexOwner().vertexCount();
    if (!indices.empty() && largestIndex(indices) >= vertices) {
        Log::error("mesh \"" + name_ + "\": an index points past the " + std::to_string(vertices) + " vertices");
        return false;
    }
    return true;
}

bool Mesh::setTriangles(std::span<const std::uint32_t> triangles) {
    return setIndices(triangles, MeshTopology::Triangles);
}

// The check comes before any change, so refused indices leave the mesh as it was. The largest
// index is kept because the vertex count can change later, and drawable() then compares the two
// without scanning the indices again.
bool Mesh::setIndices(std::span<const std::uint32_t> indices, MeshTopology topology) {
    if (!checkIndices(indices, topology)) return false;
    indices_.assign(indices);
    topology_ = topology;
    maxIndex_ = indices.empty() ? 0 : largestIndex(indices);
    ++indicesVersion_;
    adjacency_.clear();
    recalculateBounds();
    return true;
}

// Works on this mesh's own positions even while it borrows vertices; bounds() then answers with
// the source's box instead.
void Mesh::recalculateBounds() {
    const std::span<const Vector3> p = positions_.values();
    if (p.empty()) {
        bounds_ = Bounds();
        return;
    }
    using MinMax = std::pair<Vector3, Vector3>;
    // Starts from the first point rather than from zero: points between (5, 5, 5) and (6, 6, 6)
    // would otherwise get a box reaching back to the origin. Reusing p[0] as the start of several
    // ranges is harmless, since it belongs to the result anyway.
    const MinMax box = tbb::parallel_reduce(
        tbb::blocked_range<std::size_t>(0, p.size(), 1 << 15), MinMax{p[0], p[0]},
        [&](const auto& range, MinMax b) {
            for (std::size_t i = range.begin(); i != range.end(); ++i) {
                b.first = Vector3::Min(b.first, p[i]);
                b.second = Vector3::Max(b.second, p[i]);
            }
            return b;
        },
        [](const MinMax& a, const MinMax& b) {
            return MinMax{Vector3::Min(a.first, b.first), Vector3::Max(a.second, b.second)};
        });
    bounds_ = Bounds::FromMinMax(box.first, box.second);
}

void Mesh::recalculateNormals() {
    if (topology_ != MeshTopology::Triangles) return;
    // setIndices() and a changed vertex count empty the adjacency, and the differing count
    // triggers the rebuild here. Repeated calls during a deformation reuse it.
    if (adjacency_.vertexCount() != vertexCount()) adjacency_.build(vertexCount(), indices_.values());
    // The normals are written straight into the channel's storage, not through assign(), so
    // changedAll() has to follow or the upload would not know of them.
    std::vector<Vector3>& normals = normals_.storage();
    normals.resize(vertexCount());
    computeAreaWeightedNormals(positions_.values(), indices_.values(), adjacency_, faceNormals_, normals);
    normals_.changedAll();
}

// The vertex source stays as well. The version still grows, because a mesh derived from these
// indices has to notice that they are gone.
void Mesh::clear() {
    positions_.clear();
    normals_.clear();
    colors_.clear();
    uv_.clear();
    uv2_.clear();
    indices_.clear();
    ++indicesVersion_;
    topology_ = MeshTopology::Triangles;
    maxIndex_ = 0;
    bounds_ = Bounds();
    adjacency_.clear();
    faceNormals_.clear();
}

// Makes two passes: the first validates and counts, the second builds into local vectors. A
// refused source therefore leaves this mesh unchanged, and this mesh may itself be one of the
// sources, as it is not cleared until everything has been read. An empty list leaves an empty
// mesh.
bool Mesh::combineMeshes(std::span<const CombineInstance> instances) {
    std::size_t vertexTotal = 0, indexTotal = 0;
    bool anyNormals = false, anyColors = false, anyUv = false, anyUv2 = false;
    for (const CombineInstance& instance : instances) {
        if (!instance.mesh || instance.mesh->topology() != MeshTopology::Triangles) {
            Log::error("mesh \"" + name_ + "\": combineMeshes takes triangle meshes only");
            return false;
        }
        const Mesh& m = *instance.mesh;
        vertexTotal += m.vertexCount();
        indexTotal += m.indices().size();
        anyNormals |= !m.normals().empty();
        anyColors |= !m.colors().empty();
        anyUv |= !m.uv().empty();
        anyUv2 |= !m.uv2().empty();
    }
    // Indices are 32 bits wide, and so is the offset added to them below; a larger total would
    // wrap around.
    if (vertexTotal > std::size_t(UINT32_MAX)) {
        Log::error("mesh \"" + name_ + "\": combined mesh has too many vertices");
        return false;
    }

    std::vector<Vector3> positions, normals;
    std::vector<Color> colors;
    std::vector<Vector2> uv, uv2;
    std::vector<std::uint32_t> indices;
    positions.reserve(vertexTotal);
    indices.reserve(indexTotal);
    // Pads a source that lacks an array with `count` fallback values, so later sources still line
    // up with their vertices. If no source has the array it stays empty.
    const auto append = [](auto& target, bool wanted, auto source, std::size_t count, auto fallback) {
        if (!wanted) return;
        if (source.empty())
            target.insert(target.end(), count, fallback);
        else
            target.insert(target.end(), source.begin(), source.end());
    };
    for (const CombineInstance& instance : instances) {
        const Mesh& m = *instance.mesh;
        // Offset of this source's vertices in the combined array. After a first mesh of 4
        // vertices, index 2 of the second becomes 6.
        const auto base = std::uint32_t(positions.size());
        for (const Vector3& p : m.vertices()) positions.push_back(instance.transform.MultiplyPoint3x4(p));
        if (anyNormals) {
            // The inverse transpose keeps normals perpendicular under uneven scaling. With a scale
            // of (2, 1, 1), the direction (1, 1, 0) becomes (0.5, 1, 0), then about (0.45, 0.89,
            // 0) at unit length.
            const Matrix4x4 normalMatrix = instance.transform.inverse().transpose();
            const std::size_t first = normals.size();
            append(normals, true, m.normals(), m.vertexCount(), Vector3::zero);
            for (std::size_t i = first; i < normals.size(); ++i) {
                const Vector3 n = normalMatrix.MultiplyVector(normals[i]);
                const float length = std::sqrt(n.sqrMagnitude());
                // Zero normals, such as the padding for sources without any, stay zero instead of
                // turning into NaN.
                normals[i] = length > 0.0f ? n / length : Vector3::zero;
            }
        }
        append(colors, anyColors, m.colors(), m.vertexCount(), Color::white);
        append(uv, anyUv, m.uv(), m.vertexCount(), Vector2::zero);
        append(uv2, anyUv2, m.uv2(), m.vertexCount(), Vector2::zero);
        // A mirroring matrix turns the winding over; swap two corners to keep the front outside.
        const bool mirrored = instance.transform.determinant() < 0.0f;
        const std::span<const std::uint32_t> source = m.indices();
        // With base 4, corners 0, 1, 2 are written as 4, 5, 6, or as 4, 6, 5 when mirrored.
        for (std::size_t t = 0; t + 2 < source.size(); t += 3) {
            indices.push_back(base + source[t]);
            indices.push_back(base + source[t + (mirrored ? 2 : 1)]);
            indices.push_back(base + source[t + (mirrored ? 1 : 2)]);
        }
    }

    // Clearing first removes arrays the sources do not have. The triangles go last because they
    // are checked against the new vertices and recompute the bounds from them.
    clear();
    setVertices(positions);
    setNormals(normals);
    setColors(colors);
    setUv(uv);
    setUv2(uv2);
    return setTriangles(indices);
}

std::size_t Mesh::upload() {
    // A named variable is needed because uploadWithin() takes its budget by reference.
    std::size_t unlimited = SIZE_MAX;
    return uploadWithin(unlimited);
}

bool Mesh::uploadSome(std::size_t fillBytes) {
    uploadWithin(fillBytes);
    return resident();
}

// One budget is passed by reference through all the channels and the vertex source, so the limit
// covers them together rather than each one separately.
std::size_t Mesh::uploadWithin(std::size_t& fillBytes) {
    std::size_t sent = 0;
    const auto send = [&](auto& channel) { sent += channel.upload(dynamic_, fillBytes); };
    // Indices first: without them nothing is drawn, and they are the largest array.
    send(indices_);
    if (vertexSource_) sent += vertexSource_->uploadWithin(fillBytes);
    send(positions_);
    send(normals_);
    send(colors_);
    send(uv_);
    send(uv2_);
    return sent;
}

// A mesh not yet touched by an upload is neither resident nor filling; at least one channel must
// have started.
bool Mesh::filling() const {
    if (vertexSource_ && vertexSource_->filling()) return true;
    return !resident() && (indices_.started() || positions_.started() || normals_.started() || colors_.started() ||
                           uv_.started() || uv2_.started());
}

bool Mesh::resident() const {
    return (!vertexSource_ || vertexSource_->resident()) && indices_.resident() && positions_.resident() && normals_.resident() && colors_.resident() &&
           uv_.resident() && uv2_.resident();
}

// With a largest index of 99, shrinking to 50 vertices stops the drawing, and going back to 100
// resumes it without setting the indices again.
bool Mesh::drawable() const { return !indices_.empty() && maxIndex_ < vertexOwner().vertexCount(); }

// When vertices are shared this runs on the source, so meshes drawn from one source use the same
// vertex array object.
void Mesh::bindLayout() {
    const unsigned layout = (normals_.empty() ? 0 : kHasNormals) | (colors_.empty() ? 0 : kHasColors) |
                            (uv_.empty() ? 0 : kHasUv) | (uv2_.empty() ? 0 : kHasUv2);
    if (!vertexArray_) {
        GLuint name = 0;
        glGenVertexArrays(1, &name);
        vertexArray_ = GlHandle(name, [](unsigned n) { glDeleteVertexArrays(1, &n); });
        // No combination of the four bits equals ~0u, so a new vertex array object gets its
        // attributes set up below.
        layout_ = ~0u;
    }
    glBindVertexArray(vertexArray_.get());
    // glVertexAttribPointer records the buffer bound at that moment in the vertex array object.
    // Skipping this step relies on the channels keeping their buffers while the same set of arrays
    // is present.
    if (layout != layout_) {
        const auto attribute = [](unsigned location, unsigned buffer, int components) {
            if (buffer == 0) {
                glDisableVertexAttribArray(location);
                return;
            }
            glBindBuffer(GL_ARRAY_BUFFER, buffer);
            glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, 0, nullptr);
            glEnableVertexAttribArray(location);
        };
        attribute(VertexLayout::kPosition, positions_.buffer(), 3);
        attribute(VertexLayout::kNormal, normals_.empty() ? 0 : normals_.buffer(), 3);
        attribute(VertexLayout::kColor, colors_.empty() ? 0 : colors_.buffer(), 4);
        attribute(VertexLayout::kUv, uv_.empty() ? 0 : uv_.buffer(), 2);
        attribute(VertexLayout::kUv2, uv2_.empty() ? 0 : uv2_.buffer(), 2);
        layout_ = layout;
    }
    // Arrays a mesh lacks read as constants, which are context state rather than array state.
    if (!(layout & kHasNormals)) glVertexAttrib4f(VertexLayout::kNormal, 0.0f, 0.0f, 0.0f, 0.0f);
    if (!(layout & kHasColors)) glVertexAttrib4f(VertexLayout::kColor, 1.0f, 1.0f, 1.0f, 1.0f);
    if (!(layout & kHasUv)) glVertexAttrib4f(VertexLayout::kUv, 0.0f, 0.0f, 0.0f, 1.0f);
    if (!(layout & kHasUv2)) glVertexAttrib4f(VertexLayout::kUv2, 0.0f, 0.0f, 0.0f, 1.0f);
}

void Mesh::draw() {
    // While the copy is incomplete nothing appears, but each call still moves the upload forward
    // by up to 8 MB of new buffer data.
    if (!drawable() || !uploadSome(kFillBytesPerDraw)) return;
    // A sharing mesh draws through its source's vertex array with its own index buffers bound.
    (vertexSource_ ? *vertexSource_ : *this).bindLayout();
    const GLenum mode = topology_ == MeshTopology::Triangles ? GL_TRIANGLES : GL_LINES;
    // Each piece has its own buffer and starts at offset 0. A full piece has 6 << 18 = 1572864
    // indices, divisible by both 3 and 2, so no triangle or line is split. The element buffer
    // binding is part of the vertex array object, so it has to be set after bindLayout(), and on
    // each draw.
    for (std::size_t piece = 0; piece < indices_.pieceCount(); ++piece) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.buffer(piece));
        glDrawElements(mode, GLsizei(indices_.pieceSize(piece)), GL_UNSIGNED_INT, nullptr);
    }
    // Unbinding keeps later element buffer bindings from altering this vertex array object.
    glBindVertexArray(0);
}

}  // namespace morvane
