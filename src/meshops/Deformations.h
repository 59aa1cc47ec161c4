#pragma once
// Deformations (single instance Deformations::instance): the deformation sliders, which smooth,
// inflate and scale the whole current object while they are dragged, weighted by the mask
// (alpha 1 moves fully, 0 not at all). The first value of a drag snapshots the mesh; every value
// recomputes from that snapshot, so a value is an amount relative to the shape at the start of
// the drag, and 0 gives that shape back exactly. Releasing the slider records one undo step on
// the object the drag started on, even when the selection changed meanwhile; a drag that ends
// where it began records nothing. Main thread only.

#include "core/ObjectsManager.h"
#include "platform/base/Color.h"
#include "platform/base/Vector3.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace morvane {

class Deformations final : public Component {
public:
    static inline Deformations* instance = nullptr;

    /// A drag is in progress and the snapshot is valid.
    bool deforming = false;
    std::vector<Vector3> old_verts;
    std::vector<Vector3> old_normals;
    std::vector<Color> old_colors;
    std::vector<std::uint32_t> new_tris;
    /// The object being deformed, by id (-1 none): it may be destroyed during the drag.
    int object_ = -1;

    Deformations();
    ~Deformations() override;

    /// Snapshots the current object's mesh.
    void setup();
    void smooth(float value);
    void inflate(float value);
    void scale(float value);
    /// Ends the drag and records the change.
    void apply(float value);
    void clear();

protected:
    void update() override;

private:
    using Objects = ObjectsManager::Objects;
    /// The deformed object, when it still stands with the mesh of the snapshot.
    Objects* target() const;
    /// The common start and end around one deformation of the working positions.
    void deform(float value, const std::function<void(std::vector<Vector3>& verts, Objects& record)>& step);
    float weight(std::size_t i) const;
    int meshId_ = -1;
};

}  // namespace morvane
