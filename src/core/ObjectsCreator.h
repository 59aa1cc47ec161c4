#pragma once
// Makes the special kinds of scene object from the scene's templates: lights, arrays, empty
// objects, shadow boxes and a test tube. Each goes through ObjectsManager::CreateNewObject and becomes the
// current object; each returns the new record, or none (logged) when a template, material or
// the object manager is missing. Bound to buttons of the scene. Main thread only.

#include "core/ObjectsManager.h"
#include "platform/scene/Component.h"

#include <memory>

namespace morvane {

class Material;
class Mesh;
class NodeTemplate;

class ObjectsCreator : public Component {
public:
    /// Set when the component is created.
    static inline ObjectsCreator* instance = nullptr;
    /// Shadow-box walls above this many vertices a side are refused (three walls of a million).
    static constexpr int kMaxShadowBoxResolution = 1024;

    ObjectsCreator();
    ~ObjectsCreator() override;

    /// A light object: a mesh renderer on the root (its icon) and a child named "light" with
    /// the light.
    std::shared_ptr<const NodeTemplate> template_light;
    /// The test tube: a mesh renderer on the root.
    std::shared_ptr<const NodeTemplate> template_tube;
    /// The material new objects copy.
    std::shared_ptr<Material> sculptMat;
    /// An array object: a mesh renderer on the root.
    std::shared_ptr<const NodeTemplate> template_array;
    std::shared_ptr<Material> mat_shadow_box;
    /// A shadow box: a mesh renderer on the root (the shadow box component is linked through
    /// GeneratorsServices::shadowBoxSetUp).
    std::shared_ptr<const NodeTemplate> template_shadow_box;

    /// 0 directional, 1 spot, 2 point, at (0, 5, 0), named after its type; other types are
    /// refused.
    ObjectsManager::Objects* create_new_light(int type);
    /// At the origin; `type` has no effect.
    ObjectsManager::Objects* create_new_array(int type);
    /// A sculptable object without vertices.
    ObjectsManager::Objects* create_empty_object();
    /// Three 8 x 8 walls of resolution x resolution vertices behind (+z, blue), below (-y,
    /// green) and right of (+x, red) the origin, in one mesh with its own material. A
    /// resolution outside 2..kMaxShadowBoxResolution is refused.
    ObjectsManager::Objects* create_shadow_box(int resolution);
    /// A test creation: a capped tube of radius 1 (10 sides) along x from 0 to 9, named "Tube",
    /// with a copy of the manager's sculpt material; needs the kernel-mesh conversion of the
    /// mesh operations.
    ObjectsManager::Objects* create_tube();

    /// A mesh without vertices, triangles or colours, normals and bounds computed.
    static std::shared_ptr<Mesh> new_empty_mesh();
    /// Puts a light object's settings (type, shadows, colour, intensity, range, shadow
    /// strength, spot angle) on its platform light.
    static void apply_light_settings(ObjectsManager::Objects& record);
};

}  // namespace morvane
