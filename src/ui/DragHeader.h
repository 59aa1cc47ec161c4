#pragma once
// The header of a floating panel (the panel is the header's parent): dragging it moves the panel,
// clamped to the screen, and brings it to the front; a panel dragged away stops closing on the
// back key and outside presses until it is reset. Close and reset buttons appear beside the
// header while the panel is away from its start and hide 3 s after the last press or drag. The
// content area shrinks rather than reach below the bottom margin, and a resize of the screen
// clamps the panel back inside. Positions are pixels (world positions of a screen canvas).

#include "platform/base/Vector2.h"
#include "platform/canvas/EventInterfaces.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"
#include "ui/Subscription.h"

#include <memory>

namespace morvane {

class Graphic;
class RectTransform;
class Sprite;

class DragHeader final : public Cloneable<DragHeader>,
                         public IPointerDownHandler,
                         public IPointerUpHandler,
                         public IBeginDragHandler,
                         public IDragHandler {
public:
    /// Margins kept free at the bottom and the top of the screen, in layout units.
    static constexpr float bottomMargin = 70.0f;
    static constexpr float topMargin = 80.0f;
    /// Seconds after the last press or drag at which the buttons hide.
    static constexpr float buttonsTime = 3.0f;
    /// Content heights below this hide the buttons.
    static constexpr float smallestContent = 65.0f;

    NodeHandle headPointer;
    Vector2 parentInitPos;
    /// A sibling that stays above every floating panel.
    NodeHandle lastSiblingObject;
    Vector2 mousePos;
    Vector2 parentPos;
    bool hold = false;
    Handle<Graphic> myImage;
    Handle<Graphic> pointerImage;
    Handle<RectTransform> myRect;
    std::shared_ptr<const Sprite> closeSprite;
    std::shared_ptr<const Sprite> resetSprite;
    NodeHandle disClose;
    NodeHandle disReset;
    Handle<RectTransform> Container;
    Vector2 Container_initSize;
    Vector2 Container_initPos;
    float Screenheight = 0.0f;
    float Screenwidth = 0.0f;
    Vector2 oldSize;
    bool hidden = false;
    float autoTime = 0.0f;
    bool hasCloseButton = false;

    /// Switches the panel's popup behaviour (its events component) on or off.
    void checkEvents(bool on);
    void headPointerState(bool state);
    void ClampPos();
    void updateCloseBtnPos();
    void updateScale();
    void autoHide();
    /// Back to the start position and size; the buttons hide, the popup behaviour returns.
    void reset();

    void onPointerDown(PointerEventData& data) override;
    void onPointerUp(PointerEventData& data) override;
    void onBeginDrag(PointerEventData& data) override {}
    void onDrag(PointerEventData& data) override;

    void remapReferences(const CloneMap& map) override;

protected:
    void start() override;
    void lateUpdate() override;

private:
    Node* panel() const;
    RectTransform* header() const;
    float scaleFactor() const;
    /// The header's width and height in pixels.
    Vector2 headerSize() const;
    Vector2 clamped(Vector2 position) const;
    void bringForward();
    void setHeaderColor(float grey);
    Node& makeButton(const char* name, const std::shared_ptr<const Sprite>& sprite);
    void setButtonsActive(bool on);

    std::vector<Subscription> clicks_;
};

}  // namespace morvane
