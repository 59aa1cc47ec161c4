/*
 * Turns a list of items into clickable rows and keeps which of them are selected. start() reads
 * the stored digits into the items, announces them and then builds the rows. From there a click
 * goes through button_clicked, which applies the limits, stores the new digits and fires the
 * events. An item and the buttons list share one record per row, through which marks, captions and
 * the disabled look are updated later. Methods that run before the rows exist skip that part,
 * because btn is still null.
 */
#include "ui/Ue_button_group.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/UiText.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "ui/GlobalColors.h"
#include "ui/LanguageListener.h"
#include "ui/Ue_components.h"
#include "ui/UiListen.h"

namespace morvane {

namespace {

// Returns null for a null node as well as for a missing child, so lookups can be nested:
// childOf(childOf(&row, 2), 0) is null when the row has no third child.
Node* childOf(Node* node, std::size_t index) {
    return node && index < node->childCount() ? &node->child(index) : nullptr;
}

void setActive(const NodeHandle& node, bool on) {
    if (Node* n = node.get()) n->setActive(on);
}

}  // namespace

Ue_button_group::Ue_button_group() {
    type = Type::button_group;
    typeValue = TypeValue::_string;
}

void Ue_button_group::remapReferences(const CloneMap& map) {
    map.remap(text_title);
    map.remap(container);
    for (Item& item : items) {
        map.remap(item.image_state);
        map.remap(item.container_if_selected_enabled);
        // The copied items still share the row records of their source. Without the reset,
        // restyling the copy would change the source's rows; build_layout gives the copy its own.
        item.btn.reset();
    }
    buttons.clear();
}

void Ue_button_group::start() {
    theme_ = GlobalColors::subscribeTheme([this] { update_image_states(); });
    // The flags set on the items become the default, so they are read before the loaded text
    // overwrites them.
    defaultValue = gettSelections();
    loadValue(0);
    default_selections = asString(currentValue);
    std::size_t part = 0, begin = 0;
    // For "0,1,0" begin is 0, 2 and 4, and 6 would lie past the size of 5. The size check keeps
    // compare from throwing on a start position beyond the text. With fewer digits than items the
    // remaining items keep their own flags; surplus digits are ignored.
    while (part < items.size() && begin <= default_selections.size()) {
        const std::size_t end = std::min(default_selections.find(',', begin), default_selections.size());
        items[part].selected = default_selections.compare(begin, end - begin, "1") == 0;
        ++part;
        begin = end + 1;
    }
    // Registered before the invoke below, so that the starting selection also shows and hides its
    // sections.
    ownChange_ = listen(*this, Onchange, [this](const std::vector<Item>&) {
        showSections();
        Ue_components::refrech_content(node().parent(), true);
    });
    if (UiText* t = text_title.get()) {
        t->node().setActive(has_title);
        if (has_title) t->setText(Translator::getValueIfRefrence(title));
    }
    if (!dontInvokeAtStart) {
        Onchange.invoke(items);
        invokSingle();
    }
    if (!dont_build_at_start) build_layout();
}

void Ue_button_group::showSections() {
    for (const Item& item : items) setActive(item.container_if_selected_enabled, item.selected);
}

std::string Ue_button_group::gettSelections() const {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i) text += ',';
        text += items[i].selected ? '1' : '0';
    }
    return text;
}

int Ue_button_group::number_of_selected() const {
    int n = 0;
    for (const Item& item : items) n += item.selected ? 1 : 0;
    return n;
}

void Ue_button_group::colorStateImage(const Item& item) {
    if (Graphic* image = item.image_state.get()) {
        const ThemeColors& colors = GlobalColors::current();
        const Color& look = item.selected ? colors.Secondary_light : colors.PrimaryTextColor;
        image->setColor({look.r, look.g, look.b, image->color().a});
    }
}

// An item without a built row is left alone. A disabled row is dimmed to half alpha and no longer
// takes or blocks pointer input.
void Ue_button_group::restyle(Item& item) {
    if (!item.btn) return;
    setActive(item.btn->toggle_on, item.selected);
    colorStateImage(item);
    if (Node* row = item.btn->button.get()) {
        auto* group = row->getComponent<CanvasGroup>();
        if (!group) group = &row->addComponent<CanvasGroup>();
        group->setAlpha(item.disabled ? 0.5f : 1.0f);
        group->setInteractable(!item.disabled);
        group->setBlocksRaycasts(!item.disabled);
    }
}

void Ue_button_group::setItemes(std::vector<Item> items_) {
    items = std::move(items_);
    for (Item& item : items) restyle(item);
}

