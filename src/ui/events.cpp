/*
 * Decides when a popup closes and keeps its companion nodes in step with its visibility. update
 * notes whether a text field had focus when Escape went down, and lateUpdate uses that note after
 * its guards have passed. onDisable stamps the time that onEnable compares against to reject an
 * immediate reopening.
 */
#include "ui/events.h"

#include "core/Inputs.h"
#include "platform/base/Clock.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/RectTransformUtility.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"
#include "ui/PopupGuards.h"
#include "ui/UiKeys.h"

#include <algorithm>

namespace morvane {

void events::remapReferences(const CloneMap& map) {
    map.remap(ifThisIsDisabled);
    map.remap(containerRect);
    for (auto& r : containerRects) map.remap(r);
    map.remap(disableIfEnabled);
    map.remap(disableWithMe);
}

bool events::inside(const Handle<RectTransform>& area, const std::vector<Handle<RectTransform>>& areas, Vector2 point) {
    // A single area decides alone, even when its node is inactive. With no area at all the result
    // is false, so every press counts as outside.
    if (const RectTransform* rect = area.get()) return RectTransformUtility::rectangleContainsScreenPoint(*rect, point);
    return std::any_of(areas.begin(), areas.end(), [point](const Handle<RectTransform>& h) {
        const RectTransform* rect = h.get();
        return rect && rect->node().activeInHierarchy() && RectTransformUtility::rectangleContainsScreenPoint(*rect, point);
    });
}

void events::ShowHide() { node().setActive(!node().activeSelf()); }

void events::Hide() { node().setActive(false); }

void events::onEnable() {
    if (Node* other = disableIfEnabled.get()) other->setActive(false);
    if (!useOnDisableOnEnable) return;
    // Hidden at 10.00 s and shown at 10.15 s, it closes again; at 10.25 s it stays. The very low
    // initial disableTime lets the first showing through.
    if (float(Clock::main().realtimeSinceStartup()) - disableTime < reopenGuard) {
        node().setActive(false);
        return;
    }
    if (Node* companion = disableWithMe.get(); companion && !companion->activeSelf()) companion->setActive(true);
}

void events::onDisable() {
    if (Node* other = disableIfEnabled.get()) other->setActive(true);
    if (!useOnDisableOnEnable) return;
    disableTime = float(Clock::main().realtimeSinceStartup());
    if (Node* companion = disableWithMe.get()) companion->setActive(false);
}

void events::update() {
    typing_ = false;
    // Only the back key reads it; the walk is skipped in every other frame.
    if (!hideOnBackspace || !UiKeys::wentDown(UiKeys::Key::Escape)) return;
    for (const InputField* field : node().getComponentsInChildren<InputField>()) typing_ = typing_ || field->isFocused();
}

void events::lateUpdate() {
    // This return also skips the back key, not just the outside press.
    if (Inputs::lastTapTime < pressGuard) return;
    if (!hideAnyWay && PopupGuards::ordinaryHolds(node())) return;
    if (PopupGuards::modalUp()) return;

    if (hideOnBackspace && UiKeys::wentDown(UiKeys::Key::Escape)) {
        // Escape then belongs to the text field, so the popup stays open.
        if (typing_) return;
        if (Node* blocker = ifThisIsDisabled.get(); blocker && blocker->activeInHierarchy()) return;
        node().setActive(false);
    }

    if (!Inputs::down || !(hideOnClickOutside || executeOnClickOut)) return;
    const Vector2 pointer(Inputs::positon.x, Inputs::positon.y);
    if (inside(containerRect, containerRects, pointer)) return;
    // With both flags set, hiding wins and Onchange does not fire.
    if (hideOnClickOutside)
        node().setActive(false);
    else
        Onchange.invoke(true);
}

}  // namespace morvane
