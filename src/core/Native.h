#pragma once
// The bridge to the file-chooser plug-in, one per screen: file, image and folder choosers,
// sharing a file and sharing the app. The choosers answer through SelectedFile, SelectedImage
// and SelectedFolder with a path or "null". Main thread only.

#include "platform/device/FileChooserPlugin.h"
#include "platform/device/PluginListeners.h"
#include "platform/scene/Cloneable.h"

#include <functional>
#include <memory>
#include <string>

namespace morvane {

class Native final : public Cloneable<Native> {
public:
    /// The receiver of a chosen image's path.
    using imagePath = std::function<void(const std::string& path)>;

    static inline Native* dis = nullptr;
    /// Copied from debugging_ when the bridge wakes.
    static inline bool debuging = false;
    bool debugging_ = false;
    /// The file-chooser plug-in, found when the bridge wakes; null when it is missing.
    std::shared_ptr<FileChooserPlugin> Main;
    static inline imagePath currentImagePath;
    /// The receiver of the next chosen file's or folder's path ("null" when none was chosen).
    using chosenPath = std::function<void(const std::string& path)>;
    static inline chosenPath currentFilePath;
    static inline chosenPath currentFolderPath;

    void shareFile(const std::string& filePath, const std::string& title, const std::string& description);
    /// Without a receiver the answer is only shown.
    void SelectFile(const std::string& fileExtension, chosenPath callback = {});
    void SelectImage(imagePath callback);
    void SelectFolder(chosenPath callback = {});
    void shareApp();

    // The plug-in's answers.
    void SelectedFile(const std::string& path);
    void SelectedImage(const std::string& path);
    void SelectedFolder(const std::string& path);

    /// Every static back to its start value (tests, a new screen).
    static void resetState();

protected:
    void awake() override;
    void onDestroy() override;

private:
    void initialize(FileChooserPlugin::Mode mode, const FileChooserPlugin::Request& request);

    PluginListeners answers_;
};

}  // namespace morvane
