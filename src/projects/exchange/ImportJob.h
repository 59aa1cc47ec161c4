#pragma once
// Reads one OBJ file on its own thread (objImport) and prepares the new object's mesh as a
// project load does (ProjectObjectBuilder::prepare), so that the main thread only builds the
// node. A file refused by the reader ends the run as Failed with the reason.

#include "core/ThreadedJob.h"
#include "platform/base/Vector3.h"
#include "projects/ProjectObjectBuilder.h"
#include "projects/ProjectRecord.h"

#include <filesystem>
#include <optional>

namespace morvane {

class ImportJob final : public ThreadedJob {
public:
    // Inputs, written by the owner before Start.
    std::filesystem::path path;
    float importScale = 1.0f;
    /// Euler degrees.
    Vector3 importRot;

    // Outputs, read after a Done run.
    /// The new object's entry: its name, at the origin, unturned, unit scale, shown.
    ProjectObject entry;
    std::optional<ProjectObjectBuilder::Prepared> prepared;
    std::size_t skippedFaces = 0;

protected:
    void ThreadFunction(std::stop_token stop) override;
};

}  // namespace morvane
