/*
 * Has ThumbnailMaker draw small scenes off screen and measures where the coloured pixels land. A
 * test queues requests, runs a frame, and reads the delivered textures back from the GPU; find()
 * then reduces the pixels of one colour to a count, a centre and a box. The callback appends to
 * one shared list, and tests with several requests expect the answers there in the order asked.
 * Expected sizes follow from the orthographic view, which is twice the zoom high: at zoom 0.6 a
 * 64-pixel picture has 64 / 1.2, about 53.3, pixels per unit.
 */
#include "ViewportFixture.h"

#include "platform/gfx/RenderTarget.h"
#include "platform/gfx/Texture.h"
#include "platform/gfx/TexturePixels.h"
#include "viewport/ThumbnailMaker.h"

#include <algorithm>
#include <optional>

namespace morvane {
namespace {

/// Where pixels of one colour lie in a picture.
struct Blob {
    int count = 0;
    float centreX = 0, centreY = 0;
    // The box starts inside out, so the first matching pixel replaces both ends. With no match the
    // width stays a large negative number and fails any check for a real size.
    int minX = 1 << 20, maxX = -1, minY = 1 << 20, maxY = -1;
    // Both ends are inclusive: columns 5 to 7 are 3 wide.
    int width() const { return maxX - minX + 1; }
    int height() const { return maxY - minY + 1; }
};

// The centre is the mean of whole pixel indices, so something centred in a 64-pixel picture lies
// at (0 + 63) / 2 = 31.5, not at 32. The match is a plain function pointer, which a lambda with
// captures cannot be passed as.
Blob find(const Image& image, bool (*match)(Color32)) {
    Blob blob;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (!match(image.getPixel(x, y))) continue;
            ++blob.count;
            blob.centreX += float(x);
            blob.centreY += float(y);
            blob.minX = std::min(blob.minX, x);
            blob.maxX = std::max(blob.maxX, x);
            blob.minY = std::min(blob.minY, y);
            blob.maxY = std::max(blob.maxY, y);
        }
    // Without a match the centre stays 0 and the division by zero is avoided.
    if (blob.count > 0) {
        blob.centreX /= float(blob.count);
        blob.centreY /= float(blob.count);
    }
    return blob;
}

// The limits leave out pixels that blend with the clear background or with another colour. A soft
// rim therefore drops out of the measured width, which is one reason the width checks allow 2
// pixels.
bool isRed(Color32 c) { return c.r > 200 && c.g < 60 && c.b < 60 && c.a > 200; }
bool isGreen(Color32 c) { return c.g > 200 && c.r < 60 && c.b < 60 && c.a > 200; }
bool isWhite(Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200 && c.a > 200; }
// Counts even the faintest trace, so it finds the full extent of a drawing where the colour tests
// would miss the rim.
bool isDrawn(Color32 c) { return c.a > 0; }

class ThumbnailMakerTest : public ViewportFixture {
protected:
    struct Delivery {
        std::shared_ptr<Texture> texture;
        std::vector<ThumbnailMaker::Object> objects;
    };

    // The service gets its material before the frame that runs its first-frame work. White is used
    // by no object's own material here, so a white picture proves that the service's material was
    // used.
    void SetUp() override {
        ViewportFixture::SetUp();
        maker = &Node::create("ThumbnailMaker").addComponent<ThumbnailMaker>();
        maker->objects_material = unlit(Color::white);
        frame();
        ASSERT_EQ(ThumbnailMaker::instance, maker);
    }

    // Holds only a pointer to the scene's node, so the object has to live until its picture is
    // delivered.
    ThumbnailMaker::Object entry(MeshRenderer& renderer, int id = 0) {
        ThumbnailMaker::Object object;
        object.id = id;
        object.node = &renderer.node();
        return object;
    }

