#pragma once
// A tab fill that follows its page: shown while this node is active, hidden when it is not.

#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"

namespace morvane {

class TabsSync final : public Cloneable<TabsSync> {
public:
    NodeHandle TabFill;

    void remapReferences(const CloneMap& map) override;

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace morvane
