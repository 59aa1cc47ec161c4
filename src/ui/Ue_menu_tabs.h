#pragma once
// The tab bar of a menu, built from its pages (the children of tabs_container, one tab each):
// one button per page copied from the template (the first child of tab_buttons_container), the
// current tab in the selected theme colour, each page keeping its own scroll position, and the
// top and bottom bars shown for the pages that want them.

#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"
#include "ui/Subscription.h"

#include <vector>

namespace morvane {

class RectTransform;
class ScrollRect;
class Ue_menu_tabs_buttonProperties;

class Ue_menu_tabs final : public Cloneable<Ue_menu_tabs> {
public:
    /// Each page keeps its own scroll position.
    static inline bool save_scroll_position = true;

    int default_tab = 0;
    int current_tab = 0;
    /// Its first child is the template button; the built buttons follow it.
    NodeHandle tab_buttons_container;
    /// Its children are the pages, in order; it is also the scrolled content.
    NodeHandle tabs_container;
    bool has_bottom = false;
    bool has_top = false;
    NodeHandle container_bottom;
    NodeHandle container_top;
    int number_of_tabs = 0;
    Handle<ScrollRect> scrollView;
    /// Saved vertical position per page.
    std::vector<float> scroll_positions;
    bool disable_scroll = false;
    /// Buttons of disabled pages are hidden, not only dimmed.
    bool hide_disables_tabs_buttons = false;

    /// Shows page `index` (restoring its scroll position) and selects its button.
    void setTab(int index);
    /// One flag per page: the pages hide, the buttons of true flags show, and the first of
    /// them is shown.
    void change_tabs_state(const std::vector<bool>& flags);
    void update_buttons();
    void update_titles();
    void build_tab_buttons();

    /// The page nodes, in order.
    std::vector<Node*> pages() const;
    /// The tab button of page `index` (child index + 1 of tab_buttons_container), or nullptr.
    Node* tabButton(int index) const;

    void remapReferences(const CloneMap& map) override;

protected:
    void start() override;

private:
    static Ue_menu_tabs_buttonProperties* properties(Node& page);
    RectTransform* content() const;

    Subscription theme_;
    Subscription language_;
    std::vector<Subscription> clicks_;
};

}  // namespace morvane
