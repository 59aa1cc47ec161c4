#pragma once
// Names and limits of project files, shared by the saver, the loader and the browser.

#include "core/TemporaryFiles.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace morvane {

struct ProjectFormat {
    static constexpr std::string_view extension = ".morvane_pro";
    static constexpr std::string_view thumbnailExtension = ".thumb";
    /// A path ending with this is a legacy text project.
    static constexpr std::string_view legacyExtension = ".morvane";
    /// Subfolders of the storage folder.
    static constexpr std::string_view projectsFolder = "Projects";
    static constexpr std::string_view tempFolder = TemporaryFiles::folder;
    /// The file name of a save without a name.
    static constexpr std::string_view unnamed = "unnamed";
    /// Side of the square PNG thumbnail.
    static constexpr int thumbnailSize = 256;

    /// The compressed form counts the text's bytes in a signed 32-bit int, so no project text
    /// (of either form) may be longer; a reader refuses longer ones before holding them.
    static constexpr std::size_t maxTextBytes = std::size_t(INT32_MAX);
    /// More objects than any sculpted scene holds: a file with more is refused while it is
    /// read, before anything is built (a few hundred bytes of compressed text can claim
    /// hundreds of thousands of empty objects).
    static constexpr std::size_t maxObjects = 10000;
};

// What the save leaves in "Temp" must be what the clean-up at start takes for a save's file.
static_assert(TemporaryFiles::saveEndings[0] == ProjectFormat::extension &&
              TemporaryFiles::saveEndings[1] == ProjectFormat::thumbnailExtension);

}  // namespace morvane
