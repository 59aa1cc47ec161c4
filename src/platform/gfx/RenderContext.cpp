/*
 * Collects the live lights into uniform arrays and issues single draws from a mesh, a material and
 * a context. drawPass picks a program variant from the pass and the material's keywords, makes it
 * current, fills its uniforms, applies the pass's render state and then draws. It takes the lights
 * from the context as they are, so they have to be gathered into it beforehand.
 * RenderContext::current() hands out one shared, modifiable instance, but drawPass reads only the
 * context it is given.
 */
#include "platform/gfx/RenderContext.h"

#include "platform/base/Mathf.h"
#include "platform/gfx/Light.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/UniformBinding.h"
#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace morvane {

LightUniforms LightUniforms::gather() {
    std::vector<const Light*> lights(Light::live().begin(), Light::live().end());
    // Directional lights go first so that the cap below drops spot and point lights before them;
    // the stable partition keeps the live order within both groups.
    std::stable_partition(lights.begin(), lights.end(),
                          [](const Light* l) { return l->type == LightType::Directional; });
    LightUniforms u;
    for (const Light* light : lights) {
        if (u.count == kMaxLights) break;
        const Transform& t = light->transform();
        const Vector3 forward = t.forward();
        const int i = u.count++;
        // w tells the shader how to read xyz: 0 marks a direction towards the light, hence the
        // negated forward, and 1 a world position.
        u.position[i] = light->type == LightType::Directional ? Vector4(-forward, 0.0f) : Vector4(t.position(), 1.0f);
        // The shader compares cosines, so a full spot angle of 60 degrees is stored as cos(30
        // degrees), about 0.866.
        u.direction[i] = Vector4(forward, std::cos(light->spotAngle * 0.5f * Mathf::Deg2Rad));
        u.color[i] = Vector4(light->color.r * light->intensity, light->color.g * light->intensity,
                             light->color.b * light->intensity, light->intensity);
        u.params[i] = Vector4(light->range, float(int(light->type)), float(int(light->shadows)), light->shadowStrength);
    }
    return u;
}

RenderContext& RenderContext::current() {
    static RenderContext context;
    return context;
}

bool drawPass(Mesh& mesh, const Matrix4x4& objectToWorld, Material& material, int pass, const RenderContext& context,
              PassMode mode) {
    Shader* shader = material.shader().get();
    // The range check lets a caller pass the -1 of a failed findPass and simply get false.
    if (!shader || pass < 0 || pass >= shader->passCount() || !mesh.drawable()) return false;
    const ShaderProgram* program = shader->program(pass, shader->keywordMask(material.keywords()));
    if (!program) return false;
    // glUniform calls write to the current program, so this comes before the properties and
    // built-ins are set.
    program->use();
    bindProperties(*program, material, *shader);

    const Matrix4x4 modelView = context.view * objectToWorld;
    setBuiltin(*program, BuiltinUniform::ObjectToWorld, objectToWorld);
    setBuiltin(*program, BuiltinUniform::WorldToObject, objectToWorld.inverse());
    setBuiltin(*program, BuiltinUniform::MatrixV, context.view);
    setBuiltin(*program, BuiltinUniform::MatrixP, context.projection);
    setBuiltin(*program, BuiltinUniform::MatrixVP, context.projection * context.view);
    setBuiltin(*program, BuiltinUniform::MatrixMVP, context.projection * modelView);
    setBuiltin(*program, BuiltinUniform::MatrixITMV, modelView.inverse().transpose());
    setBuiltin(*program, BuiltinUniform::CameraPosition, context.cameraPosition);
    setBuiltin(*program, BuiltinUniform::ScreenParams, context.screenParams);
    setBuiltin(*program, BuiltinUniform::LightCount, context.lights.count);
    setBuiltin(*program, BuiltinUniform::LightPosition, context.lights.position);
    setBuiltin(*program, BuiltinUniform::LightDirection, context.lights.direction);
    setBuiltin(*program, BuiltinUniform::LightColor, context.lights.color);
    setBuiltin(*program, BuiltinUniform::LightParams, context.lights.params);

    // This is a copy, so the full-screen overrides do not leak into the shader's own pass state.
    RenderState state = shader->passState(pass);
    if (mode == PassMode::FullScreen) {
        state.cull = RenderState::Cull::Off;
        state.depthTest = RenderState::DepthTest::Always;
        state.depthWrite = false;
    }
    // A scale of (-1, 1, 1) has determinant -1 and reverses the winding of the triangles on
    // screen.
    state.apply(objectToWorld.determinant() < 0.0f);
    mesh.draw();
    return true;
}

}  // namespace morvane
