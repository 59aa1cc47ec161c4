/*
 * Loads the shell's panel and connects its widgets to the parts of the app that were built before
 * it. Nodes are found by path, menus are kept by name in menus_, and the settings, storage and
 * scene information receive setters that write into the labels. Commands then arrive by menu name:
 * opening a menu closes the others, except floating ones, and the scrim shows while a menu that is
 * not floating is open. Each frame the shell also moves the mode buttons when the screen changes
 * between portrait and landscape.
 */
#include "app/ShellPanels.h"

#include "core/InitMenus.h"
#include "core/Manager.h"
#include "core/Mode.h"
#include "core/NativeNative.h"
#include "core/ObjectsManager.h"
#include "core/Preferences.h"
#include "core/SceneInfo.h"
#include "core/Translator.h"
#include "meshops/MeshOpsPanel.h"
#include "platform/base/Log.h"
#include "platform/canvas/LayoutElement.h"
#include "platform/canvas/MethodRegistry.h"
#include "platform/canvas/PanelLoader.h"
#include "platform/canvas/UiScreen.h"
#include "platform/canvas/UiText.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "projects/LoadProject.h"
#include "ui/HideSideMenu.h"
#include "ui/UI_ListBox.h"
#include "ui/myToggle.h"
#include "ui/Ue_button.h"
#include "ui/Ue_components.h"
#include "ui/Ue_edittext.h"
#include "ui/Ue_textview.h"

#include <tuple>

