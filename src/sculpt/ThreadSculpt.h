#pragma once
// ThreadSculpt: the single-job form of one brush pass, used whenever the threaded search does
// not apply (drag and line brush types, tools without threading, tools that keep their first
// vertex set). It handles one stroke sample at a time: it searches the sample's vertices (over
// the index's grid, updating the grid before the next sample) and runs the kernel step on them.
// A tool that keeps its first vertices is searched on the first pass of a stroke only; later
// passes re-apply the kernels to the lists handed back in found_verts. It keeps the brush normal
// of the first pass for tools that ask for it, and alone honours the displacement stamp's colour,
// gloss and metalness options. At its end it refits the index and renews the working normals
// around what it moved.
//
// The brush engine fills the inputs (the Params fields, endingIndex and its buffers), calls
// pass() on the main thread, then takes found_verts, av_nrml and result back; Start() and Join()
// run the same work on the job's thread. Search and kernels spread over the sculpt arena.

#include "core/ThreadedJob.h"
#include "sculpt/BrushPassResult.h"
#include "sculpt/FoundVertex.h"
#include "sculpt/SculptingParams.h"

#include <vector>

namespace morvane {

class ThreadSculpt : public ThreadedJob, public Sculpting_findverts::Params {
public:
    /// Vertices from this number on are not searched; below 0, none are left out.
    int endingIndex = -1;
    /// Per copy: the vertices found (or kept from the first pass) and the brush normal.
    std::vector<std::vector<FoundVertex>> found_verts;
    std::vector<Vector3> av_nrml;
    /// Set when the pass has finished.
    bool done = false;
    BrushPassResult result;

    /// The whole pass on the calling thread.
    void pass();

protected:
    void ThreadFunction(std::stop_token stop) override;
};

}  // namespace morvane
