#pragma once
// Developer tool: bakes the current object's vertex colours into a square image, each triangle
// drawn where its texture coordinates lie (the bake shader), on opaque black, and writes it as
// "VertexColors.png" into the developer output folder. Driven by the flag `bake`, read in every
// early pass and cleared when the tool runs. Main thread, with a GL context.

#include "platform/gfx/Image.h"
#include "platform/scene/Component.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace morvane {

class Mesh;
class Shader;

class BakeVertexColorMap : public Component {
public:
    bool bake = false;
    /// The mesh of the last bake.
    std::shared_ptr<Mesh> SourceMesh;
    std::shared_ptr<Shader> BakeVertexColorMapShader;
    int Resolution = 2048;
    std::filesystem::path outputFolder;

    /// Nothing without a current object mesh or the shader; a mesh without texture coordinates
    /// is refused with a toast, as is a file that cannot be written.
    void Bake();
    /// The image of `mesh` at `resolution`, none when it has no texture coordinates.
    std::optional<Image> render(Mesh& mesh, int resolution) const;

protected:
    void update() override;
};

}  // namespace morvane
