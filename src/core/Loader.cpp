/*
 * Runs the hand-over as one task that waits in turn for the images, the load and the logo, all
 * against a single deadline, then lets the main screen activate.
 */
#include "core/Loader.h"

#include "core/AssetsLoader.h"
#include "core/ScreenManager.h"
#include "core/SpriteAnimator.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/scene/CloneMap.h"

namespace morvane {

void Loader::start() { startTask(handOver()); }

bool Loader::logoPlayed() const {
    const SpriteAnimator* animator = logoAnimator.get();
    return !animator || animator->finishedOnce;
}

Task Loader::handOver() {
    const std::shared_ptr<ScreenLoad> load = ScreenManager::LoadSceneAsync(kMainScreen);
    if (!load) co_return;
    const double deadline = Clock::main().unscaledTime() + double(timeOut);
    const auto timedOut = [deadline] { return Clock::main().unscaledTime() >= deadline; };

    while (!AssetsLoader::done && !timedOut()) co_await nextFrame();
    while (!timedOut()) {
        // Progress is read before the frame wait, so a load that is already far enough still costs
        // one frame here.
        const float progress = load->progress();
        co_await nextFrame();
        if (progress >= kEnoughProgress) break;
    }
    while (!logoPlayed() && !timedOut()) co_await nextFrame();

    if (timedOut()) {
        // The deadline can pass just as the last wait ends; the list is then empty and no warning
        // is logged.
        std::string missing;
        if (!AssetsLoader::done) missing += " the user's images";
        if (load->progress() < kEnoughProgress) missing += " the main screen's load";
        if (!logoPlayed()) missing += " the loading logo";
        if (!missing.empty()) Log::warning("the main screen takes over after the time-out, still waiting for:" + missing);
    }
    load->allowSceneActivation = true;
    co_await nextFrame();
}

void Loader::remapReferences(const CloneMap& map) { map.remap(logoAnimator); }

}  // namespace morvane
