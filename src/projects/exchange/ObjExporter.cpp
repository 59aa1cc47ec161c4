/*
 * Writes meshes as OBJ text, block by block into one ExportFile, tied together by a running vertex
 * count because OBJ numbers vertices from 1 through the whole file.
 */
#include "projects/exchange/ObjExporter.h"

#include "projects/exchange/ExportBlockName.h"
#include "projects/exchange/ExportFile.h"

#include <string>

namespace morvane::MeshMethodes {
void ObjExporter::MeshToFile(std::span<const ExportMesh> meshes, ExportFile& file, std::string_view appVersion) {
    file.write("# Morvane " + std::string(appVersion) + "\n# vertex lines carry the vertex colour after the position\n");
    std::uint32_t written = 0;
    int index = 1;
    for (const ExportMesh& mesh : meshes) {
        file.write("o " + exportBlockName(mesh.name, index++) + "\n");
        file.writeItems(mesh.positions.size(), [&](std::size_t i, std::string& out) {
            appendVector(out, "v ", mesh.positions[i]);
            // colors must hold an entry for every position, as both are read with the same index.
            const Color& c = mesh.colors[i];
            appendVector(out, " ", {c.r, c.g, c.b});
            out += '\n';
        });
        const bool normals = mesh.normals.size() == mesh.positions.size();
        if (normals)
            file.writeItems(mesh.normals.size(), [&](std::size_t i, std::string& out) {
                appendVector(out, "vn ", mesh.normals[i]);
                out += '\n';
            });
        file.write("usemtl None\ns off\n");
        // After a first mesh of 8 vertices, base is 9, so the second mesh's index 0 is printed as
        // 9.
        const std::uint32_t base = written + 1;
        file.writeItems(mesh.triangles.size() / 3, [&](std::size_t t, std::string& out) {
            out += 'f';
            for (int k = 0; k < 3; ++k) {
                const std::uint32_t v = mesh.triangles[3 * t + k] + base;
                out += ' ';
                appendNumber(out, v);
                if (normals) {
                    out += "//";
                    appendNumber(out, v);
                }
            }
            out += '\n';
        });
        // Counts this block only after base was taken from the total; adding it earlier would make
        // the faces point past their own vertices.
        written += std::uint32_t(mesh.positions.size());
    }
}

}  // namespace morvane::MeshMethodes
