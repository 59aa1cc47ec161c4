/*
 * Renders pictures of scene objects through a camera of its own, as a task that can span several
 * frames. render() waits for the end of the frame and for meshes the view is filling, then repeats
 * a cycle: gatherCopies() builds centred, normalised copies, shoot() turns and renders them, and
 * the copies are destroyed. The cycle ends when no mesh is pending or the tries run out, and the
 * callback gets the result. Tasks share the camera, the gathering node and the small target, so
 * each cycle runs without suspending between gathering and destroying.
 */
#include "viewport/ThumbnailMaker.h"

#include "platform/base/Bounds.h"
#include "platform/base/Log.h"
#include "platform/gfx/Camera.h"
#include "platform/gfx/GlContext.h"
#include "platform/gfx/Graphics.h"
#include "platform/gfx/Image.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"
#include "platform/gfx/MeshRenderer.h"
#include "platform/gfx/RenderTarget.h"
#include "platform/gfx/Texture.h"
#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace morvane {
namespace {

// Affects depth only: in orthographic projection the framing comes from zoom, not from the
// distance.
constexpr float kOrthographicDistance = 20.0f;
/// The gathered objects reach at most this far towards the camera (half their largest size).
constexpr float kHalfSize = 0.5f;
constexpr float kFieldOfView = 75.0f;
constexpr float kNearPlane = 0.01f;
/// Frames a thumbnail waits at most for its meshes to reach the GPU, in each of its two waits.
constexpr int kMaxTries = 600;

/// A shown object's mesh whose GPU copy the view has begun to fill.
bool shownMeshFilling(const std::vector<ThumbnailMaker::Object>& objects) {
    // Entries whose node is gone, inactive or without a mesh do not count, so they cannot hold a
    // request back.
    return std::any_of(objects.begin(), objects.end(), [](const ThumbnailMaker::Object& entry) {
        const Node* node = entry.node.get();
        const MeshRenderer* renderer = node ? node->getComponent<MeshRenderer>() : nullptr;
        return renderer && renderer->mesh() && node->activeInHierarchy() && renderer->mesh()->filling();
    });
}

}  // namespace

ThumbnailMaker::ThumbnailMaker() = default;

ThumbnailMaker::~ThumbnailMaker() {
    if (instance == this) instance = nullptr;
}

void ThumbnailMaker::start() {
    instance = this;
    setUp();
}

// Can be called repeatedly: it creates only what is still absent and keeps what the scene
// supplied. The culling mask is set on each call so that a changed objects_layer takes effect.
void ThumbnailMaker::setUp() {
    if (!small_render)
        small_render = std::make_shared<RenderTarget>(kSmallResolution, kSmallResolution, RenderTarget::Depth::Bits24);
    if (!objects_bounds) objects_bounds = &Node::create("Thumbnail objects");
    if (!rendering_camera) {
        Node& eye = Node::create("Thumbnail camera");
        Camera& camera = eye.addComponent<Camera>();
        camera.fieldOfView = kFieldOfView;
        camera.nearClipPlane = kNearPlane;
        camera.clearFlags = CameraClearFlags::Color;
        camera.backgroundColor = Color::clear;
        rendering_camera = &camera;
    }
    rendering_camera->cullingMask = layerBit(objects_layer);
}

void ThumbnailMaker::onDestroy() {
    if (instance == this) instance = nullptr;
}

void ThumbnailMaker::renderObjects(std::vector<Object> objects, bool use_materials, TextureReadyDelegate textureReady,
                                   int resolution, float zoom, Vector3 rotation, bool wait_end_of_frame,
                                   bool useOrtho) {
    startTask(render(std::move(objects), use_materials, std::move(textureReady), resolution, zoom, rotation,
                     wait_end_of_frame, useOrtho));
}

// The objects and the callback are taken by value because the coroutine outlives the caller's
// statement; references could dangle after the first suspension.
Task ThumbnailMaker::render(std::vector<Object> objects, bool use_materials, TextureReadyDelegate textureReady,
                            int resolution, float zoom, Vector3 rotation, bool /*wait_end_of_frame*/,
                            bool useOrtho) {
    co_await endOfFrame();
    // Replaced before the range check, so an out-of-range default is clamped too: 0 becomes 1 and
    // 5000 becomes 4096.
    if (resolution == -1) resolution = default_resolution;
    if (resolution < 1 || resolution > kMaxResolution) {
        Log::warning("thumbnail side " + std::to_string(resolution) + " taken into 1.." +
                     std::to_string(kMaxResolution));
        resolution = std::clamp(resolution, 1, kMaxResolution);
    }
    // The view fills a shown large mesh; filling it here too would double the work of those frames.
    for (int waited = 0; waited < kMaxTries && shownMeshFilling(objects); ++waited) {
        co_await nextFrame();
        co_await endOfFrame();
    }
    std::shared_ptr<Texture> texture;
    // A mesh still filling its GPU copy would be missing from the picture: each try fills more.
    for (int tries = 0; GlContext::current(); ++tries) {
        setUp();  // a request made before the service's first frame
        gatherCopies(objects, use_materials);
        texture = shoot(resolution, zoom, rotation, useOrtho, tries == kMaxTries);
        for (Object& entry : objects) {
            if (!entry.node_created) continue;
            // Off the thumbnail layer first, so no later task of this frame draws it.
            entry.node_created->setLayer(0);
            entry.node_created->destroy();
        }
        if (!rendering_camera->meshesPending() || tries == kMaxTries) break;
        co_await nextFrame();
        co_await endOfFrame();
    }
    if (!GlContext::current()) Log::error("thumbnail not rendered: no GL context");
    // Also called with an empty texture after a failure, so the caller still learns that the
    // request has ended.
    if (textureReady) textureReady(std::move(texture), objects);
}

