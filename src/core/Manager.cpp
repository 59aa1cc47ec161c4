/*
 * Runs the main screen's session, from start-up through new scenes to quitting, and answers its
 * menu buttons. start() shows the version and launches two tasks: one waits for the alphas and
 * records the app version, the other opens the last project or a new scene. Actions that would
 * discard work first consult SceneInfo and ask the user when the scene is unsaved. Texts, sliders
 * and the loading panel are reached through hooks, so this code does not depend on how they are
 * drawn.
 */
#include "core/Manager.h"

#include "core/Application.h"
#include "core/CallHook.h"
#include "core/Message.h"
#include "core/Native.h"
#include "core/NativeNative.h"
#include "core/Objects.h"
#include "core/ObjectsManager.h"
#include "core/SceneInfo.h"
#include "core/SculptingServices.h"
#include "core/popMessage.h"
#include "platform/base/Log.h"
#include "platform/device/DevicePlugins.h"
#include "platform/device/StorageAccessPlugin.h"
#include "platform/gfx/Mesh.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "platform/store/Files.h"
#include "platform/store/PrefStore.h"

#include <exception>

namespace morvane {
namespace {

// Without a SceneInfo the scene counts as unsaved, so leaving asks the user first.
bool sceneSaved() { return SceneInfo::instance && SceneInfo::instance->saved_project; }

bool sceneNamed() { return SceneInfo::instance && !SceneInfo::instance->project_name.empty(); }

void toggle(const NodeHandle& panel) {
    if (Node* node = panel.get()) node->setActive(!node->activeSelf());
}

float alphaLoadingState() {
    const auto& state = SculptingServices::instance().alphaLoadingState;
    // Without a brush library there is nothing to wait for.
    return state ? state() : 100.0f;
}

}  // namespace

Manager::Manager() { instance = this; }

Manager::~Manager() {
    // Leaves the pointer alone when another Manager has taken it over.
    if (instance == this) instance = nullptr;
}

void Manager::awake() {
    // Taken again on waking, since another Manager may have been constructed after this one.
    instance = this;
    Application::targetFrameRate = 60;
    Application::orientation = Application::ScreenOrientation::AutoRotation;
}

void Manager::start() {
    appVersion = Application::version;
    callHook(textview_appversion, versionLabel());
    // appVersion must be set by now, because loading() compares it with the stored version.
    // Neither task waits for the other to finish, so the scene may open while alphas are still
    // loading.
    startTask(loading());
    startTask(startScene());
}

Task Manager::startScene() {
    // After every component's first frame: the object manager forgets its current object in its own.
    co_await endOfFrame();
    const std::string last = SceneInfo::getLastProject();
    // A remembered project whose file is gone falls back to a new scene, as does a reopen hook
    // that is not set.
    if (last.empty() || !Files::isFile(last)) newS();
    else if (reopenLastProject) reopenLastProject(last);
    else newS();
}

// Builds rich text in two runs: the version in the theme's normal colour, then "#" and the version
// code in the secondary one. Without a theme hook, default-constructed colours are used.
std::string Manager::versionLabel() const {
    const TextColors colors = themeTextColors ? themeTextColors() : TextColors{};
    return "<color=#" + colors.normal.toHexRGB() + ">" + appVersion + "</color><color=#" + colors.secondary.toHexRGB() +
           ">#" + NativeNative::versionCode + "</color>";
}

Task Manager::loading() {
    callHook(SculptingServices::instance().setupAlphas);
    // The loading panel is shown just when there is something to wait for, but the call that hides
    // it is made either way.
    if (alphaLoadingState() < 100.0f) callHook(showLoading, true);
    while (alphaLoadingState() < 100.0f) {
        callHook(loadingText, std::string("Loading: Alphas"));
        callHook(loadingSlider, alphaLoadingState());
        co_await nextFrame();
    }
    callHook(showLoading, false);

    PrefStore* prefs = Application::preferences;
    // True after a version change as well as on a fresh install: a stored "1.0" against a running
    // "1.1" counts as a first time. The comparison must come before the new version is stored, or
    // it would always match. Without a preference store, each start is a first time.
    firstTime = !prefs || !prefs->hasKey(kVersionKey) || prefs->getString(kVersionKey) != appVersion;
    if (prefs) prefs->setString(kVersionKey, appVersion);
    Application::savePreferences();
    Log::info(firstTime ? "first time" : "NOT first time");
}

// A new scene is marked saved, as it holds no work yet, and has no name. The information is
// refreshed after the clear, so that it describes the object that is current then.
void Manager::newS() {
    if (SceneInfo* info = SceneInfo::instance) {
        info->saved_project = true;
        info->project_name.clear();
        info->update_project_name();
    }
    SceneInfo::setLatestProject("");
    if (ObjectsManager* manager = ObjectsManager::dis) manager->clearALl(true);
    updateInfo();
    callHook(sceneStarted);
}

void Manager::newSession() {
    // Both conditions are needed to skip the question: a scene fresh from newS() is saved but
    // unnamed, so it still asks.
    if (sceneSaved() && sceneNamed()) return newS();
    Message("@unsaved_changes", "@warning_new_project", Message::type::yes_no, "@yes", "@cancel", Message::icon::warning,
            [this] { newS(); });
}

// The two dialogs order their buttons differently. For a saved scene the first button is "no" with
// no action and the second quits; in askQuitUnsaved() the first is "yes" and quits. Labels and
// actions must be swapped together, or "no" would quit.
void Manager::exit() {
    if (sceneSaved())
        Message("@exit", "@warning_exit", Message::type::yes_no, "@no", "@yes", Message::icon::confirm, nullptr,
                [] { Application::Quit(); });
    else
        askQuitUnsaved();
}

// Unlike exit(), a saved scene closes here without a question.
void Manager::closeWindow() {
    if (sceneSaved()) Application::Quit();
    else askQuitUnsaved();
}

void Manager::askQuitUnsaved() {
    Message("@unsaved_changes", "@warning_unsaved_changes", Message::type::yes_no, "@yes", "@cancel",
            Message::icon::warning, [] { Application::Quit(); });
}

void Manager::exitNow() { Application::Quit(); }

void Manager::restartApp() {
    if (sceneSaved())
        Message("Restart", "Are you sure you want to restart?", Message::type::yes_no, "No", "Yes", Message::icon::confirm,
                nullptr, [this] { restartNow(); });
    else
        Message("Unsaved changes", "You have unsaved changes, are you sure you want to restart now?",
                Message::type::yes_no, "Yes", "Cancel", Message::icon::warning, [this] { restartNow(); });
}

void Manager::restartNow() { Application::Restart(); }

// With no current object the labels keep their last texts. Mesh and node are checked separately,
// so an object without a mesh still updates its name.
void Manager::updateInfo() {
    const ObjectsManager* manager = ObjectsManager::dis;
    const ObjectsManager::Objects* current = manager ? manager->currentObject : nullptr;
    if (!current) return;
    if (current->mesh) {
        const std::string verts = std::to_string(current->mesh->vertexCount());
        // Three indices make a triangle: 36 indices read as 12.
        const std::string tris = std::to_string(current->mesh->indices().size() / 3);
        callHook(textview_verts, verts);
        callHook(textview_tris, tris);
        callHook(textview_verts_vdm, verts);
        callHook(textview_tris_vdm, tris);
    }
    if (current->node) {
        callHook(textview_object_name, current->node->name());
        callHook(objectNameText, current->node->name());
    }
}

void Manager::show_scene_info(bool on) {
    if (Node* panel = scene_info.get()) panel->setActive(on);
}

void Manager::showGuideNow(bool state) {
    if (Node* panel = quickGuide.get()) panel->setActive(state);
}

// The argument is ignored and each call flips the menu. The layout is refreshed after the flip, so
// it is worked out for the menu's new state.
void Manager::ShowsculpttoolsMenu(bool) {
    Node* menu = sculpttoolsMenu.get();
    if (!menu) return;
    menu->setActive(!menu->activeSelf());
    if (refreshLayout) refreshLayout(*menu);
}

// The flag decides, not the node's own state, so the node follows uiVisible even if something else
// changed it in between.
void Manager::hideUI() {
    uiVisible = !uiVisible;
    if (Node* root = UI.get()) root->setActive(uiVisible);
}

void Manager::showAbout() {
    callHook(versionText, "Current Version: " + appVersion);
    toggle(about);
}

void Manager::shareIt() {
    if (Native* native = Native::dis) native->shareApp();
    else popMessage::show("@failed", popMessage::type::error);
}

void Manager::openSettings() {
    try {
        if (const auto& plugin = DevicePlugins::storageAccess()) plugin->openSettings();
    } catch (const std::exception& e) {
        Log::warning(std::string("cannot open the system settings: ") + e.what());
    }
}

// Encodes byte by byte, so a multi-byte UTF-8 character becomes several escapes: the bytes C3 A9
// give %C3%A9.
std::string Manager::percentEncode(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string encoded;
    // The unsigned type matters: as a negative signed char, a byte such as C3 would index outside
    // the hex table.
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                                c == '_' || c == '.' || c == '~';
        if (unreserved) {
            encoded += char(c);
        } else {
            encoded += '%';
            // High four bits first, then the low four: "[" is 5B, which gives "5" and then "B".
            encoded += hex[c >> 4];
            encoded += hex[c & 15];
        }
    }
    return encoded;
}

