// The developer diagnostics: the bounded debug log under writes from many threads, the capture
// of error lines, the error catcher's cap, the tap rings and the memory read-out's texts.

#include "core/Inputs.h"
#include "core/diagnostics/MemoryStats.h"
#include "core/diagnostics/ShowTaps.h"
#include "core/diagnostics/ShowTaps_tap.h"
#include "core/diagnostics/debugger_.h"
#include "core/diagnostics/exceptionManager.h"
#include "core/diagnostics/logs.h"
#include "platform/base/Log.h"
#include "platform/base/TimeSource.h"
#include "platform/canvas/UiImage.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Node.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace morvane {
namespace {

class Diagnostics : public testing::Test {
protected:
    void SetUp() override {
        Log::setEchoLevel(LogLevel::Exception);
        FrameLoop::reset(clock_);
        Inputs::resetState();
        debugger_::resetLog();
    }
    void TearDown() override {
        Inputs::resetState();
        debugger_::resetLog();
        FrameLoop::reset();
    }
    void frame() {
        clock_->advance(0.1);
        FrameLoop::runFrame();
    }
    // Counts overlapping matches, because the search resumes one character after each hit: "aa"
    // occurs twice in "aaa".
    static std::size_t count(const std::string& text, const std::string& part) {
        std::size_t n = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }

