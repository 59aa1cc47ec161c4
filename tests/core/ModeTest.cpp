#include "core/Mode.h"

#include "core/RedrawRequest.h"
#include "platform/base/Log.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Node.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

class ModeTest : public testing::Test {
protected:
    void SetUp() override {
        Log::setEchoLevel(LogLevel::Exception);
        FrameLoop::reset();
        RedrawRequest::setHandler([this] { ++redraws; });
        panel = &Node::create("gizmo panel");
        mode = &Node::create("Modes").addComponent<Mode>();
        mode->panel_gizmo = panel;
        mode->modeNames = {"@sculpt", "@paint", "@mask", "@transform", "@navigate"};
        mode->translate = [](std::string_view key) { return "[" + std::string(key) + "]"; };
        mode->gizmoSetActive = [this](bool on) { gizmo.push_back(on); };
        mode->onModeChanged.add([this](int index) { changes.push_back(index); });
    }
    void TearDown() override {
        RedrawRequest::setHandler({});
        FrameLoop::reset();
    }

    Node* panel = nullptr;
    Mode* mode = nullptr;
    std::vector<bool> gizmo;
    std::vector<int> changes;
    int redraws = 0;
};

TEST_F(ModeTest, StartsInSculptModeAtTheFirstFrame) {
    Mode::CurrentMode = Mode::modes::navigation;
    FrameLoop::runFrame();
    EXPECT_EQ(Mode::dis, mode);
    EXPECT_EQ(Mode::CurrentMode, Mode::modes::sculptmode);
    EXPECT_EQ(mode->modeText, "[@sculpt]");
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(ModeTest, OnlyTransformModeShowsTheGizmo) {
    for (int index = 0; index < Mode::kModeCount; ++index) {
        SCOPED_TRACE(index);
        mode->setMode_2(index);
        const bool transform = index == 3;
        EXPECT_EQ(int(Mode::CurrentMode), index);
        EXPECT_EQ(mode->CurrentModeindex, index);
        EXPECT_EQ(gizmo.back(), transform);
        EXPECT_EQ(panel->activeSelf(), transform);
        EXPECT_EQ(changes.back(), index);
        EXPECT_EQ(mode->modeText, "[" + mode->modeNames[std::size_t(index)] + "]");
    }
    EXPECT_EQ(redraws, Mode::kModeCount);
}

TEST_F(ModeTest, AppChangesAreMarkedAndBadIndexesRefused) {
    mode->setMode_(2);
    EXPECT_TRUE(mode->modeA);
    EXPECT_EQ(Mode::CurrentMode, Mode::modes::maskmode);
    mode->setMode(5);
    mode->setMode(-1);
    EXPECT_EQ(Mode::CurrentMode, Mode::modes::maskmode);
    EXPECT_EQ(changes, std::vector<int>{2});
}

TEST_F(ModeTest, NameIsShownAgainAfterALanguageChange) {
    mode->setMode(1);
    mode->translate = [](std::string_view key) { return "<" + std::string(key) + ">"; };
    mode->refreshModeText();
    EXPECT_EQ(mode->modeText, "<@paint>");
    mode->modeNames.clear();  // scene data missing: an empty name, not a crash
    mode->refreshModeText();
    EXPECT_EQ(mode->modeText, "<>");
}

}  // namespace
}  // namespace morvane
