#pragma once
// Developer tool: the current object's flat colour atlas (ColorAtlas), shown in an image, and
// its export as "test.obj" with "albido.png" into the developer output folder, each texture
// coordinate at its triangle's block. Driven by the flags `generate` and `export_`, read in
// every early pass and cleared when the tool runs. Main thread.

#include "platform/gfx/Image.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <filesystem>
#include <memory>
#include <string>

namespace morvane {

class Mesh;
class RawImage;
class Texture;

class TextureMapping : public Component {
public:
    bool generate = false;
    bool export_ = false;
    std::filesystem::path outputFolder;
    /// The last atlas, its texture (uploaded when an image shows it) and that image.
    Image albido;
    std::shared_ptr<Texture> tex_albido;
    Handle<RawImage> rawImage_albido;

    void generate_textures() { generate_albido(); }
    /// False without a current object mesh.
    bool generate_albido();
    void export_obj_with_textures();

    /// The OBJ text of `mesh` for an atlas of its triangles.
    static std::string objText(const Mesh& mesh);

protected:
    void update() override;
};

}  // namespace morvane
