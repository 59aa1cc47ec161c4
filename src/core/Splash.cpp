/*
 * Advances the logo's fade each frame and asks for the next screen once time is up.
 */
#include "core/Splash.h"

#include "core/ScreenManager.h"
#include "platform/base/Clock.h"
#include "platform/canvas/Graphic.h"
#include "platform/scene/CloneMap.h"

namespace morvane {

void Splash::update() {
    t += Clock::main().deltaTime();
    if (t <= kDuration) {
        if (Graphic* graphic = logo.get()) graphic->setColor(Color(r.r, r.g, r.b, blipCurve.Evaluate(t * 0.5f)));
    }
    // LoadScene called within a frame acts only at its end, so loading_ keeps the request from
    // being made twice.
    if (t >= kDuration && !loading_) {
        loading_ = true;
        ScreenManager::LoadScene(kNextScreen);
    }
}

void Splash::remapReferences(const CloneMap& map) { map.remap(logo); }

}  // namespace morvane
