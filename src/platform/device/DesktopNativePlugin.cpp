/*
 * Carries out the native calls by desktop means: dialogs, the image picker and the encoder each
 * get a callback that queues its result for the nativeBridge receiver. None of these callbacks
 * captures the plug-in, so they do not depend on its lifetime. Opening a path posts no answer and
 * throws on failure.
 */
#include "platform/device/DesktopNativePlugin.h"

#include "platform/base/Log.h"
#include "platform/device/DesktopPrompts.h"
#include "platform/device/PluginMessages.h"
#include "platform/device/SystemOpener.h"
#include "platform/device/XdgFolders.h"
#include "platform/store/Base64.h"
#include "platform/store/Files.h"

#include <stdexcept>

namespace morvane {
namespace {

void answer(std::string_view method, std::string payload) {
    PluginMessages::post(PluginReceiver::nativeBridge, method, std::move(payload));
}

void open(const std::string& path) {
    std::string error;
    if (!SystemOpener::openFile(path, &error)) throw std::runtime_error(error);
}

}  // namespace

DesktopNativePlugin::DesktopNativePlugin(std::string versionCode)
    : versionCode_(versionCode.empty() ? MORVANE_VERSION_CODE : std::move(versionCode)) {}

std::string DesktopNativePlugin::getStoragePath(bool use_documents_folder) {
    return (use_documents_folder ? XdgFolders::documents() : XdgFolders::home()).string();
}

std::string DesktopNativePlugin::get_documents_path() { return XdgFolders::documents().string(); }

// Without prompts the call ends with a warning and no answer, which to a listener looks like a
// dismissed dialog.
void DesktopNativePlugin::showDialogue1(const Dialogue1& dialogue) {
    const auto& prompts = DesktopPrompts::current();
    if (!prompts) {
        Log::warning("no in-app entry registered for the dialog \"" + dialogue.title + "\"");
        return;
    }
    prompts->askText(dialogue, [](const std::string& text) { answer("Dialogue1Result", text); });
}

void DesktopNativePlugin::showDialogue3(const Dialogue3& dialogue) {
    const auto& prompts = DesktopPrompts::current();
    if (!prompts) {
        Log::warning("no in-app entry registered for the dialog \"" + dialogue.title + "\"");
        return;
    }
    prompts->askThree(dialogue, [](const std::string& v1, const std::string& v2, const std::string& v3) {
        // The texts are joined by commas, so a value "1,5" followed by "2" and "3" would read as
        // four fields; the whole entry is dropped and nothing is posted.
        for (const std::string* value : {&v1, &v2, &v3}) {
            if (value->find(',') != std::string::npos) {
                Log::warning("three-value entry refused: \"" + *value + "\" holds a \",\"");
                return;
            }
        }
        answer("Dialogue3Result", v1 + "," + v2 + "," + v3);
    });
}

// Each branch posts exactly one PickedImageReuslt, so a waiting listener is not left hanging:
// "null" without prompts, without a choice or when reading fails, else the Base64 text.
void DesktopNativePlugin::pick_image() {
    const auto& prompts = DesktopPrompts::current();
    if (!prompts) {
        Log::warning("no chooser registered for picking an image");
        answer("PickedImageReuslt", "null");
        return;
    }
    prompts->askPath({DesktopPrompts::PathKind::image, {}, "Select an image"}, [](const std::string& path) {
        if (path == "null") return answer("PickedImageReuslt", "null");
        std::string error;
        const auto bytes = Files::readBytes(path, &error);
        if (!bytes) {
            Log::warning(error);
            return answer("PickedImageReuslt", "null");
        }
        answer("PickedImageReuslt", base64Encode(*bytes));
    });
}

// The title is ignored; only the path reaches the opener.
void DesktopNativePlugin::shareFile(const std::string& path, const std::string&) { open(path); }

void DesktopNativePlugin::open_morvane_folder(const std::string& path) { open(path); }

void DesktopNativePlugin::save_mp4(const std::string& frames_path, int width, int height, const std::string& file_path) {
    // The result callback only posts to the mutex-guarded queue, so it may run on the encoder's
    // worker thread while listeners are called from the delivering thread.
    const bool started = encoder_.start(Mp4Request{frames_path, width, height, file_path, kVideoFramesPerSecond},
                                        [](const Mp4Result& result) {
                                            if (result.ok) answer("EncodingDone", "done");
                                            else answer("EncodingFailed", result.error);
                                        });
    // Covers a refused start only; a failure during the encoding arrives as EncodingFailed.
    if (!started) throw std::runtime_error("an MP4 encoding is still running");
}

}  // namespace morvane
