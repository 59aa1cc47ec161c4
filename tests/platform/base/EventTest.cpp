/*
 * Checks that listeners run in the order they were added, and what happens when they add, remove,
 * clear or invoke from inside a running call.
 */
#include "platform/base/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvane {
namespace {

TEST(EventTest, ListenersRunInOrderAndCanBeRemoved) {
    Event<int> e;
    std::vector<std::string> calls;
    const ListenerId a = e.add([&](int v) { calls.push_back("a" + std::to_string(v)); });
    e.add([&](int v) { calls.push_back("b" + std::to_string(v)); });
    e.invoke(1);
    EXPECT_TRUE(e.remove(a));
    // An id is good for one removal; the second try changes nothing and reports false.
    EXPECT_FALSE(e.remove(a));
    e.invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "b2"}));
}

TEST(EventTest, ChangesDuringInvokeAreSafe) {
    Event<> e;
    std::vector<std::string> calls;
    ListenerId self = 0, later = 0;
    self = e.add([&] {
        calls.push_back("self");
        e.remove(self);  // removes itself while running; its captures must stay valid
        e.remove(later);
        e.add([&] { calls.push_back("added"); });
        calls.push_back("self-after");
    });
    later = e.add([&] { calls.push_back("later"); });
    e.add([&] { calls.push_back("last"); });
    e.invoke();
    // The removed listener is skipped although its turn had not come yet, and the added one waits
    // for the next invoke.
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "self-after", "last"}));
    calls.clear();
    e.invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"last", "added"}));
    EXPECT_EQ(e.listenerCount(), 2u);
}

TEST(EventTest, ReentrantInvokeAndClearInsideInvoke) {
    Event<int> e;
    std::vector<int> seen;
    e.add([&](int depth) {
        seen.push_back(depth);
        if (depth < 2) e.invoke(depth + 1);
    });
    e.add([&](int depth) {
        seen.push_back(100 + depth);
        if (depth == 0) e.clear();
    });
    e.invoke(0);
    // Nested invokes finish first: the first listener goes down through 0, 1 and 2 before the
    // second one runs at all, so that one reports 102, 101, 100 as the calls unwind and clears the
    // list last.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 102, 101, 100}));
    EXPECT_TRUE(e.empty());
}

}  // namespace
}  // namespace morvane
