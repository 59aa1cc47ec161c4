/*
 * Adds seven component types to the registry under the names that panel descriptions use, and
 * binds the fields a description may set: handleField for references to nodes or components,
 * valueField for plain values.
 */
#include "core/diagnostics/DiagnosticsComponents.h"

#include "core/PanelFields.h"
#include "core/diagnostics/Debugger.h"
#include "core/diagnostics/MemoryStats.h"
#include "core/diagnostics/ShowTaps.h"
#include "core/diagnostics/ShowTaps_tap.h"
#include "core/diagnostics/debugger_.h"
#include "core/diagnostics/exceptionManager.h"
#include "core/diagnostics/logs.h"
#include "platform/canvas/ComponentRegistry.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/UiText.h"

namespace morvane {

void registerDiagnosticsComponents(ComponentRegistry& registry) {
    auto overlay = registry.add<debugger_>("debugger_");
    handleField(overlay, "text", &debugger_::text);
    // No field is bound, since logs has nothing to set.
    registry.add<logs>("logs");
    auto catcher = registry.add<exceptionManager>("exceptionManager");
    valueField(catcher, "is_debug", &exceptionManager::is_debug);
    // The key has the same spelling as the member, and a description must use it too.
    valueField(catcher, "max_erros", &exceptionManager::max_erros);
    auto taps = registry.add<ShowTaps>("ShowTaps");
    handleField(taps, "mouse_pos", &ShowTaps::mouse_pos);
    handleField(taps, "taps_holder", &ShowTaps::taps_holder);
    handleField(taps, "ring", &ShowTaps::ring);
    auto tap = registry.add<ShowTaps_tap>("ShowTaps_tap");
    // How long a ring lives, in seconds; the tap_time of ShowTaps, which times the press, is not
    // bound above.
    valueField(tap, "tap_time", &ShowTaps_tap::tap_time);
    handleField(tap, "image", &ShowTaps_tap::image);
    auto board = registry.add<Debugger>("Debugger");
    handleField(board, "textContent", &Debugger::textContent);
    auto memory = registry.add<MemoryStats>("MemoryStats");
    handleField(memory, "text_tot_ram", &MemoryStats::text_tot_ram);
    handleField(memory, "text_gc_ram", &MemoryStats::text_gc_ram);
}

}  // namespace morvane
