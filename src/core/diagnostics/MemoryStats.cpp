/*
 * Reads the process's resident size each frame and writes it to two labels, as whole megabytes and
 * as a share of physical memory. A label that is unset is skipped.
 */
#include "core/diagnostics/MemoryStats.h"

#include "platform/base/NumberFormat.h"
#include "platform/canvas/UiText.h"
#include "platform/scene/CloneMap.h"

#include <fstream>

#include <unistd.h>

namespace morvane {

namespace {

// Resident bytes of this process (the second field of /proc/self/statm, in pages).
std::uint64_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::uint64_t size = 0, resident = 0;
    // A file that cannot be opened or parsed counts as 0 bytes, so the first label shows "0 mb".
    if (!(statm >> size >> resident)) return 0;
    return resident * std::uint64_t(::sysconf(_SC_PAGESIZE));
}

// The machine's memory does not change while the app runs: asked once.
std::uint64_t systemBytes() {
    static const std::uint64_t bytes = [] {
        const long pages = ::sysconf(_SC_PHYS_PAGES);
        return pages > 0 ? std::uint64_t(pages) * std::uint64_t(::sysconf(_SC_PAGESIZE)) : std::uint64_t(0);
    }();
    return bytes;
}

}  // namespace

// Megabytes are decimal and cut, not rounded: 1,999,999 bytes give "1 mb".
std::string MemoryStats::megabytesText(std::uint64_t usedBytes) { return std::to_string(usedBytes / 1000000) + " mb"; }

std::string MemoryStats::shareText(std::uint64_t usedBytes, std::uint64_t systemBytes) {
    const double systemMb = double(systemBytes) / 1000000.0;
    // Used bytes are cut to whole megabytes first, system bytes are not: 250,900,000 of
    // 1,000,000,000 gives 250 * 100 / 1000 = 25. A system size of 0 gives 0 and no division by
    // zero.
    const double share = systemMb > 0.0 ? double(usedBytes / 1000000) * 100.0 / systemMb : 0.0;
    return NumberFormat::toFixed(share, 1) + " %";
}

void MemoryStats::remapReferences(const CloneMap& map) {
    map.remap(text_tot_ram);
    map.remap(text_gc_ram);
}

void MemoryStats::update() {
    const std::uint64_t used = residentBytes();
    if (UiText* t = text_tot_ram.get()) t->setText(megabytesText(used));
    if (UiText* t = text_gc_ram.get()) t->setText(shareText(used, systemBytes()));
}

}  // namespace morvane
