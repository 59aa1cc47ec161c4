/*
 * Keeps the tab buttons and the pages in step by index. start subscribes to theme and language
 * changes, counts the pages, builds the buttons and then selects the default tab. Later clicks and
 * change_tabs_state go through setTab, which updates current_tab, the button colours, the visible
 * page, the bars and the scroll offset together. Page settings come from an optional properties
 * component, so each use of it allows for null.
 */
#include "ui/Ue_menu_tabs.h"

#include "core/Translator.h"
#include "platform/base/Log.h"
#include "platform/base/NumberFormat.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/ScrollRect.h"
#include "platform/canvas/UiImage.h"
#include "platform/canvas/UiText.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "ui/GlobalColors.h"
#include "ui/LanguageListener.h"
#include "ui/ClickListen.h"
#include "ui/Ue_button.h"
#include "ui/Ue_components.h"
#include "ui/Ue_menu_tabs_buttonProperties.h"

namespace morvane {

namespace {

// The tab button's icon: its first child's graphic.
Graphic* iconOf(Node& button) {
    return button.childCount() > 0 ? button.child(0).getComponent<Graphic>() : nullptr;
}

void setMovement(ScrollRect* scroll, ScrollRect::MovementType type) {
    if (scroll) scroll->setMovementType(type);
}

}  // namespace

void Ue_menu_tabs::remapReferences(const CloneMap& map) {
    map.remap(tab_buttons_container);
    map.remap(tabs_container);
    map.remap(container_bottom);
    map.remap(container_top);
    map.remap(scrollView);
}

Ue_menu_tabs_buttonProperties* Ue_menu_tabs::properties(Node& page) { return page.getComponent<Ue_menu_tabs_buttonProperties>(); }

std::vector<Node*> Ue_menu_tabs::pages() const {
    std::vector<Node*> out;
    if (Node* c = tabs_container.get())
        for (const auto& child : c->children()) out.push_back(child.get());
    return out;
}

Node* Ue_menu_tabs::tabButton(int index) const {
    Node* c = tab_buttons_container.get();
    // The template takes child 0, so with 4 children the valid indices are 0 to 2, and index 3
    // gives nullptr.
    if (!c || index < 0 || std::size_t(index) + 1 >= c->childCount()) return nullptr;
    return &c->child(std::size_t(index) + 1);
}

RectTransform* Ue_menu_tabs::content() const {
    return tabs_container ? tabs_container->getComponent<RectTransform>() : nullptr;
}

void Ue_menu_tabs::start() {
    theme_ = GlobalColors::subscribeTheme([this] { update_buttons(); });
    language_ = onLanguageChange([this] { update_titles(); });
    if (disable_scroll)
        if (ScrollRect* s = scrollView.get()) s->setEnabled(false);
    current_tab = default_tab;
    // Must be set before setTab runs, because update_buttons loops up to this count and would
    // colour nothing at 0.
    number_of_tabs = int(pages().size());
    build_tab_buttons();
    setTab(current_tab);
    update_titles();
}

void Ue_menu_tabs::build_tab_buttons() {
    Node* container = tab_buttons_container.get();
    clicks_.clear();
    scroll_positions.assign(pages().size(), 0.0f);
    if (!container || container->childCount() == 0) return;
    Node& templ = container->child(0);
    templ.setActive(false);
    // Counting down keeps the remaining indices valid while children go, and stops before the
    // template: with 4 children i runs 3, 2, 1.
    for (std::size_t i = container->childCount(); i-- > 1;) container->child(i).destroy();

    const std::vector<Node*> all = pages();
    for (std::size_t i = 0; i < all.size(); ++i) {
        Node& copy = Node::instantiate(templ, container, false);
        // Captured by value, so each button's handler keeps its own page number.
        const int index = int(i);
        clicks_.push_back(listenClick(copy, [this, index] { setTab(index); }));
        Ue_menu_tabs_buttonProperties* props = properties(*all[i]);
        Graphic* icon = iconOf(copy);
        if (props && icon) {
            if (auto* image = dynamic_cast<UiImage*>(icon); image && props->icon) image->setSprite(props->icon);
            if (auto* glyph = dynamic_cast<UiText*>(icon); glyph && !props->icon_glyph.empty()) glyph->setText(props->icon_glyph);
        }
        copy.setActive(true);
        if (props && props->disabled) {
            if (auto* b = copy.getComponent<Button>()) b->setInteractable(false);
            if (auto* kit = copy.getComponent<Ue_button>()) kit->set_enabled(false);
            if (icon) icon->setColor(Color(1, 1, 1, 0.5f));
            if (hide_disables_tabs_buttons) copy.setActive(false);
        }
    }
}

void Ue_menu_tabs::setTab(int index) {
    const std::vector<Node*> all = pages();
    // A rejected index leaves the current tab as it was. A menu without pages ends here too, even
    // for index 0.
    if (index < 0 || std::size_t(index) >= all.size()) {
        Log::warning("tab bar \"" + node().name() + "\": no page " + NumberFormat::toString(index));
        return;
    }
    ScrollRect* scroll = scrollView.get();
    setMovement(scroll, ScrollRect::MovementType::Unrestricted);
    RectTransform* rect = content();
    if (scroll_positions.size() != all.size()) scroll_positions.resize(all.size(), 0.0f);
    // The outgoing page's offset is saved before current_tab changes, since afterwards that index
    // names the new page. Going from tab 0 at y 120 to tab 2 stores 120 in slot 0 and then
    // restores slot 2. On the call from start both indices are equal, so the content's present
    // offset is saved and put back.
    if (rect && current_tab >= 0 && std::size_t(current_tab) < scroll_positions.size())
        scroll_positions[std::size_t(current_tab)] = rect->anchoredPosition().y;
    current_tab = index;
    update_buttons();
    for (std::size_t i = 0; i < all.size(); ++i) all[i]->setActive(int(i) == current_tab);
    Ue_menu_tabs_buttonProperties* props = properties(*all[std::size_t(index)]);
    // The menu's own flag decides whether the bar is managed at all; if so, a page without
    // properties hides it.
    if (has_bottom)
        if (Node* bar = container_bottom.get()) bar->setActive(props && props->has_bottom);
    if (has_top)
        if (Node* bar = container_top.get()) bar->setActive(props && props->has_top);
    if (rect) rect->setAnchoredPosition({0.0f, save_scroll_position ? scroll_positions[std::size_t(index)] : 0.0f});
    setMovement(scroll, ScrollRect::MovementType::Elastic);
    Ue_components::refrech_content(&node(), true);
}

void Ue_menu_tabs::update_buttons() {
    const ThemeColors& colors = GlobalColors::current();
    for (int i = 0; i < number_of_tabs; ++i) {
        Node* button = tabButton(i);
        Graphic* icon = button ? iconOf(*button) : nullptr;
        if (!icon) continue;
        Color c = i == current_tab ? colors.Secondary_light : colors.PrimaryTextColor;
        // Keeps the icon's own alpha, so the 0.5 given to a disabled tab survives every
        // recolouring.
        c.a = icon->color().a;
        icon->setColor(c);
    }
}

void Ue_menu_tabs::update_titles() {
    for (Node* page : pages()) {
        Ue_menu_tabs_buttonProperties* props = properties(*page);
        if (!props || page->childCount() == 0) continue;
        if (auto* title = page->child(0).getComponent<UiText>()) title->setText(Translator::getValueIfRefrence(props->title));
    }
}

// Pages past the end of flags count as false, and surplus flags are ignored: {false, true} on
// three pages leaves only button 1 visible and opens page 1. With no true flag setTab is not
// called, so all pages stay hidden and current_tab keeps its old value.
void Ue_menu_tabs::change_tabs_state(const std::vector<bool>& flags) {
    const std::vector<Node*> all = pages();
    int first = -1;
    for (std::size_t i = 0; i < all.size(); ++i) {
        all[i]->setActive(false);
        const bool on = i < flags.size() && flags[i];
        if (Node* button = tabButton(int(i))) button->setActive(on);
        if (on && first < 0) first = int(i);
    }
    if (first >= 0) setTab(first);
}

}  // namespace morvane
