/*
 * Answers plug-in calls from public fields that a test sets beforehand, and keeps the arguments in
 * vectors that it reads afterwards. Setting `failing` turns the native fake into one whose calls
 * throw before anything is recorded, which lets a test follow the error path. For file work,
 * writeTree lays out a folder tree, Census::of takes a snapshot of one, and keeps compares two
 * snapshots.
 */
#pragma once
// Fakes of the native and file-chooser plug-ins that record their calls, and a census of a
// folder tree for checking that a copy loses nothing.

#include "platform/device/FileChooserPlugin.h"
#include "platform/device/NativePlugin.h"
#include "platform/store/Files.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace morvane::test {

class FakeNativePlugin final : public NativePlugin {
public:
    int version = 30;
    bool android11 = true;
    std::string sharedRoot = "/storage/emulated/0";
    std::string documents = "/storage/emulated/0/Documents";
    bool failing = false;  // every call throws

    std::vector<bool> storagePathAsked;  // the use_documents_folder of each getStoragePath
    std::vector<Dialogue1> dialogues1;
    std::vector<Dialogue3> dialogues3;
    int picks = 0;
    std::vector<std::string> calls;

    // The comma operator runs check() first, so a failing plug-in throws before a value is
    // returned.
    int getAndroidVersion() override { return check(), version; }
    bool getifAndroid11() override { return check(), android11; }
    std::string getStoragePath(bool use_documents_folder) override {
        check();
        storagePathAsked.push_back(use_documents_folder);
        return use_documents_folder ? documents : sharedRoot;
    }
    std::string get_documents_path() override { return check(), documents; }
    std::string versionCode() override { return check(), "77"; }
    // The interface passes this answer as text, so it is the word "true" and not a bool.
    std::string isGooglePlayServicesAvailable() override { return check(), "true"; }
    void showDialogue1(const Dialogue1& d) override { check(), dialogues1.push_back(d); }
    void showDialogue3(const Dialogue3& d) override { check(), dialogues3.push_back(d); }
    void pick_image() override { check(), ++picks; }
    void shareFile(const std::string& path, const std::string& title) override { record("share " + path + " " + title); }
    void open_morvane_folder(const std::string& path) override { record("open " + path); }
    void notify_new_render(const std::string& path) override { record("notify " + path); }
    void save_mp4(const std::string& frames, int w, int h, const std::string& file) override {
        // Arguments are joined into one line: frames "/f", 640, 480 and file "a.mp4" are recorded
        // as "mp4 /f 640x480 a.mp4".
        record("mp4 " + frames + " " + std::to_string(w) + "x" + std::to_string(h) + " " + file);
    }

private:
    void check() const {
        if (failing) throw std::runtime_error("plug-in call failed");
    }
    void record(std::string call) {
        check();
        calls.push_back(std::move(call));
    }
};

class FakeFileChooser final : public FileChooserPlugin {
public:
    struct Call {
        Mode mode;
        // Held by value, so an earlier call keeps its own request when a later one is made.
        Request request;
    };
    std::vector<Call> calls;
    void initialize(Mode mode, const Request& request) override { calls.push_back({mode, request}); }
};

/// Every file of a tree with its content, and every folder, by relative path.
struct Census {
    std::map<std::string, std::string> files;
    std::set<std::string> folders;
    bool operator==(const Census&) const = default;

    static Census of(const std::filesystem::path& root) {
        Census census;
        std::error_code code;
        // The error_code overloads end the loop instead of throwing, so a root that does not exist
        // gives an empty census.
        for (std::filesystem::recursive_directory_iterator it(root, code), end; !code && it != end; it.increment(code)) {
            const std::string relative = std::filesystem::relative(it->path(), root).string();
            // An unreadable file stays in the map under a marker text, so it still counts as
            // present.
            if (it->is_directory()) census.folders.insert(relative);
            else census.files[relative] = Files::readText(it->path()).value_or("<unreadable>");
        }
        return census;
    }
    /// Every file and folder of `other` is here too, with the same content unless `replaced`
    /// holds its path.
    bool keeps(const Census& other, const std::set<std::string>& replaced = {}) const {
        // The test runs one way: extra entries here are ignored. If `other` has b = "2" and this
        // has b = "3", the result is false, or true when `replaced` holds b. A missing b fails in
        // both cases.
        for (const auto& folder : other.folders)
            if (!folders.contains(folder)) return false;
        for (const auto& [path, content] : other.files) {
            const auto found = files.find(path);
            if (found == files.end() || (!replaced.contains(path) && found->second != content)) return false;
        }
        return true;
    }
};

/// Writes files (relative path -> content) under `root`, creating folders.
inline void writeTree(const std::filesystem::path& root, const std::map<std::string, std::string>& files) {
    for (const auto& [path, content] : files) {
        // For "a/b.txt" this makes root/a. For a top-level file the parent is `root` itself.
        Files::createFolder((root / path).parent_path());
        Files::writeText(root / path, content);
    }
}

}  // namespace morvane::test
