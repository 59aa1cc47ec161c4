#pragma once
// DMesh3Functions: moves meshes between the render side (float positions and normals, RGBA
// colours with the mask in alpha, the (gloss, metalness) uv set, 32-bit triangles) and the
// geometry kernel's DMesh3. What crosses, and what is left behind:
//
//   attribute          to the kernel                        back to a render mesh
//   positions          widened to double                    narrowed to float
//   normals            always (required)                    when the kernel mesh has them,
//                                                           else recomputed when asked
//   colour r, g, b     when colours are given               when the kernel mesh has colours
//   colour alpha       dropped                              always 1 (the mask is cleared)
//   gloss, metalness   only through SceneMeshToDMeshUvs,    the kernel's uvs land in the FIRST
//                      as the kernel's uvs                  uv set of the render mesh
//
// The two conversions into the kernel touch no engine object, so jobs call them on their
// worker threads; DMeshToSceneMesh makes an engine mesh and belongs to the main thread. Arrays
// from outside are checked: short normals, colours or uvs and triangles that name no vertex come
// back as an error, never as a crash. Each call is linear in the mesh size, parallel where the
// copy is large, and shares nothing with other calls.

#include "kernel/DMesh3.h"
#include "kernel/KernelResult.h"
#include "platform/base/Color.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace morvane {

class Mesh;

class DMesh3Functions {
public:
    DMesh3Functions() = delete;

    /// A kernel mesh with normals, and with colours (red, green, blue) when `colors` is given.
    /// normals (and colours) need at least one entry per position; entries past that are unused.
    static KernelResult<DMesh3> SceneMeshToDMesh(std::span<const Vector3> positions, std::span<const Vector3> normals,
                                                 std::span<const std::uint32_t> triangles,
                                                 std::optional<std::span<const Color>> colors);
    /// As SceneMeshToDMesh, also carrying the second uv set (gloss, metalness) as the kernel's uvs.
    static KernelResult<DMesh3> SceneMeshToDMeshUvs(std::span<const Vector3> positions,
                                                    std::span<const Vector3> normals,
                                                    std::span<const std::uint32_t> triangles,
                                                    std::span<const Vector2> uvs2,
                                                    std::optional<std::span<const Color>> colors);

    /// A new render mesh with 32-bit indices, marked dynamic. `limit64k` has no effect: a mesh is
    /// never split or limited to 65,535 vertices. A kernel mesh with free slots is compacted first.
    static std::shared_ptr<Mesh> DMeshToSceneMesh(const DMesh3& mesh, bool limit64k, bool recalculateNormals);

    // Flat kernel storage to arrays: walks in steps of three (two for uvs) and stops at the last
    // whole element. Colours come back with alpha 1.
    static std::vector<Vector3> dvector_to_vector3(std::span<const double> storage);
    static std::vector<Vector3> dvector_to_vector3(std::span<const float> storage);
    static std::vector<Color> dvector_to_color(std::span<const float> storage);
    static std::vector<Vector2> dvector_to_vector2(std::span<const float> storage);
    /// Triangle storage as render indices; a free slot's -1 would wrap, so read compact meshes only.
    static std::vector<std::uint32_t> dvector_to_int(std::span<const std::int32_t> storage);
};

}  // namespace morvane
