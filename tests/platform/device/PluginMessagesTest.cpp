/*
 * Pins down the contract of the message channel between plug-ins and their receivers. Posting from
 * whichever thread only queues a message; handlers run later, in posting order, on the thread that
 * calls deliverPending. The channel is global, so the fixture clears it around each test.
 */
#include "DeviceTestSupport.h"

#include <stdexcept>
#include <thread>

namespace morvane {
namespace {

using test::Heard;
using test::MessageRecorder;

class PluginMessagesTest : public test::DeviceTest {};

TEST_F(PluginMessagesTest, AnswersWaitForTheDeliveryAndKeepTheirOrder) {
    MessageRecorder native("NativeNative", {"Dialogue1Result", "EncodingDone"});
    PluginMessages::post("NativeNative", "Dialogue1Result", "first");
    // Nobody listens for this one, yet delivery must take it off the queue too, which the zero
    // pendingCount below shows.
    PluginMessages::post("Native", "SelectedFile", "/elsewhere");  // another receiver
    PluginMessages::post("NativeNative", "EncodingDone", "done");
    EXPECT_TRUE(native.heard.empty());
    EXPECT_EQ(native.deliver(), (std::vector<Heard>{{"Dialogue1Result", "first"}, {"EncodingDone", "done"}}));
    EXPECT_EQ(PluginMessages::pendingCount(), 0u);
    EXPECT_TRUE(native.deliver().empty());
}

TEST_F(PluginMessagesTest, WorkerThreadAnswersArriveOnTheMainThread) {
    const std::thread::id main = std::this_thread::get_id();
    std::vector<std::thread::id> heardOn;
    // The handler holds references to locals, so it is removed at the end of the test, before they
    // go away.
    const ListenerId id =
        PluginMessages::listen("NativeNative", "EncodingDone", [&](const std::string&) { heardOn.push_back(std::this_thread::get_id()); });
    std::thread worker([] {
        for (int i = 0; i < 100; ++i) PluginMessages::post("NativeNative", "EncodingDone", std::to_string(i));
    });
    // Joining first guarantees that all 100 posts are queued, so one delivery has to hand over
    // exactly 100.
    worker.join();
    PluginMessages::deliverPending();
    ASSERT_EQ(heardOn.size(), 100u);
    for (const auto& thread : heardOn) EXPECT_EQ(thread, main);
    PluginMessages::remove(id);
}

TEST_F(PluginMessagesTest, HandlersMayPostRemoveAndThrow) {
    std::vector<std::string> heard;
    // Declared before the first handler, which captures it by reference; the real id is filled in
    // below, before anything is delivered.
    ListenerId second = 0;
    PluginMessages::listen("R", "m", [&](const std::string& p) {
        heard.push_back("first " + p);
        if (p == "a") PluginMessages::post("R", "m", "b");  // waits for the next delivery
        if (p == "b") PluginMessages::remove(second);       // not called for this message any more
        throw std::runtime_error("handler failure");       // logged; the next handler still runs
    });
    second = PluginMessages::listen("R", "m", [&](const std::string& p) { heard.push_back("second " + p); });
    PluginMessages::post("R", "m", "a");
    // Handling "a" queues "b" and then throws. The second handler still hears "a", while "b" stays
    // queued, so a handler that posts cannot keep one delivery running forever.
    PluginMessages::deliverPending();
    EXPECT_EQ(heard, (std::vector<std::string>{"first a", "second a"}));
    // Now "b" arrives: the first handler removes the second in the middle of the delivery, so only
    // "first b" is added.
    PluginMessages::deliverPending();
    EXPECT_EQ(heard, (std::vector<std::string>{"first a", "second a", "first b"}));
}

}  // namespace
}  // namespace morvane
