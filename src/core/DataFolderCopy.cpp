/*
 * Copies one folder tree into another in three passes: a census that checks each source entry
 * against the target, the copy itself, and a check of each listed entry in the target. run()
 * refuses overlapping folders first, then fills a list of relative paths, kinds and sizes that the
 * last pass reads again. Errors come back as text in the Result.
 */
#include "core/DataFolderCopy.h"

#include "platform/store/Files.h"

#include <algorithm>
#include <system_error>
#include <vector>

namespace morvane {
namespace fs = std::filesystem;
namespace {

enum class Kind { file, folder, link, other };

struct Entry {
    fs::path relative;
    Kind kind;
    std::uintmax_t size = 0;
};

// The link test goes first and needs a status from symlink_status(); status() would follow the
// link and report what it points to.
Kind kindOf(const fs::file_status& status) {
    if (fs::is_symlink(status)) return Kind::link;
    if (fs::is_directory(status)) return Kind::folder;
    if (fs::is_regular_file(status)) return Kind::file;
    return Kind::other;
}

// Resolved as far as the path exists; a missing tail is kept as written, normalised.
fs::path resolved(const fs::path& path) {
    // An error in either call lands in the same code, and the path is then only made absolute and
    // normalised as text, without resolving links.
    std::error_code code;
    fs::path full = fs::weakly_canonical(fs::absolute(path, code), code);
    if (code) full = fs::absolute(path).lexically_normal();
    // "a/b/" and "a/b" are the same folder.
    if (!full.has_filename() && full.has_parent_path() && full != full.root_path()) full = full.parent_path();
    return full;
}

// Compares whole path components, not characters: "/a/bc" is not within "/a/b", while "/a/b/c" is,
// because all of outer was matched. A folder also counts as within itself.
bool within(const fs::path& inner, const fs::path& outer) {
    const auto [innerEnd, outerEnd] = std::mismatch(inner.begin(), inner.end(), outer.begin(), outer.end());
    return outerEnd == outer.end();
}

DataFolderCopy::Result failed(std::string error) { return {false, 0, std::move(error)}; }

}  // namespace

bool DataFolderCopy::overlaps(const fs::path& a, const fs::path& b) {
    const fs::path first = resolved(a);
    const fs::path second = resolved(b);
    return within(first, second) || within(second, first);
}

DataFolderCopy::Result DataFolderCopy::run(const fs::path& source, const fs::path& target) {
    if (!Files::isFolder(source)) return failed("\"" + source.string() + "\" is not a folder");
    if (overlaps(source, target))
        return failed("\"" + source.string() + "\" and \"" + target.string() + "\" are the same folder or lie inside each other");
    std::error_code code;
    // symlink_status() makes a dangling link at the target count as existing, so it is refused
    // here too.
    if (fs::exists(fs::symlink_status(target, code)) && !Files::isFolder(target))
        return failed("\"" + target.string() + "\" is not a folder");

    // The census of the source, checked against the target before anything is written.
    std::vector<Entry> entries;
    // The iterator does not descend into linked folders by default, so a link is one entry and a
    // link loop cannot trap the walk. An error while stepping ends the loop and is reported after
    // it.
    for (fs::recursive_directory_iterator it(source, code), end; !code && it != end; it.increment(code)) {
        const fs::file_status status = it->symlink_status(code);
        if (code) break;
        Entry entry{fs::relative(it->path(), source), kindOf(status)};
        if (entry.kind == Kind::other) return failed("\"" + it->path().string() + "\" is not a file or folder");
        if (entry.kind == Kind::file) entry.size = it->file_size(code);
        if (code) break;
        const fs::file_status existing = fs::symlink_status(target / entry.relative, code);
        // A target entry that does not exist yet is the normal case and may set the code; left
        // set, it would end the loop as a failed listing.
        code.clear();
        // A link cannot be written over, and a file and a folder cannot replace each other.
        const bool clash = fs::exists(existing) && (entry.kind == Kind::link ||
                                                    (kindOf(existing) == Kind::folder) != (entry.kind == Kind::folder));
        if (clash)
            return failed("\"" + (target / entry.relative).string() + "\" is in the way of the source's " +
                          (entry.kind == Kind::folder ? "folder" : "file") + " of the same name");
        entries.push_back(std::move(entry));
    }
    if (code) return failed("cannot list \"" + source.string() + "\": " + code.message());

    std::string error;
    if (!Files::copy(source, target, &error)) return failed(error);

    Result result{true, 0, {}};
    // Compares with the sizes taken in the census, so a file that changed size in between fails
    // the check. Links and folders are checked by kind alone, and only files are counted.
    for (const Entry& entry : entries) {
        const fs::path copied = target / entry.relative;
        const fs::file_status status = fs::symlink_status(copied, code);
        const bool present = !code && kindOf(status) == entry.kind &&
                             (entry.kind != Kind::file || fs::file_size(copied, code) == entry.size);
        // Also tests the code because file_size() reports its failure there.
        if (!present || code) return failed("\"" + copied.string() + "\" is missing or incomplete after the copy");
        if (entry.kind == Kind::file) ++result.files;
    }
    return result;
}

}  // namespace morvane
