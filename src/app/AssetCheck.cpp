/*
 * Builds one list of problems in two passes and derives the verdict and the messages from it. The
 * constructor reads the files from disk; checkShaders, which needs a ShaderLibrary, later adds
 * compile failures. It does nothing if the first pass already found an essential problem. Each
 * entry's essential flag decides where it shows up: essential ones make canRun false and fill
 * essentialMessage, the others go to the log and a toast through reportDamaged.
 */
#include "app/AssetCheck.h"

#include "core/popMessage.h"
#include "platform/base/Log.h"
#include "platform/gfx/ShaderLibrary.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Task.h"
#include "platform/store/Files.h"
#include "platform/store/Json.h"

#include <system_error>

namespace morvane {
namespace {

namespace fs = std::filesystem;

// Without these the app has no start screens, no way to tell anything, no menus or no picture.
constexpr const char* kEssentialFiles[] = {
    "panels/logo_screen.json", "panels/loading_screen.json", "panels/dialog.json",
    "panels/toast.json",       "panels/feedback.json",       "panels/shell.json",
};
// Bare names, used by both passes: the constructor reads "matcap" as shaders/matcap.shader, and
// checkShaders asks the library for "matcap". A name added here is covered by both.
constexpr const char* kShaders[] = {"matcap", "lit", "unlit_color", "unlit_texture", "vertex_color"};
// Without these a part of the app is missing or shows raw text keys.
constexpr const char* kOtherFiles[] = {
    "lang/en.txt",
    "panels/object_list.json",
    "panels/projects_save.json",
    "panels/projects_exchange.json",
    "panels/view_menu.json",
    "panels/meshops_menu.json",
    "panels/sculpt_tools.json",
    "panels/brush_alphas.json",
    "panels/brush_cursor.json",
    "panels/brush_cursor_world.json",
    "panels/input_dialog.json",
};

std::string shaderFile(const char* name) { return std::string("shaders/") + name + ".shader"; }

// Picks the problems whose flag equals `essential`, in the order they were found. Only essential
// entries carry their reason, as in "panels/shell.json (empty)"; the others are bare names. The
// result is empty when nothing matches, which both message methods rely on.
std::string listed(const std::vector<AssetCheck::Problem>& problems, bool essential, const char* separator) {
    std::string text;
    for (const AssetCheck::Problem& problem : problems) {
        if (problem.essential != essential) continue;
        if (!text.empty()) text += separator;
        text += problem.file + (essential ? " (" + problem.reason + ")" : "");
    }
    return text;
}

// The toast layer takes toasts from its first frame on, the one after the main screen is built.
Task toastLater(std::string text) {
    // `text` is taken by value so that it lives in the coroutine across this wait; the caller's
    // string is gone by then.
    co_await nextFrame();
    popMessage::show(text, popMessage::type::error);
}

}  // namespace

AssetCheck::AssetCheck(fs::path root) : root_(std::move(root)) {
    std::error_code error;
    // The overload with an error code does not throw, so a folder that cannot be examined counts
    // as missing too.
    if (!fs::is_directory(root_, error)) {
        // This entry is then the only one, and essentialMessage recognises it by the file name
        // ".".
        problems_.push_back({".", "missing", true});
        return;
    }
    for (const char* file : kEssentialFiles) checkFile(file, true);
    for (const char* name : kShaders) checkFile(shaderFile(name), true);
    for (const char* file : kOtherFiles) checkFile(file, false);
}

// Adds at most one problem per file, since the first test that fails ends the check.
void AssetCheck::checkFile(const std::string& file, bool essential) {
    std::string error;
    const std::optional<std::string> text = Files::readText(root_ / file, &error);
    if (!text) return problems_.push_back({file, "missing or unreadable", essential});
    if (text->empty()) return problems_.push_back({file, "empty", essential});
    // Only JSON is parsed here. Shader sources and language texts pass once they are readable and
    // not empty.
    if (file.ends_with(".json") && !parseJson(*text, &error))
        problems_.push_back({file, "damaged: " + error, essential});
}

void AssetCheck::checkShaders(ShaderLibrary& shaders) {
    // Keeps a shader file already listed as missing or empty from being listed again as not
    // compiling.
    if (!canRun()) return;
    for (const char* name : kShaders) {
        std::string error;
        if (!shaders.find(name, &error)) problems_.push_back({shaderFile(name), "does not compile: " + error, true});
    }
}

bool AssetCheck::canRun() const {
    for (const Problem& problem : problems_)
        if (problem.essential) return false;
    return true;
}

std::string AssetCheck::essentialMessage() const {
    const std::string files = listed(problems_, true, "\n");
    if (files.empty()) return {};
    // front() is valid here because a non-empty `files` means there is at least one problem.
    if (problems_.front().file == ".")
        return "Morvane cannot run: its assets folder " + root_.string() + " is missing.\nPlease install Morvane again.";
    return "Morvane cannot run without these files of its assets folder " + root_.string() + ":\n" + files +
           "\nPlease install Morvane again.";
}

std::string AssetCheck::damagedMessage() const {
    const std::string files = listed(problems_, false, ", ");
    return files.empty() ? std::string() : "Damaged or missing files: " + files;
}

void AssetCheck::reportDamaged() const {
    const std::string damaged = damagedMessage();
    if (damaged.empty()) return;
    Log::warning(damaged);
    FrameLoop::startTask(toastLater(damaged));
}

}  // namespace morvane
