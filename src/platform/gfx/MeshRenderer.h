#pragma once
// Draws a mesh with a material at its node's placement, for every camera whose culling mask has
// the node's layer. Copies made from templates share the mesh and the material.

#include "platform/base/Bounds.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"
#include "platform/scene/Cloneable.h"

#include <memory>
#include <span>

namespace morvane {

class MeshRenderer : public Cloneable<MeshRenderer> {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
        : mesh_(std::move(mesh)), material_(std::move(material)) {}
    MeshRenderer(const MeshRenderer&) = default;
    ~MeshRenderer() override;

    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void setMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    const std::shared_ptr<Material>& material() const { return material_; }
    void setMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    // The mesh's bounds taken to world space (a box around the moved box); empty without a mesh.
    Bounds worldBounds() const;

    // Renderers that are active and enabled.
    static std::span<MeshRenderer* const> live();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    std::shared_ptr<Mesh> mesh_;
    std::shared_ptr<Material> material_;
};

// The box around `bounds` moved by `matrix`.
Bounds transformBounds(const Bounds& bounds, const Matrix4x4& matrix);

}  // namespace morvane
