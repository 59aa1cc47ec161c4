#pragma once
// Warns before an experimental feature: a click on the button on the same node also opens an
// informing dialog with `message` (nothing when empty). The button's own actions run as well.

#include "platform/scene/Cloneable.h"
#include "ui/Subscription.h"

#include <string>

namespace morvane {

class Ue_button_experemental final : public Cloneable<Ue_button_experemental> {
public:
    std::string message;

protected:
    void start() override;

private:
    Subscription click_;
};

}  // namespace morvane
