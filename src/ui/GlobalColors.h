#pragma once
// The theme colour table of the main screen. Widgets read the colours whenever they draw
// (through current(), which falls back to the default theme before the table exists) and
// recolour themselves when the theme-change event fires; the theme publishes its shades here
// and then calls themeChanged(). It also applies the user's menu opacity to the two menu
// materials.

#include "platform/base/Event.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"
#include "ui/Subscription.h"
#include "ui/ThemeColors.h"

#include <functional>
#include <memory>

namespace morvane {

class Material;
class MySlider_;

class GlobalColors final : public Cloneable<GlobalColors>, public ThemeColors {
public:
    /// The registered table (set when it wakes), or nullptr.
    static inline GlobalColors* instance = nullptr;
    static GlobalColors* get() { return instance; }
    /// The registered table's colours, or the default theme.
    static const ThemeColors& current();

    /// Menu materials coloured through "_Color"; the slider gives the opacity at start.
    std::shared_ptr<Material> mat_menu_primary;
    std::shared_ptr<Material> mat_menu_secondary;
    Handle<MySlider_> slider_menu_opacity;

    /// Gives the menu materials the menu colours.
    void updateMenuOpacity();
    /// Both menu colours take `value` as alpha, then updateMenuOpacity.
    void setMenuOpcaity(float value);

    /// Theme-change listeners (the kit's widgets, tools that colour themselves).
    static ListenerId addThemeListener(std::function<void()> listener);
    static void removeThemeListener(ListenerId id);
    /// Adds a listener that stays registered while the returned subscription lives.
    static Subscription subscribeTheme(std::function<void()> listener);
    /// Fires the theme-change event (the theme calls it after publishing).
    static void themeChanged();

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;
};

}  // namespace morvane
