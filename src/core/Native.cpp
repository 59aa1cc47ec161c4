/*
 * Passes chooser and share requests to the plug-in and hands each answer to whoever asked. A
 * Select method stores its receiver in a static slot and then calls initialize, the one place
 * where the plug-in is started and its exceptions are caught. The answer arrives later through the
 * handlers that awake registers, and the matching Selected method looks in the slot for its
 * receiver.
 */
#include "core/Native.h"

#include "core/Message.h"
#include "platform/base/Log.h"
#include "platform/device/DevicePlugins.h"

#include <exception>
#include <utility>

namespace morvane {

void Native::awake() {
    debuging = debugging_;
    dis = this;
    Log::info("file chooser bridge: starting");
    const std::string_view me = PluginReceiver::fileChooser;
    answers_.add(me, "SelectedFile", [this](const std::string& p) { SelectedFile(p); });
    answers_.add(me, "SelectedImage", [this](const std::string& p) { SelectedImage(p); });
    answers_.add(me, "SelectedFolder", [this](const std::string& p) { SelectedFolder(p); });
    Main = DevicePlugins::fileChooser();
    if (!Main) Message("error", "error", Message::type::ok, "@yes");
    Log::info("file chooser bridge: started");
}

void Native::onDestroy() {
    // The handlers capture this, so they must be gone before the object is.
    answers_.clear();
    // A newer bridge may already have put itself into dis in its own awake; the older one must not
    // clear that.
    if (dis == this) dis = nullptr;
}

void Native::resetState() {
    dis = nullptr;
    debuging = false;
    currentImagePath = nullptr;
    currentFilePath = nullptr;
    currentFolderPath = nullptr;
}

void Native::initialize(FileChooserPlugin::Mode mode, const FileChooserPlugin::Request& request) {
    if (!Main) {
        Log::warning("the file-chooser plug-in is missing");
        return;
    }
    try {
        Main->initialize(mode, request);
    } catch (const std::exception& e) {
        Log::warning(std::string("file chooser: ") + e.what());
    }
}

void Native::shareFile(const std::string& filePath, const std::string& title, const std::string& description) {
    FileChooserPlugin::Request request;
    request.filePath = filePath;
    request.title = title;
    request.description = description;
    initialize(FileChooserPlugin::Mode::shareFile, request);
}

void Native::SelectFile(const std::string& fileExtension, chosenPath callback) {
    // Stored before the plug-in runs, so that the answer finds it. An empty callback also removes
    // a receiver still waiting from an earlier call.
    currentFilePath = std::move(callback);
    FileChooserPlugin::Request request;
    request.flieext = fileExtension;
    request.fileChooserMessage = "Select a file";
    initialize(FileChooserPlugin::Mode::chooseFile, request);
}

void Native::SelectImage(imagePath callback) {
    currentImagePath = std::move(callback);
    initialize(FileChooserPlugin::Mode::chooseImage, {});
}

void Native::SelectFolder(chosenPath callback) {
    currentFolderPath = std::move(callback);
    initialize(FileChooserPlugin::Mode::chooseFolder, {});
}

void Native::shareApp() { initialize(FileChooserPlugin::Mode::shareApp, {}); }

void Native::SelectedFile(const std::string& path) {
    // The slot is emptied before the receiver runs, so a receiver that calls SelectFile again
    // keeps its new entry. The receiver is also given "null" and has to handle it.
    if (chosenPath receiver = std::exchange(currentFilePath, nullptr)) return receiver(path);
    Message("File selected", path == "null" ? "Wrong file format" : "Path: " + path, Message::type::ok, "Ok");
}

void Native::SelectedImage(const std::string& path) {
    if (path == "null") return;
    Message("Image selected", "Path: " + path, Message::type::ok, "Ok");
    if (currentImagePath) currentImagePath(path);
}

void Native::SelectedFolder(const std::string& path) {
    if (chosenPath receiver = std::exchange(currentFolderPath, nullptr)) return receiver(path);
    if (path == "null") return;
    Message("folder selected", "Path: " + path, Message::type::ok, "Ok");
}

}  // namespace morvane
