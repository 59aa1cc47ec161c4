#pragma once
// KitFixture with the real input state: an Inputs component fed from the same synthetic pointers
// as the event system, so the time since the last press and its late reset run as in the app.

#include "KitFixture.h"

#include "core/Inputs.h"
#include "platform/input/Touch.h"
#include "ui/PopupGuards.h"
#include "ui/UiKeys.h"

#include <vector>

namespace morvane::test {

class PopupFixture : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        PopupGuards::reset();
        auto& inputs = Node::create("Inputs").addComponent<Inputs>();
        inputs.touchSource = [this]() -> std::span<const Touch> {
            touches_.clear();
            for (const PointerInput& p : pending)
                if (p.id == 0 && p.phase != PointerPhase::Hover) touches_.push_back({0, p.position, {}, phaseOf(p.phase)});
            if (touches_.empty())
                if (auto it = held.find(0); it != held.end()) touches_.push_back({0, it->second, {}, TouchPhase::Stationary});
            return touches_;
        };
        UiKeys::source = [this](UiKeys::Key key) { return key == UiKeys::Key::Escape && escape_; };
    }
    void TearDown() override {
        PopupGuards::reset();
        UiKeys::source = nullptr;
        KitFixture::TearDown();
    }
    /// One frame in which Escape goes down, after enough quiet time for the press guard.
    void backKey() {
        frame(0.2);
        escape_ = true;
        frame();
        escape_ = false;
    }
    /// A tap after enough quiet time that the press guard lets it through.
    void quietTap(Vector2 at) {
        frame(0.2);
        tap(at);
    }

private:
    static TouchPhase phaseOf(PointerPhase p) {
        switch (p) {
            case PointerPhase::Began: return TouchPhase::Began;
            case PointerPhase::Moved: return TouchPhase::Moved;
            case PointerPhase::Ended: return TouchPhase::Ended;
            case PointerPhase::Canceled: return TouchPhase::Canceled;
            default: return TouchPhase::Stationary;
        }
    }
    std::vector<Touch> touches_;
    bool escape_ = false;
};

}  // namespace morvane::test
