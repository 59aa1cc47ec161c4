#pragma once
// Base of everything a canvas draws. A graphic builds its mesh in its node's local space from
// its rectangle (onPopulateMesh) when marked dirty or resized; the canvas then draws all meshes
// in tree order, tinted by the graphic's tint and the alpha of the canvas groups above it.
// Graphics with raycastTarget take part in pointer ray casts.

#include "platform/base/Color.h"
#include "platform/base/Rect.h"
#include "platform/canvas/VertexHelper.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace morvane {

class Material;
class RectTransform;
class Texture;

class Graphic : public Component {
public:
    const Color& color() const { return color_; }
    void setColor(const Color& color);
    /// Multiplies the colour when drawn without rebuilding the mesh (colour transitions).
    const Color& tint() const { return tint_; }
    void setTint(const Color& tint) { tint_ = tint; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

    /// Material to draw with; none gives the canvas's default UI material.
    const std::shared_ptr<Material>& material() const { return material_; }
    void setMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
    /// Texture bound as the main texture; none draws with white.
    virtual std::shared_ptr<Texture> mainTexture() { return nullptr; }

    /// A run of the mesh's indices drawn with one texture.
    struct MeshPart {
        std::shared_ptr<Texture> texture;
        std::uint32_t indexBegin = 0;
        std::uint32_t indexEnd = 0;
    };
    /// The runs of the mesh by texture (call after mesh()); the default is the whole mesh with
    /// the main texture. Text spread over several atlas pages has one run per page.
    virtual void meshParts(std::vector<MeshPart>& out);

    /// Whether a point in the node's local space hits the graphic, beyond lying in its
    /// rectangle (alpha tests override this).
    virtual bool raycastHit(Vector2 localPoint) const { return true; }

    /// Rebuilds the mesh before the next draw.
    void setVerticesDirty() { meshDirty_ = true; }
    /// Tells layouts that the sizes this graphic asks for changed.
    void setLayoutDirty();
    void setAllDirty();

    /// The mesh in local space, rebuilt first when dirty or when the rectangle changed.
    const VertexHelper& mesh();
    RectTransform& rectTransform() const;

protected:
    Graphic() = default;
    Graphic(const Graphic& other);

    /// Fills `vh` with the mesh; the default is the rectangle in the colour.
    virtual void onPopulateMesh(VertexHelper& vh);

    void onEnable() override { setAllDirty(); }
    void onDisable() override { setLayoutDirty(); }

private:
    Color color_ = Color::white;
    Color tint_ = Color::white;
    bool raycastTarget_ = true;
    std::shared_ptr<Material> material_;
    VertexHelper mesh_;
    Rect meshRect_;
    bool meshDirty_ = true;
};

}  // namespace morvane
