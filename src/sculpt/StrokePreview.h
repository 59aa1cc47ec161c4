#pragma once
// The stroke preview of the brush settings panel: a strip that shows the selected brush alpha
// stamped along a sample stroke (StrokePreviewLayout places the stamps). It is rebuilt only when
// what it shows changes: the strip's width, the alpha, the falloff preview or the layout
// settings.

#include "core/AnimationCurve.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"
#include "sculpt/StrokePreviewLayout.h"

#include <memory>
#include <vector>

namespace morvane {

class Material;
class RectTransform;
class Texture;
class Ue_bezier_preview_texture;

class StrokePreview final : public Cloneable<StrokePreview> {
public:
    /// The strip of the brush settings panel (the last one made).
    static inline StrokePreview* instance = nullptr;

    bool active = true;
    /// The strip panel the stamps go into.
    NodeHandle container;
    /// The rectangle whose width is the strip's width.
    Handle<RectTransform> texture_container;
    /// The hidden stamp template (a RawImage).
    NodeHandle alpha_template;
    std::vector<NodeHandle> alpahs;
    /// The sample stroke's vertical profile over 0..1: one gentle wave.
    AnimationCurve curve = defaultProfile();
    Handle<morvane::Ue_bezier_preview_texture> Ue_bezier_preview_texture;
    /// The stamps' material; gets "_MainTex2" = the falloff preview.
    std::shared_ptr<Material> mat;
    float spacing = 11.0f;
    float size = 50.0f;
    float offset_sides = 50.0f;

    StrokePreview() = default;
    StrokePreview(const StrokePreview& other);

    void set_enabled(bool on);
    void update_ui();
    /// Rebuilds the stamps when an input changed since the last build.
    void update_texture();
    /// Changes a rectangle's pivot without moving it; nothing for none.
    static void SetPivot(RectTransform* rectTransform, Vector2 pivot);
    static AnimationCurve defaultProfile();

    void remapReferences(const CloneMap& map) override;

    ~StrokePreview() override;

protected:
    void awake() override { instance = this; }
    void start() override { update_ui(); }
    void lateUpdate() override { update_ui(); }

private:
    struct Shown {
        float width = -1.0f;
        std::shared_ptr<Texture> stamp;
        std::shared_ptr<Texture> falloff;
        float spacing = 0, size = 0, offset_sides = 0;
        bool library = false;
        bool operator==(const Shown&) const = default;
    };
    Shown built_;
    bool builtOnce_ = false;
};

}  // namespace morvane
