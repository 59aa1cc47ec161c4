/*
 * Turns a chooser mode into a prompt request, checks the returned path against the kind asked for,
 * and queues the path or "null" for the fileChooser receiver. The sharing modes bypass the
 * prompts: they open the file or page directly, and a failure reaches the caller as an exception
 * instead of a message.
 */
#include "platform/device/DesktopFileChooser.h"

#include "platform/base/Log.h"
#include "platform/device/DesktopPrompts.h"
#include "platform/device/PluginMessages.h"
#include "platform/device/SystemOpener.h"
#include "platform/store/Files.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace morvane {
namespace {

// The unsigned char parameter matters: std::tolower is undefined for negative values other than
// EOF, which bytes above 127 can become as plain char.
std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

bool hasExtension(const std::string& path, const std::string& extension) {
    if (extension.empty()) return true;
    const std::string wanted = lowered(extension.front() == '.' ? extension : "." + extension);
    const std::string name = lowered(std::filesystem::path(path).filename().string());
    // Strictly longer, so a file named just ".obj" does not count, while "Model.OBJ" matches both
    // "obj" and ".obj".
    return name.size() > wanted.size() && name.ends_with(wanted);
}

bool fits(const std::string& path, const DesktopPrompts::PathRequest& request) {
    switch (request.kind) {
    case DesktopPrompts::PathKind::folder: return Files::isFolder(path);
    case DesktopPrompts::PathKind::image: return Files::isFile(path);
    case DesktopPrompts::PathKind::file: return Files::isFile(path) && hasExtension(path, request.extension);
    }
    return false;
}

void choose(DesktopPrompts::PathRequest request, std::string_view answerMethod) {
    const std::string method(answerMethod);
    const auto& prompts = DesktopPrompts::current();
    if (!prompts) {
        Log::warning("no chooser registered for " + method);
        PluginMessages::post(PluginReceiver::fileChooser, method, "null");
        return;
    }
    // Request and method are captured by value because the answer may come after choose() has
    // returned.
    prompts->askPath(request, [request, method](const std::string& path) {
        const bool chosen = path != "null" && fits(path, request);
        PluginMessages::post(PluginReceiver::fileChooser, method, chosen ? path : "null");
    });
}

void openOrThrow(bool opened, const std::string& error) {
    if (!opened) throw std::runtime_error(error);
}

}  // namespace

void DesktopFileChooser::initialize(Mode mode, const Request& request) {
    std::string error;
    switch (mode) {
    // The error text is passed by reference, so openOrThrow sees what openFile wrote whichever
    // argument is evaluated first.
    case Mode::shareFile: return openOrThrow(SystemOpener::openFile(request.filePath, &error), error);
    case Mode::chooseFile:
        return choose({DesktopPrompts::PathKind::file, request.flieext, request.fileChooserMessage}, "SelectedFile");
    case Mode::chooseImage: return choose({DesktopPrompts::PathKind::image, {}, "Select an image"}, "SelectedImage");
    case Mode::chooseFolder: return choose({DesktopPrompts::PathKind::folder, {}, "Select a folder"}, "SelectedFolder");
    case Mode::shareApp:
        if (shareAppUrl_.empty()) return Log::info("no app page to share on the desktop");
        return openOrThrow(SystemOpener::openUrl(shareAppUrl_, &error), error);
    }
}

}  // namespace morvane
