/*
 * Runs components and tasks on one thread, a frame at a time, from one shared LoopState.
 * Components enter and leave its live map through two callbacks that mark the passes dirty, and
 * runFrame() rebuilds the sorted lists when the next pass begins. Tasks sit in a map by id:
 * startOwnedTask() adds one, suspendTask() records what it waits for, resumeDueTasks() wakes it
 * and destroyTask() removes it. Hooks and tasks can change these containers while they run, so the
 * walks go over snapshots of ids or handles.
 */
#include "platform/scene/FrameLoop.h"

#include "platform/base/Log.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TaskState.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <map>
#include <vector>

namespace morvane {

namespace {

// One slot in a pass; order and id are stored so that sorting needs no access to the component.
struct PassEntry {
    int order;
    int id;
    Handle<Component> component;
};

// Where runFrame() stands; suspendTask() reads it to decide which frame's end a task waits for.
enum class Phase { Outside, Starting, Early, Tasks, Late, EndOfFrame };

struct LoopState {
    std::map<int, Handle<Component>> live;  // active and enabled components by instance id
    bool passesDirty = true;
    std::vector<PassEntry> early;
    std::vector<PassEntry> late;
    std::vector<Handle<Component>> pendingStart;
    Phase phase = Phase::Outside;

    std::map<std::uint64_t, std::unique_ptr<TaskState>> tasks;
    std::uint64_t lastTaskId = 0;
};

LoopState& loop() {
    static LoopState* s = new LoopState;  // never destroyed: nothing runs after exit
    return *s;
}

// Rounds to whole nanoseconds, so 0.5 gives 500000000; zero, negative and NaN waits give 0.
std::int64_t toNanoseconds(double seconds) { return seconds > 0.0 ? std::llround(seconds * 1e9) : 0; }

}  // namespace

bool FrameLoop::inFrame() { return loop().phase != Phase::Outside; }

std::size_t FrameLoop::taskCount() { return loop().tasks.size(); }

void FrameLoop::componentBecameLive(Component& component) {
    LoopState& s = loop();
    s.live[component.instanceId()] = Handle<Component>(&component);
    s.passesDirty = true;
    // A component that goes off and on again before its first start is queued twice; runFrame()
    // skips the second entry through started_.
    if (!component.started_) s.pendingStart.emplace_back(&component);
}

void FrameLoop::componentStoppedLive(Component& component) {
    LoopState& s = loop();
    s.live.erase(component.instanceId());
    s.passesDirty = true;
}

namespace {

// `updates` and `lateUpdates` name the component's flags of whether its hooks do anything.
void rebuildPasses(LoopState& s, bool Component::*updates, bool Component::*lateUpdates) {
    s.early.clear();
    s.late.clear();
    for (const auto& [id, handle] : s.live) {
        if (Component* c = handle.get()) {
            if (c->*updates) s.early.push_back({c->updateOrder(), id, handle});
            if (c->*lateUpdates) s.late.push_back({c->lateUpdateOrder(), id, handle});
        }
    }
    // Sorts by slot, then by id: entries (0, id 9), (-5, id 12) and (0, id 3) run as 12, 3, 9.
    const auto byOrder = [](const PassEntry& a, const PassEntry& b) { return a.order != b.order ? a.order < b.order : a.id < b.id; };
    std::sort(s.early.begin(), s.early.end(), byOrder);
    std::sort(s.late.begin(), s.late.end(), byOrder);
    s.passesDirty = false;
}

}  // namespace

void FrameLoop::runFrame() {
    LoopState& s = loop();
    assert(s.phase == Phase::Outside && "runFrame is not re-entrant");
    Clock::main().beginFrame();
    Log::dispatchPending();

    s.phase = Phase::Starting;
    // Starts may enable further components; those start in this frame too.
    while (!s.pendingStart.empty()) {
        // start() may append to pendingStart, so the batch is moved out first and the vector being
        // walked never grows.
        const auto batch = std::move(s.pendingStart);
        s.pendingStart.clear();
        for (const auto& handle : batch) {
            Component* c = handle.get();
            // An entry that is no longer live can be dropped, because componentBecameLive() queues
            // it again when it returns.
            if (!c || !c->live_ || c->started_) continue;
            c->started_ = true;
            c->call(&Component::start);
        }
    }

    const auto runPass = [&s](std::vector<PassEntry> LoopState::*pass, void (Component::*hook)(), bool Component::*runs) {
        if (s.passesDirty) rebuildPasses(s, &Component::updates_, &Component::lateUpdates_);
        // Entries are only replaced at the start of a pass, so this walk is stable.
        const std::vector<PassEntry>& entries = s.*pass;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            Component* c = entries[i].component.get();
            // An earlier hook in this pass may have destroyed or disabled the component. One
            // enabled since the starting phase can already be in a rebuilt late list, but is held
            // back until its start() has run.
            if (!c || !c->live_ || !c->started_) continue;
            c->call(hook);
            if (!(c->*runs)) s.passesDirty = true;  // its hook was the empty one: leave it out
        }
    };

