#pragma once
// The file an export writes: a temporary file beside the target that becomes the target only
// when commit() succeeds, so a full disk or a failure part way leaves no partial file and
// keeps an older file of the name as it was. Failures throw std::runtime_error with the reason
// (the export job reports it). One thread.

#include "platform/base/Vector3.h"
#include "platform/store/AtomicFileWriter.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace morvane {

class ExportFile {
public:
    explicit ExportFile(const std::filesystem::path& target);

    void write(std::string_view bytes);
    void commit();

    /// Writes `count` items as text in order, formatting blocks of them on several threads:
    /// `format(i, out)` appends item i to `out`.
    void writeItems(std::size_t count, const std::function<void(std::size_t i, std::string& out)>& format);

private:
    AtomicFileWriter writer_;
};

/// Appends the shortest text that reads back as `value` (a '.' as decimal mark).
void appendNumber(std::string& out, float value);
void appendNumber(std::string& out, std::uint32_t value);
/// Appends `prefix` and the three numbers of `v`, separated by blanks.
void appendVector(std::string& out, std::string_view prefix, Vector3 v);

}  // namespace morvane
