#pragma once
// The makers' native plug-in: device facts, storage paths, text and number input dialogs, the
// image picker, sharing, the gallery notice and MP4 encoding. Asynchronous answers come back
// through PluginMessages to PluginReceiver::nativeBridge: "Dialogue1Result" (the entered
// text), "Dialogue3Result" (three values joined by ","), "PickedImageReuslt" (the image
// file's bytes as Base64 text, or "null"), "EncodingDone" / "EncodingFailed" (a status text)
// and "DebugFromNative" (a log line). A call that fails throws std::runtime_error.

#include <string>

namespace morvane {

class NativePlugin {
public:
    /// The one-value dialog: a text, or a number that may be signed or whole.
    struct Dialogue1 {
        std::string title;
        std::string value;
        std::string hint;
        bool hasTitle = false;
        bool isNum = false;
        bool isSigned = false;
        bool isInt = false;
    };
    /// The three-value dialog; `index` (a decimal text) is the value to focus.
    struct Dialogue3 {
        std::string title;
        std::string v1;
        std::string v2;
        std::string v3;
        std::string index;
    };

    virtual ~NativePlugin() = default;

    /// The OS version as an API level (Android 11 is 30).
    virtual int getAndroidVersion() = 0;
    virtual bool getifAndroid11() = 0;
    /// The shared-storage base path: the documents folder when `use_documents_folder`, else the
    /// shared storage root.
    virtual std::string getStoragePath(bool use_documents_folder) = 0;
    virtual std::string get_documents_path() = 0;
    virtual std::string versionCode() = 0;
    /// "true" when the platform's store services are present.
    virtual std::string isGooglePlayServicesAvailable() = 0;

    virtual void showDialogue1(const Dialogue1& dialogue) = 0;
    virtual void showDialogue3(const Dialogue3& dialogue) = 0;
    virtual void pick_image() = 0;
    virtual void shareFile(const std::string& path, const std::string& title) = 0;
    virtual void open_morvane_folder(const std::string& path) = 0;
    virtual void notify_new_render(const std::string& path) = 0;
    /// Encodes "0.png", "1.png", ... in `frames_path` into the MP4 `file_path`.
    virtual void save_mp4(const std::string& frames_path, int width, int height, const std::string& file_path) = 0;
};

}  // namespace morvane
