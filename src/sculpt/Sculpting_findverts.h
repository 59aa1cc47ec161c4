#pragma once
// Sculpting_findverts (single instance Sculpting_findverts::instance): the multi-threaded brush
// pass. find() takes the brush engine's input record (Params) and
//   1. finds, for every stroke sample and every mirror or radial copy, the vertices inside the
//      brush sphere (weight, brush-alpha coordinates) in ascending vertex order, and sums a brush
//      normal per copy, as if the vertices were cut into threadCount() contiguous ranges whose
//      sums are added in range order; the sum is divided by ranges x copies and made a unit
//      vector (or zero);
//   2. runs the kernel step (BrushKernel) over those lists, sample after sample;
//   3. refits the index to the moved vertices and renews the working normals around them.
// The search runs over the index's vertex grid and the work runs on the sculpt arena; the result
// is the one the plain scan over every vertex of each range gives. The component also shows the
// thread count in the settings panel.

#include "core/ObjectsManager.h"
#include "platform/base/Event.h"
#include "platform/base/Vector3.h"
#include "platform/scene/Cloneable.h"
#include "platform/scene/Handle.h"
#include "sculpt/BrushPassResult.h"
#include "sculpt/FoundVertex.h"

#include <cstdint>
#include <vector>

namespace morvane {

class MySlider_;
class Ue_textview;

class Sculpting_findverts final : public Cloneable<Sculpting_findverts> {
public:
    struct Params;

    /// The search result of one stroke sample: per copy its found vertices and its normal.
    struct stroke_data {
        std::vector<std::vector<FoundVertex>> verts_list;
        std::vector<Vector3> verts_normals;
        /// One empty list and one zero normal per copy.
        void init(int hits_count);
    };

    static inline Sculpting_findverts* instance = nullptr;

    /// Read-outs of the thread count available and the count the current object would use.
    Handle<Ue_textview> edittext_threads_total;
    Handle<Ue_textview> edittext_threads_used;
    /// The share of the processors the brush may use, in percent (100 without a slider).
    Handle<MySlider_> slider_usage_percentage;

    /// Thread count of the last search.
    int cores_used = 0;
    /// Vertices found by the last search, over all samples and copies.
    int verts_found = 0;
    /// Upper limit of the thread count; 0 or less means none.
    int max_cores = 1;
    /// Size of the last copy list the kernel step processed.
    int edited_verts = 0;
    /// Vertices per thread.
    int vertsPerCore = 20000;
    /// Set by the brush pass before every search when the pass paints; gates the gloss and
    /// metalness settings.
    bool apply_painting = false;
    /// Processor count of the device.
    int processorCount;
    /// The results of the last search, one entry per searched sample; emptied by clear().
    std::vector<stroke_data> data;

    Sculpting_findverts();
    Sculpting_findverts(const Sculpting_findverts& other);
    ~Sculpting_findverts() override;

    /// One brush pass. Returns once positions, colours, gloss and metalness have been changed, or
    /// with an error (and nothing changed) when the input does not fit together. Main thread.
    BrushPassResult find(const Params& global_Params);
    /// Empties the results of the last search (at the end of a stroke).
    void clear();
    /// Refreshes the two thread-count read-outs.
    void calculate();
    /// Calls calculate; registered with the object manager at start.
    void onObjectsUpdated(const ObjectsManager::ObjectList& objects);

    /// The thread count for a mesh of `vertexCount` vertices (usage slider, processor count,
    /// vertsPerCore, max_cores).
    int threadCount(std::size_t vertexCount) const;
    float usage() const;
    /// The vertices per range: n / threads rounded to the nearest whole number, halves to even;
    /// the last range takes the rest.
    static int rangeSize(std::size_t vertexCount, int threads);

    /// The screen angle of `to` in degrees, clockwise from `from` (up) toward `right`, 0..360.
    static float angle360(Vector3 from, Vector3 to, Vector3 right);

protected:
    void start() override;
    void onDestroy() override;

private:
    ListenerId objectsListener_ = 0;
};

}  // namespace morvane
