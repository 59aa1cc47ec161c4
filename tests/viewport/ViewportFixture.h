#pragma once
// The viewport under test: the shared EGL context (a test fails without it), a fake clock, the
// shared input state fed from a touch list the test sets, and the camera rig as the app builds
// it (a pivot, and under it the camera node with Camera, Render, Cam and Navigation). Each
// frame() feeds one frame of touches and mouse state and runs the frame loop once.

#include "../platform/gfx/GlTest.h"
#include "../platform/gfx/TestMaterials.h"

#include "core/Inputs.h"
#include "core/SculptingServices.h"
#include "platform/base/Log.h"
#include "platform/base/TimeSource.h"
#include "platform/canvas/UiScreen.h"
#include "platform/gfx/Camera.h"
#include "platform/gfx/DrawQueue.h"
#include "platform/gfx/Icosphere.h"
#include "platform/gfx/Image.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/MeshRenderer.h"
#include "platform/gfx/RenderTarget.h"
#include "platform/gfx/ShaderGlobals.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "viewport/Cam.h"
#include "viewport/DetectTouchMovement.h"
#include "viewport/Navigation.h"
#include "viewport/Render.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace morvane {

inline Touch makeTouch(int finger, Vector2 position, Vector2 delta = {}, TouchPhase phase = TouchPhase::Moved,
                       TouchType type = TouchType::Finger) {
    Touch touch;
    touch.fingerId = finger;
    touch.position = position;
    touch.deltaPosition = delta;
    touch.phase = phase;
    touch.type = type;
    return touch;
}

// A square of side `size` in the z = 0 plane of its node, facing -Z (towards a camera in front).
inline std::shared_ptr<Mesh> makeQuad(float size) {
    const float h = size * 0.5f;
    auto mesh = std::make_shared<Mesh>("quad");
    const Vector3 corners[] = {{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}};
    mesh->setVertices(corners);
    const std::uint32_t triangles[] = {0, 1, 2, 0, 2, 3};
    mesh->setTriangles(triangles);
    mesh->recalculateNormals();
    return mesh;
}

class ViewportFixture : public test::GlTest<testing::Test, test::WithoutGl::Fail>, protected test::TestMaterials {
protected:
    static constexpr int kScreenWidth = 640, kScreenHeight = 480;

    static void SetUpTestSuite() {
        Log::setEchoLevel(LogLevel::Exception);
        GlTest::SetUpTestSuite();
    }

    void SetUp() override {
        GlTest::SetUp();
        if (!hasGl()) return;
        context_->resizeScreen(kScreenWidth, kScreenHeight);
        FrameLoop::reset(clock_);
        Inputs::resetState();
        Navigation::isRotating = Navigation::isNav = Navigation::isMoving = false;
        Cam::solo_is_on = Cam::hide_mask = Cam::camRender = Cam::rendering = false;
        SculptingServices::instance() = SculptingServices{};
        UiScreen::setSize(1280.0f, 800.0f);
        inputs = &Node::create("Inputs").addComponent<Inputs>();
        inputs->touchSource = [this] { return std::span<const Touch>(touches_); };
    }

    void TearDown() override {
        if (!hasGl()) return;
        Scene::clear();
        FrameLoop::reset();
        DrawQueue::instance().clear();
        shaderGlobals().clearProperties();
        SculptingServices::instance() = SculptingServices{};
    }

    // The rig of the app, with the camera's first frame run (navigation places it at -28).
    void buildRig(bool runFirstFrame = true) {
        Node& pivotNode = Node::create("Camera Pivot");
        Node& eye = Node::create("Main Camera", &pivotNode);
        camera = &eye.addComponent<Camera>();
        camera->backgroundColor = Color(0.0f, 0.0f, 1.0f, 1.0f);
        render = &eye.addComponent<Render>();
        rig = &eye.addComponent<Cam>();
        navigation = &eye.addComponent<Navigation>();
        navigation->mouse = [this] { return mouse_; };
        pivot = &pivotNode.transform();
        if (runFirstFrame) frame();
    }

    void frame(std::vector<Touch> touches = {}, Navigation::MouseState mouse = {}) {
        touches_ = std::move(touches);
        mouse_ = mouse;
        clock_->advance(1.0 / 60.0);
        FrameLoop::runFrame();
    }

    MeshRenderer& addObject(std::shared_ptr<Mesh> mesh, const Color& color, Vector3 position = Vector3::zero,
                            int layer = Cam::kCurrentObjectLayer) {
        Node& node = Node::create("object");
        node.transform().setPosition(position);
        node.setLayer(layer);
        return node.addComponent<MeshRenderer>(std::move(mesh), unlit(color));
    }

    MeshRenderer& addSphere(float radius, const Color& color, Vector3 position = Vector3::zero,
                            int layer = Cam::kCurrentObjectLayer) {
        return addObject(std::make_shared<Mesh>(buildIcosphere(3, radius)), color, position, layer);
    }

    // The viewport's last render.
    Image lastRender() const { return render->current_texture->read(); }

    std::shared_ptr<FakeTimeSource> clock_ = std::make_shared<FakeTimeSource>();
    Inputs* inputs = nullptr;
    Camera* camera = nullptr;
    Render* render = nullptr;
    Cam* rig = nullptr;
    Navigation* navigation = nullptr;
    Transform* pivot = nullptr;

private:
    std::vector<Touch> touches_;
    Navigation::MouseState mouse_;
};

}  // namespace morvane
