/*
 * Bakes on demand: update() sees the flag and calls Bake(), which takes the current object's mesh,
 * has render() draw it into an offscreen target, and writes the result as a PNG. A missing object,
 * mesh or shader ends the bake silently; later failures show a toast.
 */
#include "viewport/BakeVertexColorMap.h"

#include "core/Objects.h"
#include "core/ObjectsManager.h"
#include "core/popMessage.h"
#include "platform/base/Matrix4x4.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/RenderTarget.h"
#include "viewport/DeveloperOutput.h"

namespace morvane {

void BakeVertexColorMap::update() {
    if (!bake) return;
    // Cleared before the bake, so a failing bake runs once and not again in each pass.
    bake = false;
    Bake();
}

std::optional<Image> BakeVertexColorMap::render(Mesh& mesh, int resolution) const {
    // Each vertex needs its own texture coordinate, since that is where it is drawn.
    if (mesh.uv().size() != mesh.vertexCount() || mesh.vertexCount() == 0 || resolution < 1) return std::nullopt;
    RenderTarget target(resolution, resolution, RenderTarget::Depth::None, FilterMode::Point);
    Material material(BakeVertexColorMapShader, "bake vertex colours");
    Graphics::setRenderTarget(&target);
    Graphics::clear(true, true, Color::black);
    Graphics::drawMeshNow(mesh, Matrix4x4::identity, material, 0);
    Image image = target.read();
    // The target is local, so it is unbound before it goes out of scope, and only after its pixels
    // are read.
    Graphics::setRenderTarget(nullptr);
    return image;
}

void BakeVertexColorMap::Bake() {
    const ObjectsManager* manager = ObjectsManager::dis;
    const ObjectsManager::Objects* record = manager ? manager->currentObject : nullptr;
    if (!record || record->deleted || !record->mesh || !BakeVertexColorMapShader) return;
    // Shares ownership, so the mesh outlives its object until the next bake replaces it.
    SourceMesh = record->mesh;
    const std::optional<Image> image = render(*SourceMesh, Resolution);
    if (!image) {
        popMessage::show("the object has no texture coordinates to bake into");
        return;
    }
    std::string error;
    if (!DeveloperOutput::write(outputFolder, "VertexColors.png", image->encodePng(), error)) {
        popMessage::show("bake failed: " + error);
        return;
    }
    popMessage::show("baked colors");
}

}  // namespace morvane