std::string Manager::feedbackSubject(int index) const {
    static constexpr const char* tags[] = {"[morvane] [bug]", "[morvane] [Feature]", "[morvane] [Improvement]"};
    // An index outside 0 to 2 adds no tag, so the subject then begins with the space before the
    // version.
    std::string subject = index >= 0 && index < 3 ? tags[index] : "";
    subject += " [" + appVersion + "#" + NativeNative::versionCode + "]";
    if (is_beta) subject += " [Beta]";
    return subject;
}

void Manager::sendFeedback(int index) {
    // The subject holds spaces, brackets and a "#"; left unencoded, the "#" would start a fragment
    // and cut the subject short. The body stays empty for the user to fill in.
    openLink("mailto:" + links.mail + "?subject=" + percentEncode(feedbackSubject(index)) + "&body=", "the feedback mail");
}

void Manager::sendMail() { openLink("mailto:" + links.mail, "the mail"); }
void Manager::review() { openLink(links.store, "the store page"); }
void Manager::privacypolicy() { openLink(links.privacyPolicy, "the privacy policy"); }
void Manager::openFacebookPage() { openLink(links.socialNetwork, "the social-network page"); }
void Manager::openTwitter() { openLink(links.microblog, "the microblog page"); }
void Manager::facebookGroup() { openLink(links.communityGroup, "the community group"); }
void Manager::Reddit() { openLink(links.forum, "the forum"); }

// The description goes to the log alone; the user sees the same failure message for each link.
void Manager::openLink(const std::string& url, const char* what) {
    if (!Application::OpenURL(url)) {
        Log::warning(std::string("could not open ") + what);
        popMessage::show("@failed", popMessage::type::error);
    }
}

void Manager::toast() { popMessage::show("test toast"); }

void Manager::resetState() {
    instance = nullptr;
    appVersion.clear();
    firstTime = false;
    currentMenu = -1;
    // With the hook dropped, startScene() opens a new scene until it is set again.
    reopenLastProject = nullptr;
}

void Manager::remapReferences(const CloneMap& map) {
    map.remap(scene_info);
    map.remap(quickGuide);
    map.remap(sculpttoolsMenu);
    map.remap(UI);
    map.remap(about);
}

}  // namespace morvane
