/*
 * Drives one toast through a task: start picks the icon and colour from type_, computes the wait
 * and launches fade, which destroys the node at its end. Whoever creates the toast must set
 * message, delay and type_ before start, since they are read there once.
 */
#include "core/popMessageInstance.h"

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/LayoutElement.h"
#include "platform/canvas/UiText.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"

#include <algorithm>

namespace morvane {

namespace {

constexpr int kFadeSteps = 7;
constexpr double kFadeStepSeconds = 0.02;

}  // namespace

float popMessageInstance::waitFor(std::string_view message, float delay) {
    // "Saved the file" has 2 blanks, so 3 words and 3 / 1.6666666 = 1.8 s; with a delay of 1 that
    // is 2.8 s. An empty message still counts as one word, 0.6 s.
    const auto words = static_cast<float>(std::count(message.begin(), message.end(), ' ') + 1);
    return delay + words / 1.6666666f;
}

void popMessageInstance::setMessage(std::string text) {
    message = std::move(text);
    if (node().childCount() < 2) return;
    Node& labelNode = node().child(1);
    UiText* label = labelNode.getComponent<UiText>();
    if (!label) return;
    label->setText(message);
    if (auto* width = labelNode.getComponent<LayoutElement>()) {
        // With a limit of 560, a text 700 wide gets 560 and wraps; one 300 wide gets -1, no fixed
        // width.
        width->setPreferredWidth(label->preferredWidth() > maxTextWidth ? maxTextWidth : -1.0f);
    }
}

void popMessageInstance::start() {
    if (UiText* icon = image_icon.get()) {
        switch (type_) {
            case popMessage::type::normal:
                icon->setColor(color_normal);
                icon->setText(text_normal);
                break;
            case popMessage::type::alert:
                icon->setColor(color_warning);
                icon->setText(text_warning);
                break;
            case popMessage::type::error:
                icon->setColor(color_error);
                icon->setText(tex_error);
                break;
        }
    }
    setOpacity(0.0f);
    wait = waitFor(message, delay);
    core_ = startTask(fade());
}

Task popMessageInstance::fade() {
    for (int x = 0; x < kFadeSteps; ++x) {
        // x runs from 0 to 6, so the seven steps go from 0 to exactly 1.
        setOpacity(static_cast<float>(x) / 6.0f);
        co_await waitSeconds(kFadeStepSeconds);
    }
    co_await waitSeconds(wait);
    for (int x = 0; x < kFadeSteps; ++x) {
        setOpacity(1.0f - static_cast<float>(x) / 6.0f);
        co_await waitSeconds(kFadeStepSeconds);
    }
    node().destroy();
}

void popMessageInstance::setOpacity(float alpha) {
    if (CanvasGroup* group = cg.get()) group->setAlpha(alpha);
}

void popMessageInstance::hide() {
    // Stopped first, so that fade does not resume on a destroyed node.
    core_.stop();
    node().destroy();
}

void popMessageInstance::remapReferences(const CloneMap& map) {
    map.remap(image_icon);
    map.remap(cg);
}

}  // namespace morvane
