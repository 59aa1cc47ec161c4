#pragma once
// Draws attention to a control once: a highlight (a copy of the template) behind the control's
// other children fades out in ten steps over fade_speed seconds, then the highlight and this
// component go. A control whose `active` is false never shows one.

#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

namespace morvane {

class Graphic;

class Ue_new_highlight final : public Cloneable<Ue_new_highlight> {
public:
    /// The highlight graphic: a node with an image.
    NodeHandle highlight_template;
    Handle<Graphic> img;
    /// The made highlight.
    NodeHandle obj;
    bool active = false;
    float fade_speed = 1.0f;

    void remapReferences(const CloneMap& map) override;

protected:
    void start() override;

private:
    Task fade();
};

}  // namespace morvane
