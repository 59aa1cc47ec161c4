#pragma once
// A polyline of given width through points, drawn as camera-facing quads (guides such as light
// ranges and spot cones). Points are in world space, or in the node's space when useWorldSpace
// is off; the width is in world units.

#include "platform/base/Color.h"
#include "platform/base/Vector3.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"
#include "platform/scene/Cloneable.h"

#include <memory>
#include <span>
#include <vector>

namespace morvane {

class Camera;

class LineRenderer : public Cloneable<LineRenderer> {
public:
    LineRenderer() = default;
    explicit LineRenderer(std::shared_ptr<Material> material) : material(std::move(material)) {}
    // Copies the settings; the copy builds its own quads.
    LineRenderer(const LineRenderer& other);
    ~LineRenderer() override;

    std::vector<Vector3> positions;
    bool loop = false;  // joins the last point to the first
    bool useWorldSpace = true;
    float width = 0.05f;
    Color color = Color::white;
    std::shared_ptr<Material> material;

    // Rebuilds the quads as `camera` sees them and returns them (world space).
    Mesh& buildFor(const Camera& camera);

    // Line renderers that are active and enabled.
    static std::span<LineRenderer* const> live();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Mesh quads_{"line quads"};
};

}  // namespace morvane