    std::shared_ptr<FakeTimeSource> clock_ = std::make_shared<FakeTimeSource>();
};

// The eight writers add 40,000 lines in no fixed order between threads. Joining them before the
// final line is what makes that line certain to be the newest.
TEST_F(Diagnostics, DebugLogStaysWithinItsCapUnderWritesFromEightThreadsAndKeepsTheNewestLines) {
    std::vector<std::thread> writers;
    for (int t = 0; t < 8; ++t)
        writers.emplace_back([t] {
            for (int i = 0; i < 5000; ++i) debugger_::log("thread " + std::to_string(t) + " line " + std::to_string(i));
        });
    for (std::thread& w : writers) w.join();
    debugger_::log("the last line");
    const std::string all = debugger_::logs();
    EXPECT_LE(all.size(), debugger_::kMaxLogChars);
    // The lower bound catches trimming that throws away far more than it needs to.
    EXPECT_GT(all.size(), debugger_::kMaxLogChars / 2);
    EXPECT_TRUE(all.ends_with("\nthe last line"));
    // Each line is stored with its newline in front, so a log that starts with a newline was cut
    // at a line boundary.
    EXPECT_EQ(all.front(), '\n') << "only whole lines are dropped";
    // A line longer than the whole cap keeps its end.
    debugger_::log(std::string(debugger_::kMaxLogChars * 2, 'x') + "end");
    // Dropping whole lines cannot help here, since this single line is more than twice the cap;
    // its front has to be cut instead.
    EXPECT_LE(debugger_::logs().size(), debugger_::kMaxLogChars);
    EXPECT_TRUE(debugger_::logs().ends_with("xend"));
}

// Two components write the same failure in different forms, which lets the counts tell them apart:
// the capture puts "*" before the message, the catcher puts "error" on the line above it.
TEST_F(Diagnostics, ErrorLinesReachTheDebugLogAndTheCatcherStopsAfterItsCap) {
    Node& node = Node::create("diagnostics");
    node.addComponent<logs>();
    exceptionManager& catcher = node.addComponent<exceptionManager>();
    frame();  // the capture subscribes at its first frame
    Log::warning("only a warning");
    Log::info("only news");
    for (int i = 0; i < 25; ++i) Log::error("failure " + std::to_string(i));
    const std::string all = debugger_::logs();
    // Both the warning and the info text contain "only", so one search covers both.
    EXPECT_EQ(count(all, "only"), 0u);
    EXPECT_EQ(count(all, "\n*failure "), 25u) << "the capture logs every error line";
    EXPECT_EQ(count(all, "error\nfailure "), 20u) << "the catcher stops after 20";
    // Numbering starts at 0, so the catcher writes failures 0 to 19 and number 20 is the first it
    // leaves out. Its `errors` counter still goes on to 25.
    EXPECT_EQ(count(all, "error\nfailure 20"), 0u);
    EXPECT_EQ(catcher.errors, 25);
    node.destroy();
    frame();
    Log::error("after the end");
    EXPECT_EQ(count(debugger_::logs(), "after the end"), 0u) << "destroyed components unsubscribe";
}

class TapRings : public Diagnostics {
protected:
    void SetUp() override {
        Diagnostics::SetUp();
        Node& root = Node::create("taps");
        taps = &root.addComponent<ShowTaps>();
        Node& ring = Node::create("ring", &root);
        ring.addComponent<UiImage>();
        ring.addComponent<ShowTaps_tap>();
        // The template ring is itself a child of the root, so rings() would count it while active.
        // The exact counts of 1 and 0 below therefore also require the template to be inactive.
        taps->ring = NodeHandle(&ring);
        taps->taps_holder = NodeHandle(&root);
        taps->mouse_pos = NodeHandle(&Node::create("pointer", &root));
        frame();
    }
    int rings() const {
        int n = 0;
        for (const auto& child : taps->node().children())
            if (child->activeInHierarchy() && child->getComponent<ShowTaps_tap>()) ++n;
        return n;
    }
    // Presses for `frames` frames of 0.1 s, then releases.
    void press(int frames) {
        // `down` is true for the first frame only, `hold` for all the pressed frames, and `up` for
        // the single frame after them. A press therefore takes frames + 1 frames in total:
        // press(2) holds for 0.2 s and advances the clock by 0.3 s.
        Inputs::down = true;
        Inputs::hold = true;
        for (int i = 0; i < frames; ++i) {
            frame();
            Inputs::down = false;
        }
        Inputs::hold = false;
        Inputs::up = true;
        frame();
        Inputs::up = false;
    }
    ShowTaps* taps = nullptr;
};

TEST_F(TapRings, AShortTapLeavesARingThatFadesAndGoesALongPressLeavesNone) {
    Inputs::positon = Vector3(200, 300, 0);
    press(2);  // 0.2 s
    ASSERT_EQ(rings(), 1);
    // One more frame lets the fade begin, so that alpha lies strictly between 0 and 1 below.
    frame();
    const Node* ring = nullptr;
    for (const auto& child : taps->node().children())
        if (child->activeInHierarchy() && child->getComponent<ShowTaps_tap>()) ring = child.get();
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->transform().position(), Vector3(200, 300, 0));
    const float alpha = ring->getComponent<UiImage>()->color().a;
    EXPECT_GT(alpha, 0.0f);
    EXPECT_LT(alpha, 1.0f);
    // With the frame above, this gives the ring seven frames, 0.7 s after the release frame, to
    // fade and go.
    for (int i = 0; i < 6; ++i) frame();
    EXPECT_EQ(rings(), 0) << "the ring removed itself";

    press(5);  // 0.5 s
    EXPECT_EQ(rings(), 0);
}

TEST(MemoryStatsText, MegabytesWithoutDecimalsAndTheShareWithOne) {
    // A megabyte is 1,000,000 bytes here and the fraction is cut off, as rounding would give 255.
    // The share is rounded instead: 254 million of 24,000 million is 1.058 %, shown as 1.1.
    EXPECT_EQ(MemoryStats::megabytesText(254'999'999), "254 mb");
    EXPECT_EQ(MemoryStats::megabytesText(0), "0 mb");
    EXPECT_EQ(MemoryStats::shareText(254'000'000, 24'000'000'000), "1.1 %");
    EXPECT_EQ(MemoryStats::shareText(1'000'000, 0), "0.0 %") << "an unknown machine size divides by nothing";
}

}  // namespace
}  // namespace morvane
