#pragma once
// Fixed-function state of one shader pass: culling, depth and blending.

namespace morvane {

struct RenderState {
    enum class Cull { Back, Front, Off };
    enum class DepthTest { Less, LessEqual, Equal, GreaterEqual, Greater, NotEqual, Always };
    enum class Blend { Off, Alpha, Premultiplied, Additive, Multiply };

    Cull cull = Cull::Back;
    bool depthWrite = true;
    DepthTest depthTest = DepthTest::LessEqual;
    Blend blend = Blend::Off;
    bool colorWrite = true;

    // Applies the state; `mirrored` turns the front face over for transforms with a negative
    // determinant, so mirrored copies cull the same faces as their sources.
    void apply(bool mirrored) const;

    bool operator==(const RenderState&) const = default;
};

}  // namespace morvane
