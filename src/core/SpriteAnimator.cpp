/*
 * Derives the picture from elapsed time rather than counting updates, so a slow frame skips
 * pictures instead of slowing the animation.
 */
#include "core/SpriteAnimator.h"

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/canvas/UiImage.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"

#include <cmath>

namespace morvane {

void SpriteAnimator::start() {
    if (!image) image = node().getComponent<UiImage>();
    show(0);
}

void SpriteAnimator::update() {
    elapsedTiame += Clock::main().deltaTime();
    if (startDelay > 0.0f && !started) {
        if (elapsedTiame >= startDelay) {
            // The clock restarts when the delay ends, so the wait does not count towards the first
            // picture.
            started = true;
            elapsedTiame = 0.0f;
        }
        return;
    }
    started = true;
    // At 30 pictures per second and speed 1, 0.5 seconds gives frame 15.
    const int frame = int(std::floor(elapsedTiame * framerate * speed));
    currentFrame = frame;
    if (frame >= int(sprites.size())) {
        if (!finishedOnce) Log::info("finishedOnce");
        finishedOnce = true;
        if (loop) {
            currentFrame = 0;
            elapsedTiame = 0.0f;
            show(0);
        }
        // Without looping the picture last shown stays, while currentFrame keeps counting past the
        // end.
        return;
    }
    show(frame);
}

void SpriteAnimator::show(int frame) {
    UiImage* target = image.get();
    if (!target || frame < 0 || frame >= int(sprites.size())) return;
    target->setSprite(sprites[std::size_t(frame)]);
}

void SpriteAnimator::remapReferences(const CloneMap& map) { map.remap(image); }

}  // namespace morvane
