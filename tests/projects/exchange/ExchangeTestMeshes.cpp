/*
 * Builds two closed meshes with normals and colours, and reads exported OBJ, STL and GLB files
 * back into flat FileMesh arrays that tests can compare. The pyramid must have its winding settled
 * before its normals are summed, because those take their sign from the corner order. The two text
 * readers load a file through readText, split each line into fields and act on the first one,
 * while the GLB reader copies typed arrays out of the buffers tinygltf loaded. Positions stay in
 * the file's own axes and scale, so callers must allow for both.
 */
#include "ExchangeTestMeshes.h"

#include <tiny_gltf.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

namespace morvane::test {
namespace {

Vector3 cross(Vector3 a, Vector3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// Winds every triangle so that (b - a) x (c - a) points away from the centre.
void windOutwards(ExportSource& mesh) {
    // The mean of the vertices serves as an inside point, so this suits convex shapes, where it
    // lies behind every face.
    Vector3 centre;
    for (const Vector3& p : mesh.vertices) centre = centre + p;
    centre = centre * (1.0f / float(mesh.vertices.size()));
    for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const Vector3 a = mesh.vertices[mesh.triangles[t]], b = mesh.vertices[mesh.triangles[t + 1]],
                      c = mesh.vertices[mesh.triangles[t + 2]];
        // Swapping the last two corners negates the cross product. For the pyramid's 0, 1, 4 the
        // product is (0, -4, 4) and the offset from the centre about (0.27, 0.27, -0.53), so the
        // dot product is -3.2 and the triangle becomes 0, 4, 1.
        if (Vector3::Dot(cross(b - a, c - a), (a + b + c) * (1.0f / 3.0f) - centre) < 0)
            std::swap(mesh.triangles[t + 1], mesh.triangles[t + 2]);
    }
}

void addNormals(ExportSource& mesh) {
    mesh.normals.assign(mesh.vertices.size(), Vector3::zero);
    for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const Vector3 a = mesh.vertices[mesh.triangles[t]], b = mesh.vertices[mesh.triangles[t + 1]],
                      c = mesh.vertices[mesh.triangles[t + 2]];
        // Left unnormalised on purpose: its length is twice the triangle's area, so larger faces
        // weigh more in the vertex normal.
        const Vector3 n = cross(b - a, c - a);
        for (int k = 0; k < 3; ++k) mesh.normals[mesh.triangles[t + k]] = mesh.normals[mesh.triangles[t + k]] + n;
    }
    for (Vector3& n : mesh.normals) n = n.normalized();
}

// The views point into the caller's text, which must outlive them. Carriage returns count as
// blanks, so "f 1 2 3\r" gives four fields.
std::vector<std::string_view> fields(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
        if (j > i) out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

// std::stof throws when no number can be read, and it follows the C locale, so a reader must run
// after a test has put back the point as decimal separator.
float number(std::string_view text) { return std::stof(std::string(text)); }

// T must match the stored element byte for byte, and the elements must lie tightly packed. An
// index of -1 turns into a huge std::size_t, so at() throws instead of reading out of bounds.
template <class T>
std::vector<T> accessorValues(const tinygltf::Model& model, int index) {
    const tinygltf::Accessor& accessor = model.accessors.at(std::size_t(index));
    const tinygltf::BufferView& view = model.bufferViews.at(std::size_t(accessor.bufferView));
    const unsigned char* data = model.buffers.at(std::size_t(view.buffer)).data.data() + view.byteOffset + accessor.byteOffset;
    std::vector<T> values(accessor.count);
    std::memcpy(values.data(), data, values.size() * sizeof(T));
    return values;
}

}  // namespace

ExportSource asymmetricPyramid() {
    ExportSource mesh;
    mesh.name = "pyramid";
    mesh.vertices = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}, {2, 2, 1}};
    // Two triangles for the base and four for the sides: 6 faces, 18 indices.
    mesh.triangles = {0, 1, 2, 0, 2, 3, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};
    windOutwards(mesh);
    addNormals(mesh);
    mesh.colors = {{1, 0, 0, 1}, {0, 1, 0, 0.5f}, {0, 0, 1, 1}, {1, 1, 0, 1}, {0.25f, 0.5f, 0.75f, 0}};
    return mesh;
}

