/*
 * Paints one colour block per triangle of the current object's mesh and writes the mesh as OBJ
 * text whose texture coordinates point at those blocks. update() turns the two flags into calls;
 * the export repaints the atlas itself, so it needs no earlier generate. Image and text agree
 * because both build a ColorAtlas from the same triangle count.
 */
#include "viewport/TextureMapping.h"

#include "core/Objects.h"
#include "core/ObjectsManager.h"
#include "core/popMessage.h"
#include "platform/base/NumberFormat.h"
#include "platform/canvas/RawImage.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/Texture.h"
#include "viewport/ColorAtlas.h"
#include "viewport/DeveloperOutput.h"

namespace morvane {

namespace {

// Null when there is no manager, no current object, a deleted one or one without a mesh.
const Mesh* currentMesh() {
    const ObjectsManager* manager = ObjectsManager::dis;
    const ObjectsManager::Objects* record = manager ? manager->currentObject : nullptr;
    return record && !record->deleted && record->mesh ? record->mesh.get() : nullptr;
}

std::string number(float v) { return NumberFormat::toString(v); }

}  // namespace

void TextureMapping::update() {
    if (generate) {
        // Cleared before the work, so a request without a mesh is dropped and not retried each
        // frame.
        generate = false;
        generate_textures();
    }
    if (export_) {
        export_ = false;
        export_obj_with_textures();
    }
}

bool TextureMapping::generate_albido() {
    const Mesh* mesh = currentMesh();
    if (!mesh) return false;
    // Reached only with a mesh, so a failed call keeps the previous texture; without an image to
    // show it, the new atlas leaves this empty.
    tex_albido.reset();
    const ColorAtlas atlas(mesh->indices().size() / 3);
    albido = atlas.paint(mesh->indices(), mesh->colors());
    if (RawImage* shown = rawImage_albido.get()) {
        tex_albido = Texture::fromImage(albido, FilterMode::Point);
        shown->setTexture(tex_albido);
    }
    return true;
}

std::string TextureMapping::objText(const Mesh& mesh) {
    const auto positions = mesh.vertices();
    const auto normals = mesh.normals();
    const auto triangles = mesh.indices();
    const ColorAtlas atlas(triangles.size() / 3);
    std::string text = "o test";
    auto vector = [&text](const char* tag, float x, float y, float z) {
        text += std::string("\n") + tag + " " + number(x) + " " + number(y) + " " + number(z);
    };
    for (std::size_t i = 0; i < positions.size(); ++i) {
        vector("v", positions[i].x, positions[i].y, positions[i].z);
        // A missing normal is written as zero so that vertex and normal numbering stay in step;
        // the faces use one index for both.
        const Vector3 n = i < normals.size() ? normals[i] : Vector3::zero;
        vector("vn", n.x, n.y, n.z);
    }
    for (std::size_t i = 0; i < triangles.size() / 3; ++i) {
        const Vector2 uv = atlas.uv(i);
        for (int k = 0; k < 3; ++k) text += "\nvt " + number(uv.x) + " " + number(uv.y);
        // OBJ indices start at 1 and each triangle writes three equal vt lines, so triangle 2 owns
        // 7 to 9 and its corners all use 7.
        const std::string t = std::to_string(3 * i + 1);
        text += "\nf";
        for (int k = 0; k < 3; ++k) {
            const std::string v = std::to_string(triangles[3 * i + k] + 1);
            text += " " + v + "/" + t + "/" + v;
        }
    }
    return text;
}

void TextureMapping::export_obj_with_textures() {
    if (!generate_albido()) return;
    // The mesh can be dereferenced here because generate_albido() has just succeeded with the same
    // lookup.
    const std::string obj = objText(*currentMesh());
    const std::vector<std::uint8_t> png = albido.encodePng();
    std::string error;
    // The image is written only if the OBJ succeeded, so error describes the first failure.
    const bool written =
        DeveloperOutput::write(outputFolder, "test.obj", std::span(reinterpret_cast<const std::uint8_t*>(obj.data()), obj.size()),
                               error) &&
        DeveloperOutput::write(outputFolder, "albido.png", png, error);
    popMessage::show(written ? "exported" : "export failed: " + error);
}

}  // namespace morvane
