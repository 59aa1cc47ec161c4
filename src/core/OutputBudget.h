#pragma once
// How big a command's result may be, judged before anything runs: a predicted output past
// kMaxVertices is refused (a mesh that size fills the memory within seconds), one at or above
// kWarnVertices asks first. Every command that multiplies a mesh (remesh, voxel remesh,
// extrusion, subdivision) goes through this one judgement; each predicts its own count.

namespace morvane {

struct OutputBudget {
    static constexpr double kWarnVertices = 1'000'000;
    static constexpr double kMaxVertices = 8'000'000;

    enum class Verdict { fine, warn, refuse };
    /// refuse also for a prediction that is not a finite number.
    static Verdict judge(double predictedVertices);
};

}  // namespace morvane
