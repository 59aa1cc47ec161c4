#pragma once
// Reads one project file on its own thread into its record (see ProjectReader); a file that
// cannot be read sets `failed` with the reason and leaves the record empty. Touches nothing
// but the file.

#include "core/ThreadedJob.h"
#include "projects/ProjectRecord.h"

#include <filesystem>
#include <string>

namespace morvane {

class LoadProject_job final : public ThreadedJob {
public:
    /// Input: the file to read.
    std::filesystem::path project_path;

    // Outputs, read after the run has ended.
    ProjectRecord Project;
    /// The file was taken as compressed.
    bool compressed = false;
    bool failed = false;
    std::string error;

protected:
    void ThreadFunction(std::stop_token stop) override;
};

}  // namespace morvane
