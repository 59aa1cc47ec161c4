#pragma once
// Copies the storage folder's content from the private data folder into the shared one. The
// target is merged into, never emptied: every source file lands at the same relative place and
// replaces a file of the same name only once its copy is complete (files are written under a
// temporary name and renamed); files that exist only in the target stay. Before anything is
// written the whole source is listed and checked against the target, so a target inside the
// source (or the other way round, or the same folder by another name), or an entry whose kind
// differs on the two sides, refuses the copy with nothing changed. After the copy every source
// file is checked in the target. The source is only read. Cost: one read and one write of
// every source byte.

#include <cstdint>
#include <filesystem>
#include <string>

namespace morvane {

class DataFolderCopy {
public:
    struct Result {
        bool ok = false;
        int files = 0;
        /// Why it failed; empty on success.
        std::string error;
    };

    DataFolderCopy() = delete;

    /// True when the two name the same folder or one lies inside the other, after resolving
    /// links, "." and "..".
    static bool overlaps(const std::filesystem::path& a, const std::filesystem::path& b);

    static Result run(const std::filesystem::path& source, const std::filesystem::path& target);
};

}  // namespace morvane
