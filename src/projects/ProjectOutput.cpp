/*
 * Implements a string and a file as targets for the same text. For the file, a held file_ means
 * unfinished: close lets go of it, and the destructor removes the path while it is still held.
 */
#include "projects/ProjectOutput.h"

#include "platform/store/StoreError.h"

#include <cerrno>
#include <system_error>

#include <unistd.h>

namespace morvane {

bool ProjectTextOutput::write(std::string_view t, std::string*) {
    text.append(t);
    return true;
}

bool ProjectTextOutput::overwriteStart(std::string_view t, std::string* error) {
    // Only characters already written can be replaced; 4 over a text of 3 is refused, so the text
    // never grows here.
    if (t.size() > text.size()) return setError(error, "nothing written to overwrite");
    text.replace(0, t.size(), t);
    return true;
}

std::unique_ptr<ProjectFileOutput> ProjectFileOutput::create(const std::filesystem::path& path, std::string* error) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        setError(error, systemErrorText("cannot create", path, errno));
        return nullptr;
    }
    return std::unique_ptr<ProjectFileOutput>(new ProjectFileOutput(path, file));
}

ProjectFileOutput::ProjectFileOutput(std::filesystem::path path, std::FILE* file)
    : path_(std::move(path)), file_(file) {}

ProjectFileOutput::~ProjectFileOutput() {
    if (!file_) return;
    // The stream is closed before its file is removed.
    file_.reset();
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
}

bool ProjectFileOutput::fail(std::string* error, std::string_view action) {
    return setError(error, systemErrorText(action, path_, errno));
}

bool ProjectFileOutput::write(std::string_view text, std::string* error) {
    if (!file_) return setError(error, "the file is closed");
    if (std::fwrite(text.data(), 1, text.size(), file_.get()) != text.size()) return fail(error, "cannot write");
    return true;
}

bool ProjectFileOutput::overwriteStart(std::string_view text, std::string* error) {
    if (!file_) return setError(error, "the file is closed");
    // Start bytes still in the stream's buffer would otherwise be written later, over the new
    // ones.
    if (std::fflush(file_.get()) != 0) return fail(error, "cannot write");
    // pwrite leaves the file position alone, so later writes still go on at the end.
    if (::pwrite(::fileno(file_.get()), text.data(), text.size(), 0) != static_cast<ssize_t>(text.size()))
        return fail(error, "cannot write");
    return true;
}

bool ProjectFileOutput::close(std::string* error) {
    if (!file_) return setError(error, "the file is closed");
    // fflush hands the buffer to the system and fsync then puts it on the disk. On failure file_
    // stays held, so the destructor removes the file.
    if (std::fflush(file_.get()) != 0 || ::fsync(::fileno(file_.get())) != 0) return fail(error, "cannot write");
    // Released first because a stream is gone after fclose even when that fails, and must not be
    // closed again.
    if (std::fclose(file_.release()) != 0) return fail(error, "cannot close");
    return true;
}

}  // namespace morvane
