#pragma once
// The full-screen image viewer, one instance: it shows a picture at screen size, follows the
// pointer to pan, and zooms with a two-finger pinch between its base size and twice that; the
// picture is kept covering the screen in the axes where it is larger, centred in the others.
// Put it on a shown node: it hides itself at start until an image is shown.

#include "platform/base/Vector2.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

#include <functional>

namespace morvane {

class RawImage;
class RectTransform;

class ImageViewer final : public Cloneable<ImageViewer> {
public:
    static inline ImageViewer* dis = nullptr;
    static inline float zoom = 1.0f;
    /// The screen size when the image was opened, in pixels.
    static inline Vector2 cSize;
    /// The change of the distance between two touches this frame, 0 unless exactly two are
    /// down; set by the touch-movement measurements of the viewport.
    static inline std::function<float()> pinchDistanceDelta;

    Handle<RawImage> imageDisplay;
    Handle<RectTransform> imageDisplayRect;
    /// The base display size.
    Vector2 size;
    float oldZoom = 1.0f;
    Vector2 mPos;
    Vector2 iPos;

    /// Opens the viewer on `image`'s picture; nothing when it has none or there is no viewer.
    static void showImage(const RawImage& image);
    /// Drops the picture and hides the viewer.
    void close();

    void remapReferences(const CloneMap& map) override;

protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
};

}  // namespace morvane
