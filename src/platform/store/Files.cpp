/*
 * Carries out file operations through std::filesystem and POSIX calls and turns their error codes
 * into text. Reading and copying share one chunked loop that passes each piece to a callback; a
 * copy feeds the pieces straight to an AtomicFileWriter, so a large file is not held in memory.
 * Folder copies recurse entry by entry, and a move falls back on copying when a rename cannot
 * cross file systems.
 */
#include "platform/store/Files.h"

#include "platform/store/AtomicFileWriter.h"
#include "platform/store/StoreError.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace morvane {
namespace fs = std::filesystem;
namespace {

bool setSystemError(std::string* error, std::string_view action, const fs::path& path, const std::error_code& code) {
  return setError(error, systemErrorText(action, path, code.value()));
}

// Both parts are added before the cast, so only precision finer than the system clock's tick is
// lost.
std::chrono::system_clock::time_point toTimePoint(const struct statx_timestamp& stamp) {
  return std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
      std::chrono::seconds(stamp.tv_sec) + std::chrono::nanoseconds(stamp.tv_nsec)));
}

// Closes a descriptor on every way out of a scope.
class FileDescriptor {
public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  // Two copies would both close the same descriptor.
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

private:
  int fd_;
};

// Streams the file at `path` to `consume` in chunks.
template <typename Consume>
bool readChunks(const fs::path& path, std::string* error, Consume&& consume) {
  const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return setError(error, systemErrorText("cannot open", path, errno));
  struct stat info {};
  // Opening a folder read-only succeeds and only the later read would fail, so it is caught here
  // with a clearer message.
  if (::fstat(fd.get(), &info) == 0 && S_ISDIR(info.st_mode)) {
    return setError(error, "\"" + path.string() + "\" is a folder, not a file");
  }
  std::array<std::uint8_t, 64 * 1024> buffer;
  for (;;) {
    const ssize_t count = ::read(fd.get(), buffer.data(), buffer.size());
    // Zero means end of file; an empty file therefore succeeds without a call to consume.
    if (count == 0) return true;
    if (count < 0) {
      if (errno == EINTR) continue;
      return setError(error, systemErrorText("cannot read", path, errno));
    }
    // No error text is set here, so a callback that returns false must have given the reason
    // itself, as write() does in copyFile.
    if (!consume(std::span<const std::uint8_t>(buffer.data(), static_cast<std::size_t>(count)))) return false;
  }
}

// commit() runs only after the whole source was read and written. On an earlier failure the
// writer's destructor removes the temporary file and an existing target stays as it was.
bool copyFile(const fs::path& from, const fs::path& to, std::string* error) {
  auto writer = AtomicFileWriter::open(to, error);
  if (!writer) return false;
  return readChunks(from, error, [&](std::span<const std::uint8_t> chunk) { return writer->write(chunk, error); }) &&
         writer->commit(error);
}

bool copyFolder(const fs::path& from, const fs::path& to, std::string* error) {
  if (!Files::createFolder(to, error)) return false;
  std::error_code code;
  for (fs::directory_iterator it(from, code), end; !code && it != end; it.increment(code)) {
    const fs::path source = it->path();
    const fs::path target = to / source.filename();
    // Looks at the entry itself rather than what it points to, so a link to a folder is recreated
    // as a link. Following it could recurse without end when links form a cycle.
    const fs::file_status status = it->symlink_status(code);
    if (code) break;
    if (fs::is_symlink(status)) {
      fs::copy_symlink(source, target, code);
      if (code) return setSystemError(error, "cannot copy link", source, code);
    } else if (fs::is_directory(status)) {
      // The first failure stops the whole copy, and entries copied before it stay in place.
      if (!copyFolder(source, target, error)) return false;
    } else if (fs::is_regular_file(status)) {
      if (!copyFile(source, target, error)) return false;
    } else {
      return setError(error, "cannot copy \"" + source.string() + "\": not a file or folder");
    }
  }
  // Errors from opening, advancing or examining the listing leave the loop through `code` and are
  // reported here.
  return code ? setSystemError(error, "cannot list", from, code) : true;
}

// True when `inner` is `outer` or lies inside it.
bool isWithin(const fs::path& inner, const fs::path& outer) {
  std::error_code code;
  // Resolves links in the part of the path that exists, so a target not yet created can be
  // compared too.
  const fs::path a = fs::weakly_canonical(inner, code);
  const fs::path b = fs::weakly_canonical(outer, code);
  if (code) return false;
  // Compares whole path components: "/a/b/c" lies within "/a/b" because all of the outer path is
  // matched, while "/a/bc" differs at its second name.
  const auto [aEnd, bEnd] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  return bEnd == b.end();
}

}  // namespace

bool Files::exists(const fs::path& path) {
  // The overloads taking an error code do not throw; a path that cannot be examined counts as
  // absent.
  std::error_code code;
  return fs::exists(path, code);
}

bool Files::isFolder(const fs::path& path) {
  std::error_code code;
  return fs::is_directory(path, code);
}

bool Files::isFile(const fs::path& path) {
  std::error_code code;
  return fs::is_regular_file(path, code);
}

bool Files::createFolder(const fs::path& path, std::string* error) {
  std::error_code code;
  fs::create_directories(path, code);
  if (code) return setSystemError(error, "cannot create folder", path, code);
  if (!isFolder(path)) return setError(error, "\"" + path.string() + "\" exists and is not a folder");
  return true;
}

