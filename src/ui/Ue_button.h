#pragma once
// The kit's push button: a background image, an optional icon (a Material Icons glyph drawn as
// text) and a caption that may be a translation key. Disabled, it is drawn at alpha 0.5 and lets
// presses through, so it fires nothing. Its node carries a canvas group (added when missing).

#include "platform/canvas/EventInterfaces.h"
#include "platform/canvas/UiEvent.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"
#include "ui/Subscription.h"

#include <memory>
#include <string>

namespace morvane {

class Material;
class Sprite;
class UiImage;
class UiText;

class Ue_button final : public Cloneable<Ue_button>,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IPointerClickHandler {
public:
    /// Caption; "@key" is translated.
    std::string innerText;
    UiEvent<> onClick;
    bool round = false;
    bool has_icon = false;
    /// The icon's glyph name in the icons font ("undo", "settings").
    std::string icon_image;
    std::shared_ptr<const Sprite> set_roundimage;
    Handle<UiImage> image;
    Handle<UiText> icon;
    Handle<UiText> text;
    std::shared_ptr<Material> material_secondary;
    std::shared_ptr<Material> material_primary;
    bool enabled_ = true;
    bool down = false;
    bool inside = false;

    void setText(const std::string& s);
    void set_enabled(bool on);
    /// Replaces the whole click event (its bindings and listeners).
    void setOnclick(const UiEvent<>& ev);
    void set_material_primary();
    void set_material_secondary();
    /// Applies the enabled look: interactable, blocking presses and opaque, or none of these
    /// at alpha 0.5.
    void update_ui();

    void onPointerDown(PointerEventData& data) override;
    void onPointerUp(PointerEventData& data) override;
    void onPointerEnter(PointerEventData& data) override;
    void onPointerExit(PointerEventData& data) override;
    void onPointerClick(PointerEventData& data) override;

    void remapReferences(const CloneMap& map) override;

protected:
    void awake() override;
    void start() override;

private:
    void showCaption();

    Subscription language_;
};

}  // namespace morvane
