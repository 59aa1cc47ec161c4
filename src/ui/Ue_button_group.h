#pragma once
// The kit's row or grid of choice buttons: tabs, one-of choices, sets with a minimum and maximum
// number of selected items, and plain action buttons. One row is built per item from the
// template (the container's first child: child 0 the mark area with the mark as its child 0,
// child 1 the caption, child 2 the icon holder with two icons; a push button on the row). The
// selection is persisted as one digit per item ("0,1,0").

#include "platform/base/Color.h"
#include "platform/canvas/UiEvent.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"
#include "ui/Subscription.h"
#include "ui/UIComponent.h"

#include <memory>
#include <string>
#include <vector>

namespace morvane {

class Graphic;
class RawImage;
class Texture;
class UiText;

class Ue_button_group final : public Cloneable<Ue_button_group>, public UIComponent {
public:
    /// The built row of one item.
    struct Buttons {
        int index = 0;
        Handle<UiText> text_text;
        NodeHandle button;
        NodeHandle toggle;
        NodeHandle toggle_on;
        NodeHandle icons;
        Handle<RawImage> icon1;
        Handle<RawImage> icon2;
    };

    /// One choice. Copies share the built row, so a caller may change a copy of `items` and hand
    /// it back through setItemes.
    struct Item {
        std::string name;
        bool selected = false;
        std::shared_ptr<Buttons> btn;
        UiEvent<> onClick;
        bool has_custom_color = false;
        Color custom_color = Color::white;
        Handle<Graphic> image_state;
        bool has_icons = false;
        bool has_icon1 = false;
        bool has_icon2 = false;
        std::shared_ptr<Texture> tex_icon1;
        std::shared_ptr<Texture> tex_icon2;
        Color color_icon1 = Color::white;
        Color color_icon2 = Color::white;
        bool disabled = false;
        NodeHandle container_if_selected_enabled;

        Item() = default;
        explicit Item(std::string name_, bool selected_ = false) : name(std::move(name_)), selected(selected_) {}
    };

    Ue_button_group();

    bool has_title = true;
    std::string title;
    Handle<UiText> text_title;
    bool single_selection = false;
    /// Deselecting needs more than this many selected; negative: no minimum.
    int minimum_selected = 0;
    /// Selecting needs fewer than this many selected; negative: no maximum.
    int maximum_selcted = -1;
    /// Action buttons: no marks, clicks also fire the item's and the group's onClick.
    bool is_buttons = false;
    std::vector<Item> items;
    NodeHandle container;
    std::vector<std::shared_ptr<Buttons>> buttons;
    UiEvent<const std::vector<Item>&> Onchange;
    UiEvent<int> OnchangeSingle;
    UiEvent<int> onClick;
    std::string default_selections;
    bool dontInvokeAtStart = false;
    bool dont_build_at_start = false;

    /// Replaces the items and restyles the rows already built for them (mark, state image,
    /// enabled or disabled look); builds no rows.
    void setItemes(std::vector<Item> items_);
    /// Builds one row per item (once per group; earlier rows stay).
    void build_layout();
    /// "1" or "0" per item, joined by ",".
    std::string gettSelections() const;
    int number_of_selected() const;
    /// Deselects every item but `except` (all when null).
    void toggle_all_off(const Item* except = nullptr);
    /// In a one-of group, fires OnchangeSingle for every selected index.
    void invokSingle();
    /// The click rule: clear the others (one-of), the item's onClick (action buttons), the
    /// limits, then flip, store, invokSingle and Onchange.
    void button_clicked(int index);
    /// With two items, clicks the one that is not selected.
    void toggle_single_selection_two_items();
    void update_image_states();
    void update_translation();

    void remapReferences(const CloneMap& map) override;

protected:
    void start() override;

private:
    void restyle(Item& item);
    void colorStateImage(const Item& item);
    void showSections();

    Subscription theme_;
    Subscription language_;
    Subscription ownChange_;
    std::vector<Subscription> rowClicks_;
};

}  // namespace morvane
