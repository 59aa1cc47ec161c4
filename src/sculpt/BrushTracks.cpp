/*
 * Places the brush cursor: points and normals in an object's frame are turned into world space,
 * then either kept there for the world ring or projected to pixels for the screen ring and the
 * dots. start() registers the instance and makes a first dot, draw() grows the dot pool and places
 * everything, and hide() takes it all down. The slider calls move and show the world ring on their
 * own, without touching the `drawing` flag that draw() and hide() keep.
 */
#include "sculpt/BrushTracks.h"

#include "core/Inputs.h"
#include "core/RedrawRequest.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/UiImage.h"
#include "platform/gfx/Camera.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "platform/scene/Transform.h"
#include "sculpt/brushtrack_world.h"
#include "ui/Shape.h"
#include "ui/Ue_button_group.h"
#include "ui/myToggle.h"

namespace morvane {
namespace {

void show(const NodeHandle& node, bool on) {
    if (Node* n = node.get()) n->setActive(on);
}

void showShape(const Handle<Shape>& shape, bool on) {
    if (Shape* s = shape.get()) s->node().setActive(on);
}

}  // namespace

// `dots` and `drawing` are left out on purpose of the list: a copy begins with no dots and makes
// its own from the template, so two cursors never move the same dot nodes.
BrushTracks::BrushTracks(const BrushTracks& other)
    : Cloneable<BrushTracks>(other),
      camera(other.camera),
      canvas(other.canvas),
      brushtrack_main(other.brushtrack_main),
      dot(other.dot),
      world_brushtrack(other.world_brushtrack),
      world_brushtrack_rect(other.world_brushtrack_rect),
      world_brushtrack_dot(other.world_brushtrack_dot),
      world_brushtrack_alpha(other.world_brushtrack_alpha),
      toggle_visible(other.toggle_visible),
      button_Group_brushsize(other.button_Group_brushsize),
      brush_color(other.brush_color) {}

// Only the registered object clears the pointer, so destroying a copy leaves another live cursor
// registered.
BrushTracks::~BrushTracks() {
    if (instance == this) instance = nullptr;
}

void BrushTracks::onDestroy() {
    if (instance == this) instance = nullptr;
}

void BrushTracks::remapReferences(const CloneMap& map) {
    map.remap(camera);
    map.remap(canvas);
    map.remap(brushtrack_main);
    map.remap(dot);
    map.remap(world_brushtrack);
    map.remap(world_brushtrack_rect);
    map.remap(world_brushtrack_dot);
    map.remap(world_brushtrack_alpha);
    map.remap(toggle_visible);
    map.remap(button_Group_brushsize);
}

// The four handles are taken together, and only `world_brushtrack` is tested. Once it is set the
// call returns at once, which makes it cheap enough to repeat every frame.
void BrushTracks::adoptWorldRing() {
    brushtrack_world* ring = brushtrack_world::instance;
    if (world_brushtrack || !ring) return;
    world_brushtrack = NodeHandle(&ring->node());
    world_brushtrack_rect = Handle<RectTransform>(ring->node().getComponent<RectTransform>());
    world_brushtrack_dot = ring->shape_dot;
    world_brushtrack_alpha = ring->strength;
}

void BrushTracks::start() {
    instance = this;
    adoptWorldRing();
    if (Shape* ring = brushtrack_main.get()) ring->setColor(brush_color);
    init(1);
    drawing = false;
}

// The pool only grows: with 1 dot present, init(3) adds two and init(2) then adds none. Without a
// template no dot is made, so callers can't assume that `number` dots exist.
void BrushTracks::init(int number) {
    Node* templ = dot.get();
    if (!templ) return;
    templ->setActive(false);
    Node* parent = canvas.get() ? canvas.get() : templ->parent();
    while (int(dots.size()) < number) {
        Node& copy = Node::instantiate(*templ, parent);
        if (auto* g = copy.getComponent<Graphic>()) g->setColor(brush_color);
        dots.push_back(NodeHandle(&copy));
    }
}

bool BrushTracks::worldSize() const {
    const Ue_button_group* group = button_Group_brushsize.get();
    return group && group->items.size() > 1 && group->items[1].selected;
}

Camera* BrushTracks::viewCamera() const { return camera.get() ? camera.get() : Camera::main(); }

Vector3 BrushTracks::toScreen(const Camera& cam, Vector3 world) {
    const Vector3 p = cam.worldToScreenPoint(world);
    return Vector3(p.x, p.y, 0.0f);  // under a screen canvas world positions are pixels
}

// The inverse camera rotation brings the direction into the camera's frame. A direction along the
// camera's own forward axis becomes the plain forward axis, so the node ends up unrotated.
Quaternion BrushTracks::facingInView(const Camera& cam, Vector3 direction) {
    return Quaternion::LookRotation(Quaternion::Inverse(cam.transform().rotation()) * direction);
}

void BrushTracks::draw(std::span<const Vector3> positions, std::span<const Vector3> noemals, Quaternion rotation,
                       Vector3 scale, Vector3 position) {
    if (const myToggle* visible = toggle_visible.get(); visible && !visible->isOn) return;
    Camera* cam = viewCamera();
    // Index 0 is read below without a further check and normals are indexed like positions, hence
    // both tests.
    if (!cam || positions.empty() || noemals.size() < positions.size()) return;
    const bool world = worldSize();
    show(world_brushtrack, world);
    showShape(brushtrack_main, !world);

    const int n = int(positions.size());
    init(n);
    // Every pass shows exactly one dot per copy, so a copy count that changes mid-stroke
    // leaves no stale dot behind.
    for (int i = 0; i < int(dots.size()); ++i) show(dots[std::size_t(i)], i < n);
    brushtrack_world::update_rotation = false;

    // Points are rotated and shifted, normals only rotated. With no rotation and `position` (0, 2,
    // 0), the point (1, 0, 0) lands at (1, 2, 0).
    const Vector3 centre = rotation * positions[0] + position;
    const Vector3 normal = rotation * noemals[0];
    if (world) {
        if (Node* ring = world_brushtrack.get())
            ring->transform().setPositionAndRotation(centre, Quaternion::LookRotation(normal));
    } else if (Shape* ring = brushtrack_main.get()) {
        ring->transform().setPositionAndRotation(toScreen(*cam, centre), facingInView(*cam, normal));
    }
    // The second bound matters when init() had no template and the pool is shorter than n.
    for (int i = 0; i < n && std::size_t(i) < dots.size(); ++i)
        if (Node* d = dots[std::size_t(i)].get())
            d->transform().setPositionAndRotation(toScreen(*cam, rotation * positions[std::size_t(i)] + position),
                                                  facingInView(*cam, rotation * noemals[std::size_t(i)]));
    drawing = true;
}

void BrushTracks::hide() {
    drawing = false;
    for (const NodeHandle& d : dots) show(d, false);
    show(world_brushtrack, false);
    showShape(brushtrack_main, false);
    brushtrack_world::update_rotation = true;
}

void BrushTracks::lateUpdate() {
    adoptWorldRing();  // its panel may come after this one
    // A second finger starts navigation: the cursor goes at once.
    if (drawing && Inputs::touchCount > 1) hide();
}

// `size` is a radius, so 0.25 gives a rectangle of 0.5 by 0.5. With `show_` false the ring is
// still moved and resized, but it isn't activated and no redraw is requested.
void BrushTracks::set_world_brush_size(float size, Vector3 position, bool show_) {
    if (Node* ring = world_brushtrack.get()) ring->transform().setPosition(position);
    if (RectTransform* rect = world_brushtrack_rect.get()) rect->setSizeDelta(Vector2(2 * size, 2 * size));
    if (!show_) return;
    show(world_brushtrack, true);
    RedrawRequest::render();
}

void BrushTracks::set_world_brush_strength(float value, Vector3 position, bool show_) {
    if (UiImage* image = world_brushtrack_alpha.get()) {
        Color c = image->color();
        c.a = value;
        image->setColor(c);
    }
    if (Node* ring = world_brushtrack.get()) ring->transform().setPosition(position);
    if (!show_) return;
    show(world_brushtrack, true);
    RedrawRequest::render();
}

void BrushTracks::end_world_brush_change() {
    show(world_brushtrack, false);
    RedrawRequest::render();
}

}  // namespace morvane
