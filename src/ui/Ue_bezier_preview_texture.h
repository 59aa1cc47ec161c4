#pragma once
// The texture preview of a curve: the curve painted as a round brush profile into a 64 x 64
// target through the profile material, shown in a raw image. result_texture is the texture the
// sculpting engine's stroke preview reads; nothing here fills it.

#include "platform/base/Vector3.h"
#include "platform/base/Vector4.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

#include <memory>
#include <vector>

namespace morvane {

class Material;
class RawImage;
class RenderTarget;
class Texture;

class Ue_bezier_preview_texture final : public Cloneable<Ue_bezier_preview_texture> {
public:
    static constexpr int size = 64;

    std::vector<Vector3> curve_points;
    /// Shows the result (this node's raw image when unset).
    Handle<RawImage> image;
    /// The material template (the profile shader when unset) and the current copy.
    std::shared_ptr<Material> mat_tex;
    std::vector<Vector4> points;
    std::shared_ptr<Material> mat;
    std::shared_ptr<RenderTarget> rendTex;
    std::shared_ptr<Texture> result_texture;

    /// New samples; an empty list or one equal to the current is ignored.
    void set_curve(const std::vector<Vector3>& samples);
    /// Paints the current samples (needs a GL context; without one nothing is drawn).
    void update();

    void remapReferences(const CloneMap& map) override;

protected:
    void start() override { update(); }
};

}  // namespace morvane
