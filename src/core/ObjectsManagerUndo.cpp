// The object manager's global undo history: steps of snapshots, undo and redo across objects,
// the limit trim with its sweep of deleted objects, and the undo buttons' state.

#include "core/ObjectsManager.h"

#include "core/CallHook.h"
#include "core/GlobalMeshData.h"
#include "core/MeshOpsServices.h"
#include "core/Objects.h"
#include "core/RedrawRequest.h"
#include "core/SculptingServices.h"
#include "platform/base/Log.h"
#include "platform/base/NumberFormat.h"

#include <algorithm>
#include <cassert>
#include <unordered_set>

namespace morvane {
namespace {

/// The record sits at the creation snapshot that opens its track: undoing the step that made
/// it hides it instead of restoring an earlier state.
bool atCreation(const ObjectsManager::Objects& record) {
    // Kind 2 marks a creation snapshot. Once newMeshData has trimmed it off the front, index 0
    // holds an ordinary snapshot, this returns false, and undo no longer hides the object.
    return record.dataTrackIndex == 0 && !record.dataTrack.empty() &&
           record.dataTrack.front()->meshDataOrTransform == 2;
}

}  // namespace

// The hook can raise the limit but not lower it below the default.
int ObjectsManager::undoLimit() const {
    const int limit = hooks.undoLimit ? hooks.undoLimit() : kDefaultUndoLimit;
    return std::max(limit, kDefaultUndoLimit);
}

// Adds snapshots to the global history, where snapshot i belongs to record i. When joining the
// current step, that step keeps its serial and its two selections, and the ones passed in are
// ignored. With no current step, a new one is opened even if joining was asked for.
void ObjectsManager::addData(std::span<const std::shared_ptr<meshData>> meshDatas, std::span<Objects* const> records,
                             Objects* new_selection, Objects* old_selection, bool add_data_to_current_stack) {
    assert(meshDatas.size() == records.size());
    // Has to come first: the code below relies on the current step being the last one, both for
    // joining it and for appending after it.
    dropRedoTail();
    if (add_data_to_current_stack && currentDataIndex >= 0) {
        GlobalMeshData& step = globalMeshData[std::size_t(currentDataIndex)];
        // The saved step no longer holds what was saved.
        if (savedSerial_ == step.serial) savedSerial_.reset();
        step.multi_meshData.insert(step.multi_meshData.end(), meshDatas.begin(), meshDatas.end());
        step.multi_Object.insert(step.multi_Object.end(), records.begin(), records.end());
    } else {
        GlobalMeshData step;
        step.selected_object_prev = old_selection;
        step.selected_object_new = new_selection;
        step.multi_meshData.assign(meshDatas.begin(), meshDatas.end());
        step.multi_Object.assign(records.begin(), records.end());
        // Serials are not reused, so the saved position can still be recognised after trimming has
        // shifted the indices.
        step.serial = nextStepSerial_++;
        globalMeshData.push_back(std::move(step));
        ++currentDataIndex;
    }
    trimToLimit();
    callHook(hooks.sceneInfoSetSaved, false);
    callHook(hooks.objectListUpdateAllButtons);
}

// Removes the undone steps, newest first. With five steps and position 2, steps 4 and 3 go and
// three remain.
void ObjectsManager::dropRedoTail() {
    if (currentDataIndex >= int(globalMeshData.size()) - 1) return;
    int dropped = 0;
    while (int(globalMeshData.size()) - 1 > currentDataIndex) {
        for (Objects* record : globalMeshData.back().multi_Object) {
            // Relies on an undone step owning the last snapshot of the record's track, one for
            // each time the record is listed. Undoing and then dropping a creation leaves an empty
            // track and index -1, with the hidden record waiting for a later sweep.
            if (!record->dataTrack.empty()) record->dataTrack.pop_back();
            record->dataTrackIndex = int(record->dataTrack.size()) - 1;
        }
        globalMeshData.pop_back();
        ++dropped;
    }
    currentDataIndex = int(globalMeshData.size()) - 1;
    Log::info("removed redos: " + std::to_string(dropped));
}

// Removes at most one step per call, which is enough because addData adds at most one.
void ObjectsManager::trimToLimit() {
    if (int(globalMeshData.size()) <= undoLimit()) return;
    Log::info("removed first undo");
    // The steps shift down by one when the first goes: with a limit of 50, position 50 of 51 steps
    // becomes position 49 of 50.
    --currentDataIndex;
    // The sweep runs before the first step goes, so what only that step refers to waits for the next trim.
    std::unordered_set<const Objects*> referenced;
    for (const GlobalMeshData& step : globalMeshData)
        referenced.insert(step.multi_Object.begin(), step.multi_Object.end());
    std::vector<Objects*> unreferenced;
    for (const std::unique_ptr<Objects>& record : objects_list)
        if (record->deleted && !referenced.contains(record.get())) unreferenced.push_back(record.get());
    for (Objects* record : unreferenced) {
        Log::info("Object deleted (destroy extra)");
        destroy_object(record);
    }
    // The state after the removed step is now the oldest that undo can reach. Keeping its serial
    // lets a scene saved at that point still be recognised as saved.
    trimmedSerial_ = globalMeshData.front().serial;
    globalMeshData.erase(globalMeshData.begin());
}

// Takes a record out of the history so that no step keeps a pointer to it. Steps left without
// records are removed as well.
void ObjectsManager::forgetInHistory(const Objects* record) {
    bool changed = false;
    for (std::size_t s = 0; s < globalMeshData.size();) {
        GlobalMeshData& step = globalMeshData[s];
        if (step.selected_object_prev == record) step.selected_object_prev = nullptr;
        if (step.selected_object_new == record) step.selected_object_new = nullptr;
        // Runs backwards so that erasing does not shift entries still to be visited. Both lists
        // lose the same position, which keeps snapshot and record paired.
        for (std::size_t i = step.multi_Object.size(); i-- > 0;) {
            if (step.multi_Object[i] != record) continue;
            changed = true;
            step.multi_Object.erase(step.multi_Object.begin() + std::ptrdiff_t(i));
            step.multi_meshData.erase(step.multi_meshData.begin() + std::ptrdiff_t(i));
        }
        if (!step.multi_Object.empty()) {
            ++s;
            continue;
        }
        // The scene no longer passes through the state after that step.
        if (savedSerial_ == step.serial) savedSerial_.reset();
        // The serial has to be read before the erase, because step refers into the vector.
        if (s == 0) trimmedSerial_ = step.serial;
        globalMeshData.erase(globalMeshData.begin() + std::ptrdiff_t(s));
        // Keeps the position on the same step: with position 2 and step 1 removed, it becomes 1.
        // The loop index stays put, as the next step has moved into this place.
        if (int(s) <= currentDataIndex) --currentDataIndex;
    }
    if (changed) updateUndoBtns();
}

// The sign chooses the direction: negative undoes, positive redoes, and 0 just refreshes the
// buttons.
void ObjectsManager::undoRedo(int state) {
    if (state < 0) undoStep();
    else if (state > 0) redoStep();
    else updateUndoBtns();
}

void ObjectsManager::undoStep() {
    if (currentDataIndex < 0) return;
    // Worked on as a copy, so the loop does not depend on the history vector while restoring a
    // record notifies its listeners.
    const GlobalMeshData step = globalMeshData[std::size_t(currentDataIndex)];
    for (Objects* record : step.multi_Object) {
        // A record at index 0 has no earlier snapshot to restore. If that snapshot is its
        // creation, the object is hidden and its index stays 0, which is how redoStep recognises
        // it; otherwise the record is left alone.
        if (record->dataTrackIndex != 0) {
            record->Undo();
        } else if (atCreation(*record)) {
            record->deleted = true;
            record->setNodesVisible(false);
        }
    }
    setCurrentObject(step.selected_object_prev, false, false, true);
    // Must happen before atSavedState is asked below, since the answer depends on the position.
    --currentDataIndex;
    notifyOthers();
    callHook(hooks.objectListUpdateAllButtons);
    callHook(hooks.sceneInfoSetSaved, atSavedState());
    undoRedoTail();
}

void ObjectsManager::redoStep() {
    if (currentDataIndex >= int(globalMeshData.size()) - 1) return;
    ++currentDataIndex;
    const GlobalMeshData step = globalMeshData[std::size_t(currentDataIndex)];
    for (Objects* record : step.multi_Object) {
        // Redoing a creation shows the object without moving along its track. For an object
        // created and then sculpted once, the first redo shows it at index 0 and the second moves
        // it to index 1.
        if (atCreation(*record) && record->deleted) {
            record->deleted = false;
            record->setNodesVisible(record->active);
        } else {
            record->Redo();
        }
    }
    setCurrentObject(step.selected_object_new, false, false, true);
    notifyOthers();
    callHook(hooks.objectListUpdateAllButtons);
    callHook(hooks.sceneInfoSetSaved, atSavedState());
    undoRedoTail();
}

void ObjectsManager::undoRedoTail() {
    callHook(MeshOpsServices::instance().meshManagerUpdateTransformInput);
    if (currentObject) {
        callHook(hooks.mirrorPlaceCurrent);
        callHook(hooks.gizmosPositionGizmos);
    }
    callHook(SculptingServices::instance().setCurrentObject);
    callHook(hooks.shellUpdateInfo);
    updateUndoBtns();
}

// With five steps and position 2, undo shows 3 and redo shows 2. At position -1 undo is disabled
// and its icon drops to 0.2 alpha.
void ObjectsManager::updateUndoBtns() {
    const int steps = int(globalMeshData.size());
    UndoButtons state;
    state.undoCount = NumberFormat::toString(currentDataIndex + 1);
    state.redoCount = NumberFormat::toString(steps - currentDataIndex - 1);
    state.undoEnabled = currentDataIndex >= 0;
    state.redoEnabled = currentDataIndex < steps - 1;
    state.undoIcon = {1, 1, 1, state.undoEnabled ? 1.0f : 0.2f};
    state.redoIcon = {1, 1, 1, state.redoEnabled ? 1.0f : 0.2f};
    undoButtons = state;
    onUndoButtonsChanged.invoke(undoButtons);
}

// Empties the global history and declares the present state saved. The new serial differs from
// those of the old steps, and the records' own tracks are not touched here.
void ObjectsManager::clear_history() {
    globalMeshData.clear();
    currentDataIndex = -1;
    // A fresh start, never reached again by undo.
    trimmedSerial_ = nextStepSerial_++;
    savedSerial_ = trimmedSerial_;
    callHook(hooks.sceneInfoSetSaved, true);
    callHook(hooks.objectListUpdateAllButtons);
    onObjectsUpdated.invoke(objects_list);
    RedrawRequest::render();
    undoRedo(0);
}

// With every step undone, the position is the state left behind by the last trimmed step or by
// clear_history.
std::uint64_t ObjectsManager::positionSerial() const {
    return currentDataIndex >= 0 ? globalMeshData[std::size_t(currentDataIndex)].serial : trimmedSerial_;
}

void ObjectsManager::markSavedHere() { savedSerial_ = positionSerial(); }

void ObjectsManager::forgetSavedState() { savedSerial_.reset(); }

// After forgetSavedState the optional is empty and equals no serial, so this stays false until a
// position is marked again.
bool ObjectsManager::atSavedState() const { return savedSerial_ == positionSerial(); }

// Releases the contents but keeps the steps, so the counts do not change. setData refuses a
// released snapshot, and captureSnapshot will not use one as its base.
void ObjectsManager::clearMeshDatas() {
    for (GlobalMeshData& step : globalMeshData)
        for (const std::shared_ptr<meshData>& snapshot : step.multi_meshData) snapshot->release();
}

std::size_t ObjectsManager::snapshotBytes() const {
    std::unordered_set<const void*> seen;
    std::size_t bytes = 0;
    // Pages are counted once by address, because snapshots share unchanged ones. Two snapshots of
    // ten pages with nine in common count as eleven, and a snapshot held by both a track and a
    // step counts once.
    auto count = [&](const void* page, std::size_t pageBytes) {
        if (seen.insert(page).second) bytes += pageBytes;
    };
    for (const std::unique_ptr<Objects>& record : objects_list)
        for (const std::shared_ptr<meshData>& snapshot : record->dataTrack) snapshot->forEachPage(count);
    for (const GlobalMeshData& step : globalMeshData)
        for (const std::shared_ptr<meshData>& snapshot : step.multi_meshData) snapshot->forEachPage(count);
    return bytes;
}

}  // namespace morvane
