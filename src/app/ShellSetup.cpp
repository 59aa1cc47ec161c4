/*
 * Publishes the app's services through static hooks, registers the three screens as build
 * callbacks and follows each change of screen from frame to frame. The constructor loads the
 * preferences first, because the widget store and the language lookup read them, and then fills
 * the registries panels are built with. Building the main screen hands the language files to the
 * interface layer, then adds the shell's components, the added parts, the object manager's hooks
 * and the panels, in that order. Several hooks capture this object or point into it, so the
 * destructor clears them while the members still exist.
 */
#include "app/ShellSetup.h"

#include "app/LanguageMenu.h"
#include "app/ShellKeys.h"
#include "app/ShellPanels.h"
#include "meshops/VoxelBoolean.h"
#include "app/StartScreenPictures.h"
#include "core/Application.h"
#include "core/Manager.h"
#include "core/Mode.h"
#include "core/Native.h"
#include "core/NativeNative.h"
#include "core/ObjectsManager.h"
#include "core/popMessage.h"
#include "core/Preferences.h"
#include "core/SceneInfo.h"
#include "core/ScreenManager.h"
#include "core/ShellComponents.h"
#include "core/Translator.h"
#include "platform/base/Log.h"
#include "platform/canvas/SpriteLibrary.h"
#include "platform/canvas/UiScreen.h"
#include "platform/device/DevicePlugins.h"
#include "platform/device/PluginMessages.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "ui/GlobalColors.h"
#include "ui/OpenLink.h"
#include "ui/PopupGuards.h"
#include "ui/ThemeTint.h"
#include "ui/UIComponent.h"
#include "ui/UI_ListBox.h"
#include "ui/UI_ListBox_pop.h"
#include "ui/Ue_ImageBox.h"
#include "ui/Ue_components.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

