#pragma once
// The app's temporary files and their clean-up at start. A save writes into the storage
// folder's "Temp" first and moves the finished files into place, and every whole-file write
// goes through a temporary file beside its target; a run killed meanwhile (or a power loss)
// leaves those behind, and large projects make them large. At start nothing is writing yet,
// so whatever still has one of these names is a leftover and goes. Only these names are
// touched: a user's own file anywhere is left alone, however it is named otherwise.

#include <array>
#include <cstddef>
#include <filesystem>
#include <string_view>

namespace morvane {

struct TemporaryFiles {
    /// The storage folder's subfolder that saves write into first.
    static constexpr std::string_view folder = "Temp";
    /// Name endings of what saves write there: the project text and its thumbnail.
    static constexpr std::array<std::string_view, 2> saveEndings = {".morvane_pro", ".thumb"};

    /// Whether `name` in the "Temp" folder is a save's file.
    static bool isSaveFile(std::string_view name);

    /// Removes the leftovers: the save files in `storageFolder`/"Temp", and the temporary files
    /// of whole-file writes in `dataFolder`, in `storageFolder` and in its direct subfolders
    /// (links and folders are never followed or removed). Returns how many files went; each
    /// is logged.
    static std::size_t removeLeftovers(const std::filesystem::path& storageFolder,
                                       const std::filesystem::path& dataFolder);
};

}  // namespace morvane