ExportSource sphere(int subdivisions) {
    ExportSource mesh;
    mesh.name = "sphere";
    // The golden ratio places the 12 corners of a regular icosahedron.
    const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
    mesh.vertices = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0}, {0, -1, t}, {0, 1, t},
                     {0, -1, -t}, {0, 1, -t}, {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    mesh.triangles = {0, 11, 5, 0, 5, 1, 0, 1, 7, 0, 7, 10, 0, 10, 11, 1, 5, 9, 5, 11, 4, 11, 10, 2, 10, 7, 6, 7, 1, 8,
                      3, 9, 4, 3, 4, 2, 3, 2, 6, 3, 6, 8, 3, 8, 9, 4, 9, 5, 2, 4, 11, 6, 2, 10, 8, 6, 7, 9, 8, 1};
    for (int level = 0; level < subdivisions; ++level) {
        // Both triangles on an edge must get the same middle vertex, or the mesh would split along
        // its edges. With sharing, the counts go from 12 vertices and 20 faces to 42 and 80, then
        // 162 and 320.
        std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> middles;
        const auto middle = [&](std::uint32_t a, std::uint32_t b) {
            // Sorting the ends makes edge 5-11 and edge 11-5 one key.
            const auto key = std::minmax(a, b);
            if (auto it = middles.find(key); it != middles.end()) return it->second;
            mesh.vertices.push_back((mesh.vertices[a] + mesh.vertices[b]) * 0.5f);
            return middles[key] = std::uint32_t(mesh.vertices.size() - 1);
        };
        std::vector<std::uint32_t> next;
        for (std::size_t i = 0; i < mesh.triangles.size(); i += 3) {
            const std::uint32_t a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2];
            const std::uint32_t ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
            // Three corner triangles and the central one, each in the parent's corner order, so
            // the winding carries over.
            next.insert(next.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca});
        }
        mesh.triangles = std::move(next);
    }
    // The middles lie on flat faces until here; this moves every vertex to radius 1. Only then
    // does a position equal its normal, which the copy below relies on.
    for (Vector3& p : mesh.vertices) p = p.normalized();
    windOutwards(mesh);
    mesh.normals = mesh.vertices;
    for (const Vector3& p : mesh.vertices) mesh.colors.push_back({0.5f + 0.5f * p.x, 0.5f + 0.5f * p.y, 0.5f, 1});
    return mesh;
}

FileMesh readObj(const std::filesystem::path& path) {
    FileMesh mesh;
    std::istringstream in(readText(path));
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string_view> f = fields(line);
        if (f.empty()) continue;
        if (f[0] == "o") ++mesh.objects;
        if (f[0] == "v") {
            mesh.positions.push_back({number(f.at(1)), number(f.at(2)), number(f.at(3))});
            if (f.size() >= 7) mesh.colors.push_back({number(f[4]), number(f[5]), number(f[6]), 1});
        }
        if (f[0] == "vn") mesh.normals.push_back({number(f.at(1)), number(f.at(2)), number(f.at(3))});
        if (f[0] == "f") {
            EXPECT_EQ(f.size(), 4u) << line;
            // std::stoul stops at the first slash, so "6//6" gives 6, stored as index 5; the
            // normal's index is not looked at.
            for (std::size_t k = 1; k < f.size(); ++k) mesh.triangles.push_back(std::uint32_t(std::stoul(std::string(f[k]))) - 1);
        }
    }
    return mesh;
}

// Corners are not merged: each vertex line adds a position and the next index, so facet f owns
// positions 3f to 3f + 2 and normal f.
FileMesh readStl(const std::filesystem::path& path) {
    FileMesh mesh;
    std::istringstream in(readText(path));
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string_view> f = fields(line);
        if (f.empty()) continue;
        if (f[0] == "solid") ++mesh.objects;
        if (f[0] == "facet") mesh.normals.push_back({number(f.at(2)), number(f.at(3)), number(f.at(4))});
        if (f[0] == "vertex") {
            mesh.triangles.push_back(std::uint32_t(mesh.positions.size()));
            mesh.positions.push_back({number(f.at(1)), number(f.at(2)), number(f.at(3))});
        }
    }
    return mesh;
}

FileMesh readGlb(const std::filesystem::path& path) {
    FileMesh mesh;
    tinygltf::Model model;
    tinygltf::TinyGLTF loader;
    std::string error, warning;
    EXPECT_TRUE(loader.LoadBinaryFromFile(&model, &error, &warning, path.string())) << error;
    for (const tinygltf::Mesh& m : model.meshes)
        for (const tinygltf::Primitive& primitive : m.primitives) {
            ++mesh.objects;
            // Taken before this primitive's positions are added, since its indices count from its
            // own first vertex. After a mesh of 5 vertices, index 0 becomes 5.
            const std::uint32_t base = std::uint32_t(mesh.positions.size());
            for (const Vector3& p : accessorValues<Vector3>(model, primitive.attributes.at("POSITION"))) mesh.positions.push_back(p);
            if (primitive.attributes.count("NORMAL"))
                for (const Vector3& n : accessorValues<Vector3>(model, primitive.attributes.at("NORMAL"))) mesh.normals.push_back(n);
            if (primitive.attributes.count("COLOR_0"))
                for (const Vector3& c : accessorValues<Vector3>(model, primitive.attributes.at("COLOR_0")))
                    mesh.colors.push_back({c.x, c.y, c.z, 1});
            EXPECT_EQ(model.accessors.at(std::size_t(primitive.indices)).componentType, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
            for (std::uint32_t i : accessorValues<std::uint32_t>(model, primitive.indices)) mesh.triangles.push_back(base + i);
        }
    return mesh;
}

// Each term is six times the signed volume of the tetrahedron between the origin and one triangle.
// On a closed mesh the parts outside cancel, so the position of the origin does not matter;
// reversing the winding flips the sign.
double signedVolume6(const std::vector<Vector3>& p, const std::vector<std::uint32_t>& t) {
    double sum = 0;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) sum += Vector3::Dot(p[t[i]], cross(p[t[i + 1]], p[t[i + 2]]));
    return sum;
}

// Binary mode keeps line endings as they are on disk. A file that cannot be opened gives an empty
// string.
std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace morvane::test