void ThumbnailMaker::gatherCopies(std::vector<Object>& objects, bool use_materials) {
    // The node is shared and shoot() adds its rotation to whatever is there, so the pose is reset
    // before each gathering; otherwise retries and later requests would start already turned.
    Transform& gathering = objects_bounds->transform();
    gathering.setPosition(Vector3::zero);
    gathering.setRotation(Quaternion::identity);
    gathering.setLocalScale(Vector3::one);

    std::vector<Node*> copies;
    Bounds box;
    for (Object& entry : objects) {
        const Node* source = entry.node.get();
        const MeshRenderer* renderer = source ? source->getComponent<MeshRenderer>() : nullptr;
        if (!renderer || !renderer->mesh()) {
            Log::warning("thumbnail: an entry without a mesh renderer and a mesh is left out");
            continue;
        }
        Node& copy = Node::create(source->name());
        copy.setLayer(objects_layer);
        copy.transform().setPositionAndRotation(source->transform().position(), source->transform().rotation());
        copy.transform().setLocalScale(source->transform().localScale());
        // Refreshed before the copy's world bounds are read, since those bounds decide the
        // centring and the scale.
        renderer->mesh()->recalculateBounds();
        const MeshRenderer& drawn =
            copy.addComponent<MeshRenderer>(renderer->mesh(), use_materials ? renderer->material() : objects_material);
        // The first copy replaces the default box, which would otherwise count as part of the
        // objects' extent.
        if (copies.empty()) box = drawn.worldBounds();
        else box.Encapsulate(drawn.worldBounds());
        entry.node_created = &copy;
        copies.push_back(&copy);
    }
    // The joint box moves to the origin and its largest side becomes 1; an object that is one
    // point (or nothing) keeps its size.
    const Vector3 size = box.size();
    float largest = std::max({size.x, size.y, size.z});
    // The negated test also catches NaN; a zero or non-finite size would spoil the scale that the
    // copies inherit.
    if (!(largest > 0.0f) || !std::isfinite(largest)) largest = 1.0f;
    // Scaling goes through the parent: the copies are attached at their world size while it is
    // enlarged, then shrink when it returns to 1. For a box of 4 x 2 x 1 the parent goes to 4, a
    // copy of scale 1 gets local scale 0.25, and the box ends as 1 x 0.5 x 0.25.
    gathering.setLocalScale(Vector3(largest, largest, largest));
    for (Node* copy : copies) {
        copy->transform().setPosition(copy->transform().position() - box.center);
        copy->setParent(objects_bounds.get(), true);
    }
    gathering.setLocalScale(Vector3::one);
}

std::shared_ptr<Texture> ThumbnailMaker::shoot(int resolution, float zoom, Vector3 rotation, bool useOrtho,
                                               bool lastTry) {
    const std::shared_ptr<RenderTarget> target =
        resolution == kSmallResolution && small_render
            ? small_render
            : std::make_shared<RenderTarget>(resolution, resolution, RenderTarget::Depth::Bits24);
    Camera& camera = *rendering_camera;
    // In perspective a zoom of 1 puts the camera 1.5 units from the centre, which is 1 unit from
    // the near face of the unturned unit box.
    const float distance = useOrtho ? kOrthographicDistance : kHalfSize + zoom;
    camera.transform().setPositionAndRotation(Vector3(0.0f, 0.0f, -distance), Quaternion::identity);
    camera.orthographic = useOrtho;
    camera.orthographicSize = zoom;
    camera.cullingMask = layerBit(objects_layer);
    // Turns the gathering node about the origin, where gatherCopies() has put the joint centre, so
    // the objects spin in place.
    objects_bounds->transform().Rotate(rotation, Space::Self);

    camera.targetTexture = target;
    camera.render();
    // An incomplete picture is not read back, as render() will try again; the last try reads
    // whatever has been drawn.
    const bool read = lastTry || !camera.meshesPending();
    const std::optional<Image> picture = read ? std::optional<Image>(target->read()) : std::nullopt;
    // Releases the camera's hold on the target, so one made for this size is not kept alive by the
    // camera after the call.
    camera.targetTexture.reset();
    Graphics::setRenderTarget(nullptr);
    return picture ? Texture::fromImage(*picture, FilterMode::Bilinear, WrapMode::Clamp, false) : nullptr;
}

}  // namespace morvane
