/*
 * Writes each mesh as a named ASCII STL solid; a triangle looks up its three corners directly, so
 * shared vertices are repeated in the text and no numbering runs from one mesh to the next.
 */
#include "projects/exchange/StlExporter.h"

#include "projects/exchange/ExportBlockName.h"
#include "projects/exchange/ExportFile.h"

#include <cmath>
#include <string>

namespace morvane::MeshMethodes {
namespace {

// The facet layout as the app has always written it: a blank before each CR LF, tab indents.
void appendLine(std::string& out, std::string_view prefix, Vector3 v) {
    appendVector(out, prefix, v);
    out += " \r\n";
}

// The normal of the right-handed, counter-clockwise triangle; zero for a degenerate one.
Vector3 faceNormal(Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 u = b - a, v = c - a;
    // For the corners (0,0,0), (2,0,0) and (0,2,0), u is (2,0,0) and v is (0,2,0); n becomes
    // (0,0,4), its length 4 and the result (0,0,1).
    const Vector3 n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
    const float length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    // The isfinite test turns a length that overflowed into the zero normal instead of dividing by
    // infinity.
    return length > 0.0f && std::isfinite(length) ? Vector3(n.x / length, n.y / length, n.z / length) : Vector3::zero;
}

}  // namespace

void StlExporter::MeshToFile(std::span<const ExportMesh> meshes, ExportFile& file) {
    int index = 1;
    for (const ExportMesh& mesh : meshes) {
        // Kept in a variable because the solid and endsolid lines must carry the same name, while
        // index++ may run only once per mesh.
        const std::string name = exportBlockName(mesh.name, index++);
        file.write("solid " + name + "\n");
        file.writeItems(mesh.triangles.size() / 3, [&](std::size_t t, std::string& out) {
            const Vector3& a = mesh.positions[mesh.triangles[3 * t]];
            const Vector3& b = mesh.positions[mesh.triangles[3 * t + 1]];
            const Vector3& c = mesh.positions[mesh.triangles[3 * t + 2]];
            appendLine(out, "facet normal ", faceNormal(a, b, c));
            out += "\touter loop \r\n";
            appendLine(out, "\t\tvertex ", a);
            appendLine(out, "\t\tvertex ", b);
            appendLine(out, "\t\tvertex ", c);
            out += "\tendloop \r\nendfacet\n";
        });
        file.write("endsolid  " + name + "\n");
    }
}

}  // namespace morvane::MeshMethodes
