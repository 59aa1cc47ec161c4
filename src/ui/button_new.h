#pragma once
// An older themed push button: at its first frame its image shows btnImage in the theme's light
// primary colour and its child text takes the theme's text colour.

#include "platform/scene/Cloneable.h"

#include <memory>

namespace morvane {

class Sprite;

class button_new final : public Cloneable<button_new> {
public:
    std::shared_ptr<const Sprite> btnImage;

protected:
    void start() override;
};

}  // namespace morvane
