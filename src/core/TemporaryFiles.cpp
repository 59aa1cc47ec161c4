/*
 * Deletes what interrupted saves and whole-file writes left on disk. removeLeftovers first
 * collects every match from the folders, then removes them one by one, so no directory is being
 * listed while its files go. It must run before anything starts writing, because a file in
 * progress has the same kind of name as a leftover.
 */
#include "core/TemporaryFiles.h"

#include "platform/base/Log.h"
#include "platform/store/AtomicFileWriter.h"
#include "platform/store/Files.h"

#include <algorithm>
#include <system_error>
#include <vector>

namespace morvane {
namespace {

namespace fs = std::filesystem;

// The entries directly in `folder` that `keep` takes, by their own status (links are never
// followed; nothing for a folder that is missing or a link).
template <class Keep>
std::vector<fs::path> entries(const fs::path& folder, Keep keep) {
    std::vector<fs::path> found;
    std::error_code code;
    // symlink_status reports a link as a link, so a linked folder fails the directory test. Errors
    // land in the code instead of throwing, and an unreadable folder just ends the listing.
    if (folder.empty() || !fs::is_directory(fs::symlink_status(folder, code))) return found;
    for (fs::directory_iterator it(folder, code), end; !code && it != end; it.increment(code))
        if (keep(it->symlink_status(code))) found.push_back(it->path());
    return found;
}

std::vector<fs::path> plainFiles(const fs::path& folder) {
    return entries(folder, [](const fs::file_status& s) { return fs::is_regular_file(s); });
}

std::vector<fs::path> subfolders(const fs::path& folder) {
    return entries(folder, [](const fs::file_status& s) { return fs::is_directory(s); });
}

}  // namespace

bool TemporaryFiles::isSaveFile(std::string_view name) {
    // The name must be longer than the ending: "a.thumb" counts, a file named just ".thumb" does
    // not.
    return std::any_of(saveEndings.begin(), saveEndings.end(),
                       [&](std::string_view ending) { return name.size() > ending.size() && name.ends_with(ending); });
}

std::size_t TemporaryFiles::removeLeftovers(const fs::path& storageFolder, const fs::path& dataFolder) {
    std::vector<fs::path> leftovers;
    // Without a storage folder the path stays empty and lists nothing; joining would give a
    // relative "Temp" under the working directory.
    const fs::path temp = storageFolder.empty() ? fs::path() : storageFolder / folder;
    for (const fs::path& file : plainFiles(temp))
        if (isSaveFile(file.filename().string()) || AtomicFileWriter::isTemporaryName(file.filename().string()))
            leftovers.push_back(file);
    std::vector<fs::path> folders{dataFolder, storageFolder};
    for (const fs::path& sub : subfolders(storageFolder))
        if (sub != temp) folders.push_back(sub);
    // The data folder may equal the storage folder or be one of its subfolders; dropping
    // duplicates keeps a file from being listed, and its removal tried, twice.
    std::sort(folders.begin(), folders.end());
    folders.erase(std::unique(folders.begin(), folders.end()), folders.end());
    for (const fs::path& each : folders)
        for (const fs::path& file : plainFiles(each))
            if (AtomicFileWriter::isTemporaryName(file.filename().string())) leftovers.push_back(file);

    std::size_t removed = 0;
    for (const fs::path& file : leftovers) {
        std::string error;
        if (Files::remove(file, &error)) {
            ++removed;
            Log::info("removed the leftover temporary file " + file.string());
        } else {
            // A file that cannot be removed is not counted and does not stop the rest.
            Log::warning("a leftover temporary file could not be removed: " + error);
        }
    }
    return removed;
}

}  // namespace morvane
