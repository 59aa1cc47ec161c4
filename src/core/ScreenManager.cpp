/*
 * Swaps the app's screens: a registry holds them by build index, and every change ends in
 * activate, which destroys all root nodes, runs the builder and then tells the listeners.
 * LoadScene goes there at once or at the end of the frame, while LoadSceneAsync starts a task that
 * spreads the preparation over frames and reports through the shared ScreenLoad.
 */
#include "core/ScreenManager.h"

#include "platform/base/Log.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

#include <exception>
#include <map>

namespace morvane {
namespace {

struct Registry {
    std::map<int, ScreenManager::Screen> screens;
    std::string active;
    Event<const std::string&> activated;
};

Registry& registry() {
    static Registry r;
    return r;
}

void runStep(const std::function<void()>& step, const std::string& screen) {
    if (!step) return;
    try {
        step();
    } catch (const std::exception& e) {
        // The screen is still shown: a failed preparation must not leave the app on the old one.
        Log::error("preparing the screen \"" + screen + "\" failed: " + e.what());
    }
}

// Pointers are gathered first, so the walk does not depend on the scene's root list staying
// unchanged while roots are destroyed.
void destroyEveryRoot() {
    std::vector<Node*> roots;
    for (const auto& root : Scene::roots()) roots.push_back(root.get());
    for (Node* root : roots) root->destroy();
}

void activate(const ScreenManager::Screen& screen) {
    destroyEveryRoot();
    // Set before the builder runs, so code in it that asks for activeScreen() already gets the new
    // name.
    registry().active = screen.name;
    if (screen.build) screen.build();
    Log::info("screen \"" + screen.name + "\" is up");
    registry().activated.invoke(screen.name);
}

void loadNow(const ScreenManager::Screen& screen) {
    for (const auto& step : screen.prepare) runStep(step, screen.name);
    activate(screen);
}

// Takes the screen by value: the coroutine outlives the call, and its copy stays valid if the
// registry entry is replaced or cleared meanwhile.
Task loadAtEndOfFrame(ScreenManager::Screen screen) {
    co_await endOfFrame();
    loadNow(screen);
}

}  // namespace

Task ScreenManager::loadInBackground(std::shared_ptr<ScreenLoad> load, Screen screen) {
    const std::size_t steps = screen.prepare.size();
    for (std::size_t i = 0; i < steps; ++i) {
        co_await nextFrame();
        runStep(screen.prepare[i], screen.name);
        // Counts a failed step too, since runStep swallows its exception. With three steps the
        // progress goes 0.3, 0.6, 0.9.
        load->progress_ = 0.9f * float(i + 1) / float(steps);
    }
    if (steps == 0) {
        co_await nextFrame();
        load->progress_ = 0.9f;
    }
    while (!load->allowSceneActivation) co_await nextFrame();
    co_await endOfFrame();
    activate(screen);
    load->progress_ = 1.0f;
}

void ScreenManager::add(int buildIndex, Screen screen) { registry().screens[buildIndex] = std::move(screen); }

void ScreenManager::LoadScene(int buildIndex) {
    const auto found = registry().screens.find(buildIndex);
    if (found == registry().screens.end()) {
        Log::error("no screen has the build index " + std::to_string(buildIndex));
        return;
    }
    // Inside a frame the caller may be a component of the screen about to be destroyed, so the
    // change waits until the frame ends.
    if (FrameLoop::inFrame()) FrameLoop::startTask(loadAtEndOfFrame(found->second));
    else loadNow(found->second);
}

std::shared_ptr<ScreenLoad> ScreenManager::LoadSceneAsync(std::string_view name) {
    // Walks in build index order, so of two screens with the same name the lower index wins.
    for (const auto& [index, screen] : registry().screens) {
        if (screen.name != name) continue;
        auto load = std::make_shared<ScreenLoad>();
        // The task holds the load, so the caller may let go of it.
        FrameLoop::startTask(loadInBackground(load, screen));
        return load;
    }
    Log::error("no screen is named \"" + std::string(name) + "\"");
    return nullptr;
}

const std::string& ScreenManager::activeScreen() { return registry().active; }

Event<const std::string&>& ScreenManager::screenActivated() { return registry().activated; }

void ScreenManager::reset() {
    registry().screens.clear();
    registry().active.clear();
    registry().activated.clear();
}

}  // namespace morvane
