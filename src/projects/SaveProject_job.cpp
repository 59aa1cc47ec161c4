/*
 * Builds a project file and its thumbnail under temporary names, then moves them into place. Each
 * step that must succeed ends in fail, whose exception leaves ThreadFunction and lets TempFiles
 * clear up on the way out.
 */
#include "projects/SaveProject_job.h"

#include "platform/base/Log.h"
#include "platform/base/Stopwatch.h"
#include "platform/store/Files.h"
#include "projects/ProjectFormat.h"
#include "projects/ProjectOutput.h"
#include "projects/ProjectWriter.h"

#include <stdexcept>
#include <utility>

namespace morvane {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what); }

fs::path folder(const fs::path& storage, std::string_view name) {
    const fs::path path = storage / name;
    std::string error;
    if (!Files::createFolder(path, &error)) fail(error);
    return path;
}

// Removes the temporary files of a save that did not finish.
struct TempFiles {
    std::vector<fs::path> paths;
    ~TempFiles() {
        for (const fs::path& path : paths) Files::remove(path);
    }
};

}  // namespace

void SaveProject_job::ThreadFunction(std::stop_token stop) {
    const Stopwatch stopwatch;
    const fs::path projects = folder(storageFolder, ProjectFormat::projectsFolder);
    const fs::path temp = folder(storageFolder, ProjectFormat::tempFolder);
    const std::string fileName = name + std::string(ProjectFormat::extension);
    const std::string thumbName = name + std::string(ProjectFormat::thumbnailExtension);
    // Listed before anything is written, so that leaving at any later step removes whatever was
    // begun.
    TempFiles pending{{temp / fileName, temp / thumbName}};

    // The mesh arrays belong to the record's own entries, so they are filled in before the kept
    // entries are appended.
    ProjectSnapshot::fill(Project, meshes);
    for (const KeptObjects::Entry& entry : std::exchange(kept, {})) Project.objects.push_back(*entry);
    std::string error;
    {
        // The inner scope ends the output's life before its file is moved.
        auto out = ProjectFileOutput::create(temp / fileName, &error);
        if (!out || !ProjectWriter::write(Project, compress, *out, &error, stop) || !out->close(&error)) fail(error);
    }
    if (thumbnail) {
        // Encoding comes before either move: a picture that cannot be written fails the whole save
        // while the old project is still in place.
        const std::vector<std::uint8_t> png = thumbnail->encodePng();
        if (png.empty() || !Files::writeBytes(temp / thumbName, png, &error))
            fail(png.empty() ? "the thumbnail could not be encoded" : error);
    }
    // The last point at which a stop is honoured; once the moves begin, the save runs to its end.
    if (stop.stop_requested()) fail("the save was cancelled");

    savedPath = projects / fileName;
    if (!Files::move(temp / fileName, savedPath, &error)) fail(error);
    // The project is saved; a thumbnail that does not follow only costs its picture.
    if (thumbnail && !Files::move(temp / thumbName, projects / thumbName, &error)) Log::warning("project thumbnail: " + error);

    Log::info("path " + savedPath.string());
    Project.objects = {};
    Log::info("saved in " + std::to_string(std::int64_t(stopwatch.elapsedMilliseconds())) + " ms");
}

}  // namespace morvane
