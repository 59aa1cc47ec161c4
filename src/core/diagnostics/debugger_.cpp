/*
 * Holds one log text for the whole process behind a mutex, and an overlay that rebuilds its label
 * from live state each frame. log, logs and resetLog take the lock, and logs returns a copy, so
 * the overlay does not read text that another thread is writing. The rest of what the overlay
 * shows is read without that lock.
 */
#include "core/diagnostics/debugger_.h"

#include "core/Inputs.h"
#include "core/Objects.h"
#include "core/ObjectsManager.h"
#include "platform/canvas/UiText.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"

#include <mutex>

namespace morvane {

namespace {

std::mutex& logMutex() {
    static std::mutex m;
    return m;
}

std::string& logText() {
    // Built on first use, so a log call made during static initialisation finds it ready.
    static std::string text(debugger_::kLogStart);
    return text;
}

std::string_view boolText(bool b) { return b ? "True" : "False"; }

}  // namespace

void debugger_::log(std::string_view text) {
    const std::lock_guard lock(logMutex());
    std::string& all = logText();
    all += '\n';
    all += text;
    if (all.size() <= kMaxLogChars) return;
    // Drop whole lines from the front; a single line longer than the cap keeps its end.
    std::size_t cut = all.size() - kMaxLogChars;
    const std::size_t lineEnd = all.find('\n', cut);
    // The line feed itself stays as the first character of what remains. With 70,000 characters
    // the cut starts at 70,000 - 65,536 = 4,464 and moves on to the first line feed at or after
    // it.
    if (lineEnd != std::string::npos) cut = lineEnd;
    all.erase(0, cut);
}

std::string debugger_::logs() {
    const std::lock_guard lock(logMutex());
    return logText();
}

void debugger_::resetLog() {
    const std::lock_guard lock(logMutex());
    logText() = std::string(kLogStart);
}

void debugger_::add(std::string_view line) {
    shown_ += line;
    shown_ += '\n';
}

void debugger_::start() {
    if (!text) text = Handle<UiText>(node().getComponent<UiText>());
}

void debugger_::lateUpdate() {
    shown_.clear();
    add("isOverUI: " + std::string(boolText(Inputs::isOverUI)) + " wasOverUi: " + std::string(boolText(Inputs::wasOverUi)));
    // The brush engine never refuses a stroke by this flag.
    add("cantSculpt: False");
    std::string touches = "touchCount: " + std::to_string(Inputs::touchCount);
    // The first touch is read only when there is at least one.
    if (Inputs::touchCount > 0) touches += " Pressure: " + std::to_string(Inputs::Touches[0].Pressure);
    add(touches);
    add("-----");
    if (ObjectsManager* manager = ObjectsManager::dis) {
        for (const auto& record : manager->objects_list) {
            const Node* object = record->node.get();
            const Node* row = record->button_root.get();
            // A record whose node is gone is skipped; one without a list row shows order -1.
            if (!object) continue;
            add(object->name() + " order " + std::to_string(row ? row->siblingIndex() : -1));
        }
    }
    add("-----");
    add(info);
    shown_ += logs();
    if (UiText* label = text.get(); label && label->text() != shown_) label->setText(shown_);
}

void debugger_::remapReferences(const CloneMap& map) { map.remap(text); }

}  // namespace morvane
