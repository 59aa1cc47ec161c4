#pragma once
// One tap ring: grows from nothing to full size over `tap_time` while it fades out, then
// removes itself a frame later.

#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

namespace morvane {

class Graphic;

class ShowTaps_tap final : public Cloneable<ShowTaps_tap> {
public:
    float tap_time = 0.3f;
    Handle<Graphic> image;

    void remapReferences(const CloneMap& map) override;

protected:
    void start() override;
    void update() override;

private:
    float elapsed_ = 0.0f;
};

}  // namespace morvane