    s.phase = Phase::Early;
    runPass(&LoopState::early, &Component::update, &Component::updates_);
    s.phase = Phase::Tasks;
    resumeDueTasks(false);
    s.phase = Phase::Late;
    runPass(&LoopState::late, &Component::lateUpdate, &Component::lateUpdates_);
    s.phase = Phase::EndOfFrame;
    resumeDueTasks(true);
    Scene::freeDestroyed();
    s.phase = Phase::Outside;
}

void FrameLoop::reset(std::shared_ptr<const TimeSource> source) {
    LoopState& s = loop();
    assert(s.phase == Phase::Outside && "reset inside a frame");
    while (!s.tasks.empty()) destroyTask(s.tasks.begin()->first);
    Scene::clear();
    s.live.clear();
    s.early.clear();
    s.late.clear();
    s.pendingStart.clear();
    s.passesDirty = true;
    Clock::main().reset(std::move(source));
    Log::setMainThread();
}

// Tasks.

TaskHandle FrameLoop::startTask(Task task, Node* owner) { return startOwnedTask(std::move(task), owner, nullptr); }

TaskHandle FrameLoop::startOwnedTask(Task task, Node* ownerNode, Component* ownerComponent) {
    if (!task.valid()) return {};
    if ((ownerNode && !ownerNode->activeInHierarchy()) || (ownerComponent && !ownerComponent->alive())) {
        Log::warning("a task was not started because its owner \"" + (ownerNode ? ownerNode->name() : std::string()) +
                     "\" is hidden or destroyed");
        return {};
    }
    LoopState& s = loop();
    auto state = std::make_unique<TaskState>();
    TaskState& t = *state;
    // Ids begin at 1 and go on counting across reset(), so an old handle cannot come to name a
    // newer task.
    t.id = ++s.lastTaskId;
    t.root = task.release();
    t.root.promise().state = &t;
    t.resumePoint = t.root;
    if (ownerNode) {
        // The flag tells a task that never had an owner from one whose owner is destroyed, since
        // the handle reads null in both cases.
        t.hasOwnerNode = true;
        t.ownerNode = NodeHandle(ownerNode);
        ++ownerNode->ownedTasks_;
    }
    if (ownerComponent) {
        t.hasOwnerComponent = true;
        t.ownerComponent = Handle<Component>(ownerComponent);
        ++ownerComponent->ownedTasks_;
    }
    s.tasks.emplace(t.id, std::move(state));
    // Made before the first run, because a task that finishes without waiting is destroyed inside
    // resumeTask() and t is then gone.
    const TaskHandle handle(t.id);
    resumeTask(t);
    return handle;
}

void FrameLoop::suspendTask(TaskState& t, std::coroutine_handle<> resumePoint, TaskWait& wait) {
    const Clock& c = Clock::main();
    const Phase phase = loop().phase;
    // This may belong to an inner task being awaited, so it is kept apart from root, which is the
    // one that gets destroyed.
    t.resumePoint = resumePoint;
    t.waiting = true;
    t.kind = wait.kind;
    // Waits other than EndOfFrame last at least until the next frame, even for 0 seconds. Without
    // this, a task suspended during the early pass of frame 10 could resume in the task phase of
    // frame 10 instead of frame 11.
    t.minFrame = c.frameCount() + 1;
    switch (wait.kind) {
        case TaskWait::Kind::NextFrame: break;
        case TaskWait::Kind::EndOfFrame:
            // This frame's end unless it is already running or no frame is.
            t.minFrame = (phase == Phase::Outside || phase == Phase::EndOfFrame) ? c.frameCount() + 1 : c.frameCount();
            break;
        case TaskWait::Kind::GameSeconds: t.targetNs = c.timeNanoseconds() + toNanoseconds(wait.seconds); break;
        case TaskWait::Kind::RealSeconds: t.targetNs = c.realtimeNanoseconds() + toNanoseconds(wait.seconds); break;
        case TaskWait::Kind::Until: t.condition = std::move(wait.condition); break;
    }
}

