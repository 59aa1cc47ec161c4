/*
 * Builds project records in memory from fixed values, without files or randomness, so two calls
 * with the same arguments give equal results and a test can compare a record with what was read
 * back. One function fills a small scene by hand, a mesh and a light; the other computes a mesh
 * whose size the caller picks, for tests that need more data than the hand-made scene holds. They
 * share no state.
 */
#include "ProjectTestScenes.h"

#include <algorithm>
#include <cmath>

namespace morvane::test {

ProjectRecord goldenScene() {
    ProjectRecord record;
    record.info.name = "golden";
    record.info.selected_object_id = 1234567;
    record.info.camera_position = {1.0f, 2.5f, -3.0f};
    record.info.camera_rotation = {0.0f, 0.5f, 0.0f, 0.8660254f};
    record.info.camera_zoom = -20.0f;

    ProjectObject mesh;
    mesh.id = 1234567;
    mesh.type = 0;
    // The quotes must be escaped in JSON text, so a slip in writing or reading them changes the
    // name.
    mesh.name = "Cube \"A\"";
    mesh.active = true;
    mesh.position = {0.0f, 1.0f, 0.0f};
    mesh.scale = {1.0f, 1.0f, 1.0f};
    mesh.rotation = {0.0f, 0.0f, 0.0f, 1.0f};
    mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0.5f}};
    mesh.triangles = {0, 1, 2};
    mesh.colors = {{1, 1, 1, 1}, {1, 0, 0, 0.5f}, {0, 0, 1, 0}};
    mesh.glossiness = {0.5f, 0.5f, 0.5f};
    mesh.metalness = {0.0f, 0.0f, 0.25f};
    mesh.materialType = 1;
    mesh.matcap_index = 2;
    mesh.matcap_tint = {1.0f, 0.5f, 0.25f, 1.0f};
    mesh.matcap_rotation = 0.25f;
    mesh.mirrorAxes = 0;
    record.objects.push_back(mesh);

    ProjectObject light;
    light.id = 7654321;
    light.type = 1;
    light.name = "Sun";
    light.active = true;
    light.position = {0.0f, 5.0f, 0.0f};
    light.scale = {1.0f, 1.0f, 1.0f};
    light.rotation = {0.0f, 0.0f, 0.0f, 1.0f};
    light.light_type = 1;
    light.light_color = {1.0f, 0.5f, 0.0f, 1.0f};
    light.light_intencity = 2.0f;
    light.light_range = 20.0f;
    light.light_shadow_strenght = 0.75f;
    light.light_shadows_type = 2;
    light.light_spot_angle = 45.0f;
    record.objects.push_back(light);
    return record;
}

ProjectObject gridObject(std::size_t vertices, int id) {
    // The root is cut down to a whole number: 15000 gives side 122 and so 14884 vertices. The
    // minimum of 2 leaves one cell to triangulate even when 0 is asked for.
    const std::size_t side = std::max<std::size_t>(2, std::size_t(std::sqrt(double(vertices))));
    ProjectObject o;
    o.id = id;
    o.name = "Grid";
    o.active = true;
    o.scale = {1, 1, 1};
    o.rotation = {0, 0, 0, 1};
    o.vertices.reserve(side * side);
    for (std::size_t y = 0; y < side; ++y)
        for (std::size_t x = 0; x < side; ++x) {
            // Dividing by side, not side - 1, stops the grid one step short of +4: with side 2 the
            // coordinates are -4 and 0.
            const float fx = float(x) / float(side), fy = float(y) / float(side);
            o.vertices.push_back({fx * 8.0f - 4.0f, std::sin(fx * 7.0f) * std::cos(fy * 5.0f), fy * 8.0f - 4.0f});
        }
    for (std::size_t y = 0; y + 1 < side; ++y)
        for (std::size_t x = 0; x + 1 < side; ++x) {
            // Turns a cell corner into its row-major vertex index, matching the push order above:
            // with side 122, corner (1, 1) of the first cell is vertex 123.
            const auto at = [&](std::size_t dx, std::size_t dy) { return std::uint32_t((y + dy) * side + x + dx); };
            o.triangles.insert(o.triangles.end(), {at(0, 0), at(0, 1), at(1, 0), at(1, 0), at(0, 1), at(1, 1)});
        }
    o.colors.resize(o.vertices.size(), Color(1, 1, 1, 1));
    // Every seventh vertex gets another colour, its alpha cycling through 0, 0.5 and 1 (i = 0, 7,
    // 14), so the colour data is not uniform.
    for (std::size_t i = 0; i < o.colors.size(); i += 7) o.colors[i] = Color(0.8f, 0.3f, 0.2f, float(i % 3) / 2.0f);
    o.glossiness.resize(o.vertices.size(), 0.5f);
    o.metalness.resize(o.vertices.size(), 0.0f);
    return o;
}

}  // namespace morvane::test