// Clones child 0 of the container once per item. The template is switched off first, so each clone
// has to be switched on. Parts the template lacks stay empty handles, and later uses test for
// them.
void Ue_button_group::build_layout() {
    Node* rowTemplate = childOf(container.get(), 0);
    if (!rowTemplate) return;
    rowTemplate->setActive(false);
    buttons.clear();
    for (std::size_t i = 0; i < items.size(); ++i) {
        Item& item = items[i];
        const int index = static_cast<int>(i);
        Node& row = Node::instantiate(*rowTemplate, container.get());
        row.setActive(true);
        auto built = std::make_shared<Buttons>();
        built->index = index;
        built->button = NodeHandle(&row);
        built->toggle = NodeHandle(childOf(&row, 0));
        built->toggle_on = NodeHandle(childOf(childOf(&row, 0), 0));
        if (Node* caption = childOf(&row, 1)) built->text_text = Handle<UiText>(caption->getComponent<UiText>());
        built->icons = NodeHandle(childOf(&row, 2));
        if (Node* icon = childOf(childOf(&row, 2), 0)) built->icon1 = Handle<RawImage>(icon->getComponent<RawImage>());
        if (Node* icon = childOf(childOf(&row, 2), 1)) built->icon2 = Handle<RawImage>(icon->getComponent<RawImage>());

        setActive(built->icons, item.has_icons);
        auto showIcon = [](const Handle<RawImage>& icon, bool on, const std::shared_ptr<Texture>& tex, const Color& color) {
            if (RawImage* image = icon.get()) {
                image->node().setActive(on);
                image->setTexture(tex);
                image->setColor(color);
            }
        };
        showIcon(built->icon1, item.has_icon1, item.tex_icon1, item.color_icon1);
        showIcon(built->icon2, item.has_icon2, item.tex_icon2, item.color_icon2);
        setActive(built->toggle_on, false);
        setActive(built->toggle_on, item.selected);
        // The handler keeps the index, not a reference to the item, since setItemes replaces the
        // vector; button_clicked checks the range again. The group's onClick fires even when a
        // limit refused the selection change.
        if (auto* button = row.getComponent<Button>())
            rowClicks_.push_back(listen(*button, button->onClick(), [this, index] {
                button_clicked(index);
                if (is_buttons) onClick.invoke(index);
            }));
        if (is_buttons) setActive(built->toggle, false);
        if (UiText* caption = built->text_text.get()) caption->setText(Translator::getValueIfRefrence(item.name));
        colorStateImage(item);
        if (item.has_custom_color)
            if (Node* mark = built->toggle_on.get())
                if (auto* image = mark->getComponent<Graphic>()) {
                    image->setMaterial(nullptr);
                    image->setColor(item.custom_color);
                }
        item.btn = built;
        buttons.push_back(std::move(built));
    }
    language_ = onLanguageChange([this] { update_translation(); });
}

// Changes flags, marks and images only; storing and announcing the result is left to the caller.
void Ue_button_group::toggle_all_off(const Item* except) {
    for (Item& item : items) {
        if (&item == except) continue;
        item.selected = false;
        if (item.btn) setActive(item.btn->toggle_on, false);
        colorStateImage(item);
    }
}

void Ue_button_group::invokSingle() {
    if (!single_selection) return;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].selected) OnchangeSingle.invoke(static_cast<int>(i));
}

// Both limits are tested against the count before the flip. With minimum_selected 1 and one item
// selected, clicking that item asks for 1 > 1, so the choice stays. Without single_selection,
// maximum_selcted 2 and two selected items, clicking a third asks for 2 < 2 and is refused.
void Ue_button_group::button_clicked(int index) {
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    Item& item = items[static_cast<std::size_t>(index)];
    int n = number_of_selected();
    if (!item.selected && single_selection) {
        toggle_all_off();
        // The others are cleared now; counting them would refuse every choice under a maximum.
        n = 0;
    }
    // Fires before the limits are checked, so an action button reacts even when its flag may not
    // change.
    if (is_buttons) item.onClick.invoke();
    if (item.selected) {
        if (!(n > minimum_selected || minimum_selected < 0)) return;
    } else if (!(n < maximum_selcted || maximum_selcted < 0)) {
        return;
    }
    item.selected = !item.selected;
    if (item.btn) setActive(item.btn->toggle_on, item.selected);
    colorStateImage(item);
    // Stored before the events, so listeners find the new selection already in currentValue.
    currentValue = gettSelections();
    saveValue();
    invokSingle();
    Onchange.invoke(items);
}

void Ue_button_group::toggle_single_selection_two_items() {
    if (items.size() != 2) return;
    const int target = items[0].selected ? 1 : 0;
    button_clicked(target);
    colorStateImage(items[static_cast<std::size_t>(1 - target)]);
}

void Ue_button_group::update_image_states() {
    for (const Item& item : items) colorStateImage(item);
}

void Ue_button_group::update_translation() {
    if (UiText* t = text_title.get(); t && has_title) t->setText(Translator::getValueIfRefrence(title));
    for (const Item& item : items)
        if (item.btn)
            if (UiText* caption = item.btn->text_text.get()) caption->setText(Translator::getValueIfRefrence(item.name));
}

}  // namespace morvane
