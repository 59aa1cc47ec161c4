// A scripted brush stroke through the whole brush engine, frame by frame: capture (gates, lazy
// stroke, copies, sampling), the ray cast, the threaded vertex search, the kernels, the
// write-back to the mesh, and the refit with the normals around the moved vertices. The stroke
// is 120 frames of the standard brush across a latitude-longitude sphere of 1 or 4 million
// vertices, seen by an orthographic camera; the first touch (once the working arrays and the index,
// prepared in the background since the object became current, are ready) and the stroke end (undo
// step) are reported on their own. Prints the median and 95th percentile of each stage's frame time
// next to the targets for the CPU part of a frame: 95th percentile under 8 ms at 1 M and under
// 16 ms at 4 M.

#include <benchmark/benchmark.h>

#include "LatLongSphere.h"
#include "core/Inputs.h"
#include "core/Mode.h"
#include "core/Objects.h"
#include "core/ObjectsManager.h"
#include "platform/base/Log.h"
#include "platform/base/TimeSource.h"
#include "platform/gfx/Camera.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/MeshRenderer.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Node.h"
#include "sculpt/SculptArena.h"
#include "sculpt/SculptToolList.h"
#include "sculpt/Sculpter.h"
#include "sculpt/SculpterStroke.h"
#include "sculpt/Sculpting_findverts.h"
#include "sculpt/sculptToolsSelection.h"
#include "ui/MySlider_.h"
#include "ui/Ue_button_group.h"
#include "ui/myToggle.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

namespace morvane {
namespace {

constexpr int kFrames = 120;

// The benchmark sphere as a scene mesh, with normals and white colours.
std::shared_ptr<Mesh> sphereMesh(std::size_t count) {
    const LatLongSphere shape(count);
    auto mesh = std::make_shared<Mesh>("sphere");
    mesh->setVertices(shape.vertices);
    mesh->setTriangles(shape.triangles);
    mesh->recalculateNormals();
    mesh->setColors(std::vector<Color>(shape.vertices.size(), Color::white));
    mesh->markDynamic();
    return mesh;
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const std::size_t i = std::min(values.size() - 1, std::size_t(p * double(values.size() - 1) + 0.5));
    return values[i];
}

struct Scene {
    std::shared_ptr<FakeTimeSource> clock = std::make_shared<FakeTimeSource>();
    Sculpter* engine = nullptr;
    ObjectsManager* manager = nullptr;
    // The main thread's share at selection and in its longest frame after, and the time until ready.
    double setCurrentMs = 0.0, longestPrepareFrameMs = 0.0, prepareMs = 0.0;

    explicit Scene(std::size_t vertices) {
        Log::setEchoLevel(LogLevel::Exception);
        FrameLoop::reset(clock);
        Inputs::resetState();
        Mode::CurrentMode = Mode::modes::sculptmode;
        manager = &Node::create("ObjectsManager").addComponent<ObjectsManager>();
        frame();  // the manager starts with no current object
        auto mesh = sphereMesh(vertices);
        Node& node = Node::create("sphere");
        node.addComponent<MeshRenderer>(mesh, std::make_shared<Material>(nullptr, "sphere"));
        auto record = ObjectsManager::Objects::create(
            &node, mesh, node.getComponent<MeshRenderer>()->material(), false, Vector3::one, Vector3::zero,
            Vector3::zero, std::nullopt, std::nullopt, std::nullopt, ObjectsManager::Object_type::topology);
        manager->registerNewObject(std::move(record), true);

        Node& pivot = Node::create("pivot");
        Node& eye = Node::create("camera", &pivot);
        eye.transform().setPositionAndRotation({0, 0, -5}, Quaternion::identity);
        Camera& camera = eye.addComponent<Camera>();
        camera.orthographic = true;
        camera.orthographicSize = 1.25f;

        auto& palette = Node::create("palette").addComponent<sculptToolsSelection>();
        palette.tools = SculptToolList::defaultTools();
        palette.brushSmooth_index = SculptToolList::kSmoothIndex;
        palette.brushMask_index = SculptToolList::kMaskIndex;
        palette.brushPaint_index = SculptToolList::kPaintIndex;
        Node::create("finder").addComponent<Sculpting_findverts>().max_cores = 0;  // every core

        engine = &Node::create("engine").addComponent<Sculpter>();
        engine->mainCam = Handle<Camera>(&camera);
        Node& widgets = Node::create("widgets");
        widgets.setActive(false);
        auto slider = [&](float value) {
            auto& s = Node::create("slider", &widgets).addComponent<MySlider_>();
            s.max = 1000.0f;
            s.value = value;
            return Handle<MySlider_>(&s);
        };
        auto toggle = [&](bool on) {
            auto& t = Node::create("toggle", &widgets).addComponent<myToggle>();
            t.isOn = on;
            return Handle<myToggle>(&t);
        };
        auto& type = Node::create("type", &widgets).addComponent<Ue_button_group>();
        type.items.resize(5);
        type.items[0].selected = true;
        auto& surface = Node::create("surface", &widgets).addComponent<Ue_button_group>();
        surface.items.resize(2);
        surface.items[0].selected = true;
        engine->groupe_brush_type = Handle<Ue_button_group>(&type);
        engine->groupe_brush_surface = Handle<Ue_button_group>(&surface);
        engine->slider_spacing = slider(5.0f);
        engine->slider_strength_multiplier = slider(1.0f);
        engine->toggle_use_multithreaded = toggle(true);
        engine->toggle_adjustStrength = toggle(true);
        engine->toggle_accumulate = toggle(true);
        frame();
        palette.selectTool(0);
        engine->brushRadius = 0.25f;
        engine->strength = 0.5f;
        const auto t0 = std::chrono::steady_clock::now();
        engine->setCurrentObject();
        setCurrentMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        while (engine->preparing()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const auto f0 = std::chrono::steady_clock::now();
            frame();
            longestPrepareFrameMs = std::max(
                longestPrepareFrameMs,
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - f0).count());
        }
        prepareMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    ~Scene() { FrameLoop::reset(); }