    /// Asks for a picture; the answer lands in deliveries.
    void request(std::vector<ThumbnailMaker::Object> objects, int resolution, float zoom, bool ortho,
                 bool useMaterials = true, Vector3 rotation = Vector3::zero) {
        // The callback moves the texture into the list, leaving the list as its only holder on
        // this side; the reference count checked in the first test depends on that. Its parameter
        // named objects is the service's list, not the outer one, which has been moved away by
        // then.
        maker->renderObjects(
            std::move(objects), useMaterials,
            [this](std::shared_ptr<Texture> texture, const std::vector<ThumbnailMaker::Object>& objects) {
                deliveries.push_back({std::move(texture), objects});
            },
            resolution, zoom, rotation, true, ortho);
    }

    /// The texture's pixels, read back.
    static Image pixels(const std::shared_ptr<Texture>& texture) {
        // A failed read is reported and replaced by an empty image, so the test goes on to its own
        // checks instead of reading an empty optional.
        std::optional<Image> read = readTexturePixels(*texture);
        EXPECT_TRUE(read);
        return read.value_or(Image());
    }

    /// The one delivery of the last frame, read back.
    Image onlyPicture() {
        // ASSERT macros return without a value and cannot be used in a function that returns an
        // image. The check is therefore reported first and the bad case left by hand.
        EXPECT_EQ(deliveries.size(), 1u);
        if (deliveries.empty() || !deliveries.front().texture) return {};
        return pixels(deliveries.front().texture);
    }