namespace morvane {
namespace {

// These numbers are the keys for adding and loading screens, while startScreenShown compares the
// registered name, so a renamed main screen has to change in both places.
constexpr int kLogoScreen = 0;
constexpr int kLoadingScreen = 1;
constexpr int kMainScreen = 2;
// The settings menu's language list, whose stored choice the translator starts with.
constexpr const char* kLanguageListId = "settings_language";

// The makers' pages; settings of the build.
Manager::Links makersLinks() {
    Manager::Links links;
    links.store = "https://morvane.app";
    links.privacyPolicy = "https://morvane.app/privacy";
    links.socialNetwork = "https://morvane.app/social";
    links.microblog = "https://morvane.app/news";
    links.communityGroup = "https://morvane.app/community";
    links.forum = "https://morvane.app/forum";
    links.mail = "contact@morvane.app";
    return links;
}

// The kit's image slots pick through the native bridge's chooser, its link buttons open with the
// system's URL opener.
void connectKitToDevice() {
    // The bridge is looked up when a slot asks for a picture, so this can be set before or after
    // the bridge exists. Without one the result callback is dropped uncalled and the slot gets no
    // answer.
    Ue_ImageBox::imagePicker = [](Ue_ImageBox::PickResult result) {
        if (NativeNative* bridge = NativeNative::instance) bridge->pick_image(std::move(result));
        else Log::warning("no native bridge to pick an image");
    };
    OpenLink::urlOpener = [](const std::string& url) {
        if (!Application::OpenURL(url)) popMessage::show("@failed", popMessage::type::error);
    };
}

}  // namespace

ShellSetup::ShellSetup(const std::filesystem::path& assetsRoot, InputSystem& input)
    : assetsRoot_(assetsRoot), input_(input), ui_(assetsRoot) {
    // Unset and empty both leave screenFile_ empty, which turns writeScreenFile into a no-op.
    if (const char* file = std::getenv("MORVANE_SCREEN_FILE"); file && *file) screenFile_ = file;
    std::string error;
    // A failed read is not fatal: the store is published either way, and the app runs on with
    // whatever it holds.
    if (!preferences_.load(&error)) Log::error("the preferences could not be read, starting afresh: " + error);
    Application::preferences = &preferences_;
    UIComponent::setStore(&preferences_);
    Application::version = MORVANE_VERSION;
    Application::onQuit = [this] { running_ = false; };
    // A restart ends the run just as quitting does; restart_ is what lets the caller tell the two
    // apart once running() turns false.
    Application::onRestart = [this] {
        restart_ = true;
        running_ = false;
    };
    DevicePlugins::installDesktop(makersLinks().store);

    registerShellComponents(ui_.components());
    registerShellMethods(ui_.methods());
    ShellPanels::registerMethods(ui_.methods());
    LanguageMenu::registerMethods(ui_.methods());
    // The lambda reads the store when it is called, so it returns the choice as it stands then.
    // The key must be built from the same list id as the settings menu's list, or the stored
    // choice is not found.
    Translator::storedLanguage = [this] {
        return preferences_.getInt(UIComponent::makeKey(UIComponent::Type::listbox, kLanguageListId, 0));
    };
    StartScreenPictures::addTo(SpriteLibrary::shared());

    ScreenManager::add(kLogoScreen, {"Logo", {}, [this] { ui_.loadPanel("logo_screen.json"); }});
    ScreenManager::add(kLoadingScreen, {"Loading", {}, [this] { ui_.loadPanel("loading_screen.json"); }});
    // The reading step fills languages_ and the build step moves it out again, so the reading has
    // to come before each build.
    ScreenManager::add(kMainScreen,
                       {"Main",
                        {[this] { languages_ = Translator::readLanguageFiles(assetsRoot_ / "lang"); }},
                        [this] { buildMainScreen(); }});
    // The two flags work together: freshScreen_ holds back drawing for the rest of this frame, and
    // undrawnScreen_ remembers the name until a frame with the screen in it has been presented.
    ScreenManager::screenActivated().add([this](const std::string& screen) {
        freshScreen_ = true;
        undrawnScreen_ = screen;
    });
}

// The body runs before any member is destroyed, so preferences_ and ui_ are still alive while the
// screens are reset. The hooks are cleared afterwards, because a later call through one of them
// would reach a dead object.
ShellSetup::~ShellSetup() {
    ScreenManager::reset();
    DevicePlugins::reset();
    PluginMessages::clear();
    UIComponent::setStore(nullptr);
    Translator::storedLanguage = nullptr;
    Ue_ImageBox::imagePicker = nullptr;
    OpenLink::urlOpener = nullptr;
    Application::resetState();
}

// The list is kept after a build, so the same parts run again if the main screen is built again. A
// part added after the build waits for the next one.
void ShellSetup::onMainScreen(std::function<void()> build) { mainScreenParts_.push_back(std::move(build)); }

// A second call replaces the earlier placement. The placement is given preferences_, which is
// declared before window_ and so outlives it.
void ShellSetup::placeWindow(Window& window) { window_.emplace(window, preferences_); }

void ShellSetup::start() { ScreenManager::LoadScene(kLogoScreen); }

// Any name other than "Main" counts as a start screen.
bool ShellSetup::startScreenShown() const { return ScreenManager::activeScreen() != "Main"; }

// The window's placement sees events on all screens, but the interface gets none until the main
// screen is active. Escape is checked after the interface has handled the event, so the pop-up and
// modal tests see the state it left.
void ShellSetup::handleEvent(const SDL_Event& event) {
    if (window_) window_->handleEvent(event);
    if (startScreenShown()) return;
    ui_.handleEvent(event);
    // The back key of the desktop. A pop-up list open over a menu closes by its own rule, first;
    // a modal surface keeps the menus open.
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE && ShellPanels::instance &&
        !UI_ListBox_pop::isON && !PopupGuards::modalUp())
        ShellPanels::instance->closeMenus();
}

void ShellSetup::beginFrame(int pixelWidth, int pixelHeight) {
    UiScreen::setSize(float(pixelWidth), float(pixelHeight));
    PluginMessages::deliverPending();
    if (window_) window_->beginFrame();
    // Clearing the flag here makes it last for the rest of the frame that set it. A screen
    // activated in frame 10 is not ready in frame 10 and becomes ready when frame 11 begins.
    freshScreen_ = false;
}

void ShellSetup::buildMainScreen() {
    // The move leaves languages_ without usable content until the reading step fills it again.
    ui_.buildMainScreen(input_, std::move(languages_));
    buildShellComponents();
    // A part must not call onMainScreen from inside its build: growing the vector would invalidate
    // this loop.
    for (const auto& part : mainScreenParts_) part();
    connectObjectsManager();
    buildShellPanels();
}

