#pragma once
// The wireframe overlay of one scene object, on the object's "wireframe" child next to its line
// renderer. The line mesh holds only indices (each triangle's three edges) and draws from the
// object's own vertex buffers, so brush strokes need no copy; the wireframe shader lifts the
// lines off the surface. The index list is rebuilt only when the object gets another mesh or
// new triangles, so an idle scene with the overlay on costs nothing. Follows the global switch
// ObjectsManager::wireframe_on in the late pass, before the renderer draws. Main thread only.

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace morvane {

class Mesh;
class MeshRenderer;

class WireframeController : public Component {
public:
    /// The line mesh, shown by the child's renderer.
    std::shared_ptr<Mesh> mesh;
    /// The renderer of the child this controller sits on; found when created.
    Handle<MeshRenderer> meshRenderer;
    /// The parent object's mesh the lines were last built for.
    std::shared_ptr<Mesh> object_mesh;
    /// The parent mesh's name when the lines were last built.
    std::string mesh_id;
    /// The overlay is on for this object.
    bool active = false;
    /// A one-shot rebuild request.
    bool debug_rebuild = false;

    /// Rebuilds the line indices from the parent's triangles (a, b, b, c, c, a per triangle);
    /// nothing while `active` is off. Called again after a change of the parent's triangles.
    void build_mesh();
    /// The lines follow the parent's vertices on the GPU; nothing to copy.
    void update_mesh() {}
    /// The line renderer is enabled exactly while `active` is on.
    void change_state();
    void init() { build_mesh(); }
    /// Called by the camera rig after each render; the lines need nothing then.
    void render_wire() {}

    int lateUpdateOrder() const override;

protected:
    void awake() override;
    void onEnable() override;
    void lateUpdate() override;

private:
    /// The parent object's renderer's mesh; null without one.
    std::shared_ptr<Mesh> parentMesh() const;
    bool parentChanged() const;

    std::uint64_t builtIndicesVersion_ = 0;
    std::vector<std::uint32_t> lines_indexes;
};

}  // namespace morvane
