#pragma once
// The full-screen toggle: each tap hides the chosen panels that are shown, or shows the hidden
// ones again, and switches the button's picture.

#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"
#include "ui/Subscription.h"

#include <memory>
#include <vector>

namespace morvane {

class Button;
class Sprite;

class HideUI final : public Cloneable<HideUI> {
public:
    Handle<Button> button;
    std::shared_ptr<const Sprite> full;
    std::shared_ptr<const Sprite> full_off;
    bool isFull = false;
    std::vector<NodeHandle> objectsToHide;

    void tap();

    void remapReferences(const CloneMap& map) override;

protected:
    void start() override;

private:
    Subscription click_;
};

}  // namespace morvane
