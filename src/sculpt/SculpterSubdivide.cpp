// The subdivide command: every triangle of the current object split into four on a background
// job, optionally smoothed, recorded as one undo step. The result (four times the vertices) goes
// through the output budget first: past it the command is refused, a large one asks.

#include "core/Message.h"
#include "core/Objects.h"
#include "core/OutputBudget.h"
#include "core/RedrawRequest.h"
#include "core/SceneInfo.h"
#include "core/ThreadedJobOwner.h"
#include "core/Translator.h"
#include "core/WaitingScreen.h"
#include "core/popMessage.h"
#include "platform/gfx/Mesh.h"
#include "sculpt/SculptArena.h"
#include "sculpt/Sculpter.h"
#include "sculpt/SculpterStroke.h"
#include "sculpt/SculpterWidgets.h"
#include "sculpt/subdivJob.h"

#include <tbb/parallel_for.h>

#include <algorithm>

namespace morvane {

using namespace sculpter_widgets;

namespace {

// Each vertex moves toward the average of itself and the corners of its recorded neighbour
// triangles (a corner on two of them counts twice), weighted by its mask; locked vertices of a
// displacement plane neither move nor pull. A mesh without colours counts as unmasked.
std::vector<Vector3> smoothed(std::span<const Vector3> v, std::span<const std::uint32_t> tris,
                              std::span<const Color> colors, const ObjectsManager::Objects::VerticesNeighbors& nears,
                              const std::vector<bool>* locked) {
    std::vector<Vector3> out(v.begin(), v.end());
    const bool hasColors = colors.size() == v.size();
    auto isLocked = [&](std::size_t i) { return locked && i < locked->size() && (*locked)[i]; };
    SculptArena::get().execute([&] {
        tbb::parallel_for(std::size_t(0), v.size(), [&](std::size_t i) {
            if (isLocked(i) || i >= nears.count.size()) return;
            Vector3 sum = v[i];
            float c = 1.0f;
            const int count = std::min(nears.count[i], ObjectsManager::Objects::VerticesNeighbors::kColumns);
            for (int j = 0; j < count; ++j) {
                const int start = nears.indexs[i][std::size_t(j)];
                if (start < 0 || std::size_t(start) + 2 >= tris.size()) continue;
                for (int k = 0; k < 3; ++k) {
                    const std::uint32_t corner = tris[std::size_t(start + k)];
                    if (corner == i || corner >= v.size() || isLocked(corner)) continue;
                    sum += v[corner];
                    c += 1.0f;
                }
            }
            const float w = hasColors ? std::clamp(colors[i].a, 0.0f, 1.0f) : 1.0f;
            out[i] = v[i] + (sum / c - v[i]) * w;
        });
    });
    return out;
}

}  // namespace

std::string Sculpter::subdivisionWarning(std::string text, std::size_t vertexCountAfter) {
    auto fill = [&text](std::string_view placeholder, const std::string& value) {
        for (std::size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + value.size()))
            text.replace(at, placeholder.size(), value);
    };
    fill("{count}", SceneInfo::FormatNumber(std::int64_t(vertexCountAfter)));
    fill("{limit}", SceneInfo::FormatNumber(std::int64_t(OutputBudget::kMaxVertices)));
    return text;
}

void Sculpter::Subdevide() {
    if (!mesh) return;
    const std::size_t after = 4 * mesh->vertexCount();
    switch (OutputBudget::judge(double(after))) {
        case OutputBudget::Verdict::refuse:
            popMessage::show(subdivisionWarning(Translator::getValueIfRefrence("@subdivision_too_large"), after),
                             popMessage::type::alert);
            return;
        case OutputBudget::Verdict::warn:
            Message(
                "@subdivide", subdivisionWarning(Translator::getValueIfRefrence("@subdivision_warn"), after),
                Message::type::yes_no, "@yes", "@no", Message::icon::warning, [this] { SubdevideConfirmed(); },
                nullptr, "@cancel", nullptr, false);
            return;
        case OutputBudget::Verdict::fine: SubdevideConfirmed(); return;
    }
}

void Sculpter::SubdevideConfirmed() {
    WaitingScreen::show("@subdividing", true, false);
    startTask(subCarountine());
}

Task Sculpter::subCarountine() {
    ObjectsManager::Objects* obj = object_;
    const std::shared_ptr<Mesh> target = mesh;
    if (!obj || !target) {
        WaitingScreen::hide();
        co_return;
    }
    auto job = makeJob<subdivJob>();
    job->verts.assign(target->vertices().begin(), target->vertices().end());
    job->norms.assign(target->normals().begin(), target->normals().end());
    job->tris.assign(target->indices().begin(), target->indices().end());
    job->cols.assign(target->colors().begin(), target->colors().end());
    job->uvs2 = obj->gloss_metal;
    job->Start();
    co_await ThreadedJobOwner::untilEnded(*job);
    // The object must still be the one the job copied: anything else keeps its mesh.
    if (job->state() != ThreadedJob::State::Done || object_ != obj || obj->mesh != target) {
        WaitingScreen::hide();
        if (job->state() == ThreadedJob::State::Failed)
            popMessage::show(ThreadedJobOwner::failureText(job->error()), popMessage::type::error);
        co_return;
    }

    Mesh& m = *target;
    m.clear();
    m.setVertices(job->verts_res);
    m.setNormals(job->norms_res);
    m.setColors(job->cols_res);
    obj->gloss_metal_from_uv(job->uvs2_res);
    m.setTriangles(job->tris_res);
    obj->update_vertices_neighbors();

    const bool plane = obj->object_type == ObjectsManager::Object_type::vdm_plane;
    if (isOn(plane ? toggle_subdivision_smooth_vdm : toggle_subdivision_smooth))
        m.setVertices(smoothed(m.vertices(), m.indices(), m.colors(), obj->vertices_neighbors,
                               plane ? &obj->locked_verts : nullptr));

    // Bounds and normals once, after the smoothing.
    updateMesh(true, true);
    obj->subdivisions += 1;
    obj->newMeshData(0, false, "", false);
    if (ObjectsManager::dis) ObjectsManager::dis->undoRedo(0);
    setCurrentObject();
    WaitingScreen::hide();
    RedrawRequest::render();
    popMessage::show("@subdivided");
}

}  // namespace morvane
