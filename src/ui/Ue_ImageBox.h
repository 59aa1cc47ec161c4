#pragma once
// An image slot: shows a texture, or an empty look (icon and background) while it has none; a
// tap can pick an image from the device. After every redraw it fires onChange.

#include "platform/canvas/UiEvent.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"
#include "ui/Subscription.h"

#include <functional>
#include <memory>

namespace morvane {

class CanvasGroup;
class RawImage;
class Texture;

class Ue_ImageBox final : public Cloneable<Ue_ImageBox> {
public:
    using PickResult = std::function<void(std::shared_ptr<Texture>)>;

    Handle<RawImage> rawImage;
    std::shared_ptr<Texture> current_tex;
    NodeHandle icon_image;
    NodeHandle background;
    Handle<CanvasGroup> slotGroup;
    bool pick_image_on_click = true;
    bool pick_image_when_null = false;
    /// Over the viewport: a change asks for a redraw of the view.
    bool is_in_cameraview = false;
    UiEvent<> onChange;

    /// The device's image chooser: it raises its picking flag and later calls the result with
    /// the image, or reports a failed or cancelled pick itself. The app sets it at start-up.
    static inline std::function<void(PickResult)> imagePicker;

    void setTexture(std::shared_ptr<Texture> tex);
    /// Asks the chooser for an image; the slot is cleared at once (its face keeps the old
    /// image until the answer redraws it).
    void pick_image();
    void result(std::shared_ptr<Texture> tex);
    /// What a tap on the push button of its node does.
    void clicked();
    void setEnabled(bool on);
    void redraw();

    void remapReferences(const CloneMap& map) override;

protected:
    void start() override;

private:
    Task redrawNextFrame();

    Subscription click_;
};

}  // namespace morvane
