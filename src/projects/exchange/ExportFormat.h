#pragma once
// The export formats in the order of the panel's format choice, with the storage folder each
// writes into and its file extension.

#include <string_view>

namespace morvane {

enum class ExportFormat : int { obj = 0, stl = 1, glb = 2 };

struct ExportFormatInfo {
    /// Below the storage folder, without a trailing "/".
    std::string_view folder;
    std::string_view extension;
    /// File units per scene unit (ExchangeFrame).
    float scale;
};

const ExportFormatInfo& exportFormatInfo(ExportFormat format);

}  // namespace morvane
