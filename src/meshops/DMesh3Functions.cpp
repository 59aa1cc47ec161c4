/*
 * Copies meshes between the render side's arrays of small structs and the kernel's flat number
 * buffers. Both inward conversions share one routine, which checks the array lengths, fills the
 * buffers in parallel and lets the kernel build and validate the mesh. The outward conversion
 * compacts the mesh if needed, then passes each buffer through a helper that regroups it into
 * vectors, colours or indices.
 */
#include "meshops/DMesh3Functions.h"

#include "core/meshExtension.h"
#include "meshops/ParallelVertices.h"
#include "platform/gfx/Mesh.h"

#include <string>

namespace morvane {
namespace {

// Builds messages such as "normal array has 3 entries for 4 vertices".
KernelError shortArray(const char* what, std::size_t have, std::size_t need) {
    return kernelError(KernelErrorCode::LengthMismatch, std::string(what) + " array has " + std::to_string(have) +
                                                            " entries for " + std::to_string(need) + " vertices");
}

// uvs2 is a pointer so that null can mean no uv set, which differs from an empty one: an empty set
// is refused as soon as there is a position.
KernelResult<DMesh3> toKernel(std::span<const Vector3> positions, std::span<const Vector3> normals,
                              std::span<const std::uint32_t> triangles, const std::span<const Vector2>* uvs2,
                              std::optional<std::span<const Color>> colors) {
    const std::size_t n = positions.size();
    // Only a shortage is an error, as the copy below stops at n. These checks must come first,
    // because the loop indexes the arrays without looking at their sizes.
    if (normals.size() < n) return shortArray("normal", normals.size(), n);
    if (uvs2 && uvs2->size() < n) return shortArray("gloss and metalness", uvs2->size(), n);
    if (colors && colors->size() < n) return shortArray("colour", colors->size(), n);

    DMesh3Buffers buffers;
    buffers.positions.resize(3 * n);
    buffers.normals.resize(3 * n);
    if (colors) buffers.colors.resize(3 * n);
    if (uvs2) buffers.uvs.resize(2 * n);
    // Each index writes only its own slots, so the tasks need no locking: vertex 2 fills 6 to 8 of
    // positions and normals, and 4 and 5 of uvs. The buffers have to be at full size beforehand,
    // since resizing inside the loop would move them under other tasks.
    parallelVertices(n, [&](std::size_t i) {
        const Vector3 p = positions[i], normal = normals[i];
        buffers.positions[3 * i] = p.x;
        buffers.positions[3 * i + 1] = p.y;
        buffers.positions[3 * i + 2] = p.z;
        buffers.normals[3 * i] = normal.x;
        buffers.normals[3 * i + 1] = normal.y;
        buffers.normals[3 * i + 2] = normal.z;
        if (colors) {
            const Color c = (*colors)[i];
            buffers.colors[3 * i] = c.r;
            buffers.colors[3 * i + 1] = c.g;
            buffers.colors[3 * i + 2] = c.b;
        }
        if (uvs2) {
            buffers.uvs[2 * i] = (*uvs2)[i].x;
            buffers.uvs[2 * i + 1] = (*uvs2)[i].y;
        }
    });
    // An index past INT32_MAX turns negative here, which the kernel refuses like any bad index.
    buffers.triangles.assign(triangles.begin(), triangles.end());
    // The sign change on the way in is modular: index 3000000000 arrives as -1294967296.
    return DMesh3::fromBuffers(std::move(buffers));
}

}  // namespace

KernelResult<DMesh3> DMesh3Functions::SceneMeshToDMesh(std::span<const Vector3> positions,
                                                       std::span<const Vector3> normals,
                                                       std::span<const std::uint32_t> triangles,
                                                       std::optional<std::span<const Color>> colors) {
    return toKernel(positions, normals, triangles, nullptr, colors);
}

KernelResult<DMesh3> DMesh3Functions::SceneMeshToDMeshUvs(std::span<const Vector3> positions,
                                                          std::span<const Vector3> normals,
                                                          std::span<const std::uint32_t> triangles,
                                                          std::span<const Vector2> uvs2,
                                                          std::optional<std::span<const Color>> colors) {
    return toKernel(positions, normals, triangles, &uvs2, colors);
}

std::shared_ptr<Mesh> DMesh3Functions::DMeshToSceneMesh(const DMesh3& source, bool /*limit64k*/,
                                                        bool recalculateNormals) {
    // Holds the compacted copy for the whole call, so the reference below stays valid; a mesh that
    // is already compact is read in place without copying. Compaction also keeps the -1 of free
    // slots out of the index conversion.
    std::optional<DMesh3> compacted;
    if (!source.isCompact()) compacted.emplace(source.compactCopy());
    const DMesh3& mesh = compacted ? *compacted : source;

    auto out = std::make_shared<Mesh>();
    meshExtension::setIndex(*out);
    out->setVertices(dvector_to_vector3(mesh.positionBuffer()));
    if (mesh.hasVertexNormals()) out->setNormals(dvector_to_vector3(mesh.normalBuffer()));
    if (mesh.hasVertexColors()) out->setColors(dvector_to_color(mesh.colorBuffer()));
    if (mesh.hasVertexUVs()) out->setUv(dvector_to_vector2(mesh.uvBuffer()));
    out->setTriangles(dvector_to_int(mesh.triangleBuffer()));
    // Runs after the triangles are set, since the normals are worked out from them. When the
    // kernel mesh has no normals and the caller does not ask for new ones, none are set.
    if (!mesh.hasVertexNormals() && recalculateNormals) out->recalculateNormals();
    return out;
}

// Narrowing rounds to the nearest float, so a coordinate of 16777217 comes back as 16777216.
std::vector<Vector3> DMesh3Functions::dvector_to_vector3(std::span<const double> storage) {
    std::vector<Vector3> out(storage.size() / 3);
    parallelVertices(out.size(), [&](std::size_t i) {
        out[i] = {float(storage[3 * i]), float(storage[3 * i + 1]), float(storage[3 * i + 2])};
    });
    return out;
}

std::vector<Vector3> DMesh3Functions::dvector_to_vector3(std::span<const float> storage) {
    // Integer division drops an incomplete tail: 7 values give 2 vectors and the seventh is not
    // read.
    std::vector<Vector3> out(storage.size() / 3);
    parallelVertices(out.size(), [&](std::size_t i) { out[i] = {storage[3 * i], storage[3 * i + 1], storage[3 * i + 2]}; });
    return out;
}

std::vector<Color> DMesh3Functions::dvector_to_color(std::span<const float> storage) {
    std::vector<Color> out(storage.size() / 3);
    parallelVertices(out.size(),
                     [&](std::size_t i) { out[i] = {storage[3 * i], storage[3 * i + 1], storage[3 * i + 2], 1.0f}; });
    return out;
}

std::vector<Vector2> DMesh3Functions::dvector_to_vector2(std::span<const float> storage) {
    std::vector<Vector2> out(storage.size() / 2);
    parallelVertices(out.size(), [&](std::size_t i) { out[i] = {storage[2 * i], storage[2 * i + 1]}; });
    return out;
}

// The conversion keeps the bits, so -1 would read as 4294967295.
std::vector<std::uint32_t> DMesh3Functions::dvector_to_int(std::span<const std::int32_t> storage) {
    return std::vector<std::uint32_t>(storage.begin(), storage.end());
}

}  // namespace morvane
