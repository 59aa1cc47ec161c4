/*
 * Builds the new content in a temporary neighbour of the target and swaps it in with a rename.
 * open() creates that neighbour and hands its descriptor to the writer, write() may then be called
 * repeatedly to append, and commit() ends the sequence. A descriptor of -1 marks a writer that is
 * spent, through commit, failure or a move, and write() and commit() refuse to work on it.
 */
#include "platform/store/AtomicFileWriter.h"

#include "platform/store/StoreError.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace morvane {
namespace {

// Makes a finished rename survive a power loss; a folder that cannot be synced is no error.
void syncFolder(const std::filesystem::path& folder) {
  // The parent path is empty for a bare relative name such as "save.dat", which lies in the
  // working directory.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// mkostemp fills the six X with letters and digits.
constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kRandomLength = 6;

}  // namespace

bool AtomicFileWriter::isTemporaryName(std::string_view fileName) {
  // At least one character must precede the mark: "a.tmp-Ab12Cd" (12 characters) can pass,
  // ".tmp-Ab12Cd" (11) cannot. The check also keeps the subtractions below from wrapping around.
  if (fileName.size() <= kTemporaryMark.size() + kRandomLength) return false;
  const std::string_view random = fileName.substr(fileName.size() - kRandomLength);
  const std::string_view mark = fileName.substr(fileName.size() - kRandomLength - kTemporaryMark.size(), kTemporaryMark.size());
  return mark == kTemporaryMark &&
         std::all_of(random.begin(), random.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
         });
}

std::optional<AtomicFileWriter> AtomicFileWriter::open(const std::filesystem::path& target, std::string* error) {
  if (target.filename().empty()) {
    setError(error, "no file name in \"" + target.string() + "\"");
    return std::nullopt;
  }
  // Extending the target's own path keeps both files in one folder, as rename() cannot cross file
  // systems. mkostemp writes the chosen letters into this string, so it holds the real name
  // afterwards.
  std::string pattern = target.string() + std::string(kTemporaryMark) + "XXXXXX";
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) {
    setError(error, systemErrorText("cannot create a temporary file for", target, errno));
    return std::nullopt;
  }
  // A replaced file keeps its permissions; a new one is readable by all, writable by its owner.
  struct stat existing {};
  // stat() follows links, so a link to a regular file passes on that file's permissions.
  const bool replacing = ::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);
  ::fchmod(fd, replacing ? existing.st_mode & 07777 : 0644);
  return AtomicFileWriter(target, pattern, fd);
}

AtomicFileWriter::AtomicFileWriter(std::filesystem::path target, std::filesystem::path temporary, int fd)
    : target_(std::move(target)), temporary_(std::move(temporary)), fd_(fd) {}

// The source is left with -1, so its destructor neither closes the descriptor nor deletes the file
// now owned here.
AtomicFileWriter::AtomicFileWriter(AtomicFileWriter&& other) noexcept
    : target_(std::move(other.target_)), temporary_(std::move(other.temporary_)), fd_(std::exchange(other.fd_, -1)) {}

AtomicFileWriter& AtomicFileWriter::operator=(AtomicFileWriter&& other) noexcept {
  if (this != &other) {
    // An uncommitted file of this writer is dropped first; its descriptor and temporary file would
    // otherwise be left behind.
    discard();
    target_ = std::move(other.target_);
    temporary_ = std::move(other.temporary_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

AtomicFileWriter::~AtomicFileWriter() { discard(); }

void AtomicFileWriter::discard() {
  if (fd_ < 0) return;
  ::close(fd_);
  ::unlink(temporary_.c_str());
  fd_ = -1;
}

bool AtomicFileWriter::write(std::span<const std::uint8_t> bytes, std::string* error) {
  if (fd_ < 0) return setError(error, "file \"" + target_.string() + "\" is already closed");
  // The system may take fewer bytes than offered: if 4 of 10 are written, the next round offers
  // the other 6. An empty span succeeds at once.
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      // Saved first because the close and unlink in discard() can overwrite errno.
      const int code = errno;
      discard();
      return setError(error, systemErrorText("cannot write", target_, code));
    }
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

bool AtomicFileWriter::commit(std::string* error) {
  if (fd_ < 0) return setError(error, "file \"" + target_.string() + "\" is already closed");
  // The data must reach the disk before the rename, or a power loss could leave the target's name
  // on incomplete content.
  if (::fsync(fd_) != 0) {
    const int code = errno;
    discard();
    return setError(error, systemErrorText("cannot flush", target_, code));
  }
  // Cleared before closing so that the destructor cannot close the same number again. From here
  // discard() does nothing, which is why the failure paths below unlink the file themselves.
  const int fd = std::exchange(fd_, -1);
  if (::close(fd) != 0) {
    const int code = errno;
    ::unlink(temporary_.c_str());
    return setError(error, systemErrorText("cannot close", target_, code));
  }
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
    const int code = errno;
    ::unlink(temporary_.c_str());
    return setError(error, systemErrorText("cannot replace", target_, code));
  }
  syncFolder(target_.parent_path());
  return true;
}

bool writeFileAtomically(const std::filesystem::path& target, std::span<const std::uint8_t> bytes, std::string* error) {
  auto writer = AtomicFileWriter::open(target, error);
  return writer && writer->write(bytes, error) && writer->commit(error);
}

}  // namespace morvane
