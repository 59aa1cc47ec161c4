#pragma once
// Base of the topology jobs: the owner copies the current mesh's arrays into the inputs on the
// main thread, the job turns them into new arrays on its worker thread through the geometry
// kernel, and the owner reads the results once the run reads Done.
//
// A run that the kernel refuses (bad input, a budget, an operation that cannot complete) is no
// exception: it ends Done with `success` false and the kernel's reason in `failure`, so the owner
// can say what went wrong in its own words. `success` is set as the very last step, after the
// whole result is built. An exception still ends the run Failed (see ThreadedJob).

#include "core/MeshArraysJob.h"
#include "kernel/DMesh3.h"
#include "kernel/KernelResult.h"

#include <stop_token>
#include <string>

namespace morvane {

class MeshJob : public MeshArraysJob {
public:
    // Results: colours carry alpha 1 (white where the kernel mesh has none); uvs2_res is filled
    // only by jobs that carry gloss and metalness. Normals are left to the render mesh. A refusal
    // leaves `success` false with the kernel's reason in `failure`.
    bool success = false;
    std::string failure;

protected:
    /// The job's work; a refusal comes back as the status, never thrown.
    virtual KernelStatus work(std::stop_token stop) = 0;

    /// The inputs as a kernel mesh with normals and colours (when there are as many as vertices),
    /// and with gloss and metalness as its uvs when asked.
    KernelResult<DMesh3> inputMesh(bool withUvs) const;
    /// Copies a kernel mesh (compacted first when it has free slots) into the results.
    void takeResult(const DMesh3& mesh);
    static KernelStatus stopped();

private:
    void ThreadFunction(std::stop_token stop) final;
};

}  // namespace morvane
