/*
 * Makes sure the target folder exists, then hands the bytes to the atomic writer; a failure of
 * either step comes back as false.
 */
#include "viewport/DeveloperOutput.h"

#include "platform/store/AtomicFileWriter.h"

#include <system_error>

namespace morvane {

std::filesystem::path DeveloperOutput::folder() { return MORVANE_DEVELOPER_OUTPUT; }

bool DeveloperOutput::write(const std::filesystem::path& folder, std::string_view name,
                            std::span<const std::uint8_t> bytes, std::string& error) {
    std::error_code code;
    // A folder that already exists sets no error code.
    std::filesystem::create_directories(folder, code);
    if (code) {
        error = folder.string() + ": " + code.message();
        return false;
    }
    return writeFileAtomically(folder / name, bytes, &error);
}

}  // namespace morvane
