#pragma once
// The project record: one whole scene as it is kept in a project file. The members of each
// record, in declaration order, are the keys of the file's JSON text in the same order, and
// their initial values are what a reader keeps for a missing key.

#include "platform/base/Color.h"
#include "platform/base/Quaternion.h"
#include "platform/base/Vector3.h"

#include <cstdint>
#include <string>
#include <vector>

namespace morvane {

/// Never filled by the saver: every file carries these defaults and no reader looks at them.
struct ProjectApp {
    std::string app_version;
    std::int32_t app_version_code = 0;

    bool operator==(const ProjectApp&) const = default;
};

struct ProjectInfo {
    std::string name;
    /// Id of the current object; -1 when there is none.
    std::int32_t selected_object_id = -1;
    /// World position and rotation of the camera pivot.
    Vector3 camera_position;
    Quaternion camera_rotation{0.0f, 0.0f, 0.0f, 1.0f};
    /// The dolly distance.
    float camera_zoom = -36.0f;

    bool operator==(const ProjectInfo&) const = default;
};

/// One saved scene object. Mesh data is kept for every kind; the light fields carry their
/// defaults for anything but a light.
struct ProjectObject {
    std::int32_t id = -1;
    /// ObjectsManager::Object_type as an int.
    std::int32_t type = 0;
    std::string name = "object";
    bool active = false;
    /// World position, local scale and world rotation of the node.
    Vector3 position;
    Vector3 scale{0.0f, 0.0f, 0.0f};
    Quaternion rotation{0.0f, 0.0f, 0.0f, 0.0f};
    /// Object-space positions; three indices per triangle.
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> triangles;
    /// Empty, or one entry per vertex (the colours' alpha is the mask).
    std::vector<Color> colors;
    std::vector<float> glossiness;
    std::vector<float> metalness;
    /// ObjectsManager::MaterialType as an int.
    std::int32_t materialType = 0;
    /// Never written from the scene, never read.
    std::int32_t material = -1;
    std::int32_t matcap_index = 0;
    Color matcap_tint{1.0f, 1.0f, 1.0f, 1.0f};
    float matcap_rotation = 0.0f;
    /// -1 none, 0 x, 1 y, 2 z.
    std::int32_t mirrorAxes = -1;
    /// 0 directional, 1 spot, 2 point.
    std::int32_t light_type = 0;
    Color light_color{1.0f, 1.0f, 1.0f, 1.0f};
    float light_intencity = 1.0f;
    float light_range = 10.0f;
    float light_shadow_strenght = 1.0f;
    /// 0 none, 1 hard, 2 soft.
    std::int32_t light_shadows_type = 1;
    float light_spot_angle = 30.0f;

    bool operator==(const ProjectObject&) const = default;
};

struct ProjectRecord {
    ProjectApp app;
    ProjectInfo info;
    /// In outliner order.
    std::vector<ProjectObject> objects;

    bool operator==(const ProjectRecord&) const = default;
};

}  // namespace morvane
