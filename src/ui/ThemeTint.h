#pragma once
// Colours the graphic on its node with one colour of the theme table, named as the table names
// it ("Primary", "Secondary_light", "PrimaryTextColor", ...), times `alpha`; again after every
// theme change. Panel descriptions use it so that no colour is written into a panel.

#include "platform/base/Color.h"
#include "platform/scene/Cloneable.h"
#include "ui/Subscription.h"

#include <optional>
#include <string>
#include <string_view>

namespace morvane {

struct ThemeColors;

class ThemeTint final : public Cloneable<ThemeTint> {
public:
    std::string colorName = "Primary";
    float alpha = 1.0f;

    /// The colour of `table` called `name`, or nothing for an unknown name.
    static std::optional<Color> lookup(const ThemeColors& table, std::string_view name);
    void apply();

protected:
    void start() override;

private:
    Subscription theme_;
};

}  // namespace morvane
