#pragma once
// A scene for the brush engine: an object manager with one flat grid object facing +Y, an
// orthographic camera looking straight down at it (no GL context: the screen is 1 x 1 pixel, so
// a touch at (0.5 + x / 10, 0.5 + z / 10) points at (x, 0, z)), the palette with the standard
// tool list, the threaded vertex finder and the engine with its settings widgets (on inactive
// nodes, read only). Touches are scripted through the shared input state, frame by frame.

#include "SculptTestSupport.h"

#include "core/GlobalMeshData.h"
#include "core/Inputs.h"
#include "core/MeshOpsServices.h"
#include "core/GeneratorsServices.h"
#include "core/Mode.h"
#include "core/Objects.h"
#include "core/ObjectsManager.h"
#include "core/RedrawRequest.h"
#include "core/SculptingServices.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/TimeSource.h"
#include "platform/canvas/UiScreen.h"
#include "platform/gfx/Camera.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/MeshRenderer.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Node.h"
#include "sculpt/SculptToolList.h"
#include "sculpt/Sculpter.h"
#include "sculpt/SculpterStroke.h"
#include "sculpt/Sculpting_findverts.h"
#include "sculpt/sculptToolsSelection.h"
#include "ui/MySlider_.h"
#include "ui/Ue_button_group.h"
#include "ui/Ue_edittext.h"
#include "ui/myToggle.h"
#include "viewport/Cam.h"
#include "viewport/Navigation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace morvane::sculpt_test {

/// A white mesh of these positions and triangles, with its normals.
inline std::shared_ptr<Mesh> whiteMesh(const char* name, const std::vector<Vector3>& v,
                                       const std::vector<std::uint32_t>& t) {
    auto mesh = std::make_shared<Mesh>(name);
    mesh->setVertices(v);
    mesh->setTriangles(t);
    mesh->recalculateNormals();
    std::vector<Color> white(v.size(), Color::white);
    mesh->setColors(white);
    return mesh;
}

/// A count x count grid over [-half, half] in the XZ plane, wound to face +Y.
inline std::shared_ptr<Mesh> upGrid(int count, float half) {
    std::vector<Vector3> v;
    for (int z = 0; z < count; ++z)
        for (int x = 0; x < count; ++x)
            v.emplace_back(-half + 2 * half * x / (count - 1), 0.0f, -half + 2 * half * z / (count - 1));
    std::vector<std::uint32_t> t;
    for (int z = 0; z + 1 < count; ++z)
        for (int x = 0; x + 1 < count; ++x) {
            const auto a = std::uint32_t(z * count + x), b = a + 1, c = a + std::uint32_t(count), d = c + 1;
            t.insert(t.end(), {a, c, b, b, c, d});
        }
    return whiteMesh("grid", v, t);
}

template <class T>
std::vector<T> copyOf(std::span<const T> s) {
    return {s.begin(), s.end()};
}

class SculpterFixture : public testing::Test {
protected:
    void SetUp() override {
        Log::setEchoLevel(LogLevel::Exception);
        FrameLoop::reset(clock_);
        Random::shared().seed(99);
        RedrawRequest::setHandler([this] { ++redraws; });
        SculptingServices::instance() = {};
        MeshOpsServices::instance() = {};
        GeneratorsServices::instance() = {};
        Inputs::resetState();
        // Screen-relative brush sizes read the screen's shape; earlier tests may have left another.
        UiScreen::setSize(1280.0f, 800.0f);
        Mode::CurrentMode = Mode::modes::sculptmode;
        Navigation::isRotating = Navigation::isMoving = false;
        Cam::rendering = false;
        Cam::hide_mask = false;
        ObjectsManager::dontNotifyOthers = false;
        manager = &Node::create("ObjectsManager").addComponent<ObjectsManager>();
        frame();  // the manager starts with no current object

        mesh = makeMesh();
        Node& objectNode = Node::create("object");
        objectNode.addComponent<MeshRenderer>(mesh, std::make_shared<Material>(nullptr, "object"));
        std::string error;
        auto record = ObjectsManager::Objects::create(
            &objectNode, mesh, objectNode.getComponent<MeshRenderer>()->material(), false, Vector3::one, Vector3::zero,
            Vector3::zero, std::nullopt, std::nullopt, std::nullopt, ObjectsManager::Object_type::topology, &error);
        ASSERT_TRUE(record) << error;
        object = &manager->registerNewObject(std::move(record), true);

        Node& pivot = Node::create("pivot");
        Node& eye = Node::create("camera", &pivot);
        camera = &eye.addComponent<Camera>();
        placeCamera(eye, *camera);

        palette = &Node::create("palette").addComponent<sculptToolsSelection>();
        palette->tools = SculptToolList::defaultTools();
        palette->brushSmooth_index = SculptToolList::kSmoothIndex;
        palette->brushMask_index = SculptToolList::kMaskIndex;
        palette->brushPaint_index = SculptToolList::kPaintIndex;
        finder = &Node::create("finder").addComponent<Sculpting_findverts>();
        finder->max_cores = 0;

        engine = &Node::create("engine").addComponent<Sculpter>();
        engine->mainCam = Handle<Camera>(camera);
        widgets_ = &Node::create("widgets");
        widgets_->setActive(false);
        engine->slider_spacing = slider(10.0f);
        engine->slider_radial_count = slider(1.0f);
        engine->slider_strength_multiplier = slider(1.0f);
        engine->toggle_adjustStrength = toggle(true);
        engine->toggle_use_multithreaded = toggle(true);
        engine->toggle_use_symmetry = toggle(false);
        engine->toggle_use_radial = toggle(false);
        engine->toggle_accumulate = toggle(true);
        engine->groupe_brush_type = group(5);
        engine->groupe_brush_surface = group(2);
        engine->groupe_symmetry_axis = group(3);
        engine->groupe_symmetry_axis_radial = group(3);
        engine->groupe_symmetry_axis_local_world = group(2);
        select(engine->groupe_brush_type, 0);
        select(engine->groupe_brush_surface, 0);
        select(engine->groupe_symmetry_axis_local_world, 0);
        engine->brushRadius = 0.5f;
        engine->strength = 0.5f;
        frame();  // first frame: starts, the palette selects its start tool
        engine->setCurrentObject();
        selectTool(0);
    }
    /// The object's mesh: by default the grid the screen mapping below assumes.
    virtual std::shared_ptr<Mesh> makeMesh() { return upGrid(61, 3.0f); }
    /// By default orthographic, straight down at the grid.
    virtual void placeCamera(Node& eye, Camera& cam) {
        eye.transform().setPositionAndRotation({0, 10, 0}, Quaternion::LookRotation(Vector3::down, Vector3::forward));
        cam.orthographic = true;
        cam.orthographicSize = 5.0f;
    }

