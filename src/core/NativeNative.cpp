/*
 * Carries dialogs, image picks, sharing and MP4 encoding to the native plug-in and brings its
 * answers back. Requests run inside a try block, because plugin() throws when there is no plug-in,
 * and a failure becomes a log line, a message or a failure callback. Answers come in later as
 * plain strings through the handlers that awake registers, and find their receiver in a slot
 * filled beforehand. No request can succeed until start has fetched the plug-in.
 */
#include "core/NativeNative.h"

#include "core/Message.h"
#include "core/Translator.h"
#include "core/popMessage.h"
#include "platform/base/Log.h"
#include "platform/device/DevicePlugins.h"
#include "platform/device/NativePlugin.h"
#include "platform/gfx/GlContext.h"
#include "platform/gfx/Image.h"
#include "platform/gfx/Texture.h"
#include "platform/store/Base64.h"
#include "platform/store/UserImage.h"

#include <exception>
#include <stdexcept>
#include <vector>

namespace morvane {
namespace {

// The plug-ins give no stack trace to go after the message.
std::string failureText(const std::exception& e) { return std::string(e.what()) + "\n\n"; }

}  // namespace

void NativeNative::awake() {
    instance = this;
    const std::string_view me = PluginReceiver::nativeBridge;
    answers_.add(me, "Dialogue1Result", [this](const std::string& t) { Dialogue1Result(t); });
    answers_.add(me, "Dialogue3Result", [this](const std::string& t) { Dialogue3Result(t); });
    answers_.add(me, "PickedImageReuslt", [this](const std::string& t) { PickedImageReuslt(t); });
    answers_.add(me, "EncodingDone", [this](const std::string& t) { EncodingDone(t); });
    answers_.add(me, "EncodingFailed", [this](const std::string& t) { EncodingFailed(t); });
    answers_.add(me, "DebugFromNative", [this](const std::string& t) { DebugFromNative(t); });
}

void NativeNative::onDestroy() {
    // The handlers capture this and must not outlive it.
    answers_.clear();
    if (instance == this) instance = nullptr;
}

void NativeNative::resetState() {
    instance = nullptr;
    hasStorageAcess = false;
    ApplicationPersistentDataPath.clear();
    isAndroid11 = false;
    android_version = 0;
    storagePath.clear();
    use_documents_folder = false;
    versionCode.clear();
    currentInput1 = {};
    currentEdittext = {};
    currentInput3 = {};
    picking_image = false;
}

NativePlugin& NativeNative::plugin() const {
    if (!nativeNativeContext) throw std::runtime_error("the native plug-in is missing");
    return *nativeNativeContext;
}

void NativeNative::showDialogue1(std::string_view title, std::string_view value, std::string_view hint, bool hasTitle,
                                 bool isNum, bool isSigned, bool isInt, DialogueResult result) {
    // The typed wrappers below pass no callback, so a receiver put into dialogueResult beforehand
    // survives them and gets the answer.
    if (result) dialogueResult = std::move(result);
    try {
        plugin().showDialogue1(NativePlugin::Dialogue1{std::string(title), std::string(value), std::string(hint), hasTitle,
                                                       isNum, isSigned, isInt});
    } catch (const std::exception& e) {
        Log::warning(failureText(e));
    }
}

void NativeNative::showTextDialogue(std::string_view title, std::string_view hint, std::string_view value) {
    // The wrappers take title, hint, value, but showDialogue1 takes title, value, hint. All three
    // have the same type, so the compiler does not catch a swap. An empty title turns hasTitle
    // off.
    showDialogue1(title, value, hint, !title.empty(), false, false, false);
}

void NativeNative::showSinedFLoatDialogue(std::string_view title, std::string_view hint, std::string_view value) {
    // The last three flags are isNum, isSigned and isInt: a signed float is true, true, false, and
    // an unsigned integer is true, false, true.
    showDialogue1(title, value, hint, !title.empty(), true, true, false);
}

void NativeNative::showUnsinedFLoatDialogue(std::string_view title, std::string_view hint, std::string_view value) {
    showDialogue1(title, value, hint, !title.empty(), true, false, false);
}

void NativeNative::showSinedIntDialogue(std::string_view title, std::string_view hint, std::string_view value) {
    showDialogue1(title, value, hint, !title.empty(), true, true, true);
}

void NativeNative::showUnsinedIntDialogue(std::string_view title, std::string_view hint, std::string_view value) {
    showDialogue1(title, value, hint, !title.empty(), true, false, true);
}

void NativeNative::showDialogue3(std::string_view title, std::string_view v1, std::string_view v2, std::string_view v3,
                                 std::string_view index) {
    try {
        plugin().showDialogue3(NativePlugin::Dialogue3{std::string(title), std::string(v1), std::string(v2),
                                                       std::string(v3), std::string(index)});
    } catch (const std::exception& e) {
        Message("showDialogue3", failureText(e), Message::type::ok, "@yes");
    }
}

void NativeNative::Dialogue1Result(const std::string& text) {
    // Both one-shot slots are emptied before their receiver runs, so a receiver can open the next
    // dialog and register for it without its entry being wiped afterwards.
    if (DialogueResult result = std::exchange(dialogueResult, nullptr)) result(text);
    if (const Input1Slot field = std::exchange(currentInput1, {})) field.gotRes(text);
    // This slot is not emptied: the field goes on hearing answers until its owner is gone or
    // another field takes its place.
    if (currentEdittext) currentEdittext.gotRes(text);
}

void NativeNative::Dialogue3Result(const std::string& text) {
    std::vector<std::string> parts;
    for (std::size_t from = 0;;) {
        const std::size_t comma = text.find(',', from);
        // Without a further comma, comma is npos and the length reaches past the end, so substr
        // takes the rest. "4,,7" gives "4", "" and "7".
        parts.push_back(text.substr(from, comma - from));
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    // An empty answer still makes one empty part, so it stops here like any other with fewer than
    // three. Parts after the third are ignored.
    if (parts.size() < 3 || !currentInput3) return;
    currentInput3.gotRes(parts[0], parts[1], parts[2]);
}

void NativeNative::pick_image(ImageResult result) {
    picking_image = true;
    image_result = std::move(result);
    try {
        plugin().pick_image();
    } catch (const std::exception& e) {
        // No answer will come: end the pick now rather than leave every waiting tool stuck.
        Log::warning(failureText(e));
        pickFailed();
    }
}

void NativeNative::pickFailed(const std::string& message) {
    popMessage::show(message, popMessage::type::normal);
    picking_image = false;
}

void NativeNative::PickedImageReuslt(const std::string& text) {
    if (text == "null") return pickFailed();
    std::string error;
    const auto bytes = base64Decode(text, &error);
    // A Base64 failure becomes a picture without an image and with tooLarge false, so it leaves
    // through the same check as a failed decode.
    UserImage picture = bytes ? decodeUserImage(*bytes) : UserImage{std::nullopt, {}, false, error};
    // The texture made below needs a current GL context; without one the decoded image is dropped
    // and the pick ends as refused.
    if (picture.image && !GlContext::current()) {
        picture.error = "no GL context for the picked image";
        picture.image.reset();
    }
    if (!picture.image) {
        Log::warning("picked image refused: " + picture.error);
        // Only a too large picture tells the user its dimensions, for example "(20000 x 15000)".
        // Other reasons go to the log and the user sees the plain failure text.
        if (!picture.tooLarge) return pickFailed();
        const ImageSize size = picture.fileSize;
        return pickFailed(Translator::getValue("image_too_large") + " (" + std::to_string(size.width) + " x " +
                          std::to_string(size.height) + ")");
    }
    if (picture.downscaled())
        Log::info("picked image of " + std::to_string(picture.fileSize.width) + " x " +
                  std::to_string(picture.fileSize.height) + " scaled down to " + std::to_string(picture.image->width) +
                  " x " + std::to_string(picture.image->height));
    tex_picked = Texture::fromImage(Image::fromDecoded(*picture.image));
    startTask(handOverPicture(tex_picked));
}

// The texture is taken by value because the coroutine goes on after the call that started it has
// returned.
Task NativeNative::handOverPicture(std::shared_ptr<Texture> texture) {
    co_await nextFrame();  // the texture has finished loading before the receiver sees it
    // Taken out of the slot first: the receiver may start the next pick.
    ImageResult result = std::exchange(image_result, nullptr);
    // Lowered before the receiver runs, since a pick started there raises the flag again.
    picking_image = false;
    if (result) result(std::move(texture));
}

void NativeNative::share_file(const std::string& path, const std::string& title) {
    try {
        plugin().shareFile(path, title);
    } catch (const std::exception& e) {
        Log::warning(failureText(e));
    }
}

void NativeNative::save_mp4(const std::string& frames_path, int width, int height, const std::string& file_path) {
    try {
        plugin().save_mp4(frames_path, width, height, file_path);
    } catch (const std::exception& e) {
        Message("save_mp4", failureText(e), Message::type::ok, "@yes");
        // The recorder hears of a failed start just as it does of a failed encoding, so it is not
        // left waiting for an answer.
        if (gifRecorder.encoding_failed) gifRecorder.encoding_failed();
    }
}

void NativeNative::notify_new_render(const std::string& path) {
    try {
        plugin().notify_new_render(path);
    } catch (const std::exception&) {
        Log::warning("notify_new_render error");
    }
}

void NativeNative::EncodingDone(const std::string&) {
    if (gifRecorder.encoding_done) gifRecorder.encoding_done();
}

void NativeNative::EncodingFailed(const std::string& status) {
    Log::warning("MP4 encoding failed: " + status);
    if (gifRecorder.encoding_failed) gifRecorder.encoding_failed();
}

void NativeNative::DebugFromNative(const std::string& line) { Log::info(line); }

}  // namespace morvane
