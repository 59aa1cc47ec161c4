#pragma once
// Reads one project file on its own thread into its record (see ProjectReader), then prepares
// the mesh of every entry that is rebuilt (ProjectObjectBuilder::prepare), so that the main
// thread only puts the objects into the scene. A file that cannot be read sets `failed` with
// the reason and leaves the record empty. Touches nothing but the file.

#include "core/ThreadedJob.h"
#include "projects/ProjectObjectBuilder.h"
#include "projects/ProjectRecord.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace morvane {

class LoadProject_job final : public ThreadedJob {
public:
    /// Input: the file to read.
    std::filesystem::path project_path;

    // Outputs, read after the run has ended.
    ProjectRecord Project;
    /// One slot per entry of Project.objects: its prepared mesh, none for an entry that is
    /// not rebuilt or whose arrays do not fit. The prepared entries' arrays are moved out.
    std::vector<std::optional<ProjectObjectBuilder::Prepared>> prepared;
    /// The file was taken as compressed.
    bool compressed = false;
    bool failed = false;
    std::string error;

protected:
    void ThreadFunction(std::stop_token stop) override;
};

}  // namespace morvane
