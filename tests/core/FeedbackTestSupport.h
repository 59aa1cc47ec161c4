/*
 * Supplies the fixture and the builders that the feedback tests share. FeedbackTest starts each
 * test with an empty scene, a canvas and a translator, moves time by hand through frame(), and
 * clears the static state of toasts, dialogs and the waiting screen afterwards. The template
 * builders make node trees in code, so a test can do without the panel files. Tests read results
 * back through openToastTexts() and LogCapture.
 */
#pragma once
// A scene on a fake clock with an overlay canvas tagged "Canvas", the English texts, and toast
// and dialog templates built in code with the parts the feedback components expect.

#include "core/FeedbackTemplate.h"
#include "core/Message.h"
#include "core/MessageView.h"
#include "core/Translator.h"
#include "core/WaitingScreen.h"
#include "core/popMessage.h"
#include "core/popMessageInstance.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/base/TimeSource.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/LayoutRebuilder.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/UiScreen.h"
#include "platform/canvas/UiText.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Node.h"
#include "platform/scene/NodeTemplate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace morvane::test {

// The node belongs to the scene under its parent; callers get a reference and must not delete it.
inline Node& uiChild(Node& parent, const std::string& name) {
    Node& node = Node::create(name, &parent);
    node.addComponent<RectTransform>();
    return node;
}

inline UiText& label(Node& parent, const std::string& name) { return uiChild(parent, name).addComponent<UiText>(); }

/// Icon, label, then "ue_button" with a caption, as popMessage expects.
inline FeedbackTemplate toastTemplate() {
    auto t = std::make_shared<NodeTemplate>("Toast");
    Node& root = t->root();
    root.addComponent<RectTransform>();
    auto& group = root.addComponent<CanvasGroup>();
    auto& instance = root.addComponent<popMessageInstance>();
    // This pointer and cg below refer to nodes of the template itself, so they are good for as
    // long as the template lives.
    instance.image_icon = &label(root, "icon");
    // Neither this label nor the button is handed to the instance, so their names and order are
    // what it can go by; keep both.
    label(root, "message");
    Node& button = uiChild(root, "ue_button");
    button.addComponent<Button>();
    label(button, "caption");
    instance.cg = &group;
    instance.color_normal = Color::white;
    instance.color_warning = Color::yellow;
    instance.color_error = Color::red;
    return FeedbackTemplate(t);
}

/// A "toasts" holder under `parent`, where popMessage shows its toasts.
inline Node& toastHolder(Node& parent) {
    Node& holder = uiChild(parent, "toasts");
    // The holder plays two parts: it carries the component and is the parent given for the toasts.
    holder.addComponent<popMessage>(toastTemplate(), &holder);
    return holder;
}

/// The messages of the toasts now open, oldest first.
inline std::vector<std::string> openToastTexts() {
    std::vector<std::string> texts;
    // Relies on every open toast carrying a popMessageInstance, as those from toastTemplate() do.
    for (Node* toast : popMessage::openToasts()) texts.push_back(toast->getComponent<popMessageInstance>()->message);
    return texts;
}

inline Node& button(Node& parent, const std::string& name) {
    Node& node = uiChild(parent, name);
    node.addComponent<Button>();
    label(node, "caption");
    return node;
}

// Unlike the toast, every part is wired to a field of the view. The label for long texts sits
// inside the scroll node, so showing or hiding that node takes the label with it.
inline FeedbackTemplate dialogTemplate() {
    auto t = std::make_shared<NodeTemplate>("Dialog");
    Node& root = t->root();
    root.addComponent<RectTransform>();
    auto& view = root.addComponent<MessageView>();
    view.title = &label(root, "title");
    view.image_icon = &label(root, "icon");
    view.message = &label(root, "message");
    Node& scroll = uiChild(root, "scroll");
    view.ScrollView = &scroll;
    view.messagelong = &label(scroll, "messagelong");
    view.yes_ok = &button(root, "yes");
    view.cancel_No = &button(root, "no");
    view.cancelBtn = &button(root, "cancel");
    view.icons_colors = {Color::green, Color::cyan, Color::yellow, Color::red};
    return FeedbackTemplate(t);
}

/// Captures log lines at or above `level` while it lives.
class LogCapture {
public:
    explicit LogCapture(LogLevel level = LogLevel::Info) {
        // The listener holds this object's address, so a capture must not be copied or moved; the
        // destructor removes the listener by its id.
        id_ = Log::messageReceived().add([this, level](const LogMessage& m) {
            if (m.level >= level) lines.push_back(m.message);
        });
    }
    ~LogCapture() { Log::messageReceived().remove(id_); }
    bool contains(const std::string& part) const {
        // Matches any part of a line. An empty part matches as soon as one line was captured.
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    ListenerId id_;
};

class FeedbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEchoLevel(LogLevel::Exception);
        // Comes before any node is created, so the scene built below belongs to the fresh loop and
        // runs on the fake clock.
        FrameLoop::reset(clock);
        LayoutRebuilder::clearPending();
        UiScreen::setSize(720.0f, 1280.0f);
        // Cuts off any stored language choice, so the texts do not depend on an earlier test.
        Translator::storedLanguage = nullptr;
        Node& root = Node::create("Canvas");
        root.setTag("Canvas");
        root.addComponent<RectTransform>();
        root.addComponent<Canvas>().fitToScreen();
        canvas = &root;
        // Texts that start with "@" are looked up through this component, so it must exist before
        // a test shows anything.
        Node::create("translator").addComponent<Translator>(Translator::readLanguageFiles(MORVANE_SOURCE_DIR "/assets/lang"));
    }
    void TearDown() override {
        // Open widgets are closed while their nodes still exist; the template and the toast
        // registration are static and would otherwise reach the next test.
        WaitingScreen::hide();
        Message::close();
        Message::setTemplate(FeedbackTemplate());
        popMessage::unregister();
        FrameLoop::reset();
        LayoutRebuilder::clearPending();
    }

    /// One frame of `step` seconds.
    void frame(double step = 0.01) {
        // Time moves first, so the frame already sees the new time: frames(10) ends 0.1 s later.
        clock->advance(step);
        FrameLoop::runFrame();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) frame();
    }
    double now() const { return Clock::main().time(); }

    std::shared_ptr<FakeTimeSource> clock = std::make_shared<FakeTimeSource>();
    Node* canvas = nullptr;
};

}  // namespace morvane::test
