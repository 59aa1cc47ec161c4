/*
 * Loads the language panel, fills its button group with one row per language and connects it to
 * Translator through two callbacks. Translator's `show` callback reaches the open menu through the
 * file's `instance` pointer, while `setListBox` goes straight to the list box given to open. Row
 * numbers are language indices throughout. When the current menu is destroyed, both callbacks are
 * cleared.
 */
#include "app/LanguageMenu.h"

#include "core/Translator.h"
#include "platform/base/Log.h"
#include "platform/canvas/MethodRegistry.h"
#include "platform/canvas/PanelLoader.h"
#include "platform/gfx/Image.h"
#include "platform/gfx/Texture.h"
#include "platform/scene/Node.h"
#include "ui/UI_ListBox.h"
#include "ui/Ue_button_group.h"
#include "ui/Ue_components.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace morvane {
namespace {

// Projects the point onto the line and clamps to the segment's ends, so strokes get round caps.
// From (20.5, 17) to (35, 32), the point (35, 35) gives t = 1.10, clamped to 1, and a distance of
// 3. The two ends must differ, or the division is by zero.
float distanceToSegment(float px, float py, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    const float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

/// A filled circle with a check mark cut out, edges smoothed over one pixel; rows run upwards.
Image verifiedBadge() {
    constexpr int kSize = 48;
    constexpr float kCentre = kSize * 0.5f, kRadius = kSize * 0.46f, kStroke = 3.2f;
    Image image(kSize, kSize);
    for (int row = 0; row < kSize; ++row)
        for (int column = 0; column < kSize; ++column) {
            const float x = float(column) + 0.5f, y = float(row) + 0.5f;
            // Coverage falls from 1 to 0 across one pixel around the radius of 22.08: full at
            // distance 21.58, half at 22.08, none at 22.58.
            const float disc = std::clamp(kRadius - std::hypot(x - kCentre, y - kCentre) + 0.5f, 0.0f, 1.0f);
            const float check = std::min(distanceToSegment(x, y, 13.0f, 25.0f, 20.5f, 17.0f),
                                         distanceToSegment(x, y, 20.5f, 17.0f, 35.0f, 32.0f));
            // The reverse ramp: 0 within 2.7 of the check mark's centre line and 1 from 3.7 on.
            // kStroke is therefore half the line's width.
            const float outside = std::clamp(check - kStroke + 0.5f, 0.0f, 1.0f);
            image.setPixel(column, row, Color32(255, 255, 255, std::uint8_t(std::lround(disc * outside * 255.0f))));
        }
    return image;
}

// The menu opened last, or null; the `show` callback goes through it and so does nothing once the
// menu is gone.
LanguageMenu* instance = nullptr;

}  // namespace

void LanguageMenu::registerMethods(MethodRegistry& methods) {
    // Translator is looked up at each call, so registration may come before it exists; without one
    // the call is ignored.
    methods.add("Translator.show_menu", [] {
        if (Translator* translator = Translator::get()) translator->show_menu();
    });
    methods.add<int>("Translator.set_language_from_menu", std::function<void(int)>([](int index) {
                         if (Translator* translator = Translator::get()) translator->set_language_from_menu(index);
                     }));
}

LanguageMenu* LanguageMenu::open(PanelLoader& loader, Handle<UI_ListBox> list) {
    const PanelLoadResult result = loader.load(kFile, nullptr);
    if (!result.ok()) return nullptr;
    Node* menu = result.root->findChild("LanguageMenu");
    Node* languages = menu ? menu->findChild("Languages") : nullptr;
    Ue_button_group* group = languages ? languages->getComponent<Ue_button_group>() : nullptr;
    if (!group) {
        Log::error(std::string(kFile) + " has no language rows");
        return nullptr;
    }
    // Nothing is hooked up before this point, so a failed open leaves the existing callbacks as
    // they were.
    LanguageMenu& made = result.root->addComponent<LanguageMenu>();
    made.menu_ = NodeHandle(menu);
    made.group_ = Handle<Ue_button_group>(group);
    // Must precede buildRows, which hands this texture to the rows.
    made.tex_verified = Texture::fromImage(verifiedBadge());
    made.buildRows();
    instance = &made;
    Translator::languageMenu.show = [](int selected) {
        if (instance) instance->show(selected);
    };
    // Captures the handle, not a pointer, so the call is skipped once the list box no longer
    // exists.
    Translator::languageMenu.setListBox = [list](int index) {
        if (UI_ListBox* box = list.get()) box->set(index);
    };
    return &made;
}

// Expects group_ to be set and alive, as open has just ensured. Without a Translator, row 0 is
// marked as selected.
void LanguageMenu::buildRows() {
    Ue_button_group* group = group_.get();
    const int selected = Translator::get() ? Translator::get()->selectedLang() : 0;
    std::vector<Ue_button_group::Item> items;
    const std::vector<std::string> names = Translator::names();
    for (std::size_t i = 0; i < names.size(); ++i) {
        Ue_button_group::Item item(names[i], int(i) == selected);
        if (Translator::verified(int(i))) {
            item.has_icons = item.has_icon1 = true;
            item.color_icon1 = Color(1, 1, 1, 1);
            item.tex_icon1 = tex_verified;
        }
        items.push_back(std::move(item));
    }
    group->setItemes(std::move(items));
    group->build_layout();
}

void LanguageMenu::show(int selected) {
    Ue_button_group* group = group_.get();
    Node* menu = menu_.get();
    if (!group || !menu) return;
    // Works on a copy and hands it back through setItemes; names and badges carry over and only
    // the selection changes. An index outside the rows leaves none selected.
    std::vector<Ue_button_group::Item> items = group->items;
    for (std::size_t i = 0; i < items.size(); ++i) items[i].selected = int(i) == selected;
    group->setItemes(std::move(items));
    menu->setActive(true);
    Ue_components::refrech_content(menu, false);
}

void LanguageMenu::onDestroy() {
    // A menu that a later open has replaced must not clear the newer one's callbacks.
    if (instance != this) return;
    instance = nullptr;
    Translator::languageMenu = {};
}

}  // namespace morvane
