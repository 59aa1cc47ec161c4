#pragma once
// Grows a menu from half size to full size in three quick steps each time it is shown.

#include "platform/scene/Cloneable.h"

namespace morvane {

class MenuFade final : public Cloneable<MenuFade> {
protected:
    void onEnable() override;
    void onDisable() override;

private:
    Task grow();
};

}  // namespace morvane
