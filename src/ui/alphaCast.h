#pragma once
// Makes presses pass through the see-through pixels of the image on its node (alpha below 0.5).

#include "platform/scene/Cloneable.h"

namespace morvane {

class alphaCast final : public Cloneable<alphaCast> {
public:
    static constexpr float threshold = 0.5f;

protected:
    void start() override;
};

}  // namespace morvane
