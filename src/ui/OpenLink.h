#pragma once
// A link button: a click on the push button or kit button on its node opens one address with
// the system's URL opener (urlIos on iOS when set, else url).

#include "platform/scene/Cloneable.h"
#include "ui/Subscription.h"

#include <functional>
#include <string>

namespace morvane {

class OpenLink final : public Cloneable<OpenLink> {
public:
    std::string url;
    std::string urlIos;

    /// The system's URL opener; the app sets it at start-up. Without one a click only logs.
    static inline std::function<void(const std::string&)> urlOpener;
    /// Whether the app runs on iOS (never on the desktop).
    static inline bool runningOnIos = false;

    /// The address a click opens.
    const std::string& target() const { return runningOnIos && !urlIos.empty() ? urlIos : url; }
    void open() const;

protected:
    void start() override;

private:
    Subscription buttonClick_;
    Subscription kitClick_;
};

}  // namespace morvane
