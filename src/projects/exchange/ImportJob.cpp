/*
 * Reads the OBJ file into an entry and prepares its mesh; the outputs are complete only when the
 * run ends without an exception.
 */
#include "projects/exchange/ImportJob.h"

#include "projects/exchange/objImport.h"

#include <stdexcept>

namespace morvane {

void ImportJob::ThreadFunction(std::stop_token) {
    MeshMethodes::objImport::Result read = MeshMethodes::objImport::FileToMesh(path, importScale, importRot);
    skippedFaces = read.skippedFaces;
    entry = ProjectObject();
    entry.type = int(ObjectsManager::Object_type::topology);
    entry.name = read.name.empty() ? std::string("object") : read.name;
    entry.active = true;
    // The chosen scale and rotation already went into FileToMesh, so the entry itself stays
    // neutral.
    entry.scale = Vector3::one;
    entry.rotation = Quaternion::identity;
    entry.vertices = std::move(read.vertices);
    entry.triangles = std::move(read.triangles);
    std::string error;
    prepared = ProjectObjectBuilder::prepare(entry, &error);
    // An exception is how the run reports that no mesh could be prepared.
    if (!prepared) throw std::runtime_error(error);
}

}  // namespace morvane
