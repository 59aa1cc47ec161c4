/*
 * Records which context is current on each thread and creates the shared drawing resources on
 * first use. A subclass calls becameCurrent whenever it makes its GL context current, and
 * releaseResources before it destroys that context.
 */
#include "platform/gfx/GlContext.h"

#include "platform/gfx/Image.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/RenderTargetPool.h"
#include "platform/gfx/Texture.h"

#include <epoxy/gl.h>

namespace morvane {
namespace {

thread_local GlContext* currentContext = nullptr;
// Starts at 1 so that 0 stays free for a GlHandle made with no context. Unlike an address, a
// serial is not taken over by a later context.
std::uint64_t nextSerial = 1;

std::shared_ptr<Texture> solidTexture(Color32 color) {
    return Texture::fromImage(Image(1, 1, color), FilterMode::Point);
}

}  // namespace

GlContext::GlContext() : serial_(nextSerial++) {}

GlContext::~GlContext() {
    if (currentContext == this) currentContext = nullptr;
}

GlContext* GlContext::current() { return currentContext; }

std::string_view GlContext::glslPrefix() const {
    // An ES context compiles "330 core" shaders but refuses to link them.
    return es_ ? "#version 300 es\nprecision highp float;\n" : "#version 330 core\n";
}

void GlContext::becameCurrent() {
    es_ = !epoxy_is_desktop_gl();
    currentContext = this;
}

// By the time the base destructor runs, the subclass has already destroyed the GL context, too
// late for these members to delete their GL objects.
void GlContext::releaseResources() {
    targetPool_.reset();
    white_.reset();
    black_.reset();
    fullScreenTriangle_.reset();
}

RenderTargetPool& GlContext::temporaryTargets() {
    if (!targetPool_) targetPool_ = std::make_unique<RenderTargetPool>();
    return *targetPool_;
}

const std::shared_ptr<Texture>& GlContext::whiteTexture() {
    if (!white_) white_ = solidTexture(Color32(255, 255, 255, 255));
    return white_;
}

const std::shared_ptr<Texture>& GlContext::blackTexture() {
    if (!black_) black_ = solidTexture(Color32(0, 0, 0, 255));
    return black_;
}

Mesh& GlContext::fullScreenTriangle() {
    if (!fullScreenTriangle_) {
        fullScreenTriangle_ = std::make_unique<Mesh>("full-screen triangle");
        // The long edge from (3, -1) to (-1, 3) passes through (1, 1), so the triangle just covers
        // the -1..1 square. The uv there is (1, 1), halfway between (2, 0) and (0, 2), so the
        // visible part spans 0..1.
        const Vector3 corners[] = {{-1.0f, -1.0f, 0.0f}, {3.0f, -1.0f, 0.0f}, {-1.0f, 3.0f, 0.0f}};
        const Vector2 uv[] = {{0.0f, 0.0f}, {2.0f, 0.0f}, {0.0f, 2.0f}};
        const std::uint32_t triangle[] = {0, 1, 2};
        fullScreenTriangle_->setVertices(corners);
        fullScreenTriangle_->setUv(uv);
        fullScreenTriangle_->setTriangles(triangle);
    }
    return *fullScreenTriangle_;
}

}  // namespace morvane
