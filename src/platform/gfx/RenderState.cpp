/*
 * Translates a pass's render state into OpenGL calls. Each apply sets winding, culling, depth,
 * colour mask and blending afresh, so a draw does not depend on what the previous pass left
 * behind, and the settings stay in force until something changes them.
 */
#include "platform/gfx/RenderState.h"

#include <epoxy/gl.h>

namespace morvane {
namespace {

GLenum depthFunction(RenderState::DepthTest test) {
    switch (test) {
        case RenderState::DepthTest::Less: return GL_LESS;
        case RenderState::DepthTest::LessEqual: return GL_LEQUAL;
        case RenderState::DepthTest::Equal: return GL_EQUAL;
        case RenderState::DepthTest::GreaterEqual: return GL_GEQUAL;
        case RenderState::DepthTest::Greater: return GL_GREATER;
        case RenderState::DepthTest::NotEqual: return GL_NOTEQUAL;
        case RenderState::DepthTest::Always: return GL_ALWAYS;
    }
    return GL_LEQUAL;
}

}  // namespace

void RenderState::apply(bool mirrored) const {
    // Front faces wind clockwise on screen in the engine's left-handed frame.
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    if (cull == Cull::Off) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
        glCullFace(cull == Cull::Back ? GL_BACK : GL_FRONT);
    }
    // The test stays enabled even for DepthTest::Always, because OpenGL writes no depth while
    // GL_DEPTH_TEST is disabled.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(depthFunction(depthTest));
    glDepthMask(depthWrite ? GL_TRUE : GL_FALSE);
    const GLboolean writeColor = colorWrite ? GL_TRUE : GL_FALSE;
    glColorMask(writeColor, writeColor, writeColor, writeColor);
    // Blend::Off returns from inside the switch; the other modes choose their factors and go on to
    // the glEnable at the end.
    switch (blend) {
        case Blend::Off: glDisable(GL_BLEND); return;
        case Blend::Alpha:
            // Alpha has its own source factor of one so that coverage builds up: 0.5 drawn over
            // 0.5 gives 0.5 + 0.5 * 0.5 = 0.75, where GL_SRC_ALPHA would give 0.5.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case Blend::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        case Blend::Additive: glBlendFunc(GL_ONE, GL_ONE); break;
        case Blend::Multiply: glBlendFunc(GL_DST_COLOR, GL_ZERO); break;
    }
    glEnable(GL_BLEND);
}

}  // namespace morvane
