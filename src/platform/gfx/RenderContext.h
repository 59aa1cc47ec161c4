#pragma once
// What draws read besides their material: the matrices and target size of the camera being
// rendered and the lights it sees. A camera render installs its own for its duration; outside
// one the matrices are the identity and there are no lights.

#include "platform/base/Matrix4x4.h"
#include "platform/base/Vector3.h"
#include "platform/base/Vector4.h"
#include "platform/gfx/ShaderPrelude.h"

#include <array>

namespace morvane {

class Material;
class Mesh;

struct LightUniforms {
    int count = 0;
    std::array<Vector4, kMaxLights> position{};
    std::array<Vector4, kMaxLights> direction{};
    std::array<Vector4, kMaxLights> color{};
    std::array<Vector4, kMaxLights> params{};

    // The first kMaxLights live lights, directional ones first.
    static LightUniforms gather();
};

struct RenderContext {
    Matrix4x4 view = Matrix4x4::identity;
    Matrix4x4 projection = Matrix4x4::identity;
    Vector3 cameraPosition;
    Vector4 screenParams{1.0f, 1.0f, 1.0f, 1.0f};
    LightUniforms lights;

    static RenderContext& current();
};

// Scene draws use the pass's render state; full-screen passes draw without culling and without
// testing or writing depth.
enum class PassMode { Scene, FullScreen };

// Draws one pass of `material` over `mesh` placed by `objectToWorld`, with `context`'s
// matrices and lights into the bound target. False when there is nothing to draw or the pass's
// program does not compile.
bool drawPass(Mesh& mesh, const Matrix4x4& objectToWorld, Material& material, int pass, const RenderContext& context,
              PassMode mode = PassMode::Scene);

}  // namespace morvane
