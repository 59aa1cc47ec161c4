/*
 * Shows the sample stroke by cloning a hidden template node once per computed stamp. update_ui()
 * runs at start and on every late update, so update_texture() compares a snapshot of its inputs
 * with the last built one and returns early when they match. On a change it destroys the old
 * stamps through their handles and makes a new row under the container.
 */
#include "sculpt/StrokePreview.h"

#include "platform/canvas/RawImage.h"
#include "platform/canvas/RectTransform.h"
#include "platform/gfx/Material.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "platform/scene/Transform.h"
#include "sculpt/brushSelection.h"
#include "ui/Ue_bezier_preview_texture.h"

namespace morvane {

// The stamp handles and the build snapshot are left out, so a copy builds its own row and never
// destroys the original's.
StrokePreview::StrokePreview(const StrokePreview& other)
    : Cloneable<StrokePreview>(other),
      active(other.active),
      container(other.container),
      texture_container(other.texture_container),
      alpha_template(other.alpha_template),
      curve(other.curve),
      Ue_bezier_preview_texture(other.Ue_bezier_preview_texture),
      mat(other.mat),
      spacing(other.spacing),
      size(other.size),
      offset_sides(other.offset_sides) {}

StrokePreview::~StrokePreview() {
    if (instance == this) instance = nullptr;
}

// The material is not remapped: a clone shares it with its source.
void StrokePreview::remapReferences(const CloneMap& map) {
    map.remap(container);
    map.remap(texture_container);
    map.remap(alpha_template);
    map.remap(Ue_bezier_preview_texture);
}

AnimationCurve StrokePreview::defaultProfile() {
    // Up, down and up again: a stroke as a finger draws it, flat at both ends.
    return AnimationCurve({{0.0f, 0.3f, 0.0f, 0.0f}, {0.3f, 0.7f, 0.0f, 0.0f}, {0.7f, 0.3f, 0.0f, 0.0f},
                           {1.0f, 0.6f, 0.0f, 0.0f}});
}

void StrokePreview::set_enabled(bool on) {
    active = on;
    update_ui();
}

void StrokePreview::update_ui() {
    if (Node* strip = container.get()) strip->setActive(active);
    // While hidden, nothing is rebuilt; changes made meanwhile are picked up by the first update
    // after it is shown again.
    if (active) update_texture();
}

void StrokePreview::SetPivot(RectTransform* rectTransform, Vector2 pivot) {
    if (!rectTransform) return;
    const Vector2 size = rectTransform->rect().size();
    // The position is moved by the pivot change times the size. For a 100 x 40 rectangle going
    // from pivot (0, 0) to (0.5, 0.5), shift is (-0.5, -0.5) and the position gains (50, 20).
    const Vector2 shift = rectTransform->pivot() - pivot;
    rectTransform->setPivot(pivot);
    Transform& t = rectTransform->transform();
    t.setLocalPosition(t.localPosition() - Vector3(size.x * shift.x, size.y * shift.y, 0.0f));
}

void StrokePreview::update_texture() {
    if (Node* templ = alpha_template.get()) templ->setActive(false);
    const brushSelection* library = brushSelection::instance;
    // Textures compare by pointer, so redrawing one in place does not count as a change. Neither
    // curve nor mat is part of the snapshot, so changing them alone does not rebuild the row.
    Shown now;
    now.width = texture_container.get() ? texture_container->rect().width : 0.0f;
    now.stamp = library && library->selectedBrush ? library->selectedBrush->texture : nullptr;
    now.falloff = Ue_bezier_preview_texture.get() ? Ue_bezier_preview_texture->result_texture : nullptr;
    now.spacing = spacing;
    now.size = size;
    now.offset_sides = offset_sides;
    now.library = library != nullptr;
    // The strip shows the same stamps until something it is drawn from changes.
    if (builtOnce_ && now == built_) return;
    built_ = now;
    builtOnce_ = true;

    for (const NodeHandle& stamp : alpahs)
        if (Node* n = stamp.get()) n->destroy();
    alpahs.clear();
    Node* strip = container.get();
    Node* templ = alpha_template.get();
    if (!library || !strip || !templ) return;
    if (mat) mat->setTexture("_MainTex2", now.falloff);
    const auto profile = [this](float t) { return curve.Evaluate(t); };
    for (const PreviewStamp& stamp : strokePreviewStamps(now.width, spacing, size, offset_sides, profile)) {
        Node& copy = Node::instantiate(*templ, strip);
        if (auto* image = copy.getComponent<RawImage>()) {
            image->setTexture(now.stamp);
            if (mat) image->setMaterial(mat);
        }
        if (auto* rect = copy.getComponent<RectTransform>()) {
            // Anchoring to the middle of the left edge makes a stamp's x count from the strip's
            // left end and its y from the centre line.
            rect->setAnchors(Vector2(0.0f, 0.5f), Vector2(0.0f, 0.5f));
            // The pivot is centred before placing and turning, since both the anchored position
            // and the rotation refer to it.
            SetPivot(rect, Vector2(0.5f, 0.5f));
            rect->setAnchoredPosition(stamp.position);
            rect->setRotation(stamp.angle);
        }
        // The template was switched off above, so each copy is switched on here, once it is
        // placed.
        copy.setActive(true);
        alpahs.push_back(NodeHandle(&copy));
    }
}

}  // namespace morvane
