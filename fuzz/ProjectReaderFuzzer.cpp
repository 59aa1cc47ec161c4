// libFuzzer target for the project reader: any bytes must give a record or a reason, never a
// crash, a leak or undefined behaviour. A record that reads must also come back unchanged
// through the writer, in both forms.

#include "projects/ProjectReader.h"
#include "projects/ProjectWriter.h"

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

namespace {

std::span<const std::uint8_t> bytesOf(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace morvane;
    // Odd sizes are read in small pieces, so that tokens straddle piece boundaries.
    const std::size_t chunk = size % 2 ? 1 + size % 13 : ProjectReader::kChunkBytes;
    const ProjectReadResult result = ProjectReader::readBytes({data, size}, chunk);
    if (result.project.has_value() == !result.error.empty()) std::abort();
    if (!result.project) return 0;
    for (const bool compress : {false, true}) {
        const std::string text = ProjectWriter::toText(*result.project, compress);
        const ProjectReadResult again = ProjectReader::readBytes(bytesOf(text));
        if (!again.project || *again.project != *result.project) std::abort();
    }
    return 0;
}