// Continues the task until it suspends or ends. The task may be destroyed on return, so callers
// must not use t afterwards.
void FrameLoop::resumeTask(TaskState& t) {
    t.waiting = false;
    t.condition = nullptr;
    // While this is set, stopTask() only leaves a request, because a coroutine frame must not be
    // destroyed while it is executing.
    t.running = true;
    t.resumePoint.resume();
    t.running = false;
    if (t.root.done() || t.failed || t.stopRequested) destroyTask(t.id);
}

void FrameLoop::resumeDueTasks(bool endOfFrame) {
    LoopState& s = loop();
    const Clock& c = Clock::main();
    // Resumed tasks can start and stop others, so the walk uses a copy of the ids and looks each
    // one up again. Tasks started meanwhile are not visited, and the ascending ids resume tasks in
    // the order they were started.
    std::vector<std::uint64_t> ids;
    ids.reserve(s.tasks.size());
    for (const auto& [id, state] : s.tasks) ids.push_back(id);
    for (const std::uint64_t id : ids) {
        const auto it = s.tasks.find(id);
        if (it == s.tasks.end()) continue;
        TaskState& t = *it->second;
        if (t.running || !t.waiting) continue;
        if ((t.hasOwnerNode && !(t.ownerNode && t.ownerNode->activeInHierarchy())) ||
            (t.hasOwnerComponent && !t.ownerComponent)) {
            destroyTask(id);
            continue;
        }
        // Each kind of wait belongs to one of the two calls per frame. An EndOfFrame wait made in
        // the early pass of frame 10 has minFrame 10 and passes at that frame's end; one made
        // during the end-of-frame phase has minFrame 11.
        if ((t.kind == TaskWait::Kind::EndOfFrame) != endOfFrame || c.frameCount() < t.minFrame) continue;
        bool due = true;
        if (t.kind == TaskWait::Kind::GameSeconds) due = c.timeNanoseconds() >= t.targetNs;
        else if (t.kind == TaskWait::Kind::RealSeconds) due = c.realtimeNanoseconds() >= t.targetNs;
        else if (t.kind == TaskWait::Kind::Until) {
            try {
                due = t.condition();
            } catch (const std::exception& e) {
                Log::exception(e);
                destroyTask(id);
                continue;
            }
        }
        if (due) resumeTask(t);
    }
}

void FrameLoop::destroyTask(std::uint64_t id) {
    LoopState& s = loop();
    const auto it = s.tasks.find(id);
    if (it == s.tasks.end()) return;
    // Taken out of the map before the coroutine is destroyed, since destructors of its locals may
    // call back into the task functions.
    std::unique_ptr<TaskState> state = std::move(it->second);
    s.tasks.erase(it);
    // Only owners still alive are counted down; the handle of a destroyed one reads null.
    if (Node* n = state->ownerNode.get()) --n->ownedTasks_;
    if (Component* c = state->ownerComponent.get()) --c->ownedTasks_;
    // Destroying the root frame also destroys the inner tasks it is awaiting.
    state->root.destroy();
}

bool FrameLoop::taskRunning(std::uint64_t id) {
    const auto it = loop().tasks.find(id);
    // A task asked to stop reads as not running at once, though taskCount() includes it until it
    // is destroyed.
    return it != loop().tasks.end() && !it->second->stopRequested;
}

void FrameLoop::stopTask(std::uint64_t id) {
    const auto it = loop().tasks.find(id);
    if (it == loop().tasks.end()) return;
    if (it->second->running) it->second->stopRequested = true;  // ends at its next wait
    else destroyTask(id);
}

void FrameLoop::stopTasksOf(const Node& node) {
    // Ids are gathered first because stopTask() can erase from the map. Tasks started by the
    // node's components match too, as Component::startTask() passes the node as an owner.
    std::vector<std::uint64_t> ids;
    for (const auto& [id, state] : loop().tasks)
        if (state->ownerNode.get() == &node) ids.push_back(id);
    for (const std::uint64_t id : ids) stopTask(id);
}

void FrameLoop::stopTasksOf(const Component& component) {
    std::vector<std::uint64_t> ids;
    for (const auto& [id, state] : loop().tasks)
        if (state->ownerComponent.get() == &component) ids.push_back(id);
    for (const std::uint64_t id : ids) stopTask(id);
}

}  // namespace morvane
