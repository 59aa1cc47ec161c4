/*
 * Keeps the list of falloff curves and the index of the selected one, and builds a button for each
 * curve. At start the first child node serves as a template: it is cloned once per curve, and each
 * clone gets its curve as a polyline and a click handler that calls select. The selection is a
 * static index, read through the static instance pointer that awake sets and onDestroy clears, so
 * the static getters work from anywhere and fall back to null or 0 without an instance.
 */
#include "sculpt/Falloffs.h"

#include "platform/canvas/Graphic.h"
#include "platform/scene/Node.h"
#include "ui/ClickListen.h"
#include "ui/GlobalColors.h"
#include "ui/UILineRenderer.h"

#include <algorithm>
#include <cmath>

namespace morvane {

std::vector<AnimationCurve> Falloffs::builtInCurves() {
    using K = AnimationCurve::Keyframe;
    // The order gives the preset numbers: currentFalloff starts at 0, which is the smooth curve.
    return {
        AnimationCurve({K{0, 0, 0, 0}, K{1, 1, 0, 0}}),    // smooth
        AnimationCurve({K{0, 0, 1, 1}, K{1, 1, 1, 1}}),    // linear
        AnimationCurve({K{0, 0, 0, 0}, K{1, 1, 3, 3}}),    // sharp
        AnimationCurve({K{0, 0, 3, 3}, K{1, 1, 0, 0}}),    // flat top
        AnimationCurve({K{0, 1, 0, 0}, K{1, 1, 0, 0}}),    // constant
    };
}

std::vector<Vector2> Falloffs::curvePoints(const AnimationCurve& curve, int points) {
    std::vector<Vector2> out;
    for (int j = 0; j < points; ++j) {
        // With 30 points, j = 15 on a curve worth 0.5 there gives floor(0.5 * 30) = 15. The last j
        // is 29, so the curve is never sampled at t = 1. The clamp holds curves that leave 0..1
        // inside the drawing.
        const float c = std::floor(curve.Evaluate(float(j) / float(points)) * float(points));
        out.emplace_back(float(j), std::clamp(c, 0.0f, float(points)));
    }
    return out;
}

float Falloffs::getFalloff(float t) {
    const AnimationCurve* curve = getCurrent();
    return curve ? curve->Evaluate(t) : 0.0f;
}

const AnimationCurve* Falloffs::getCurrent() {
    // The index is public and select stores it unchecked, so the range is tested here on each
    // read. The pointer returned leads into falloffsList and lasts only until that list changes.
    if (!dis || currentFalloff < 0 || std::size_t(currentFalloff) >= dis->falloffsList.size()) return nullptr;
    return &dis->falloffsList[std::size_t(currentFalloff)];
}

void Falloffs::awake() { dis = this; }

void Falloffs::onDestroy() {
    // An instance that has since taken over dis stays registered.
    if (dis == this) dis = nullptr;
}

void Falloffs::start() {
    if (node().childCount() == 0) return;
    buttons_.clear();
    clicks_.clear();
    Node& templ = node().child(0);
    templ.setActive(false);
    // The defaults give (80 - 20) / 30 = 2 pixels per unit, so curve point (15, 15) lands at (40,
    // 40). The max avoids a division by zero when points is 0.
    const float scale = float(texSize - 2 * offset) / float(std::max(points, 1));
    for (std::size_t i = 0; i < falloffsList.size(); ++i) {
        Node& button = Node::instantiate(templ, &node());
        button.setActive(true);
        if (auto* line = button.getComponentInChildren<UILineRenderer>(true)) {
            line->Points_.clear();
            for (Vector2 p : curvePoints(falloffsList[i], points))
                line->Points_.push_back(Vector2(float(offset), float(offset)) + p * scale);
            line->LineThickness = float(thikness);
            line->SetAllDirty();
        }
        buttons_.emplace_back(&button);
        // The index is captured by value, so each button keeps its own preset number. The
        // subscriptions are stored in the same order as the buttons.
        clicks_.push_back(listenClick(button, [this, i] { select(int(i)); }));
    }
    // Runs once all buttons exist, so the preset already selected is highlighted before any click.
    colour();
}

void Falloffs::select(int index) {
    currentFalloff = index;
    colour();
}

void Falloffs::colour() {
    const ThemeColors& theme = GlobalColors::current();
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (Node* button = buttons_[i].get())
            if (auto* graphic = button->getComponent<Graphic>())
                graphic->setColor(int(i) == currentFalloff ? theme.Secondary_dark : theme.Primary_darker);
}

}  // namespace morvane
