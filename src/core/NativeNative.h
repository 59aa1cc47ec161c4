#pragma once
// The bridge to the native plug-in, one on the main screen: the storage folder and the storage
// read-outs, the one-time copy of the folder from the private data folder to shared storage,
// the text and number input dialogs, the image picker, sharing, the gallery notice and MP4
// encoding. The plug-in answers through the named methods below (one string each), delivered
// on the main thread between frames. Pending answers wait in single slots: a new request
// replaces the slot, so only the latest request of each kind is answered. Main thread only.

#include "platform/device/PluginListeners.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace morvane {

class NativePlugin;
class Texture;

class NativeNative final : public Cloneable<NativeNative> {
public:
    using DialogueResult = std::function<void(const std::string& text)>;
    using ImageResult = std::function<void(std::shared_ptr<Texture> texture)>;

    /// A field waiting for a dialog answer: its answer method, run only while `owner` lives.
    template <class Answer>
    struct PendingField {
        Handle<Component> owner;
        Answer gotRes;
        explicit operator bool() const { return owner && gotRes; }
    };
    using Input1Slot = PendingField<std::function<void(const std::string& v)>>;
    using Input3Slot = PendingField<std::function<void(const std::string& v1, const std::string& v2, const std::string& v3)>>;

    /// What the turntable recorder hears of an MP4 encoding it started.
    struct EncodingListener {
        std::function<void()> encoding_done;
        std::function<void()> encoding_failed;
    };

    static inline NativeNative* instance = nullptr;

    // The storage state, read at the first frame.
    static inline bool hasStorageAcess = false;
    /// The app's private data folder.
    static inline std::string ApplicationPersistentDataPath;
    static inline bool isAndroid11 = false;
    static inline int android_version = 0;
    static inline std::string storagePath;
    static inline bool use_documents_folder = false;
    /// The app's version code as the plug-in reports it; empty until the first frame.
    static inline std::string versionCode;

    /// The native plug-in, found at the first frame; null when it is missing.
    std::shared_ptr<NativePlugin> nativeNativeContext;
    /// Settings-panel read-outs (set by the panel, each optional): the storage kind ("@external"
    /// or "@internal"), whether access was granted ("@yes" or "@no"), and the storage folder.
    std::function<void(const std::string&)> textview_storage;
    std::function<void(const std::string&)> textview_has_storage_perm;
    std::function<void(const std::string&)> text_storage_path;

    /// The one-shot receiver of the next one-value answer.
    DialogueResult dialogueResult;
    /// Fields waiting for an answer; set by the field before it opens the dialog.
    static inline Input1Slot currentInput1;
    static inline Input1Slot currentEdittext;
    static inline Input3Slot currentInput3;
    /// The receiver of the next picked image.
    ImageResult image_result;
    /// An image pick is in progress.
    static inline bool picking_image = false;
    /// The last picked image.
    std::shared_ptr<Texture> tex_picked;
    EncodingListener gifRecorder;

    /// The storage folder, ending with "/".
    static std::string GetInternalFilesDir();
    /// Decides `use_documents_folder` and `storagePath` from the access state, the OS and the
    /// documents-folder setting.
    void getStoragePath();
    /// Whether "Morvane" exists in the private data folder.
    static bool data_folder_exists();
    /// Opens the storage folder (created when missing) in the system's file manager.
    void open_morvane_folder();
    std::string get_documents_path();
    bool has_google_services();

    /// Copies the private data folder's "Morvane" into the shared storage folder after the
    /// user's confirmation, then quits. Refused, with a dialog, without access or when the two
    /// folders are the same or nested; a toast says when there is nothing to copy.
    void copy_files_from_internal();
    /// Starts the copy of `internal_` into `external_` at once, without dialogs.
    void copy_files_from_internal_confirmed(std::string internal_, std::string external_);

    /// The one-value dialog; a given callback replaces the pending one, none keeps it.
    void showDialogue1(std::string_view title, std::string_view value, std::string_view hint, bool hasTitle, bool isNum,
                       bool isSigned, bool isInt, DialogueResult result = {});
    void showTextDialogue(std::string_view title, std::string_view hint, std::string_view value);
    void showSinedFLoatDialogue(std::string_view title, std::string_view hint, std::string_view value);
    void showUnsinedFLoatDialogue(std::string_view title, std::string_view hint, std::string_view value);
    void showSinedIntDialogue(std::string_view title, std::string_view hint, std::string_view value);
    void showUnsinedIntDialogue(std::string_view title, std::string_view hint, std::string_view value);
    void showDialogue3(std::string_view title, std::string_view v1, std::string_view v2, std::string_view v3,
                       std::string_view index);
    /// Raises `picking_image` and asks for an image; `result` gets it one frame after the answer.
    void pick_image(ImageResult result);
    void share_file(const std::string& path, const std::string& title);
    void save_mp4(const std::string& frames_path, int width, int height, const std::string& file_path);
    void notify_new_render(const std::string& path);

    // The plug-in's answers.
    void Dialogue1Result(const std::string& text);
    void Dialogue3Result(const std::string& text);
    /// The image file's bytes as Base64 text, or "null". The picture passes the user-image
    /// check (UserImage): a huge one is refused with a toast giving its size, a large one is
    /// scaled down.
    void PickedImageReuslt(const std::string& text);
    void EncodingDone(const std::string& status);
    void EncodingFailed(const std::string& status);
    void DebugFromNative(const std::string& line);

    /// Every static back to its start value (tests, a new main screen).
    static void resetState();

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    /// The plug-in, or a std::runtime_error when it is missing.
    NativePlugin& plugin() const;
    /// Ends a pick that gives no picture, with a toast.
    void pickFailed(const std::string& message = "@failed");
    Task handOverPicture(std::shared_ptr<Texture> texture);
    /// Step 6 of the copy: the confirmation with both paths.
    void confirmCopy(const std::string& source, const std::string& target);
    Task confirmCopyAfterDialog(std::string source, std::string target);
    Task copyTask(std::string source, std::string target);

    PluginListeners answers_;
};

}  // namespace morvane
