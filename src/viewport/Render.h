#pragma once
// The on-demand renderer of the viewport camera. Every visible change ends with a redraw request
// (Render::render), which only counts; once per frame, last in the late pass, the renderer
// renders the camera once into an off-screen target when a request is pending and does nothing
// otherwise, so an idle scene costs no rendering. The last render is what present() draws over
// the screen, behind the UI.
//
// Three targets: the screen's size (the camera's target between renders, so screen-pixel
// conversions through the camera work whatever the scale), the normal one (resolution x screen)
// and the low one (half the normal), used while the primary pointer is held when the setting to
// lower the resolution while interacting is on; one full render follows the release. Colour
// RGBA8 with 24-bit depth. Main thread only.

#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "viewport/RenderTargetSizes.h"

#include <functional>
#include <memory>

namespace morvane {

class Camera;
class RenderTarget;
class Ue_textview;

class Render : public Component {
public:
    /// The renderer, set when the component is created; none before.
    static inline Render* instance = nullptr;

    /// The redraw request: counts one pending render; dropped before the renderer exists. `low`
    /// has no effect, render time decides.
    static void render(bool low = false);

    /// The viewport camera: the camera of the renderer's own node.
    Handle<Camera> camera;
    std::shared_ptr<RenderTarget> renderTexture;
    std::shared_ptr<RenderTarget> renderTexture_res;
    std::shared_ptr<RenderTarget> renderTexture_lower;
    /// The target of the last render (the low one until the first render).
    std::shared_ptr<RenderTarget> current_texture;
    /// The screen size the targets were built for.
    int width = 1;
    int height = 1;
    float resolution = 1.0f;
    /// The scale the targets were built for.
    float m_res = 1.0f;
    /// Pending redraw requests.
    int RenderCalls = 0;
    /// State of the switch that lowers the resolution while the user interacts.
    bool lower_rez_when_interacting = false;
    bool last_render_lower_rez = false;
    /// The primary pointer has been held since the last full render that followed a low one.
    bool was_rendering = false;
    bool renderNow = false;
    /// Raised after the late pass rebuilt the targets for a new screen size or scale.
    Event<> screenResolutionChange;
    /// Raised after every render of the camera.
    Event<> rendered;
    /// The selection outline: resizes its buffers to the target about to be rendered into.
    std::function<void(int width, int height)> selectionOutlineFX;
    /// The orientation head: redraws after each render.
    std::function<void()> uI_Head;
    /// Read-out of the normal target's size.
    Handle<Ue_textview> textview_resolution;

    Render();
    ~Render() override;

    /// The resolution-scale control: rebuilds the targets at once and requests a redraw. A
    /// scale outside (0, 4] is refused (false, logged) and changes nothing.
    bool set_resolution(float value);
    /// The lower-resolution switch's change handler.
    void set_lower_rez_when_interacting(bool on);
    /// Draws the last render over the whole screen (the context's screen framebuffer).
    void present() const;

    /// Renders since the component was created.
    int renderCount() const { return renderCount_; }
    const RenderTargetSizes& sizes() const { return sizes_; }

    int lateUpdateOrder() const override;

protected:
    void awake() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    void setTexture();
    static bool primaryPointerHeld();

    RenderTargetSizes sizes_;
    int renderCount_ = 0;
};

}  // namespace morvane
