/*
 * Builds a whole glTF model in memory and writes it as one binary block. MeshToFile sets up the
 * shared parts, then addMesh appends each mesh's data to the single buffer. Data passes through
 * three layers linked by index: bytes in the buffer, a view over a byte range, and an accessor
 * that gives the view its element type. The helpers return those indices, which stay valid because
 * entries are only ever appended.
 */
#include "projects/exchange/GlbExporter.h"

#include "projects/exchange/ExportBlockName.h"
#include "projects/exchange/ExportFile.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace morvane {
namespace {

constexpr int kArrayBuffer = TINYGLTF_TARGET_ARRAY_BUFFER;
constexpr int kElementBuffer = TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER;

// Appends `bytes` to the model's one buffer as a view of its own; returns the view's index.
int addView(tinygltf::Model& model, const void* bytes, std::size_t size, int target) {
    std::vector<unsigned char>& data = model.buffers[0].data;
    // Rounds the length up to a multiple of 4: 13 becomes 16, while 24 stays 24. The offset must
    // be read after this, or it would point into the padding.
    data.resize((data.size() + 3) & ~std::size_t(3));  // views start on 4-byte boundaries
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = data.size();
    view.byteLength = size;
    view.target = target;
    data.insert(data.end(), static_cast<const unsigned char*>(bytes), static_cast<const unsigned char*>(bytes) + size);
    model.bufferViews.push_back(view);
    return int(model.bufferViews.size() - 1);
}

// `count` is in elements, not bytes, and the accessor starts at the beginning of its view.
int addAccessor(tinygltf::Model& model, int view, int componentType, int type, std::size_t count) {
    tinygltf::Accessor accessor;
    accessor.bufferView = view;
    accessor.componentType = componentType;
    accessor.type = type;
    accessor.count = count;
    model.accessors.push_back(accessor);
    return int(model.accessors.size() - 1);
}

int addVec3(tinygltf::Model& model, const std::vector<Vector3>& values) {
    // Two vectors make a view of 24 bytes and an accessor with count 2.
    const int view = addView(model, values.data(), values.size() * sizeof(Vector3), kArrayBuffer);
    return addAccessor(model, view, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, values.size());
}

void addMesh(tinygltf::Model& model, const ExportMesh& mesh, int index) {
    // addVec3 copies the vectors as raw bytes, so padding inside Vector3 would shift every value
    // in the file.
    static_assert(sizeof(Vector3) == 3 * sizeof(float));
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.material = 0;

    const int position = addVec3(model, mesh.positions);
    // The start values are reversed extremes, so the first position replaces both. Positions (1,
    // 2, 3) and (-1, 5, 0) end with low (-1, 2, 0) and high (1, 5, 3).
    std::vector<double> low(3, std::numeric_limits<double>::max()), high(3, std::numeric_limits<double>::lowest());
    for (const Vector3& p : mesh.positions) {
        const float v[3] = {p.x, p.y, p.z};
        for (int k = 0; k < 3; ++k) {
            low[k] = std::min(low[k], double(v[k]));
            high[k] = std::max(high[k], double(v[k]));
        }
    }
    // glTF requires these bounds on the accessor used for POSITION.
    model.accessors[position].minValues = low;
    model.accessors[position].maxValues = high;
    primitive.attributes["POSITION"] = position;
    // The attributes of one primitive must have equal counts, so normals that do not match the
    // positions one to one are left out.
    if (mesh.normals.size() == mesh.positions.size()) primitive.attributes["NORMAL"] = addVec3(model, mesh.normals);
    std::vector<Vector3> colors(mesh.colors.size());
    // Drops the fourth colour component, so the data fits the three-float accessor.
    std::transform(mesh.colors.begin(), mesh.colors.end(), colors.begin(), [](const Color& c) { return Vector3(c.r, c.g, c.b); });
    primitive.attributes["COLOR_0"] = addVec3(model, colors);

    const int indices = addView(model, mesh.triangles.data(), mesh.triangles.size() * sizeof(std::uint32_t), kElementBuffer);
    primitive.indices = addAccessor(model, indices, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TYPE_SCALAR,
                                    mesh.triangles.size());

    tinygltf::Mesh gltfMesh;
    gltfMesh.name = exportBlockName(mesh.name, index);
    gltfMesh.primitives.push_back(std::move(primitive));
    model.meshes.push_back(std::move(gltfMesh));
    tinygltf::Node node;
    node.name = model.meshes.back().name;
    node.mesh = int(model.meshes.size() - 1);
    model.nodes.push_back(std::move(node));
    // A node must be listed in the scene, or viewers that walk the scene would not show its mesh.
    model.scenes[0].nodes.push_back(int(model.nodes.size() - 1));
}

}  // namespace

void GlbExporter::MeshToFile(std::span<const ExportMesh> meshes, ExportFile& file, std::string_view appVersion) {
    tinygltf::Model model;
    model.asset.version = "2.0";
    model.asset.generator = "Morvane " + std::string(appVersion);
    // addMesh relies on buffer 0, scene 0 and material 0, so all three must exist before the loop
    // below.
    model.buffers.resize(1);
    model.scenes.resize(1);
    model.defaultScene = 0;

    tinygltf::Material material;
    material.name = "Morvane export";
    // glTF multiplies this factor with the vertex colours, so white leaves them unchanged.
    material.pbrMetallicRoughness.baseColorFactor = {1.0, 1.0, 1.0, 1.0};
    material.pbrMetallicRoughness.metallicFactor = 0.0;
    material.pbrMetallicRoughness.roughnessFactor = 0.6;
    model.materials.push_back(material);

    int index = 1;
    for (const ExportMesh& mesh : meshes) addMesh(model, mesh, index++);

    std::ostringstream text;
    tinygltf::TinyGLTF writer;
    // The last two flags choose no pretty printing and the binary form. The text is complete
    // before file.write, so a failure here throws with nothing written.
    if (!writer.WriteGltfSceneToStream(&model, text, false, true)) throw std::runtime_error("the glTF writer failed");
    file.write(text.view());
}

}  // namespace morvane
