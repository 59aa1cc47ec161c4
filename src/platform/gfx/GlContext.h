#pragma once
// The GL context the renderer draws with: knows its API (desktop GL or GLES), the framebuffer a
// camera without a target draws to, and the GPU resources that live as long as the context.

#include <cstdint>
#include <memory>
#include <string_view>

namespace morvane {

class RenderTargetPool;
class Texture;
class Mesh;

class GlContext {
public:
    virtual ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    // The context last made current on this thread, or null.
    static GlContext* current();

    // True for an OpenGL ES context; decides the GLSL prefix.
    bool isEs() const { return es_; }
    // "#version 330 core" or "#version 300 es" plus default precision, with a trailing newline.
    std::string_view glslPrefix() const;
    // Distinguishes contexts so a GL object made in a context that is gone is never deleted in another.
    std::uint64_t serial() const { return serial_; }

    // The framebuffer a camera without a target texture renders to, and its size in pixels.
    virtual unsigned screenFramebuffer() const = 0;
    virtual int pixelWidth() const = 0;
    virtual int pixelHeight() const = 0;

    // Temporary render targets handed out and taken back within a frame.
    RenderTargetPool& temporaryTargets();
    // 1 x 1 textures bound to samplers that nothing sets.
    const std::shared_ptr<Texture>& whiteTexture();
    const std::shared_ptr<Texture>& blackTexture();
    // One triangle covering the whole viewport, for blits and sky clears.
    Mesh& fullScreenTriangle();

protected:
    GlContext();
    // Subclasses call this once their context is current: records the API and becomes current().
    void becameCurrent();
    // Subclasses call this while their context is still current, before destroying it.
    void releaseResources();

private:
    std::uint64_t serial_;
    bool es_ = false;
    std::unique_ptr<RenderTargetPool> targetPool_;
    std::shared_ptr<Texture> white_;
    std::shared_ptr<Texture> black_;
    std::unique_ptr<Mesh> fullScreenTriangle_;
};

}  // namespace morvane
