#pragma once
// A frame animation on an image: it shows its pictures one after the other at `framerate` x
// `speed` pictures per second, after an optional start delay, looping or stopping on the last.
// `finishedOnce` is raised the first time the animation runs past its last picture (at once
// when it has none).

#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

#include <memory>
#include <vector>

namespace morvane {

class Sprite;
class UiImage;

class SpriteAnimator final : public Cloneable<SpriteAnimator> {
public:
    std::vector<std::shared_ptr<const Sprite>> sprites;
    float framerate = 30.0f;
    float speed = 1.0f;
    bool loop = false;
    int currentFrame = 0;
    float elapsedTiame = 0.0f;
    /// The image driven; the one on the animator's own node when not set.
    Handle<UiImage> image;
    /// Seconds to wait before the first picture moves on.
    float startDelay = 0.0f;
    bool started = false;
    bool finishedOnce = false;

    void remapReferences(const CloneMap& map) override;

protected:
    void start() override;
    void update() override;

private:
    void show(int frame);
};

}  // namespace morvane
