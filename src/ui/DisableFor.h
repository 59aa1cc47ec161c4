#pragma once
// Hides its node at start on the platforms it is switched off for.

#include "platform/scene/Cloneable.h"

namespace morvane {

class DisableFor final : public Cloneable<DisableFor> {
public:
    enum class Platform { desktop, android, ios };
    /// The platform the app runs on (tests set others).
    static inline Platform current = Platform::desktop;

    bool disableForIOS = false;
    bool disabeForAndroid = false;

protected:
    void start() override;
};

}  // namespace morvane
