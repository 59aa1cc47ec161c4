#pragma once
// An older themed button: when it starts, the text of its first child that has one takes
// `text` in the theme's text colour.

#include "platform/scene/Cloneable.h"

#include <string>

namespace morvane {

class button final : public Cloneable<button> {
public:
    std::string text;

protected:
    void awake() override;
};

}  // namespace morvane