    ThumbnailMaker* maker = nullptr;
    std::vector<Delivery> deliveries;
};

TEST_F(ThumbnailMakerTest, SingleObjectFarFromTheOriginIsDrawnCentredAtUnitSize) {
    // The first argument is the radius, so this sphere is 6 wide and has to be both moved and
    // scaled down to reach the middle at unit size.
    MeshRenderer& sphere = addSphere(3.0f, Color::red, {40.0f, -20.0f, 7.0f});
    request({entry(sphere, 7)}, 64, 0.6f, true);
    EXPECT_TRUE(deliveries.empty()) << "nothing before the end of the frame";
    frame();
    const Image picture = onlyPicture();
    ASSERT_EQ(picture.width(), 64);
    ASSERT_EQ(picture.height(), 64);
    const Blob red = find(picture, isRed);
    EXPECT_NEAR(red.centreX, 31.5f, 0.75f);
    EXPECT_NEAR(red.centreY, 31.5f, 0.75f);
    // A unit-wide sphere in a view 1.2 high: 64 / 1.2 pixels across.
    EXPECT_NEAR(red.width(), 64 / 1.2f, 2.0f);
    EXPECT_NEAR(red.height(), 64 / 1.2f, 2.0f);
    EXPECT_EQ(picture.getPixel(0, 0).a, 0) << "the background is clear";
    EXPECT_EQ(deliveries.front().objects.at(0).id, 7);

    // Once only, and the picture belongs to the receiver.
    frame();
    frame();
    EXPECT_EQ(deliveries.size(), 1u);
    // A count of 1 means the service keeps no reference of its own, so drawing later pictures
    // cannot change this one.
    EXPECT_EQ(deliveries.front().texture.use_count(), 1);
    // The source is untouched and the copy is gone.
    EXPECT_EQ(sphere.transform().position(), Vector3(40.0f, -20.0f, 7.0f));
    EXPECT_FALSE(deliveries.front().objects.at(0).node_created);
    // The copies hang below this node while a picture is drawn, so no children means that they
    // were cleaned up.
    EXPECT_EQ(maker->objects_bounds->childCount(), 0u);
}

TEST_F(ThumbnailMakerTest, TwoObjectsKeepTheirRelativePlacesAndAreCentredTogether) {
    MeshRenderer& red = addSphere(1.0f, Color::red, {100.0f, 0.0f, 0.0f});
    MeshRenderer& green = addSphere(1.0f, Color::green, {104.0f, 0.0f, 0.0f});
    request({entry(red), entry(green)}, 64, 0.6f, true);
    frame();
    const Image picture = onlyPicture();
    // The box of both is 6 wide: each sphere 1/3 of a unit across, their centres 2/3 apart.
    constexpr float kPixelsPerUnit = 64 / 1.2f;
    // The spheres span 99 to 105, so 4 units between centres shrink to 4 / 6. Each centre lies a
    // third of a unit, 17.8 pixels, from the middle: near 13.7 and 49.3.
    const Blob left = find(picture, isRed), right = find(picture, isGreen);
    EXPECT_NEAR(left.centreX, 31.5f - kPixelsPerUnit / 3, 1.0f);
    EXPECT_NEAR(right.centreX, 31.5f + kPixelsPerUnit / 3, 1.0f);
    EXPECT_NEAR(left.centreY, 31.5f, 1.0f);
    EXPECT_NEAR(right.centreY, 31.5f, 1.0f);
    EXPECT_NEAR(left.width(), kPixelsPerUnit / 3, 2.0f);
    EXPECT_NEAR(right.width(), kPixelsPerUnit / 3, 2.0f);
}

TEST_F(ThumbnailMakerTest, RequestsOfOneFrameEachShowOnlyTheirOwnObjects) {
    MeshRenderer& red = addSphere(1.0f, Color::red, {-5.0f, 0.0f, 0.0f});
    MeshRenderer& green = addSphere(1.0f, Color::green, {5.0f, 0.0f, 0.0f});
    // The same list is asked for twice, so the service cannot pass by handing one texture to two
    // receivers, which the last check of this test rules out.
    const std::vector<ThumbnailMaker::Object> same{entry(red)};
    request(same, 32, 0.6f, true);
    request(same, 32, 0.6f, true);
    request({entry(green)}, 32, 0.6f, true);
    frame();
    ASSERT_EQ(deliveries.size(), 3u);
    for (int i = 0; i < 2; ++i) {
        const Image picture = pixels(deliveries[std::size_t(i)].texture);
        // The sphere is 32 / 1.2, about 27, pixels across and covers some 550 pixels. The limit of
        // 100 only tells a real drawing from stray pixels.
        EXPECT_GT(find(picture, isRed).count, 100);
        EXPECT_EQ(find(picture, isGreen).count, 0);
    }
    const Image last = pixels(deliveries[2].texture);
    EXPECT_EQ(find(last, isRed).count, 0);
    EXPECT_GT(find(last, isGreen).count, 100);
    EXPECT_NE(deliveries[0].texture, deliveries[1].texture);
}

TEST_F(ThumbnailMakerTest, SidesOfMinusOneAndFiftyAndBeyondTheLimit) {
    MeshRenderer& sphere = addSphere(1.0f, Color::red);
    // A side of -1 selects this default. The value 40 differs from the other sides asked for, so
    // the three answers cannot be confused.
    maker->default_resolution = 40;
    // Holding a reference keeps the first target alive, so a replacement could not turn up at the
    // same address and pass the comparison below.
    const std::shared_ptr<RenderTarget> shared = maker->small_render;
    ASSERT_TRUE(shared);
    request({entry(sphere)}, -1, 0.6f, true);
    request({entry(sphere)}, 50, 0.6f, true);
    // Twice the limit is not refused: the picture is delivered at the limit.
    request({entry(sphere)}, ThumbnailMaker::kMaxResolution * 2, 0.6f, true);
    frame();
    ASSERT_EQ(deliveries.size(), 3u);
    EXPECT_EQ(deliveries[0].texture->width(), 40);
    EXPECT_EQ(deliveries[1].texture->width(), 50);
    EXPECT_EQ(deliveries[1].texture->height(), 50);
    EXPECT_EQ(deliveries[2].texture->width(), ThumbnailMaker::kMaxResolution);
    EXPECT_EQ(maker->small_render, shared) << "50-pixel requests reuse the shared target";
    EXPECT_GT(find(pixels(deliveries[1].texture), isRed).count, 300);
}

TEST_F(ThumbnailMakerTest, ObjectListButtonShowsTheWholeObjectInPerspective) {
    // The object list's request: 50 pixels, zoom 0.5, perspective, the service's own material.
    MeshRenderer& sphere = addSphere(2.0f, Color::red, {3.0f, 3.0f, 3.0f});
    // The last argument turns off the objects' own materials, so the red sphere has to come out
    // white.
    request({entry(sphere)}, 50, 0.5f, false, false);
    frame();
    const Image picture = onlyPicture();
    const Blob drawn = find(picture, isWhite);
    EXPECT_EQ(find(picture, isRed).count, 0) << "drawn with objects_material";
    EXPECT_NEAR(drawn.centreX, 24.5f, 1.0f);
    EXPECT_NEAR(drawn.centreY, 24.5f, 1.0f);
    // A quarter of the picture is 625 pixels. Together with the border checks this holds the
    // sphere between too small and cut off.
    EXPECT_GT(drawn.count, 50 * 50 / 4);
    // Nothing touches the border: the whole object is in view.
    const Blob all = find(picture, isDrawn);
    EXPECT_GT(all.minX, 0);
    EXPECT_LT(all.maxX, 49);
    EXPECT_GT(all.minY, 0);
    EXPECT_LT(all.maxY, 49);
}

TEST_F(ThumbnailMakerTest, RotationTurnsTheGatheredObjects) {
    // A bar 1 long along x and 0.1 thick: seen end-on once turned a quarter about y.
    auto bar = std::make_shared<Mesh>(buildIcosphere(2, 0.5f));
    std::vector<Vector3> squeezed(bar->vertices().begin(), bar->vertices().end());
    // Flattens the unit sphere to a tenth in y and z while x keeps its full length, so a quarter
    // turn about y swaps a long side for a thin one.
    for (Vector3& v : squeezed) v = Vector3(v.x, v.y * 0.1f, v.z * 0.1f);
    bar->setVertices(squeezed);
    MeshRenderer& object = addObject(bar, Color::red);
    request({entry(object)}, 64, 0.6f, true);
    // Both requests name the same object in the same frame, so the turn has to apply to one
    // picture without reaching the other.
    request({entry(object)}, 64, 0.6f, true, true, {0.0f, 90.0f, 0.0f});
    frame();
    ASSERT_EQ(deliveries.size(), 2u);
    const Blob flat = find(pixels(deliveries[0].texture), isRed);
    const Blob turned = find(pixels(deliveries[1].texture), isRed);
    // At 53.3 pixels per unit the bar is about 53 wide when seen from the side and about 5 when
    // seen end-on. The view is orthographic, so the bar's new depth does not widen it.
    EXPECT_GT(flat.width(), 45);
    EXPECT_LT(turned.width(), 10);
    EXPECT_NEAR(turned.centreX, 31.5f, 1.0f);
}

TEST_F(ThumbnailMakerTest, EntriesWithoutAMeshAreLeftOutAndTheCallbackStillRuns) {
    Node& bare = Node::create("bare");
    // One entry has a node without a mesh and the other never gets a node. Both have to be skipped
    // without losing the answer.
    ThumbnailMaker::Object nothing;
    nothing.node = &bare;
    ThumbnailMaker::Object gone;
    request({nothing, gone}, 16, 0.6f, true);
    frame();
    const Image picture = onlyPicture();
    EXPECT_EQ(find(picture, isDrawn).count, 0);
}

// The entry is taken by value because the coroutine outlives the call that starts it, and its
// frame keeps the copy. The list is a reference, so it has to outlive the task; the test owns it
// and runs the frame before returning.
Task requestFromANewService(ThumbnailMaker::Object entry, std::vector<std::shared_ptr<Texture>>& delivered) {
    co_await nextFrame();  // inside a frame, after its first-frame calls
    ThumbnailMaker& fresh = Node::create("fresh").addComponent<ThumbnailMaker>();
    // Calls the new service directly, since its own first frame has not run yet and that is the
    // state under test.
    fresh.renderObjects(
        {entry}, true,
        [&delivered](std::shared_ptr<Texture> texture, const std::vector<ThumbnailMaker::Object>&) {
            delivered.push_back(std::move(texture));
        },
        32, 0.6f, Vector3::zero, true, true);
}

TEST_F(ThumbnailMakerTest, RequestBeforeTheServicesFirstFrameIsStillRendered) {
    MeshRenderer& sphere = addSphere(1.0f, Color::red);
    std::vector<std::shared_ptr<Texture>> delivered;
    FrameLoop::startTask(requestFromANewService(entry(sphere), delivered));
    frame();
    ASSERT_EQ(delivered.size(), 1u);
    ASSERT_TRUE(delivered.front());
    EXPECT_GT(find(pixels(delivered.front()), isRed).count, 100);
}

TEST_F(ThumbnailMakerTest, CopiesAreOnTheThumbnailLayerOnlyWhileRendering) {
    MeshRenderer& sphere = addSphere(1.0f, Color::red);
    std::vector<int> layersSeen;
    // Runs right after the camera has drawn, while the copies still exist. After the frame they
    // are gone and their layer could no longer be read.
    maker->rendering_camera->postRender().add([&](Camera&) {
        for (const auto& child : maker->objects_bounds->children()) layersSeen.push_back(child->layer());
    });
    request({entry(sphere)}, 16, 0.6f, true);
    frame();
    // Exactly one entry: the camera drew once, with one copy below the node.
    EXPECT_EQ(layersSeen, std::vector<int>{maker->objects_layer});
    EXPECT_EQ(maker->rendering_camera->cullingMask, layerBit(maker->objects_layer));
    // The source keeps the layer that addSphere gave it; only the copy is moved to the thumbnail
    // layer.
    EXPECT_EQ(sphere.node().layer(), Cam::kCurrentObjectLayer);
}

TEST_F(ThumbnailMakerTest, LargeMeshStillReachingTheGpuIsPicturedWhole) {
    // About 13 MB of arrays, more than one frame fills. A shown object is filled by the view, a
    // hidden one by the thumbnail's own tries.
    const auto big = std::make_shared<Mesh>(buildIcosphere(7, 1.0f));
    // These arrays are here for their size. White colours and zero coordinates leave the sphere
    // plain red.
    big->setColors(std::vector<Color>(big->vertexCount(), Color::white));
    big->setUv(std::vector<Vector2>(big->vertexCount()));
    big->setUv2(std::vector<Vector2>(big->vertexCount()));
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "hidden");
        deliveries.clear();
        // Each pass copies the mesh, so the hidden one cannot profit from data that the shown one
        // already brought to the GPU.
        MeshRenderer& sphere = addObject(std::make_shared<Mesh>(*big), Color::red);
        sphere.node().setActive(shown);
        // Draws the view once before the request, which starts the filling for the shown sphere;
        // the hidden one is skipped by the view.
        Render::render();
        request({entry(sphere)}, 64, 0.6f, true);
        int frames = 0;
        // Waits for the answer but gives up after 100 frames. More than one frame shows that the
        // picture was held back until the mesh was complete.
        for (; deliveries.empty() && frames < 100; ++frames) frame();
        EXPECT_GT(frames, 1);
        const Blob red = find(onlyPicture(), isRed);
        // A picture taken too early would lack triangles and come out narrower or off centre.
        EXPECT_NEAR(red.width(), 64 / 1.2f, 2.0f);
        EXPECT_NEAR(red.centreX, 31.5f, 0.75f);
        EXPECT_TRUE(sphere.mesh()->resident());
        // The sphere has to be gone before the next pass, and the extra frame lets the removal
        // take effect.
        sphere.node().destroy();
        frame();
    }
}

}  // namespace
}  // namespace morvane