bool Files::remove(const fs::path& path, std::string* error) {
  std::error_code code;
  fs::remove_all(path, code);
  return code ? setSystemError(error, "cannot delete", path, code) : true;
}

bool Files::move(const fs::path& from, const fs::path& to, std::string* error) {
  std::error_code code;
  // The link itself is examined, so a dangling link can still be renamed.
  const fs::file_status status = fs::symlink_status(from, code);
  if (code || !fs::exists(status)) return setError(error, "\"" + from.string() + "\" does not exist");
  fs::rename(from, to, code);
  if (!code) return true;
  if (code != std::errc::cross_device_link) return setSystemError(error, "cannot move", from, code);

  if (fs::is_directory(status)) {
    // An existing target is refused so that the cleanup after a failed copy does not delete a
    // folder that was there before.
    if (exists(to)) return setError(error, "cannot move \"" + from.string() + "\": \"" + to.string() + "\" exists");
    if (!copyFolder(from, to, error)) {
      // Called without `error`, so the reason given by copyFolder is kept.
      remove(to);
      return false;
    }
  } else if (!copyFile(from, to, error)) {
    return false;
  }
  // The source goes only after the copy is complete. If deleting it fails, the call returns false
  // although the target is already in place.
  return remove(from, error);
}

bool Files::copy(const fs::path& from, const fs::path& to, std::string* error) {
  std::error_code code;
  // Unlike move, this follows a link given as `from` and copies what it points to; links found
  // inside a folder stay links.
  const fs::file_status status = fs::status(from, code);
  if (code || !fs::exists(status)) return setError(error, "\"" + from.string() + "\" does not exist");
  if (!fs::is_directory(status)) return copyFile(from, to, error);
  // Copying "/a" into "/a/b" would make the listing meet its own output and descend into it again
  // and again.
  if (isWithin(to, from)) {
    return setError(error, "cannot copy \"" + from.string() + "\" into itself (\"" + to.string() + "\")");
  }
  return copyFolder(from, to, error);
}

std::optional<std::vector<std::uint8_t>> Files::readBytes(const fs::path& path, std::string* error) {
  std::vector<std::uint8_t> bytes;
  const bool ok = readChunks(path, error, [&](std::span<const std::uint8_t> chunk) {
    bytes.insert(bytes.end(), chunk.begin(), chunk.end());
    return true;
  });
  // Bytes gathered before a read error are dropped, so a caller does not mistake part of a file
  // for the whole.
  if (!ok) return std::nullopt;
  return bytes;
}

std::optional<std::string> Files::readText(const fs::path& path, std::string* error) {
  std::string text;
  const bool ok = readChunks(path, error, [&](std::span<const std::uint8_t> chunk) {
    text.append(reinterpret_cast<const char*>(chunk.data()), chunk.size());
    return true;
  });
  if (!ok) return std::nullopt;
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  return text;
}

bool Files::writeBytes(const fs::path& path, std::span<const std::uint8_t> bytes, std::string* error) {
  return writeFileAtomically(path, bytes, error);
}

bool Files::writeText(const fs::path& path, std::string_view text, std::string* error) {
  // The text is written byte for byte, with no byte-order mark or line-end conversion.
  return writeBytes(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), error);
}

std::optional<FileEntry> Files::entry(const fs::path& path, std::string* error) {
  constexpr unsigned kWanted = STATX_TYPE | STATX_SIZE | STATX_MTIME | STATX_BTIME;
  struct statx info {};
  // A dangling link still gets an entry of its own.
  if (::statx(AT_FDCWD, path.c_str(), 0, kWanted, &info) != 0 &&
      ::statx(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, kWanted, &info) != 0) {
    // Both attempts have failed here, and errno belongs to the second one, which examined the link
    // itself.
    setError(error, systemErrorText("cannot read details of", path, errno));
    return std::nullopt;
  }
  FileEntry result;
  result.name = path.filename().string();
  result.path = path;
  result.isFolder = S_ISDIR(info.stx_mode);
  result.size = result.isFolder ? 0 : info.stx_size;
  result.lastWriteTime = toTimePoint(info.stx_mtime);
  // The mask tells which fields were really filled in; without this check a missing birth time
  // could appear as 1970.
  result.hasBirthTime = (info.stx_mask & STATX_BTIME) != 0;
  result.creationTime = result.hasBirthTime ? toTimePoint(info.stx_btime) : result.lastWriteTime;
  return result;
}

std::optional<std::vector<FileEntry>> Files::list(const fs::path& folder, std::string* error) {
  std::vector<FileEntry> entries;
  std::error_code code;
  for (fs::directory_iterator it(folder, code), end; !code && it != end; it.increment(code)) {
    // An entry deleted while the folder is being read is left out.
    if (auto details = entry(it->path())) entries.push_back(std::move(*details));
  }
  // An error partway through discards the entries collected so far rather than returning a partial
  // list.
  if (code) {
    setSystemError(error, "cannot list", folder, code);
    return std::nullopt;
  }
  // Directory order is unspecified, so sorting makes the result repeatable. Names compare byte by
  // byte, which puts "Zebra" before "apple".
  std::sort(entries.begin(), entries.end(), [](const FileEntry& a, const FileEntry& b) { return a.name < b.name; });
  return entries;
}

}  // namespace morvane
