#pragma once
// The native plug-in on the desktop: reports Android 11 or later, takes its paths from the XDG
// folders, shows its dialogs and the image picker through DesktopPrompts, shares and opens
// folders through SystemOpener and encodes MP4 files on a worker thread. The gallery notice has
// no desktop counterpart and does nothing.

#include "platform/device/NativePlugin.h"
#include "platform/media/Mp4EncodeJob.h"

#include <string>

namespace morvane {

class DesktopNativePlugin final : public NativePlugin {
public:
    /// The API level reported: Android 11.
    static constexpr int kAndroidVersion = 30;
    /// Frame rate of the encoded videos.
    static constexpr int kVideoFramesPerSecond = 30;

    /// `versionCode` empty: the build's own.
    explicit DesktopNativePlugin(std::string versionCode = {});

    int getAndroidVersion() override { return kAndroidVersion; }
    bool getifAndroid11() override { return true; }
    /// The documents folder, or the home folder standing in for the shared storage root.
    std::string getStoragePath(bool use_documents_folder) override;
    std::string get_documents_path() override;
    std::string versionCode() override { return versionCode_; }
    std::string isGooglePlayServicesAvailable() override { return "false"; }

    void showDialogue1(const Dialogue1& dialogue) override;
    /// A value holding "," is refused (logged): its answer could not be split again.
    void showDialogue3(const Dialogue3& dialogue) override;
    /// Answers with the chosen file's bytes in Base64, or "null" when nothing was chosen or the
    /// file cannot be read. Whether the bytes are an image is the receiver's test.
    void pick_image() override;
    void shareFile(const std::string& path, const std::string& title) override;
    void open_morvane_folder(const std::string& path) override;
    void notify_new_render(const std::string&) override {}
    /// Throws while an earlier encoding still runs.
    void save_mp4(const std::string& frames_path, int width, int height, const std::string& file_path) override;

    /// Blocks until the running encoding has ended (tests).
    void waitForEncoding() { encoder_.wait(); }

private:
    std::string versionCode_;
    Mp4EncodeJob encoder_;
};

}  // namespace morvane
