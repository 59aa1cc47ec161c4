/*
 * Brings up a windowless EGL context in the constructor: display, API, config, context, then the
 * off-screen target once the context is current. Any failing step throws. The destructor makes the
 * context current again before it frees the GL objects, and destroys the context last.
 */
#include "platform/gfx/EglContext.h"

#include "platform/gfx/RenderTarget.h"

#include <epoxy/egl.h>
#include <epoxy/gl.h>

#include <charconv>
#include <stdexcept>
#include <string>

namespace morvane {
namespace {

// The display is never terminated: every context shares the one surfaceless display, termination
// is not reference counted, and it unloads the driver, which leak checkers then cannot read.
[[noreturn]] void fail(const char* what) {
    const EGLint error = eglGetError();
    char hex[8] = {};
    // to_chars writes no terminator, so the last byte is kept out of its range and the zeroed
    // array ends the text: error 12297 prints as 3009.
    std::to_chars(hex, hex + sizeof hex - 1, error, 16);
    throw std::runtime_error(std::string("EGL: ") + what + " (error 0x" + hex + ")");
}

}  // namespace

EglContext::EglContext(Api api, int screenWidth, int screenHeight) {
    // libepoxy resolves the EXT entry point; the core 1.5 one is not always exported.
    EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY) throw std::runtime_error("EGL: no surfaceless display");
    EGLint major = 0, minor = 0;
    if (!eglInitialize(display, &major, &minor)) fail("cannot initialise the display");
    display_ = display;

    const bool es = api == Api::Es;
    // The bound API is per-thread state that decides which kind of context eglCreateContext makes,
    // so this has to come before that call.
    if (!eglBindAPI(es ? EGL_OPENGL_ES_API : EGL_OPENGL_API)) fail("API not available");
    // The surface type is spelled out because EGL otherwise asks for configs that can draw to
    // windows, which a surfaceless display has no use for.
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE,
                                       es ? EGL_OPENGL_ES3_BIT : EGL_OPENGL_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configCount = 0;
    // eglChooseConfig also succeeds when nothing matches, with a count of 0, so both results are
    // checked.
    if (!eglChooseConfig(display, configAttributes, &config, 1, &configCount) || configCount == 0)
        fail("no config");
    const EGLint desktopAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                        EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                        EGL_NONE};
    const EGLint esAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, es ? esAttributes : desktopAttributes);
    if (context == EGL_NO_CONTEXT) fail("cannot create the context");
    if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
        // The destructor does not run when the constructor throws, so the context is destroyed by
        // hand here.
        eglDestroyContext(display, context);
        fail("cannot make the context current");
    }
    context_ = context;
    // Comes before the screen is made, because a GlHandle records the serial of
    // GlContext::current() when it is constructed.
    becameCurrent();
    resizeScreen(screenWidth, screenHeight);
}

EglContext::~EglContext() {
    // Another context may be current by now, and a GlHandle skips its deleter unless its own
    // context is the current one.
    makeCurrent();
    screen_.reset();
    releaseResources();
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
}

void EglContext::makeCurrent() {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
    becameCurrent();
}

void EglContext::resizeScreen(int width, int height) {
    // The new target is built before the old one is released, so both exist for a moment.
    // References got earlier from screen() dangle afterwards.
    screen_ = std::make_unique<RenderTarget>(width, height, RenderTarget::Depth::Bits24);
}

unsigned EglContext::screenFramebuffer() const { return screen_->framebuffer(); }
int EglContext::pixelWidth() const { return screen_->width(); }
int EglContext::pixelHeight() const { return screen_->height(); }

}  // namespace morvane
