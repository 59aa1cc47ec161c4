#pragma once
// The loading screen's hand-over: it loads the main screen ("Main") in the background with
// activation held back and lets it take over once the user's images are loaded
// (AssetsLoader::done), the load has reached 0.7 and the loading logo has played to its end
// once. Should any of these never come, the main screen takes over anyway after `timeOut`
// seconds of real time, with a warning naming what was still missing.

#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

#include <string>

namespace morvane {

class SpriteAnimator;

class Loader final : public Cloneable<Loader> {
public:
    static constexpr const char* kMainScreen = "Main";
    static constexpr float kEnoughProgress = 0.7f;

    /// The loading logo; without one nothing waits for it.
    Handle<SpriteAnimator> logoAnimator;
    /// Seconds of real time after which the main screen takes over whatever is missing.
    float timeOut = 20.0f;

    void remapReferences(const CloneMap& map) override;

protected:
    void start() override;

private:
    Task handOver();
    bool logoPlayed() const;
};

}  // namespace morvane
