/*
 * Makes a panel draggable by its header, the node this component sits on, with the panel as its
 * parent. A press records where pointer and panel were, and each drag event places the panel from
 * those values, kept inside the screen. While the header is held, or when the screen size changes,
 * lateUpdate() also shows and places the close and reset buttons and shrinks the content that
 * would reach below the bottom margin. start() records the initial layout, which reset() restores.
 * Positions are in screen pixels, while sizes and margins are in canvas units multiplied by
 * scaleFactor().
 */
#include "ui/DragHeader.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/EventData.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/UiImage.h"
#include "platform/canvas/UiScreen.h"
#include "platform/base/Clock.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "ui/GlobalColors.h"
#include "ui/UiListen.h"
#include "ui/events.h"

#include <algorithm>

namespace morvane {

void DragHeader::remapReferences(const CloneMap& map) {
    map.remap(headPointer);
    map.remap(lastSiblingObject);
    map.remap(myImage);
    map.remap(pointerImage);
    map.remap(myRect);
    map.remap(disClose);
    map.remap(disReset);
    map.remap(Container);
}

Node* DragHeader::panel() const { return node().parent(); }

RectTransform* DragHeader::header() const { return myRect ? myRect.get() : node().getComponent<RectTransform>(); }

float DragHeader::scaleFactor() const {
    Canvas* canvas = Canvas::drawingCanvasOf(node());
    return canvas ? canvas->rootCanvas().scaleFactor() : 1.0f;
}

Vector2 DragHeader::headerSize() const {
    const RectTransform* h = header();
    return h ? h->size() * scaleFactor() : Vector2();
}

// Bounds the panel's position by half the header's size, treating that position as the header's
// centre. A 200 pixel wide header on a 1000 pixel wide screen keeps x within 100 to 900.
Vector2 DragHeader::clamped(Vector2 position) const {
    const Vector2 size = headerSize();
    const float sf = scaleFactor();
    // The right and top bounds give way when the screen is too small for both.
    position.x = std::max(size.x / 2, std::min(position.x, Screenwidth - size.x / 2));
    // The margins are canvas units: with scale 2, both margins 10, a header 80 pixels high and a
    // screen 1000 high, y stays within 60 to 940.
    position.y = std::max(size.y / 2 + bottomMargin * sf, std::min(position.y, Screenheight - size.y / 2 - topMargin * sf));
    return position;
}

// Raises the panel above its siblings, except that it stays just below lastSiblingObject when that
// node shares its parent.
void DragHeader::bringForward() {
    Node* p = panel();
    if (!p) return;
    if (Node* last = lastSiblingObject.get(); last && last->parent() == p->parent())
        p->setSiblingIndex(last->siblingIndex() - 1);
    else
        p->setAsLastSibling();
}

void DragHeader::setHeaderColor(float grey) {
    const Color c(grey / 255.0f, grey / 255.0f, grey / 255.0f, 1.0f);
    if (Graphic* g = myImage.get()) g->setColor(c);
    if (Graphic* g = pointerImage.get()) g->setColor(c);
}

// Dragging switches the panel's `events` component off, and in this class only start() and reset()
// switch it on again.
void DragHeader::checkEvents(bool on) {
    if (Node* p = panel())
        if (auto* popup = p->getComponent<events>()) popup->setEnabled(on);
}

void DragHeader::headPointerState(bool state) {
    if (Node* n = headPointer.get()) n->setActive(state);
}

void DragHeader::setButtonsActive(bool on) {
    if (Node* n = disClose.get()) n->setActive(on);
    if (Node* n = disReset.get()) n->setActive(on);
}

Node& DragHeader::makeButton(const char* name, const std::shared_ptr<const Sprite>& sprite) {
    Node& button = Node::create(name, panel());
    auto& rect = button.addComponent<RectTransform>();
    // Square buttons as high as the header; updateCloseBtnPos() relies on this when it spaces them
    // by the header's height.
    const float side = header() ? header()->size().y : 0.0f;
    rect.setSizeDelta({side, side});
    auto& image = button.addComponent<UiImage>();
    if (sprite) image.setSprite(sprite);
    image.setColor(GlobalColors::current().Primary_light);
    button.addComponent<Button>();
    button.setActive(false);
    return button;
}

// The positions and sizes have to be read before anything moves the panel, because reset() and
// updateScale() treat them as the original layout.
void DragHeader::start() {
    oldSize = UiScreen::size();
    Screenwidth = oldSize.x;
    Screenheight = oldSize.y;
    if (Node* p = panel())
        if (auto* rect = p->getComponent<RectTransform>()) parentInitPos = rect->anchoredPosition();
    if (RectTransform* c = Container.get()) {
        Container_initSize = c->size();
        const Vector3 local = c->node().transform().localPosition();
        Container_initPos = {local.x, local.y};
    }
    bringForward();
    if (hasCloseButton && panel()) {
        Node& close = makeButton("closeBtn", closeSprite);
        Node& resetButton = makeButton("resetBtn", resetSprite);
        disClose = NodeHandle(&close);
        disReset = NodeHandle(&resetButton);
        Handle<Node> panelHandle(panel());
        clicks_.push_back(listen(*close.getComponent<Button>(), close.getComponent<Button>()->onClick(), [panelHandle] {
            if (Node* p = panelHandle.get()) p->setActive(false);
        }));
        clicks_.push_back(listen(*resetButton.getComponent<Button>(), resetButton.getComponent<Button>()->onClick(), [this] { reset(); }));
        checkEvents(true);
        resetButton.setActive(false);
        updateCloseBtnPos();
    }
}

void DragHeader::onPointerDown(PointerEventData& data) {
    hold = true;
    mousePos = data.position;
    if (Node* p = panel()) {
        const Vector3 position = p->transform().position();
        parentPos = {position.x, position.y};
    }
    bringForward();
    setHeaderColor(50.0f);
    autoTime = 0.0f;
    hidden = false;
}

void DragHeader::onDrag(PointerEventData& data) {
    Node* p = panel();
    if (!p) return;
    // Uses the whole offset since the press, not the step since the last event, so clamping adds
    // no drift. Pressed at x 500 with the panel at 300, a pointer at 520 puts the panel at 320.
    const Vector2 target = clamped(parentPos + (data.position - mousePos));
    p->transform().setPosition({target.x, target.y, 0.0f});
    autoTime = 0.0f;
    hidden = false;
    checkEvents(false);
    headPointerState(false);
}

void DragHeader::onPointerUp(PointerEventData&) {
    setHeaderColor(20.0f);
    hold = false;
}

void DragHeader::autoHide() {
    // Counting stops at the first frame that reaches 10 seconds, so buttonsTime must not exceed 10
    // for the buttons to hide.
    if (autoTime < 10.0f) autoTime += Clock::main().deltaTime();
    if (autoTime >= buttonsTime && !hidden) {
        setButtonsActive(false);
        hidden = true;
    }
}

void DragHeader::ClampPos() {
    Node* p = panel();
    if (!p) return;
    const Vector3 position = p->transform().position();
    const Vector2 target = clamped({position.x, position.y});
    p->transform().setPosition({target.x, target.y, position.z});
    autoTime = 0.0f;
}

void DragHeader::lateUpdate() {
    Screenwidth = UiScreen::width();
    Screenheight = UiScreen::height();
    // Runs before the early return below, so the hide timer also advances while the header is not
    // held.
    autoHide();
    const Vector2 size = UiScreen::size();
    const bool resized = !(size == oldSize);
    oldSize = size;
    if (resized)
        ClampPos();
    else if (!hold)
        return;
    Node* close = disClose.get();
    // The buttons appear only once the panel has left its starting place, so a press that does not
    // move it leaves them hidden.
    if (close && disReset && panel())
        if (auto* rect = panel()->getComponent<RectTransform>(); rect && !(rect->anchoredPosition() == parentInitPos) && !close->activeSelf())
            setButtonsActive(true);
    updateCloseBtnPos();
    updateScale();
}

void DragHeader::updateCloseBtnPos() {
    Node* close = disClose.get();
    const RectTransform* h = header();
    if (!close || !h) return;
    const Vector2 size = headerSize();
    // Half the header plus half a button, so the button touches the header's edge. A 200 by 40
    // header at x 500 gives d = 120: the button is centred at 620 and ends at 640. If the screen
    // is not wider than that, it goes to 380 on the left, mirrored.
    const float d = size.x / 2 + size.y / 2;
    const Vector3 at = h->node().transform().position();
    const bool right = Screenwidth > at.x + d + size.y / 2;
    const float x = right ? at.x + d : at.x - d;
    const Vector3 scale(right ? 1.0f : -1.0f, 1.0f, 1.0f);  // depth 1 keeps the button pressable
    close->transform().setPosition({x, at.y, at.z});
    close->transform().setLocalScale(scale);
    if (Node* r = disReset.get()) {
        r->transform().setPosition({x, at.y - size.y, at.z});
        r->transform().setLocalScale(scale);
    }
}

void DragHeader::updateScale() {
    RectTransform* content = Container.get();
    if (!content) return;
    const float sf = scaleFactor();
    Transform& t = content->node().transform();
    // Measuring starts from the original place each time; starting from the shifted position of
    // the previous call would make the shrinking add up.
    t.setLocalPosition({Container_initPos.x, Container_initPos.y, 0.0f});
    const Vector3 p = t.position();
    // Lowest centre, in pixels, at which the content at full height still clears the bottom
    // margin. With scale 2, margin 10 and height 300, m is 320. A centre at 220 gives f = -50,
    // height 250 and a new centre of 270: with a centred pivot the top edge stays at 520 and the
    // bottom stops at 20. At or above m, f is 0 and the full height returns.
    const float m = bottomMargin * sf + Container_initSize.y * sf / 2;
    const float a = std::max(p.y, m);
    const float f = (p.y - a) / sf;
    const float height = std::max(Container_initSize.y + f, 0.0f);
    content->setSizeWithCurrentAnchors(Axis::Vertical, height);
    t.setPosition({p.x, a + f * sf / 2, p.z});
    const Vector3 local = t.localPosition();
    t.setLocalPosition({local.x, local.y, 0.0f});
    // Comes after lateUpdate() may have shown the buttons, so content that is too small has the
    // last word.
    if (height < smallestContent) setButtonsActive(false);
}

// Restoring exactly parentInitPos matters: lateUpdate() compares against it and would otherwise
// show the buttons again.
void DragHeader::reset() {
    if (Node* p = panel())
        if (auto* rect = p->getComponent<RectTransform>()) rect->setAnchoredPosition(parentInitPos);
    if (RectTransform* c = Container.get()) {
        c->node().transform().setLocalPosition({Container_initPos.x, Container_initPos.y, 0.0f});
        c->setSizeWithCurrentAnchors(Axis::Horizontal, Container_initSize.x);
        c->setSizeWithCurrentAnchors(Axis::Vertical, Container_initSize.y);
    }
    setButtonsActive(false);
    headPointerState(true);
    checkEvents(true);
}

}  // namespace morvane
