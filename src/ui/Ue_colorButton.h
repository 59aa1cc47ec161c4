#pragma once
// A titled colour swatch that opens the shared colour picker (through the swatch link on its
// node) and remembers the chosen colour as "RRGGBBAA" hexadecimal text. Every picked colour is
// stored and announced; the loaded colour is announced at start unless told otherwise.

#include "platform/base/Color.h"
#include "platform/canvas/UiEvent.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"
#include "ui/Subscription.h"
#include "ui/UIComponent.h"

#include <string>

namespace morvane {

class ColorSwatchLink;
class Graphic;
class UiText;

class Ue_colorButton final : public Cloneable<Ue_colorButton>, public UIComponent {
public:
    Ue_colorButton();

    std::string title;
    Handle<UiText> text_title;
    /// The default from the panel description until start; from start on the current colour.
    Color defaultColor = Color::white;
    /// The picker's swatch link: a component implementing ColorSwatchLink (found on the node at
    /// start when unset).
    Handle<Component> GetColorPicker;
    Handle<Graphic> button_image;
    bool dont_invoke_at_start = false;
    UiEvent<Color> Onchange;

    /// The picker's result: stored and announced.
    void color_changed(const Color& color);
    /// Sets, shows and stores a colour without any event.
    void set_color_no_invoke(const Color& color);
    void save_color();
    void updateUI();

    void remapReferences(const CloneMap& map) override;

protected:
    void start() override;

private:
    ColorSwatchLink* link() const;

    Subscription language_;
};

}  // namespace morvane
