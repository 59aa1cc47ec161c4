/*
 * Runs one splitting step on the current object and waits for it: dynamesh_core copies the mesh
 * with its gloss and metal values into a DynameshJob, joins it, writes the result back and then
 * calls the hook that reloads the brush engine. The brush pass reaches this through the static
 * `instance` and `active`, which the hooks set in connect read. When another object becomes
 * current, selection_changed drops the edge and corner maps kept from the step before.
 */
#include "meshops/Dynamesh.h"

#include "core/CallHook.h"
#include "core/Objects.h"
#include "core/RedrawRequest.h"
#include "core/SculptingServices.h"
#include "platform/base/Log.h"
#include "platform/gfx/Mesh.h"
#include "sculpt/Sculpter.h"
#include "ui/Ue_toggle.h"

namespace morvane {

void Dynamesh::set_enabled_(bool) { active = false; }

void Dynamesh::connect(Sculpter& sculpter) {
    // Neither lambda captures anything: both read the statics when called, so they can outlive
    // this controller, and the second then finds no instance and does nothing.
    sculpter.dynameshActive = [] { return active; };
    sculpter.dynamesh = [] {
        if (instance) instance->dynamesh();
    };
}

void Dynamesh::awake() { instance = this; }

void Dynamesh::start() {
    if (Sculpter::dis) connect(*Sculpter::dis);  // every part of the screen exists by now
    if (ObjectsManager* manager = ObjectsManager::dis)
        objectsListener_ = manager->addOnObjectsUpdated(
            [this](const ObjectsManager::ObjectList& records) { selection_changed(records); });
}

void Dynamesh::onDestroy() {
    // The listener captures `this`, so it has to be removed before the component goes; an id of 0
    // means start registered none.
    if (ObjectsManager::dis && objectsListener_) ObjectsManager::dis->onObjectsUpdated.remove(objectsListener_);
    objectsListener_ = 0;
    if (instance == this) instance = nullptr;
}

void Dynamesh::selection_changed(const ObjectsManager::ObjectList&) {
    ObjectsManager::Objects* current = ObjectsManager::dis ? ObjectsManager::dis->currentObject : nullptr;
    // Updates that leave the same object current keep the maps.
    if (current == last_object) return;
    last_object = current;
    edges_list.clear();
    triangles_indexes_list.clear();
    Log::info("dynamesh selection_changed");
}

void Dynamesh::dynamesh() { startTask(dynamesh_core()); }

Task Dynamesh::dynamesh_core() {
    ObjectsManager::Objects* object = ObjectsManager::dis ? ObjectsManager::dis->currentObject : nullptr;
    if (!object || !object->mesh) co_return;
    watch.restart();
    ++reps;
    dynameshing = true;

    Mesh& mesh = *object->mesh;
    DynameshJob job;
    job.triangles.assign(mesh.indices().begin(), mesh.indices().end());
    job.verts.assign(mesh.vertices().begin(), mesh.vertices().end());
    job.colors.assign(mesh.colors().begin(), mesh.colors().end());
    job.gloss = object->glossiness;
    job.metal = object->metalness;
    job.global_split = ue_Toggle_split && ue_Toggle_split->isOn();
    job.global_collapse = ue_Toggle_collapse && ue_Toggle_collapse->isOn();
    job.found_verts_dynamesh = found_verts_dynamesh;
    job.average_edge_length = average_edge_length;
    job.Start();
    job.Join();

    // The job worked on copies, so a failed step leaves the mesh as it was.
    if (job.state() == ThreadedJob::State::Done) {
        edges_list = std::move(job.edges_list);
        triangles_indexes_list = std::move(job.triangles_indexes_list);
        edges_of_verts = std::move(job.edges_of_verts);
        time_to_map_edges = job.time_to_map_edges;
        time_to_proccess_edges = job.time_to_proccess_edges;
        mesh.clear();
        mesh.setVertices(job.newVerts);
        // A mesh without colours gets entries for its midpoints only: 100 vertices and 3 splits
        // give 3 colours against 103 vertices, and none are set.
        if (job.newCols.size() == job.newVerts.size()) mesh.setColors(job.newCols);
        mesh.setTriangles(job.new_tris);
        object->glossiness = std::move(job.newGloss);
        object->metalness = std::move(job.newMetal);
        object->update_gloss_metal();
        mesh.recalculateNormals();
        mesh.recalculateBounds();
        RedrawRequest::render();
    } else {
        Log::error("dynamesh step failed: " + job.error());
    }
    found_verts_dynamesh.clear();
    last_op_time = float(watch.elapsedMilliseconds());
    dynameshing = false;
    const Stopwatch reload;
    callHook(SculptingServices::instance().setCurrentObject);
    setcurrrtime = float(reload.elapsedMilliseconds());
    co_await nextFrame();
}

}  // namespace morvane
