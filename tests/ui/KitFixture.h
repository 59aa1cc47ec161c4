#pragma once
// A fresh scene on a fake clock with an overlay canvas, an event system, a preference store in
// a temporary file that the kit writes to, and helpers to tap and drag with synthetic pointers.

#include "platform/base/Log.h"
#include "platform/base/TimeSource.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/CanvasSystem.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/LayoutRebuilder.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/UiImage.h"
#include "platform/canvas/UiScreen.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Node.h"
#include "core/Inputs.h"
#include "ui/UIComponent.h"
#include "ui/uiCanvas.h"

#include "TestPrefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>

namespace morvane::test {

class KitFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEchoLevel(LogLevel::Exception);
        clock = std::make_shared<FakeTimeSource>();
        FrameLoop::reset(clock);
        LayoutRebuilder::clearPending();
        Inputs::resetState();
        uiCanvas::reset();
        UiScreen::setSize(720.0f, 1280.0f);
        Node& root = Node::create("Canvas");
        root.addComponent<RectTransform>();
        canvas = &root.addComponent<Canvas>();
        canvas->fitToScreen();
        events = &Node::create("EventSystem").addComponent<EventSystem>();
        events->setInputSource([this] {
            // Pointers held down stay in every frame's input until they are lifted.
            UiInputFrame input;
            input.pointers = std::move(pending);
            pending.clear();
            for (const auto& [id, position] : held)
                if (std::none_of(input.pointers.begin(), input.pointers.end(), [id = id](const PointerInput& p) { return p.id == id; }))
                    input.pointers.push_back({id, position, PointerPhase::Stationary});
            for (const PointerInput& p : input.pointers) {
                if (p.phase == PointerPhase::Ended || p.phase == PointerPhase::Canceled || p.phase == PointerPhase::Hover)
                    held.erase(p.id);
                else
                    held[p.id] = p.position;
            }
            CanvasSystem::update();
            return input;
        });
    }
    void TearDown() override {
        FrameLoop::reset();
        Inputs::resetState();
        LayoutRebuilder::clearPending();
    }

    /// One frame `step` seconds after the last, with the given pointer state processed first.
    void frame(double step = 1.0 / 60.0) {
        clock->advance(step);
        FrameLoop::runFrame();
    }

    /// A node with a RectTransform centred at `center` pixels (the canvas has scale 1).
    RectTransform& box(Node& parent, const std::string& name, Vector2 center = {360, 640},
                       Vector2 size = {200, 64}, bool image = true) {
        Node& node = Node::create(name, &parent);
        auto& rt = node.addComponent<RectTransform>();
        rt.setAnchors({0, 0}, {0, 0});
        rt.setSizeDelta(size);
        rt.setAnchoredPosition(center);
        if (image) node.addComponent<UiImage>();
        return rt;
    }
    Node& canvasNode() { return canvas->node(); }

    /// Runs one frame in which the event system sees the pointer in `phase` at `position`, and
    /// the shared input state shows the first touch's edges as the input component would.
    void pointer(PointerPhase phase, Vector2 position, double step = 1.0 / 60.0, int id = 0) {
        pending.push_back({id, position, phase});
        if (id == 0) {
            Inputs::down = phase == PointerPhase::Began;
            Inputs::up = phase == PointerPhase::Ended;
            Inputs::hold = phase != PointerPhase::Ended && phase != PointerPhase::Hover && phase != PointerPhase::Canceled;
            Inputs::positon = Vector3(position);
        }
        frame(step);
        Inputs::down = Inputs::up = false;
    }
    void press(Vector2 position) { pointer(PointerPhase::Began, position); }
    void release(Vector2 position) { pointer(PointerPhase::Ended, position); }
    void tap(Vector2 position) {
        press(position);
        release(position);
    }
    /// Centre of `rect` in pixels.
    static Vector2 centerOf(const RectTransform& rect) {
        const auto corners = rect.worldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }

    std::vector<PointerInput> pending;
    std::map<int, Vector2> held;
    std::shared_ptr<FakeTimeSource> clock;
    TestPrefs prefs{"morvane_ui_test"};
    Canvas* canvas = nullptr;
    EventSystem* events = nullptr;
};

}  // namespace morvane::test