    void frame() {
        clock->advance(1.0 / 60.0);
        FrameLoop::runFrame();
        Inputs::down = Inputs::up = false;
    }
    // The screen point (1 x 1 pixel screen) over the sphere point at (x, y) of the view.
    static Vector3 over(float x, float y) { return {0.5f + x / 2.5f, 0.5f + y / 2.5f, 0.0f}; }
};

void BM_Stroke(benchmark::State& state) {
    const std::size_t millions = std::size_t(state.range(0));
    SculptArena::setConcurrency(0);
    Scene scene(millions * 1000000);
    std::vector<double> total, capture, cast, search, kernels, writeBack, normals;
    double strokeEnd = 0.0, firstTouch = 0.0;
    for (auto _ : state) {
        for (int f = 0; f < kFrames; ++f) {
            // A stroke sweeping back and forth across the front of the sphere (about 1.5 samples a
            // frame), rising slowly.
            const float s = float(f) / float(kFrames - 1);
            Inputs::positon = Scene::over(0.7f * std::sin(3.0f * std::numbers::pi_v<float> * s), -0.4f + 0.8f * s);
            Inputs::hold = true;
            Inputs::down = f == 0;
            Inputs::touchCount = 1;
            const auto t0 = std::chrono::steady_clock::now();
            scene.frame();
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            if (f == 0) {
                firstTouch = ms;
                continue;
            }
            total.push_back(ms);
            const Sculpter::FrameTimes& t = scene.engine->frameTimes;
            capture.push_back(t.capture);
            cast.push_back(t.cast);
            search.push_back(t.search);
            kernels.push_back(t.kernels);
            writeBack.push_back(t.writeBack);
            normals.push_back(t.normals);
        }
        Inputs::hold = false;
        Inputs::up = true;
        Inputs::touchCount = 0;
        const auto t0 = std::chrono::steady_clock::now();
        scene.frame();  // the stroke end: read-back and undo step
        strokeEnd = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    const double target = millions <= 1 ? 8.0 : 16.0;
    const double p95 = percentile(total, 0.95);
    std::printf("\nStroke of %d frames on %zu M vertices, %d threads (ms per frame)\n", kFrames, millions,
                SculptArena::concurrency());
    std::printf("  %-11s %8s %8s %8s\n", "stage", "median", "p95", "max");
    const std::pair<const char*, const std::vector<double>*> rows[] = {
        {"capture", &capture},      {"cast", &cast},       {"search", &search}, {"kernels", &kernels},
        {"write-back", &writeBack}, {"normals", &normals}, {"frame", &total}};
    for (const auto& [name, values] : rows) {
        std::printf("  %-11s %8.3f %8.3f %8.3f\n", name, percentile(*values, 0.5), percentile(*values, 0.95),
                    percentile(*values, 1.0));
        state.counters[std::string(name) + "_p95_ms"] = percentile(*values, 0.95);
    }
    constexpr double kFirstTouchTarget = 50.0;
    std::printf("  selection   %8.3f (main thread: making the object current)\n", scene.setCurrentMs);
    std::printf("  snapshot    %8.3f (main thread: the longest frame while preparing, with the arrays' copy)\n",
                scene.longestPrepareFrameMs);
    std::printf("  prepared    %8.3f (background: the working arrays and the index, from selection)\n",
                scene.prepareMs);
    std::printf("  first touch %8.3f (target < %.0f ms: %s)\n", firstTouch, kFirstTouchTarget,
                firstTouch < kFirstTouchTarget ? "met" : "NOT met");
    state.counters["first_touch_ms"] = firstTouch;
    std::printf("  stroke end  %8.3f (once: bounds, the cast's colours, the undo step)\n", strokeEnd);
    std::printf("  target: frame p95 < %.0f ms at %zu M: %.3f ms, %s\n", target, millions, p95,
                p95 < target ? "met" : "NOT met");
    state.counters["frame_median_ms"] = percentile(total, 0.5);
    state.SetLabel("target: frame p95 < " + std::to_string(int(target)) + " ms: " + (p95 < target ? "met" : "NOT met"));
}

BENCHMARK(BM_Stroke)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
}  // namespace morvane
