/*
 * Converts the source meshes into the chosen format's scale, has that format's exporter write
 * them, then commits. An exception at any step leaves write before the commit and so ends the run.
 */
#include "projects/exchange/ExportJob.h"

#include "platform/store/Files.h"
#include "projects/exchange/ExportFile.h"
#include "projects/exchange/GlbExporter.h"
#include "projects/exchange/ObjExporter.h"
#include "projects/exchange/StlExporter.h"

#include <stdexcept>

namespace morvane {

void ExportJob::write(const std::vector<ExportSource>& sources, ExportFormat format, const std::filesystem::path& target,
                      const std::string& appVersion) {
    std::string error;
    // Comes before the file is opened, because the temporary file is made beside the target and
    // needs the folder.
    if (!Files::createFolder(target.parent_path(), &error)) throw std::runtime_error(error);
    std::vector<ExportMesh> meshes;
    meshes.reserve(sources.size());
    for (const ExportSource& source : sources) meshes.push_back(ExchangeFrame::toFile(source, exportFormatInfo(format).scale));

    ExportFile file(target);
    switch (format) {
        case ExportFormat::obj: MeshMethodes::ObjExporter::MeshToFile(meshes, file, appVersion); break;
        case ExportFormat::stl: MeshMethodes::StlExporter::MeshToFile(meshes, file); break;
        case ExportFormat::glb: GlbExporter::MeshToFile(meshes, file, appVersion); break;
    }
    // Reached only when the exporter returned without throwing, so a half-written file never
    // replaces the target.
    file.commit();
}

void ExportJob::ThreadFunction(std::stop_token) { write(sources, format, target, appVersion); }

}  // namespace morvane
