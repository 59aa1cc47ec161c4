#pragma once
// A clean scene with one overlay canvas per test, and helpers to build UI nodes.

#include "platform/base/TimeSource.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/LayoutRebuilder.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/UiScreen.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Node.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace morvane::test {

// A node with a RectTransform under `parent`, anchored at its parent's centre.
inline RectTransform& uiNode(Node& parent, const std::string& name, Vector2 size = {100.0f, 100.0f}) {
    Node& node = Node::create(name, &parent);
    auto& rt = node.addComponent<RectTransform>();
    rt.setSizeDelta(size);
    return rt;
}

class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock = std::make_shared<FakeTimeSource>();
        FrameLoop::reset(clock);
        LayoutRebuilder::clearPending();
        UiScreen::setSize(720.0f, 1280.0f);
        Node& root = Node::create("Canvas");
        root.addComponent<RectTransform>();
        canvas = &root.addComponent<Canvas>();
        canvas->fitToScreen();
    }
    void TearDown() override {
        FrameLoop::reset();
        LayoutRebuilder::clearPending();
    }

    Node& canvasNode() { return canvas->node(); }

    std::shared_ptr<FakeTimeSource> clock;
    Canvas* canvas = nullptr;
};

}  // namespace morvane::test
