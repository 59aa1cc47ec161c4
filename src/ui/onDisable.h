#pragma once
// Fires Onchange(true) whenever its node hides.

#include "platform/canvas/UiEvent.h"
#include "platform/scene/Cloneable.h"

namespace morvane {

/// The hook lives in a base: a member may not share the class's own name.
class DisableNotifier : public Component {
public:
    UiEvent<bool> Onchange;

protected:
    void onDisable() override { Onchange.invoke(true); }
};

class onDisable final : public Cloneable<onDisable, DisableNotifier> {};

}  // namespace morvane