    void TearDown() override {
        RedrawRequest::setHandler({});
        SculptingServices::instance() = {};
        MeshOpsServices::instance() = {};
        GeneratorsServices::instance() = {};
        Inputs::resetState();
        FrameLoop::reset();
    }

    Handle<MySlider_> slider(float value) {
        auto& s = Node::create("slider", widgets_).addComponent<MySlider_>();
        s.max = 1000.0f;
        s.value = value;
        return Handle<MySlider_>(&s);
    }
    Handle<myToggle> toggle(bool on) {
        auto& t = Node::create("toggle", widgets_).addComponent<myToggle>();
        t.isOn = on;
        return Handle<myToggle>(&t);
    }
    Handle<Ue_button_group> group(int items) {
        auto& g = Node::create("group", widgets_).addComponent<Ue_button_group>();
        g.items.resize(std::size_t(items));
        return Handle<Ue_button_group>(&g);
    }
    static void select(const Handle<Ue_button_group>& g, int item) {
        for (std::size_t i = 0; i < g->items.size(); ++i) g->items[i].selected = int(i) == item;
    }

    void selectTool(int index) {
        palette->selectTool(index);
        engine->brushRadius = 0.5f;
        engine->strength = 0.5f;
    }

    void frame() {
        clock_->advance(1.0 / 60.0);
        FrameLoop::runFrame();
        Inputs::down = Inputs::up = false;
    }
    /// The screen point over the object point (x, 0, z).
    static Vector3 over(float x, float z) { return {0.5f + x / 10.0f, 0.5f + z / 10.0f, 0.0f}; }

    void press(Vector3 at) {
        Inputs::positon = at;
        Inputs::hold = Inputs::down = true;
        Inputs::touchCount = 1;
        frame();
    }
    void moveTo(Vector3 at) {
        Inputs::positon = at;
        frame();
    }
    void release() {
        Inputs::hold = false;
        Inputs::up = true;
        Inputs::touchCount = 0;
        frame();  // the touch ends
        frame();  // the stroke ends
    }
    /// A straight stroke in `steps` frames from (x0, 0) to (x1, 0).
    void stroke(float x0, float x1, int steps) {
        press(over(x0, 0));
        for (int i = 1; i <= steps; ++i) moveTo(over(x0 + (x1 - x0) * i / steps, 0));
        release();
    }

    std::vector<Vector3> positions() const { return copyOf(mesh->vertices()); }
    /// Undo steps up to the present state (a new step after an undo replaces the undone one).
    std::size_t undoSteps() const { return std::size_t(manager->currentDataIndex + 1); }

    std::shared_ptr<FakeTimeSource> clock_ = std::make_shared<FakeTimeSource>();
    ObjectsManager* manager = nullptr;
    ObjectsManager::Objects* object = nullptr;
    std::shared_ptr<Mesh> mesh;
    Camera* camera = nullptr;
    sculptToolsSelection* palette = nullptr;
    Sculpting_findverts* finder = nullptr;
    Sculpter* engine = nullptr;
    Node* widgets_ = nullptr;
    int redraws = 0;
};

}  // namespace morvane::sculpt_test