namespace morvane {
namespace {

// The panels woken once at start so their settings load, then hidden (with the view menu).
constexpr const char* kWokenPanels[] = {"UI/SideMenu", "UI/SettingsMenu", "UI/AboutPanel", "UI/SceneInfoPanel"};
constexpr const char* kModesPath = "UI/TopBar/ModeSlot/Modes";

// A missing node and a missing component both give an empty handle, so callers can connect a
// widget without checking that the panel has it.
template <class T>
Handle<T> componentAt(const Node& root, std::string_view path) {
    Node* node = root.findChild(path);
    return Handle<T>(node ? node->getComponent<T>() : nullptr);
}

/// A setter of a label's text that outlives nothing.
std::function<void(const std::string&)> textSetter(Handle<UiText> label) {
    return [label](const std::string& text) {
        if (UiText* l = label.get()) l->setText(text);
    };
}

std::function<void(const std::string&)> readoutSetter(Handle<Ue_textview> view) {
    return [view](const std::string& value) {
        if (Ue_textview* v = view.get()) v->setValue(value);
    };
}

// The three setters share one handle and do nothing once the widget is gone. Hiding a row switches
// off its whole node, title and value together.
SceneInfo::Row infoRow(const Node& root, std::string_view path) {
    const Handle<Ue_textview> view = componentAt<Ue_textview>(root, path);
    SceneInfo::Row row;
    row.setValue = readoutSetter(view);
    row.setTitle = [view](const std::string& title) {
        if (Ue_textview* v = view.get()) v->setTitle(title);
    };
    row.setShown = [view](bool shown) {
        if (Ue_textview* v = view.get()) v->node().setActive(shown);
    };
    return row;
}

// Keeps a handle, not the pointer, so a menu whose node is null or was destroyed counts as closed
// and ignores show. A floating menu stays open when others open and does not bring up the scrim.
ShellPanels::Menu nodeMenu(Node* node, bool floating) {
    const NodeHandle handle(node);
    return ShellPanels::Menu{[handle] { return handle && handle->activeSelf(); },
                [handle](bool on) {
                    Node* n = handle.get();
                    if (!n) return;
                    n->setActive(on);
                    // Rows built or changed while it was hidden are laid out as it opens.
                    if (on) Ue_components::refrech_content(n, false);
                },
                floating};
}

}  // namespace

// Each method looks up its target when it is called, so registering does not need an open shell,
// and a call without one does nothing.
void ShellPanels::registerMethods(MethodRegistry& methods) {
    methods.add<std::string>("Shell.toggleMenu", std::function<void(std::string)>([](std::string name) {
                                 if (instance) instance->toggleMenu(name);
                             }));
    methods.add("Shell.closeMenus", [] {
        if (instance) instance->closeMenus();
    });
    methods.add("Shell.toggleUI", [] {
        if (instance) instance->toggleUI();
    });
    methods.add<int>("Translator.change_language", std::function<void(int)>([](int index) {
                         if (Translator* translator = Translator::get()) translator->change_language(index);
                     }));
}

ShellPanels* ShellPanels::open(PanelLoader& loader) {
    const PanelLoadResult result = loader.load(kFile, nullptr);
    if (!result.ok()) return nullptr;
    ShellPanels& panels = result.root->addComponent<ShellPanels>();
    // Set before connecting, so anything reached from connect already finds the shell.
    instance = &panels;
    panels.connect();
    return &panels;
}

ShellPanels::~ShellPanels() {
    // Only its own entry is cleared: if another shell has taken the place since, that one stays.
    if (instance == this) instance = nullptr;
}

void ShellPanels::onDestroy() {
    // The listener holds this shell's pointer, so it must leave the manager before the shell goes.
    // The id is unset when no manager was there to listen to.
    if (ObjectsManager* manager = ObjectsManager::dis; manager && undoListener_) manager->onUndoButtonsChanged.remove(undoListener_);
    if (instance == this) instance = nullptr;
}

void ShellPanels::connect() {
    const Node& root = node();
    ui_ = root.findChild("UI");
    showUi_ = root.findChild("ShowUI");
    scrim_ = root.findChild("UI/MenuScrim");
    modes_ = root.findChild(kModesPath);
    modeSlot_ = root.findChild("UI/TopBar/ModeSlot");
    modeBar_ = root.findChild("UI/ModeBar");
    HideSideMenu::sideMenu = NodeHandle(root.findChild("UI/SideMenu"));
    addMenu("side", nodeMenu(HideSideMenu::sideMenu.get(), false));
    addMenu("settings", nodeMenu(root.findChild("UI/SettingsMenu"), false));
    // Has to come before the waking below, because it adds the view menu to the panels to wake.
    connectOtherPanels();
    connectUndo();
    connectModes();
    connectSettings();
    connectInfo();

    for (const char* path : kWokenPanels) woken_.emplace_back(root.findChild(path));
    Node& wake = Node::create("WakeMenus", &node());
    // The node is switched off while InitMenus is added, so the component has its list of menus
    // before the node becomes active.
    wake.setActive(false);
    wake.addComponent<InitMenus>().menus = woken_;
    wake.setActive(true);
    startTask(hideMenusAfterSetUp());
}

Task ShellPanels::hideMenusAfterSetUp() {
    // Their settings widgets load their stored values at their first frame.
    co_await nextFrame();
    // A panel may have been destroyed during the frame waited for, so each handle is checked.
    for (const NodeHandle& panel : woken_)
        if (Node* n = panel.get()) n->setActive(false);
    woken_.clear();
    refreshScrim();
}

void ShellPanels::connectOtherPanels() {
    const Node& root = node();
    // The layer and the list inside it are kept apart: the menu switches the list, while hiding
    // the interface switches the layer. The list therefore keeps its own open or closed state when
    // the interface comes back.
    if (Node* list = Scene::find("ObjectListLayer/ObjectList")) addMenu("objects", nodeMenu(list, true));
    if (Node* layer = Scene::find("ObjectListLayer")) otherLayers_.emplace_back(layer);
    if (Node* layer = Scene::find("MeshOpsLayer")) {
        otherLayers_.emplace_back(layer);
        // The top bar holds its button now.
        if (Node* button = layer->findChild("MeshButton")) button->setActive(false);
        addMenu("mesh", Menu{&MeshOpsPanel::menuShown, [](bool on) {
                                 // The panel offers only a toggle, so the wanted state is compared
                                 // first; without that, closing a menu that is already closed
                                 // would open it.
                                 if (MeshOpsPanel::menuShown() != on) MeshOpsPanel::toggleMenu();
                             }});
    }
    // The tool strip and the brush bar hide with the rest of the interface; the brush engine on
    // their layer keeps working.
    if (Node* sculpt = Scene::find("SculptLayer"))
        for (const char* bar : {"ToolStrip", "BrushBarSlot"})
            if (Node* n = sculpt->findChild(bar)) otherLayers_.emplace_back(n);
    // The brush bar's popups.
    for (const auto& [name, layer, path] : {std::tuple{"brush_settings", "SculptLayer", "BrushSettings"},
                                            {"alphas", "BrushAlphasLayer", "AlphaMenu"}}) {
        // A popup that is not found is not added, and toggling its name then only logs a warning.
        Node* parts = Scene::find(layer);
        if (Node* popup = parts ? parts->findChild(path) : nullptr) addMenu(name, nodeMenu(popup, false));
    }
    if (Node* layer = Scene::find("ViewMenuLayer")) {
        otherLayers_.emplace_back(layer);
        Node* menu = layer->findChild("ViewMenu");
        addMenu("view", nodeMenu(menu, false));
        // Its switches announce their stored state when it first wakes: the view then matches them.
        woken_.emplace_back(menu);
    }
    // Header buttons of menus that are not there are not shown.
    for (const auto& [name, path] : {std::pair{"objects", "UI/TopBar/Headers/Objects"},
                                     {"mesh", "UI/TopBar/Headers/Mesh"},
                                     {"view", "UI/TopBar/Headers/View"}})
        if (!menus_.contains(name))
            if (Node* button = root.findChild(path)) button->setActive(false);
}

void ShellPanels::connectUndo() {
    const Node& root = node();
    undo_ = componentAt<Ue_button>(root, "UI/TopBar/Undo");
    redo_ = componentAt<Ue_button>(root, "UI/TopBar/Redo");
    undoCount_ = componentAt<UiText>(root, "UI/TopBar/Undo/Count");
    redoCount_ = componentAt<UiText>(root, "UI/TopBar/Redo/Count");
    // Without a manager the widgets are found but nothing updates them, since the listener is
    // added only here.
    ObjectsManager* manager = ObjectsManager::dis;
    if (!manager) return;
    // The buttons stay clickable (undoRedo ignores them when there is nothing to do); only the
    // icon dims, as a tint over its theme colour so that a theme change keeps the dimming.
    const auto show = [this](const ObjectsManager::UndoButtons& buttons) {
        for (const auto& [button, count, text, iconColor] :
             {std::tuple{undo_, undoCount_, buttons.undoCount, buttons.undoIcon},
              std::tuple{redo_, redoCount_, buttons.redoCount, buttons.redoIcon}}) {
            if (Ue_button* b = button.get())
                if (UiText* glyph = b->icon.get()) glyph->setTint(iconColor);
            if (UiText* c = count.get()) c->setText(text);
        }
    };
    undoListener_ = manager->onUndoButtonsChanged.add(show);
    // The listener hears only later changes, so the present state is shown once by hand.
    show(manager->undoButtons);
}

void ShellPanels::connectModes() {
    Mode* mode = Mode::dis;
    if (!mode) return;
    // The modes node is moved between its two bars, not rebuilt, so this container stays right in
    // both.
    mode->container = modes_;
    // The path goes through the top bar's slot, so the name has to be looked up before the first
    // update, which may move the modes to their own bar.
    mode->modeText = componentAt<UiText>(node(), std::string(kModesPath) + "/ModeName");
}

// Connects only what exists at this moment: preferences, storage bridge or loader created after
// the shell opens would stay without their widgets, as nothing here tries again.
void ShellPanels::connectSettings() {
    const Node& root = node();
    if (Preferences* settings = Preferences::instance) {
        const Handle<Ue_edittext> field = componentAt<Ue_edittext>(root, "UI/SettingsMenu/UndoLimit");
        // Gives an empty text once the field is gone, so the preferences must accept that as an
        // answer.
        settings->undoLimitText = [field] { return field ? field->value : std::string(); };
        settings->setUndoLimitText = [field](const std::string& text) {
            if (Ue_edittext* f = field.get()) f->setValue(text);
        };
    }
    if (NativeNative* bridge = NativeNative::instance) {
        bridge->textview_storage = readoutSetter(componentAt<Ue_textview>(root, "UI/SettingsMenu/StorageKind"));
        bridge->textview_has_storage_perm = readoutSetter(componentAt<Ue_textview>(root, "UI/SettingsMenu/StorageAccess"));
        bridge->text_storage_path = textSetter(componentAt<UiText>(root, "UI/SettingsMenu/StoragePath"));
    }
    if (UI_ListBox* languages = componentAt<UI_ListBox>(root, "UI/SettingsMenu/Language/LanguageList").get())
        languages->Items = Translator::names();
    if (LoadProject* loader = LoadProject::instance)
        loader->toggle_cemara_reset = componentAt<myToggle>(root, "UI/SettingsMenu/LoadCamera/LoadCameraSwitch");
}

void ShellPanels::connectInfo() {
    const Node& root = node();
    if (SceneInfo* info = SceneInfo::instance) {
        info->text_project_name = textSetter(componentAt<UiText>(root, "UI/TopBar/ProjectName"));
        info->text_scene_verts = infoRow(root, "UI/SceneInfoPanel/SceneVerts");
        info->text_scene_tris = infoRow(root, "UI/SceneInfoPanel/SceneTris");
        info->text_object_name = infoRow(root, "UI/SceneInfoPanel/ObjectName");
        info->text_verts = infoRow(root, "UI/SceneInfoPanel/ObjectVerts");
        info->text_tris = infoRow(root, "UI/SceneInfoPanel/ObjectTris");
        info->text_hidden = infoRow(root, "UI/SceneInfoPanel/ObjectHidden");
    }
    if (Manager* shell = Manager::instance) {
        // The manager receives the same UI node that this shell lays out, and toggleUI below
        // relies on the manager to hide it.
        shell->UI = ui_;
        shell->about = root.findChild("UI/AboutPanel");
        shell->scene_info = root.findChild("UI/SceneInfoPanel");
        shell->textview_appversion = textSetter(componentAt<UiText>(root, "UI/AboutPanel/Version"));
        shell->versionText = textSetter(componentAt<UiText>(root, "UI/AboutPanel/VersionText"));
    }
}

// Adding a name a second time replaces the earlier menu.
void ShellPanels::addMenu(const std::string& name, Menu menu) { menus_[name] = std::move(menu); }

void ShellPanels::toggleMenu(const std::string& name) {
    const auto found = menus_.find(name);
    if (found == menus_.end()) {
        Log::warning("no menu \"" + name + "\" to open");
        return;
    }
    const Menu& menu = found->second;
    // Read before the other menus are closed, as that would close this one too. With settings
    // open, toggling side finds side closed, closes settings and shows side; toggling side again
    // finds it open and just hides it.
    const bool open = !menu.shown();
    if (open && !menu.floating) closeMenus();
    menu.show(open);
    refreshScrim();
}

// Floating menus are left as they are, so the object list can stay open beside the work.
void ShellPanels::closeMenus() {
    for (const auto& [name, menu] : menus_)
        if (!menu.floating && menu.shown()) menu.show(false);
    refreshScrim();
}

bool ShellPanels::anyMenuShown() const {
    for (const auto& [name, menu] : menus_)
        if (!menu.floating && menu.shown()) return true;
    return false;
}

void ShellPanels::refreshScrim() {
    if (Node* scrim = scrim_.get()) scrim->setActive(anyMenuShown());
}

void ShellPanels::toggleUI() {
    Manager* shell = Manager::instance;
    if (!shell) return;
    // Menus are closed first, while the interface is still there, so none of them is open with its
    // scrim when the interface returns.
    closeMenus();
    shell->hideUI();
    // Read after hideUI, which settles the new state: the button that brings the interface back
    // shows only while the interface is hidden.
    if (Node* button = showUi_.get()) button->setActive(!shell->uiVisible);
    for (const NodeHandle& layer : otherLayers_)
        if (Node* n = layer.get()) n->setActive(shell->uiVisible);
}

void ShellPanels::update() {
    // Checked each frame because the window can be turned or resized at any time; it returns early
    // while the orientation stays the same.
    placeModes();
    // A menu may also close itself (the mesh menu's own close button): the scrim follows it.
    refreshScrim();
}

void ShellPanels::placeModes() {
    // 1080 by 1920 is portrait and 1920 by 1080 is not; a square screen counts as landscape.
    const bool portrait = UiScreen::height() > UiScreen::width();
    // The first placement always goes through, whatever portrait_ holds, because placed_ is still
    // false.
    if (placed_ && portrait == portrait_) return;
    Node* modes = modes_.get();
    Node* slot = modeSlot_.get();
    Node* bar = modeBar_.get();
    // Leaves before placed_ is set, so the placement is tried again next frame if a node is
    // missing.
    if (!modes || !slot || !bar) return;
    placed_ = true;
    portrait_ = portrait;
    // Too many buttons for one row on a narrow screen: the modes get a bar of their own.
    modes->setParent(portrait ? bar : slot, false);
    // The mode's name: beside the buttons in their own bar, under them (over the view) in the
    // top bar, whose other buttons keep their places.
    if (Node* name = modes->findChild("ModeName"))
        if (auto* item = name->getComponent<LayoutElement>()) item->setIgnoreLayout(!portrait);
    // Exactly one of the two holders is shown, the one the modes were just moved into.
    bar->setActive(portrait);
    slot->setActive(!portrait);
    // The object list would cover most of a narrow screen: it waits for its header button.
    if (const auto objects = menus_.find("objects"); portrait && objects != menus_.end()) objects->second.show(false);
    // Moving the modes changes the space both bars need, so the whole interface is laid out again,
    // after the last of the nodes has been switched.
    Ue_components::refrech_content(ui_.get(), true);
}

}  // namespace morvane
