#pragma once

// Writes a whole file so that readers see either the old content or the new, never a mix:
// the bytes go to a temporary file in the same folder, are flushed to disk, and the
// temporary file is then renamed over the target. A link at the target is replaced, not
// written through. Dropping the writer without commit() removes the temporary file and leaves
// the target untouched.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace morvane {

class AtomicFileWriter {
public:
  // Creates the temporary file next to `target`; the target's folder must exist.
  static std::optional<AtomicFileWriter> open(const std::filesystem::path& target, std::string* error = nullptr);

  AtomicFileWriter(AtomicFileWriter&& other) noexcept;
  AtomicFileWriter& operator=(AtomicFileWriter&& other) noexcept;
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;
  ~AtomicFileWriter();

  bool write(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
  // Flushes, closes and renames over the target. The writer is spent afterwards.
  bool commit(std::string* error = nullptr);

  const std::filesystem::path& temporaryPath() const { return temporary_; }

  // Whether a file name has the form of a temporary file of this writer (the target's name +
  // ".tmp-" + six letters or digits), as a writer killed before its commit leaves behind.
  static bool isTemporaryName(std::string_view fileName);

private:
  AtomicFileWriter(std::filesystem::path target, std::filesystem::path temporary, int fd);
  void discard();

  std::filesystem::path target_;
  std::filesystem::path temporary_;
  int fd_ = -1;
};

// Writes `bytes` as the whole content of `target` through an AtomicFileWriter.
bool writeFileAtomically(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                         std::string* error = nullptr);

}  // namespace morvane
