/*
 * Runs the load in two stages, reading the file into Project and then preparing meshes entry by
 * entry; one refused entry costs only its own slot.
 */
#include "projects/LoadProject_job.h"

#include "platform/base/Log.h"
#include "platform/base/Stopwatch.h"
#include "projects/ProjectReader.h"

namespace morvane {

void LoadProject_job::ThreadFunction(std::stop_token stop) {
    failed = false;
    const Stopwatch stopwatch;
    ProjectReadResult result = ProjectReader::readFile(project_path, stop);
    compressed = result.compressed;
    if (!result.project) {
        failed = true;
        error = std::move(result.error);
        Project = {};
        Log::warning("cannot read the project " + project_path.string() + ": " + error);
        return;
    }
    Project = std::move(*result.project);
    // Sized before the loop so that prepared[i] belongs to Project.objects[i] even where entries
    // are passed over. A stop request ends the loop with the later slots unfilled and does not set
    // `failed`.
    prepared.resize(Project.objects.size());
    for (std::size_t i = 0; i < Project.objects.size() && !stop.stop_requested(); ++i) {
        ProjectObject& entry = Project.objects[i];
        if (!ProjectObjectBuilder::rebuilds(entry)) continue;
        std::string reason;
        prepared[i] = ProjectObjectBuilder::prepare(entry, &reason);
        if (!prepared[i]) Log::error("project object \"" + entry.name + "\" skipped: " + reason);
    }
    Log::info("loaded in " + std::to_string(std::int64_t(stopwatch.elapsedMilliseconds())) + " ms");
}

}  // namespace morvane
