/*
 * Unpacks a zip archive into a folder in two stages. checkedEntries() first goes through the names
 * and types of the entries and returns a list of relative paths, or refuses the archive as a
 * whole. extractZip() then creates the folders and has extractFile() stream the files out one at a
 * time. Because the checks finish before the first write, a refused archive leaves the target as
 * it was. A read or write error in the second stage stops the work and leaves earlier entries in
 * place.
 */
#include "platform/store/ZipExtract.h"

#include "platform/store/AtomicFileWriter.h"
#include "platform/store/Files.h"
#include "platform/store/StoreError.h"

#include <zip.h>

#include <array>
#include <cctype>
#include <memory>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <vector>

namespace morvane {
namespace fs = std::filesystem;
namespace {

struct ArchiveCloser {
  // Discarding closes the archive without writing anything back, and unlike zip_close() it cannot
  // fail and leave the archive open.
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;
using EntryFile = std::unique_ptr<zip_file_t, EntryCloser>;

struct Entry {
  zip_uint64_t index = 0;
  fs::path relative;  // made of plain components only
  bool isFolder = false;
};

// The entry's name as a relative path of plain components, or the reason it is refused.
// Both '/' and '\' separate components, since archives made on Windows may use either.
std::optional<fs::path> relativeEntryPath(std::string_view name, std::string& reason) {
  if (name.empty()) {
    reason = "an entry has an empty name";
    return std::nullopt;
  }
  // Besides a leading separator this catches drive prefixes such as "C:", even with no slash after
  // them.
  if (name.front() == '/' || name.front() == '\\' || (name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':')) {
    reason = "entry \"" + std::string(name) + "\" has an absolute path";
    return std::nullopt;
  }
  fs::path relative;
  std::size_t start = 0;
  while (start <= name.size()) {
    // Without a further separator find_first_of gives npos, which min() turns into the end of the
    // name. "a/b" yields "a" from 0 to 1 and "b" from 2 to 3; start then becomes 4 and ends the
    // loop.
    const std::size_t end = std::min(name.find_first_of("/\\", start), name.size());
    const std::string_view component = name.substr(start, end - start);
    // Refused wherever it stands, so "a/../b" fails as well, although it would stay inside the
    // target.
    if (component == "..") {
      reason = "entry \"" + std::string(name) + "\" leads out of the target folder";
      return std::nullopt;
    }
    // Empty and "." components vanish: "a//./b" becomes "a/b", and "./" becomes an empty path,
    // which the caller handles.
    if (!component.empty() && component != ".") relative /= component;
    start = end + 1;
  }
  return relative;
}

// Refuses link, device and pipe entries recorded by Unix archivers.
bool hasPlainType(zip_t* archive, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
  if (system != ZIP_OPSYS_UNIX) return true;
  // Unix archivers keep the file mode in the upper 16 bits. A symbolic link with mode 0120777
  // gives type 0120000 and is refused; type 0 means that no type was recorded and passes.
  const mode_t type = (attributes >> 16) & S_IFMT;
  return type == 0 || type == S_IFREG || type == S_IFDIR;
}

bool isLink(const fs::path& path) {
  std::error_code code;
  // symlink_status() looks at the link itself and does not follow it. A path that does not exist
  // yet gives false, and the error code keeps it from throwing.
  return fs::is_symlink(fs::symlink_status(path, code));
}

std::optional<std::vector<Entry>> checkedEntries(zip_t* archive, const fs::path& target, std::string* error) {
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  std::vector<Entry> entries;
  // Filled completely before the second loop reads it, so a clash is found whichever of the two
  // entries comes first in the archive.
  std::set<fs::path> files;
  std::string reason;
  for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
    const char* name = zip_get_name(archive, index, 0);
    if (!name) {
      setError(error, "unreadable entry name in the archive");
      return std::nullopt;
    }
    auto relative = relativeEntryPath(name, reason);
    if (!relative) {
      setError(error, reason);
      return std::nullopt;
    }
    if (!hasPlainType(archive, index)) {
      setError(error, "entry \"" + std::string(name) + "\" is a link or special file");
      return std::nullopt;
    }
    const std::string_view view(name);
    const bool isFolder = view.ends_with('/') || view.ends_with('\\');
    if (relative->empty()) {
      if (isFolder) continue;  // "./" names the target itself
      setError(error, "entry \"" + std::string(name) + "\" has no file name");
      return std::nullopt;
    }
    // The copy into the set has to happen before the path is moved into the entry on the next
    // line.
    if (!isFolder) files.insert(*relative);
    entries.push_back({index, std::move(*relative), isFolder});
  }
  // A name used both as a file and as a folder, or a link already in the target on an entry's
  // way, would fail half-way or lead elsewhere: refuse before writing.
  for (const Entry& entry : entries) {
    fs::path prefix;
    for (const fs::path& component : entry.relative) {
      prefix /= component;
      // With a file "a" and an entry "a/b", the prefix "a" is found in the set. The entry's full
      // path is left out of this test, or each file would clash with itself.
      if (prefix != entry.relative && files.contains(prefix)) {
        setError(error, "archive uses \"" + prefix.string() + "\" both as a file and as a folder");
        return std::nullopt;
      }
      // Tests the full path too, so an existing link at the place of the file itself is also
      // refused.
      if (isLink(target / prefix)) {
        setError(error, "\"" + (target / prefix).string() + "\" is a link; the archive is not extracted through it");
        return std::nullopt;
      }
    }
  }
  return entries;
}

bool extractFile(zip_t* archive, const Entry& entry, const fs::path& destination, std::string* error) {
  EntryFile file(zip_fopen_index(archive, entry.index, 0));
  if (!file) {
    return setError(error, "cannot read entry \"" + entry.relative.string() + "\": " + zip_strerror(archive));
  }
  auto writer = AtomicFileWriter::open(destination, error);
  if (!writer) return false;
  std::array<std::uint8_t, 64 * 1024> buffer;
  for (;;) {
    // Returns the number of bytes read, 0 at the end of the entry and a negative value on failure.
    const zip_int64_t count = zip_fread(file.get(), buffer.data(), buffer.size());
    if (count < 0) {
      return setError(error, "cannot read entry \"" + entry.relative.string() + "\": " +
                                 zip_file_strerror(file.get()));
    }
    if (count == 0) break;
    if (!writer->write(std::span<const std::uint8_t>(buffer.data(), static_cast<std::size_t>(count)), error)) {
      return false;
    }
  }
  // Reached just when the entry was read to its end, so a file cut short by an error is never
  // committed.
  return writer->commit(error);
}

}  // namespace

bool extractZip(const fs::path& zipFile, const fs::path& targetFolder, std::string* error) {
  int code = 0;
  // ZIP_CHECKCONS makes libzip run extra consistency checks on the archive and fail the open when
  // they do not hold.
  Archive archive(zip_open(zipFile.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
  if (!archive) {
    zip_error_t details;
    zip_error_init_with_code(&details, code);
    // The text is copied before zip_error_fini(), which releases the string that
    // zip_error_strerror() points to.
    const std::string text = "cannot open archive \"" + zipFile.string() + "\": " + zip_error_strerror(&details);
    zip_error_fini(&details);
    return setError(error, text);
  }
  const auto entries = checkedEntries(archive.get(), targetFolder, error);
  // The target folder is created after the entries have passed, not before.
  if (!entries || !Files::createFolder(targetFolder, error)) return false;
  for (const Entry& entry : *entries) {
    const fs::path destination = targetFolder / entry.relative;
    // Archives need not list their folders: "a/b.txt" may come with no "a/" entry, so the file
    // branch creates the parent folder itself.
    if (entry.isFolder) {
      if (!Files::createFolder(destination, error)) return false;
    } else if (!Files::createFolder(destination.parent_path(), error) ||
               !extractFile(archive.get(), entry, destination, error)) {
      return false;
    }
  }
  return true;
}

}  // namespace morvane
