#pragma once
// The language menu (assets/panels/language_menu.json), opened from the settings menu: one row
// per interface language with the verified mark beside the verified ones, the current one
// selected. Choosing a row chooses it in the settings menu's persisted language list, whose
// change selects the language. Escape or a press beside it closes it. Main thread only.

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

#include <memory>

namespace morvane {

class MethodRegistry;
class PanelLoader;
class Texture;
class UI_ListBox;
class Ue_button_group;

class LanguageMenu final : public Component {
public:
    static constexpr const char* kFile = "language_menu.json";

    /// "Translator.show_menu" and "Translator.set_language_from_menu" (a language index).
    static void registerMethods(MethodRegistry& methods);
    /// Builds the menu's layer with its rows and wires the translator's menu to it and to
    /// `list`; null (logged) when the panel cannot be built.
    static LanguageMenu* open(PanelLoader& loader, Handle<UI_ListBox> list);

    /// The mark beside verified languages: a white badge with a check cut out.
    std::shared_ptr<Texture> tex_verified;

    /// Marks `selected`, shows the menu and lays it out a frame later.
    void show(int selected);

protected:
    void onDestroy() override;

private:
    void buildRows();

    Handle<Ue_button_group> group_;
    NodeHandle menu_;
};

}  // namespace morvane
