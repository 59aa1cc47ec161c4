#pragma once
// The enabled or greyed look of a whole panel section: interactable at alpha 1, or not
// interactable at alpha 0.5 (presses on it are still caught, not passed through).

#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

namespace morvane {

class CanvasGroup;

class Ue_state final : public Cloneable<Ue_state> {
public:
    Handle<CanvasGroup> canvasGroup;
    bool setUp = false;
    bool isEnabled = true;

    void setState(bool state);

    void remapReferences(const CloneMap& map) override;

protected:
    void start() override;

private:
    void setUpOnce();
    void apply();
};

}  // namespace morvane
