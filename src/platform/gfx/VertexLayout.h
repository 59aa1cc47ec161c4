#pragma once
// Attribute locations shared by meshes and the shader prelude that declares them.

namespace morvane {

struct VertexLayout {
    static constexpr unsigned kPosition = 0;
    static constexpr unsigned kNormal = 1;
    static constexpr unsigned kColor = 2;
    static constexpr unsigned kUv = 3;
    static constexpr unsigned kUv2 = 4;
};

}  // namespace morvane
