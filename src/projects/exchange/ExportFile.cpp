/*
 * Opens, fills and commits one output file, turning the error strings of AtomicFileWriter into
 * exceptions. Construction opens the writer, write calls append in order, and commit comes last.
 * writeItems formats text in parallel but passes it to write from the calling thread, and the
 * number helpers build the text its callback appends.
 */
#include "projects/exchange/ExportFile.h"

#include <tbb/parallel_for.h>

#include <charconv>
#include <stdexcept>
#include <vector>

namespace morvane {
namespace {

AtomicFileWriter openOrThrow(const std::filesystem::path& target) {
    std::string error;
    std::optional<AtomicFileWriter> writer = AtomicFileWriter::open(target, &error);
    if (!writer) throw std::runtime_error(error);
    return std::move(*writer);
}

// Items per formatted block, and blocks formatted before they are written (bounds the memory).
constexpr std::size_t kBlockItems = 8192;
constexpr std::size_t kWindowBlocks = 64;

template <class T>
void appendChars(std::string& out, T value) {
    // 32 characters hold the longest shortest-form float and a 10-digit unsigned integer, so
    // to_chars cannot run out of room.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

}  // namespace

ExportFile::ExportFile(const std::filesystem::path& target) : writer_(openOrThrow(target)) {}

void ExportFile::write(std::string_view bytes) {
    std::string error;
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    if (!writer_.write({data, bytes.size()}, &error)) throw std::runtime_error(error);
}

void ExportFile::commit() {
    std::string error;
    if (!writer_.commit(&error)) throw std::runtime_error(error);
}

void ExportFile::writeItems(std::size_t count, const std::function<void(std::size_t, std::string&)>& format) {
    // Rounds up: 20000 items give 3 blocks, the last holding items 16384 to 19999. Zero items give
    // no blocks, so nothing is written.
    const std::size_t blocks = (count + kBlockItems - 1) / kBlockItems;
    std::vector<std::string> texts(std::min(blocks, kWindowBlocks));
    for (std::size_t first = 0; first < blocks; first += kWindowBlocks) {
        const std::size_t window = std::min(kWindowBlocks, blocks - first);
        // `format` runs on several threads at once, so it must not change shared state; each task
        // fills only its own string.
        tbb::parallel_for(std::size_t(0), window, [&](std::size_t w) {
            std::string& text = texts[w];
            text.clear();
            const std::size_t begin = (first + w) * kBlockItems, end = std::min(count, begin + kBlockItems);
            for (std::size_t i = begin; i < end; ++i) format(i, text);
        });
        // Written after the whole window is formatted, in index order, so the thread timing cannot
        // reorder the file.
        for (std::size_t w = 0; w < window; ++w) write(texts[w]);
    }
}

void appendNumber(std::string& out, float value) {
    // "-0" reads back as 0 everywhere; print it plainly.
    appendChars(out, value == 0.0f ? 0.0f : value);
}

void appendNumber(std::string& out, std::uint32_t value) { appendChars(out, value); }

void appendVector(std::string& out, std::string_view prefix, Vector3 v) {
    out += prefix;
    appendNumber(out, v.x);
    out += ' ';
    appendNumber(out, v.y);
    out += ' ';
    appendNumber(out, v.z);
}

}  // namespace morvane
