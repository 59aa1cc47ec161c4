#pragma once
// Builds and writes one export file on its own thread: the copied meshes are taken into the
// file's frame and written through ExportFile, so the target appears only when complete. A
// failure (an unwritable folder, a full disk) ends the run as Failed with the reason and
// leaves no file behind.

#include "core/ThreadedJob.h"
#include "projects/exchange/ExchangeFrame.h"
#include "projects/exchange/ExportFormat.h"

#include <filesystem>
#include <string>
#include <vector>

namespace morvane {

class ExportJob final : public ThreadedJob {
public:
    // Inputs, written by the owner before Start.
    std::vector<ExportSource> sources;
    ExportFormat format = ExportFormat::obj;
    /// The file to write; its folder is made when missing.
    std::filesystem::path target;
    std::string appVersion;

    /// What Run does on the job's thread; also for callers that need no thread (benchmarks).
    static void write(const std::vector<ExportSource>& sources, ExportFormat format, const std::filesystem::path& target,
                      const std::string& appVersion);

protected:
    void ThreadFunction(std::stop_token stop) override;
};

}  // namespace morvane
