/*
 * Keeps one registered colour table and a theme event that is independent of it. Readers go
 * through current(), listeners attach to the static event, and opacity changes write the alpha of
 * both menu colours before passing them to the materials.
 */
#include "ui/GlobalColors.h"

#include "platform/gfx/Material.h"
#include "ui/MySlider_.h"

namespace morvane {

namespace {

// Built on first use and not owned by a table, so listeners can be added before a table wakes and
// stay registered when it is replaced.
Event<>& themeEvent() {
    static Event<> event;
    return event;
}

}  // namespace

const ThemeColors& GlobalColors::current() {
    static const ThemeColors defaults;
    return instance ? static_cast<const ThemeColors&>(*instance) : defaults;
}

void GlobalColors::awake() { instance = this; }

void GlobalColors::onDestroy() {
    // Another table may have registered since; only the current one clears the pointer.
    if (instance == this) instance = nullptr;
}

void GlobalColors::start() {
    // Without a slider the colours keep their alpha and the materials are not touched here.
    if (MySlider_* slider = slider_menu_opacity.get()) {
        color_menu_primary.a = slider->value;
        color_menu_secondary.a = slider->value;
        updateMenuOpacity();
    }
}

void GlobalColors::updateMenuOpacity() {
    if (mat_menu_primary) mat_menu_primary->setColor("_Color", color_menu_primary);
    if (mat_menu_secondary) mat_menu_secondary->setColor("_Color", color_menu_secondary);
}

void GlobalColors::setMenuOpcaity(float value) {
    color_menu_primary.a = value;
    color_menu_secondary.a = value;
    updateMenuOpacity();
}

ListenerId GlobalColors::addThemeListener(std::function<void()> listener) {
    return themeEvent().add(std::move(listener));
}

void GlobalColors::removeThemeListener(ListenerId id) { themeEvent().remove(id); }

Subscription GlobalColors::subscribeTheme(std::function<void()> listener) {
    const ListenerId id = addThemeListener(std::move(listener));
    // Captures just the id, so ending the subscription needs no live table.
    return Subscription([id] { removeThemeListener(id); });
}

void GlobalColors::themeChanged() { themeEvent().invoke(); }

}  // namespace morvane
