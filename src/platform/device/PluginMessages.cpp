/*
 * Queues plug-in answers from any thread and hands them to matching listeners when
 * deliverPending() runs. The mutex guards the queue alone, so the listener list must stay on one
 * thread. Handlers run with the mutex released and may therefore post, listen or remove.
 */
#include "platform/device/PluginMessages.h"

#include "platform/base/Log.h"

#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <vector>

namespace morvane {
namespace {

struct Message {
    std::string receiver;
    std::string method;
    std::string payload;
};

struct Listener {
    ListenerId id;
    std::string receiver;
    std::string method;
    PluginMessages::Handler handler;
    // Set when the listener leaves the list, since a delivery under way may still hold it through
    // its shared_ptr.
    bool removed = false;
};

struct Channel {
    std::mutex mutex;  // guards queue only; listeners are main-thread state
    std::deque<Message> queue;
    std::vector<std::shared_ptr<Listener>> listeners;
    ListenerId lastId = 0;
};

Channel& channel() {
    static Channel instance;
    return instance;
}

}  // namespace

void PluginMessages::post(std::string_view receiver, std::string_view method, std::string payload) {
    Channel& c = channel();
    std::lock_guard lock(c.mutex);
    c.queue.push_back(Message{std::string(receiver), std::string(method), std::move(payload)});
}

ListenerId PluginMessages::listen(std::string_view receiver, std::string_view method, Handler handler) {
    Channel& c = channel();
    c.listeners.push_back(
        std::make_shared<Listener>(Listener{++c.lastId, std::string(receiver), std::string(method), std::move(handler)}));
    return c.lastId;
}

void PluginMessages::remove(ListenerId id) {
    auto& listeners = channel().listeners;
    for (auto& listener : listeners)
        if (listener->id == id) listener->removed = true;
    std::erase_if(listeners, [id](const auto& listener) { return listener->id == id; });
}

void PluginMessages::deliverPending() {
    Channel& c = channel();
    std::deque<Message> batch;
    {
        std::lock_guard lock(c.mutex);
        // Swapping bounds the work: messages posted by a handler wait for the next call, so two
        // handlers answering each other cannot loop here forever.
        batch.swap(c.queue);
    }
    for (const Message& message : batch) {
        // Copies the pointers, because a handler may add or remove listeners and so invalidate
        // iteration over the list itself.
        std::vector<std::shared_ptr<Listener>> matching;
        for (const auto& listener : c.listeners)
            if (listener->receiver == message.receiver && listener->method == message.method) matching.push_back(listener);
        if (matching.empty()) Log::warning("no receiver for " + message.receiver + "." + message.method);
        for (const auto& listener : matching) {
            if (listener->removed) continue;  // removed by an earlier handler of this message
            try {
                listener->handler(message.payload);
            } catch (const std::exception& e) {
                // Logged here so that one failing handler stops neither the other listeners nor
                // the rest of the batch.
                Log::exception(e);
            }
        }
    }
}

// The id counter is kept, so an id from before the clear does not match a listener added
// afterwards.
void PluginMessages::clear() {
    Channel& c = channel();
    {
        std::lock_guard lock(c.mutex);
        c.queue.clear();
    }
    for (auto& listener : c.listeners) listener->removed = true;
    c.listeners.clear();
}

std::size_t PluginMessages::pendingCount() {
    Channel& c = channel();
    std::lock_guard lock(c.mutex);
    return c.queue.size();
}

}  // namespace morvane
