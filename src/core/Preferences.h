#pragma once
// The settings the shell applies itself: the undo limit from its value field (at least 12, at
// most 200; applied two frames after start, when the field has loaded its stored value, and
// again whenever the field changes), plus a tablet test and a text codec for colours.

#include "platform/base/Color32.h"
#include "platform/scene/Cloneable.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace morvane {

class Preferences final : public Cloneable<Preferences> {
public:
    static constexpr int kMinUndoLimit = 12;
    /// Each step can hold a copy of every changed mesh, so the history is kept within reach.
    static constexpr int kMaxUndoLimit = 200;

    static inline Preferences* instance = nullptr;

    /// Read by the undo history whenever it trims.
    static inline int undoLimit = kMinUndoLimit;
    /// Sculpting with the stylus only; read by the camera navigation.
    static inline bool stylusOnlyMode = false;

    Preferences();
    ~Preferences() override;

    /// The undo limit's value field: its text, and setting (storing and showing) a new one.
    std::function<std::string()> undoLimitText;
    std::function<void(const std::string& text)> setUndoLimitText;

    /// Reads the field into undoLimit; a text that is no whole number, or one below 12, puts
    /// 12 back into the field, one above 200 puts 200.
    void apply_undo_limit();

    /// A screen whose longer side is at least 800 pixels and whose diagonal is at least 6.5
    /// inches.
    static bool IsTablet(float width, float height, float dpi);
    /// Red, green, blue and alpha as four three-digit numbers ("255000128255").
    static std::string colorToString(Color32 color);
    /// The reverse; nothing for a text that is not twelve digits of four numbers up to 255.
    static std::optional<Color32> stringToColor(std::string_view text);

    static void resetState();

protected:
    void start() override;

private:
    Task applyAfterLoad();
};

}  // namespace morvane
