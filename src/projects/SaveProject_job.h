#pragma once
// Writes one project on its own thread: the record's text (plain or compressed) and the PNG
// thumbnail go into the "Temp" folder first and are moved into "Projects" only once both are
// complete, so a save that fails at any point leaves the previous project file and thumbnail
// as they were (a move replaces its target in one step). A failure ends the run as Failed with
// the reason; the owner then must not treat the project as saved.

#include "core/ThreadedJob.h"
#include "platform/gfx/Image.h"
#include "projects/KeptObjects.h"
#include "projects/ProjectRecord.h"
#include "projects/ProjectSnapshot.h"

#include <filesystem>
#include <optional>
#include <string>

namespace morvane {

class SaveProject_job final : public ThreadedJob {
public:
    // Inputs, written by the owner before Start.
    /// The filled record, the job's own until it ends; its arrays are released at the end.
    ProjectRecord Project;
    /// The entries' mesh arrays as the main thread took them (ProjectSnapshot); they become
    /// the entries' arrays on the job's thread. Empty when the record holds its arrays.
    std::vector<ProjectSnapshot::MeshPages> meshes;
    /// Entries written after the record's objects as they stand (KeptObjects).
    std::vector<KeptObjects::Entry> kept;
    /// The thumbnail, encoded as PNG on the job's thread; none writes no thumbnail and keeps
    /// the one the project had, an older picture being better than none.
    std::optional<Image> thumbnail;
    bool compress = false;
    /// File name without extension.
    std::string name;
    /// The storage folder, holding "Projects" and "Temp".
    std::filesystem::path storageFolder;

    // Output, read after a Done run.
    /// The project file written.
    std::filesystem::path savedPath;

protected:
    void ThreadFunction(std::stop_token stop) override;
};

}  // namespace morvane