void ShellSetup::buildShellComponents() {
    Node& kit = Node::create("Kit");
    kit.addComponent<Ue_components>();
    kit.addComponent<GlobalColors>();

    Node& shell = Node::create("Shell");
    shell.addComponent<NativeNative>();
    shell.addComponent<Native>();
    connectKitToDevice();
    shell.addComponent<SceneInfo>();
    shell.addComponent<Preferences>();
    shell.addComponent<ShellKeys>(input_);
    Mode& mode = shell.addComponent<Mode>();
    mode.modeNames = {"mode_sculpt", "mode_paint", "mode_mask", "mode_transform", "mode_navigation"};
    // The tint is added the first time an icon is coloured and reused afterwards, so switching
    // modes back and forth does not pile up components.
    mode.tintIcon = [](Node& icon, bool selected) {
        ThemeTint* tint = icon.getComponent<ThemeTint>();
        if (!tint) tint = &icon.addComponent<ThemeTint>();
        tint->colorName = selected ? "Secondary_light" : "PrimaryTextColor";
        tint->apply();
    };
    mode.refreshLayout = [](Node& panel) { Ue_components::refrech_content(&panel, false); };
    Manager& manager = shell.addComponent<Manager>();
    manager.links = makersLinks();
    // The colours are fetched on each call, so the manager gets those of the theme current at that
    // moment.
    manager.themeTextColors = [] {
        const ThemeColors& colors = GlobalColors::current();
        return Manager::TextColors{colors.PrimaryTextColor, colors.SecondaryTextColor};
    };
    manager.refreshLayout = [](Node& panel) { Ue_components::refrech_content(&panel, true); };
}

// Without an object manager the hooks are simply not set. They capture nothing and look up the
// limit and the shell's manager when called, so a changed undo limit counts at once and a missing
// manager is skipped.
void ShellSetup::connectObjectsManager() {
    ObjectsManager* manager = ObjectsManager::dis;
    if (!manager) return;
    manager->hooks.undoLimit = [] { return Preferences::undoLimit; };
    manager->hooks.sceneInfoSetSaved = &SceneInfo::showSaved;
    manager->hooks.shellUpdateInfo = [] {
        if (Manager::instance) Manager::instance->updateInfo();
    };
}

// The later steps look for nodes inside the shell's panels, so a failed build ends here and leaves
// the main screen without them. A missing "UI" node only skips the link to the voxel mode.
void ShellSetup::buildShellPanels() {
    PanelLoader loader = ui_.panelLoader();
    ShellPanels* panels = ShellPanels::open(loader);
    if (!panels) {
        Log::error("the shell's panels could not be built");
        return;
    }
    // The voxel boolean mode hides the shell's bars with the rest of the normal interface.
    if (VoxelBoolean* mode = VoxelBoolean::instance)
        if (Node* bars = panels->node().findChild("UI")) mode->ui_app.push_back(NodeHandle(bars));
    // A missing node or a node without a list box both become a null handle, so the lookup itself
    // cannot fail on an altered panel file.
    Node* languages = panels->node().findChild("UI/SettingsMenu/Language/LanguageList");
    if (!LanguageMenu::open(loader, Handle<UI_ListBox>(languages ? languages->getComponent<UI_ListBox>() : nullptr)))
        Log::error("the language menu could not be built");
}

// Writes a name once per activation: the frame that built the screen returns early, the next
// presented frame writes, and clearing the name stops further writes.
void ShellSetup::framePresented() {
    if (undrawnScreen_.empty() || freshScreen_) return;
    writeScreenFile(undrawnScreen_);
    undrawnScreen_.clear();
}

void ShellSetup::writeScreenFile(const std::string& screen) const {
    if (screenFile_.empty()) return;
    // Written beside and moved over, so a reader never sees half a name.
    std::filesystem::path partial = screenFile_;
    // The operator appends to the file name without a separator, so "screen" becomes
    // "screen.partial" in the same directory, and the rename stays within one file system.
    partial += ".partial";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is moved.
    std::ofstream(partial, std::ios::trunc) << screen;
    std::error_code error;
    std::filesystem::rename(partial, screenFile_, error);
    if (error) Log::warning("screen file: " + error.message());
}

void ShellSetup::restartProcess(char** argv) {
    ::execv("/proc/self/exe", argv);
    // Reached only on failure, as a successful execv does not return. The /proc path names the
    // running binary itself, so the working directory and argv[0] do not matter.
    Log::error(std::string("the app could not start again: ") + std::strerror(errno));
}

}  // namespace morvane
