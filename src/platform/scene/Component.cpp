/*
 * Moves a component through its life cycle by comparing its flags with the node's state and
 * running a hook only when they differ. The flags change before the hook that reports them runs,
 * so a hook that calls back into setEnabled() or refreshLive() sees the new state.
 */
#include "platform/scene/Component.h"

#include "platform/base/Log.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

#include <cassert>

namespace morvane {

Component::~Component() = default;

Transform& Component::transform() const { return node_->transform(); }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (node_ && alive()) refreshLive();
}

void Component::call(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception& e) {
        Log::exception(e);
    } catch (...) {
        Log::error("a component hook threw a non-standard exception");
    }
}

void Component::refreshLive() {
    if (!alive()) return;
    if (node_->activeInHierarchy() && !awoken_) {
        awoken_ = true;
        call(&Component::awake);
        // awake() may have destroyed this component, and a dead one must not go live.
        if (!alive()) return;
    }
    const bool live = enabled_ && node_->activeInHierarchy();
    if (live == live_) return;
    live_ = live;
    if (live) {
        FrameLoop::componentBecameLive(*this);
        call(&Component::onEnable);
    } else {
        FrameLoop::componentStoppedLive(*this);
        call(&Component::onDisable);
    }
}

void Component::destroyNow() {
    if (!alive()) return;
    if (ownedTasks_ > 0) FrameLoop::stopTasksOf(*this);
    if (live_) {
        // Cleared before onDisable() so that isActiveAndEnabled() already reads false inside the
        // hook.
        live_ = false;
        FrameLoop::componentStoppedLive(*this);
        call(&Component::onDisable);
    }
    if (awoken_) call(&Component::onDestroy);
    markDestroyed();
}

void Component::destroy() {
    if (!alive()) return;
    destroyNow();
    // destroy() may be running inside one of this component's own hooks, so Scene takes ownership
    // instead of the object being deleted here.
    Scene::deferFree(node_->detachComponent(*this));
}

TaskHandle Component::startTask(Task task) { return FrameLoop::startOwnedTask(std::move(task), node_, this); }

void Component::stopAllTasks() {
    if (ownedTasks_ > 0) FrameLoop::stopTasksOf(*this);
}

}  // namespace morvane
