#pragma once
// Reads a project file into its record, in either form: a text that begins with "{" (after an
// optional UTF-8 byte-order mark) is the plain JSON text, anything else is taken as the
// compressed form. The text is decoded and read in pieces as it comes, never held whole.
//
// Besides the JSON itself every record is checked: per-vertex arrays are empty or one entry per
// vertex, the triangle list holds whole triangles of existing vertices, numbers fit their
// fields, and the compressed form's count matches its stream. Any fault fails the whole file:
// a damaged project gives no record at all. Runs on any thread; touches nothing but the file.

#include "projects/ProjectRecord.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stop_token>
#include <string>

namespace morvane {

class JsonPullReader;

struct ProjectReadResult {
    /// Empty when the file could not be read; `error` says why.
    std::optional<ProjectRecord> project;
    /// The file was taken as compressed.
    bool compressed = false;
    std::string error;
};

class ProjectReader {
public:
    static constexpr std::size_t kChunkBytes = std::size_t(1) << 20;

    /// A stop request ends the read as a failure.
    static ProjectReadResult readFile(const std::filesystem::path& path, std::stop_token stop = {});
    /// A whole file's bytes, handed to the reader `chunkBytes` at a time.
    static ProjectReadResult readBytes(std::span<const std::uint8_t> bytes, std::size_t chunkBytes = kChunkBytes);

    /// Reads the project's JSON value and checks it; throws JsonPullReader::Error.
    static ProjectRecord readRecord(JsonPullReader& reader);
};

}  // namespace morvane
