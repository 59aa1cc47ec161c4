/*
 * Looks up folder, extension and scale by the enum's number, so the table rows must keep the
 * enum's order; a number outside 0 to 2 gets the first row.
 */
#include "projects/exchange/ExportFormat.h"

#include "projects/exchange/ExchangeFrame.h"

namespace morvane {

const ExportFormatInfo& exportFormatInfo(ExportFormat format) {
    static constexpr ExportFormatInfo kFormats[] = {
        {"Exports/OBJs", ".obj", ExchangeFrame::kTextScale},
        {"Exports/STLs", ".stl", ExchangeFrame::kTextScale},
        {"Exports/GLBs", ".glb", 1.0f},
    };
    const int at = int(format);
    return kFormats[at >= 0 && at < 3 ? at : 0];
}

}  // namespace morvane
