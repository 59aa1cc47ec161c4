/*
 * Keeps the slot's face in step with current_tex: setTexture() and result() store a texture and
 * call redraw(), which switches between the picture and the empty look. A tap reaches clicked(),
 * which decides by the two pick flags whether pick_image() runs; the chooser's answer comes back
 * through result().
 */
#include "ui/Ue_ImageBox.h"

#include "core/RedrawRequest.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/RawImage.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "ui/UiListen.h"

namespace morvane {

void Ue_ImageBox::remapReferences(const CloneMap& map) {
    map.remap(rawImage);
    map.remap(icon_image);
    map.remap(background);
    map.remap(slotGroup);
}

void Ue_ImageBox::start() {
    if (auto* button = node().getComponent<Button>()) click_ = listen(*button, button->onClick(), [this] { clicked(); });
    // The first redraw comes a frame later and fires onChange although no texture has changed.
    startTask(redrawNextFrame());
}

Task Ue_ImageBox::redrawNextFrame() {
    co_await nextFrame();
    redraw();
}

void Ue_ImageBox::redraw() {
    const bool empty = !current_tex;
    if (RawImage* surface = rawImage.get()) {
        surface->setTexture(current_tex);
        surface->setEnabled(!empty);
    }
    if (Node* icon = icon_image.get()) icon->setActive(empty);
    if (Node* back = background.get()) back->setActive(empty);
    if (is_in_cameraview) RedrawRequest::render();
    onChange.invoke();
}

void Ue_ImageBox::setTexture(std::shared_ptr<Texture> tex) {
    current_tex = std::move(tex);
    redraw();
}

void Ue_ImageBox::result(std::shared_ptr<Texture> tex) { setTexture(std::move(tex)); }

void Ue_ImageBox::pick_image() {
    current_tex.reset();
    if (!imagePicker) {
        Log::warning("no image chooser to pick an image");
        return;
    }
    // The answer may come after the slot is gone, so the callback holds a handle and drops the
    // image when it no longer resolves.
    imagePicker([slot = Handle<Ue_ImageBox>(this)](std::shared_ptr<Texture> tex) {
        if (Ue_ImageBox* alive = slot.get()) alive->result(std::move(tex));
    });
}

void Ue_ImageBox::clicked() {
    // This flag wins over pick_image_on_click: with it set, a filled slot ignores taps.
    if (pick_image_when_null) {
        if (!current_tex) pick_image();
    } else if (pick_image_on_click) {
        pick_image();
    }
}

void Ue_ImageBox::setEnabled(bool on) {
    if (CanvasGroup* group = slotGroup.get()) {
        group->setInteractable(on);
        group->setBlocksRaycasts(on);
    }
}

}  // namespace morvane
