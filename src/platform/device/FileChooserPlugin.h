#pragma once
// The makers' file-chooser plug-in: file, image and folder choosers and sharing. Choosers
// answer through PluginMessages to PluginReceiver::fileChooser with "SelectedFile",
// "SelectedImage" or "SelectedFolder" and a path, or "null" when nothing was chosen. A call
// that fails throws std::runtime_error.

#include <string>

namespace morvane {

class FileChooserPlugin {
public:
    enum class Mode { shareFile = 0, chooseFile = 1, chooseImage = 2, chooseFolder = 3, shareApp = 4 };

    /// What the plug-in reads for a mode: `flieext` and `fileChooserMessage` choose a file;
    /// `filePath`, `title` and `description` share one.
    struct Request {
        std::string flieext;
        std::string fileChooserMessage;
        std::string filePath;
        std::string title;
        std::string description;
    };

    virtual ~FileChooserPlugin() = default;

    virtual void initialize(Mode mode, const Request& request) = 0;
};

}  // namespace morvane
