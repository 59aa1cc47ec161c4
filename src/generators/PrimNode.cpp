/*
 * Sets up a root node whose renderer draws an empty mesh, tinting a private material copy.
 */
#include "generators/PrimNode.h"

#include "platform/gfx/Mesh.h"
#include "platform/gfx/MeshRenderer.h"
#include "platform/scene/Node.h"

#include <memory>

namespace morvane {

PrimNode createPrimNode(std::string name, Vector3 position, const Material& material, std::optional<Color> tint) {
    Node& node = Node::create(name);
    node.transform().setPosition(position);
    auto ownMaterial = std::make_shared<Material>(material);
    if (tint) ownMaterial->setColor("_Color", *tint);
    auto mesh = std::make_shared<Mesh>(std::move(name));
    mesh->markDynamic();
    // Taken before the pointer is moved into the renderer, so the caller can still fill the mesh.
    Mesh& meshRef = *mesh;
    node.addComponent<MeshRenderer>(std::move(mesh), std::move(ownMaterial));
    return {node, meshRef};
}

}  // namespace morvane
