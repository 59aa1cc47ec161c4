#pragma once
// A cover over the whole screen that fades away once the screen has started: it holds for
// 0.3 s, fades out in eight steps of 0.02 s and then hides its node. Times are real time.

#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

namespace morvane {

class CanvasGroup;
class RectTransform;

class splashAnime final : public Cloneable<splashAnime> {
public:
    Handle<CanvasGroup> cg;
    Handle<RectTransform> rect;

    void remapReferences(const CloneMap& map) override;

protected:
    void start() override;

private:
    Task fade();
};

}  // namespace morvane
