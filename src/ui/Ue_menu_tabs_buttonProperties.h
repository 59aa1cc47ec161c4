#pragma once
// What a page of a tabbed menu tells its tab bar: the page title, the tab icon (a sprite, or a
// glyph of the icons font when the tab button's icon is text), the bars it shows and whether
// its tab is disabled.

#include "platform/scene/Cloneable.h"

#include <memory>
#include <string>

namespace morvane {

class Sprite;

class Ue_menu_tabs_buttonProperties final : public Cloneable<Ue_menu_tabs_buttonProperties> {
public:
    std::string title;
    std::shared_ptr<const Sprite> icon;
    /// The icon's glyph name in the icons font ("brush", "tune").
    std::string icon_glyph;
    bool has_top = false;
    bool has_bottom = false;
    bool disabled = false;
};

}  // namespace morvane
